#pragma once

#include <cstdint>
#include <functional>

namespace topics::collections {

/// A uniform generator: each call gives a number in [0, 1).
using zufallsfunktion = std::function<long double()>;

/// The generator that all windows share.
long double standardzufall();

// Random variates. Impermissible parameters give 0; the second form of each draws from `standardzufall`.
long double zufallnormalg(long double mean, long double deviation, const zufallsfunktion& uniform);
long double zufallgammag(long double shape, const zufallsfunktion& uniform);
long double zufallchiquadratg(int degrees, const zufallsfunktion& uniform);
long double zufallexponentialg(const zufallsfunktion& uniform);
long double zufallweibullg(long double shape, const zufallsfunktion& uniform);
long double zufallbetag(long double a, long double b, const zufallsfunktion& uniform);
long double zufalltg(int degrees, const zufallsfunktion& uniform);
long double zufallinvgaussg(long double h, long double b, const zufallsfunktion& uniform);
std::int64_t zufallbinomialg(std::int64_t trials, long double p, const zufallsfunktion& uniform);
std::int64_t zufallnegbinomialg(long double power, long double p, const zufallsfunktion& uniform);
std::int64_t zufallpoissong(long double mean, const zufallsfunktion& uniform);

long double zufallnormal(long double mean, long double deviation);
long double zufallgamma(long double shape);
long double zufallchiquadrat(int degrees);
long double zufallexponential();
long double zufallweibull(long double shape);
long double zufallbeta(long double a, long double b);
long double zufallt(int degrees);
long double zufallinvgauss(long double h, long double b);
std::int64_t zufallbinomial(std::int64_t trials, long double p);
std::int64_t zufallnegbinomial(long double power, long double p);
std::int64_t zufallpoisson(long double mean);

/// ln Γ(x) by Stirling's series; 0 at 0 and at the negative integers.
long double lngammawert(long double x);
/// The probability of r successes in n trials of probability p.
long double binomialwahrscheinlichkeit(std::int64_t n, long double p, std::int64_t r);

}  // namespace topics::collections
