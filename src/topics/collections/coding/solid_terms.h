#pragma once

#include <cmath>
#include <optional>
#include <string>
#include <type_traits>

#include "topics/collections/coding/solids.h"

// A formula of a solid written once, for numbers and for the term that a search over a range decides: the same
// template computes a quantity from long doubles, and writes its term in X from `TermText`.
namespace topics::collections {

/// A term of the term language, every part in brackets, since the language lets every operator associate to the left.
struct TermText {
  std::string text;
};

/// The unknown of a search.
inline const TermText kUnknown{"X"};

inline TermText termOf(long double x) { return {termValue(x)}; }
inline TermText binary(const TermText& a, const char* op, const TermText& b) {
  return {"(" + a.text + ")" + op + "(" + b.text + ")"};
}

inline TermText operator+(const TermText& a, const TermText& b) { return binary(a, "+", b); }
inline TermText operator-(const TermText& a, const TermText& b) { return binary(a, "-", b); }
inline TermText operator*(const TermText& a, const TermText& b) { return binary(a, "*", b); }
inline TermText operator/(const TermText& a, const TermText& b) { return binary(a, "/", b); }
inline TermText operator+(const TermText& a, long double b) { return a + termOf(b); }
inline TermText operator-(const TermText& a, long double b) { return a - termOf(b); }
inline TermText operator*(const TermText& a, long double b) { return a * termOf(b); }
inline TermText operator/(const TermText& a, long double b) { return a / termOf(b); }
inline TermText operator+(long double a, const TermText& b) { return termOf(a) + b; }
inline TermText operator-(long double a, const TermText& b) { return termOf(a) - b; }
inline TermText operator*(long double a, const TermText& b) { return termOf(a) * b; }
inline TermText operator/(long double a, const TermText& b) { return termOf(a) / b; }

/// Undefined below 0, as a length that a root gives: the term has no value there, and a number is NaN.
inline TermText sqrt(const TermText& a) { return {"SQRT(" + a.text + ")"}; }
inline TermText hypot(const TermText& a, const TermText& b) { return sqrt(a * a + b * b); }
inline long double sqrtOrNan(long double x) { return x >= 0 ? std::sqrt(x) : NAN; }
inline TermText sqrtOrNan(const TermText& a) { return sqrt(a); }

/// A number as the type of a formula: itself, or its term.
template <class T>
T as(long double x) {
  if constexpr (std::is_same_v<T, TermText>) {
    return termOf(x);
  } else {
    return x;
  }
}

/// `value` where `positive` is above 0; NaN, or no value of the term, elsewhere.
inline long double onlyWhere(long double value, long double positive) { return positive > 0 ? value : NAN; }
inline TermText onlyWhere(const TermText& value, const TermText& positive) {
  return {"(" + value.text + ")+0*LN(" + positive.text + ")"};
}
template <class T>
T positiveOrNan(const T& x) {
  return onlyWhere(x, x);
}

/// The smallest positive root in (0.01, 100.05] of a term in X, with its other roots kept in `values` for `slot`.
std::optional<long double> smallestRootOf(SolidValues& values, int slot, const TermText& term);

}  // namespace topics::collections
