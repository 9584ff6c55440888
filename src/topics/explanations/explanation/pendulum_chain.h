#pragma once

#include <vector>

namespace topics::explanations {

/// The speeds of a row of touching balls after the first `struck` of them hit the rest at speed 1: elastic
/// collisions between neighbours, repeated until no ball overtakes its right neighbour.
std::vector<double> collisionSpeeds(const std::vector<double>& masses, int struck);

/// A mass as the chain takes it: 1 for what is no positive number, at most 100.
double chainMass(double typed);

}  // namespace topics::explanations
