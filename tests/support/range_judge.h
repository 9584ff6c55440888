#pragma once

#include <gmock/gmock.h>

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "support/known_place.h"
#include "support/random_factors.h"

/// Judges what a window lists from a search over a range: by the places that a term was built with, and by its values
/// in MPFR (`ExactTerm`) at the places listed, never by the search's own output.
namespace support {

enum class Searched { Roots, Extrema, Inflections };

/// What a window listed from one search.
struct Listing {
  std::vector<double> places;  ///< ascending, as the window gives them, or as read back from its lines
  std::string missing;         ///< its "Möglicherweise fehlen …" line, empty where it has none
  /// The unit of the last decimal shown, for places read from lines, each within half of it of the place; 0 for
  /// doubles, which must lie at the place or at a double beside it.
  double unit = 0;
  /// Where the list stops early (a list that holds only its first places): the last place that it may hold.
  std::optional<double> upTo{};
  /// The stretches it names as holding f = 0 throughout, as ABS(X)-X from 0 to 10; none of their places is listed.
  std::vector<std::pair<double, double>> vanishing{};
  /// The unit of each place, in their order, where a list shows each with the decimals that its bracket proves.
  std::vector<double> units{};
  /// The bracket that the search proved about each place, in their order, where the list has one: the place lies in
  /// it, whichever double of it the list gives.
  std::vector<std::optional<std::pair<double, double>>> brackets{};
};

/// The unit of the last decimal of a number as a window writes it, with point or comma: 0,001 for "-4,144", 10^-51
/// for "2,3E-50".
double decimalUnit(std::string_view number);

/// The doubles that a place listed to a decimal of that unit stands for, the least and the greatest: each double that
/// rounds to the decimal shown, compared in MPFR; the listed double alone where `unit` is 0.
std::pair<double, double> doublesShown(double listed, double unit);
/// Whether a place listed so stands for the known place: one of the two doubles about it is among those it shows.
bool shows(double listed, double unit, const ExactPlace& exact);

/// The first and the last end that a "Möglicherweise fehlen … zwischen a und b …" line names, with point or comma,
/// widened to the doubles that round to them and one beyond: six decimals, trailing zeros cut, or all those of a
/// double's shortest decimal.
struct NamedSpan {
  double from = 0, to = 0;
};
std::optional<NamedSpan> namedSpan(std::string_view missing);

/// Empty when `listed` holds every place of `t` of that kind once (or the window names a span that holds it), nothing
/// else, and each listed where it stands for its place: a listed double is one of the two about it, a decimal shown
/// the rounding of one of them, a bracket holds it. The known place tells which is meant; what decides is its digits
/// where it is known to many, else MPFR at 2048 bits: f, f' or f'' changes its sign between the doubles beyond those
/// the listing stands for, a root of even order comes within 2^-1000 of 0 between them, or is a step to 0 at its
/// double. Otherwise what is wrong, with the term. Where the extrema or inflection points of `t` are not known by
/// construction, only the signs are judged.
std::string wrongListing(const FactorTerm& t, Searched what, const Listing& listed);

/// Whether a root of `text` of any order is one that a place listed to a decimal of that unit (0 for a double) stands
/// for, by MPFR: f changes its sign between the doubles beyond those that round to the decimal shown, or is 0 at a
/// double among them, or comes within 2^-1000 of 0 between them at 1200 bits, as a touching root does.
bool rootWithin(std::string_view text, double listed, double unit);

/// Empty when `listed` holds each pole of `t` once, where it stands for it as a root does (the term as mathematics
/// reads it changes its sign between the doubles beyond, for a pole of odd order), and on its side of 0, and no other;
/// else what is wrong, with the term. Only for terms whose poles in the range are all known by construction
/// (`polesKnown`).
std::string wrongPoles(const FactorTerm& t, const Listing& listed);
/// Whether `t` has no poles in its range but those of `t.poles`: the places beside 0 of their own generator.
bool polesKnown(const FactorTerm& t);

/// The places of that kind that `t` is known to have, or nothing where its construction does not tell them.
std::optional<std::vector<KnownPlace>> knownPlaces(const FactorTerm& t, Searched what);

/// The places in [from, to] where the exact values of `text` change their sign through 0 between `samples` equal
/// steps, each narrowed to neighbouring doubles; a change across a pole or a border of the domain is left out. Two
/// roots between the same samples escape it: a judge for terms whose roots lie apart.
std::vector<double> sampledRoots(std::string_view text, double from, double to, int samples);

/// Empty when every listed root of `text` is one by the exact values (a change of sign within half the unit of its last
/// decimal, or across the doubles beside it, an exact 0, or, where it touches 0, a place within that where golden
/// sections at 1200 bits find |f| below 2^-1000, or values falling towards a border of the domain), and every root
/// that `sampledRoots` finds is listed there or lies in the span named or in a stretch of zeros, where f is 0 at each
/// of 1023 places; else what is wrong. Roots as close as the doubles about them, as 0 and -7,5·10^-10 shown as
/// doubles, count as listed once where the signs between them tell them apart.
std::string wrongSampledRoots(std::string_view text, double from, double to, const Listing& listed,
                              int samples = 20000);

/// Empty when `named` holds each stretch where `t` is 0 throughout, by construction, and nothing else, each end at
/// one of the doubles about its decimal as typed, or beyond them only where the language (inwards) or the term with
/// the doubles of its numbers (outwards) decides the doubles between; otherwise what is wrong, with the term.
std::string wrongStretches(const FactorTerm& t, const std::vector<std::pair<double, double>>& named);

/// Empty when `lines` name each stretch where `t` is 0 throughout once, as "… für alle x zwischen A und B", and no
/// other: each end never beyond its place but for the doubles about it, and within the unit of its last decimal of it.
/// Otherwise what is wrong, with the term.
std::string wrongStretchLines(const FactorTerm& t, const std::vector<std::string>& lines);

/// Whether the term holds a constant whose double ten decimals do not give: the derivatives that the windows search are
/// written with ten, which moves their zeros by about 10^-10 of their sensitivity to the constants.
bool longConstants(std::string_view text);

/// Whether the exact values of `text` (or of its derivative of that order, 1 or 2) change their sign across the
/// doubles beside `x`, or are 0 at x: x is the root, or the double beside it.
bool changesSignAt(std::string_view text, double x, int order = 0);

/// The seeds of a random test: `fixed`, or those that the variable RANGE_SEEDS lists ("1-300,417"), to try a
/// window with many more terms than a run of the tests can afford.
std::vector<unsigned> testSeeds(std::vector<unsigned> fixed);

}  // namespace support
