#include "topics/functions/curve_topics/complex_map.h"

#include <gmock/gmock.h>

#include "base/globals.h"
#include "support/override.h"

namespace topics::functions {
namespace {

using numbers::CSet;
using numbers::TComplex;

const ComplexParameters kDefaults{CSet(1, 1), CSet(-1, 1), CSet(2, 1), CSet(1, 1)};

void expectNear(const TComplex& w, double re, double im) {
  EXPECT_NEAR(w.re(), re, 1e-12);
  EXPECT_NEAR(w.im(), im, 1e-12);
}

TEST(ComplexMap, TheMapsAtKnownPoints) {
  // z² + bz + c at z = i: -1 + (1 + i)i + (-1 + i) = -3 + 2i.
  expectNear(complexMap(0, kDefaults, CSet(0, 1), {}), -3, 2);
  // z³ + bz² + cz + d at z = 1: 1 + (1 + i) + (-1 + i) + (2 + i) = 3 + 3i.
  expectNear(complexMap(1, kDefaults, CSet(1, 0), {}), 3, 3);
  // Joukowski bz + c/z at ±1 gives ±(b + c) = ±2i.
  expectNear(complexMap(8, kDefaults, CSet(1, 0), {}), 0, 2);
  expectNear(complexMap(8, kDefaults, CSet(-1, 0), {}), 0, -2);
  expectNear(complexMap(8, kDefaults, CSet(0, 0), {}), 1000, 0);
  // (dz + b)/(ez + c) at z = 0 is b/c = (1 + i)/(-1 + i) = -i.
  expectNear(complexMap(7, kDefaults, CSet(0, 0), {}), 0, -1);
}

TEST(ComplexMap, PolesGiveZeroAndBOverZKeepsThePreviousPointAtZero) {
  expectNear(complexMap(4, kDefaults, CSet(-1, 1), {}), 0, 0);  // z = c
  expectNear(complexMap(3, kDefaults, CSet(0, 0), CSet(5, 6)), 5, 6);
  expectNear(complexMap(3, kDefaults, CSet(1, 0), {}), 0, 2);  // b/1 + c
}

TEST(ComplexMap, TheTermForTheSurfaceWindow) {
  const support::Override<bool> point(base::dezimalkomma, false);
  EXPECT_EQ(complexMapTerm(0, kDefaults), "Z^2+(1+1*I)*Z+(-1+1*I)");
  EXPECT_EQ(complexMapTerm(7, kDefaults), "((2+1*I)*Z+(1+1*I))/((1+1*I)*Z+(-1+1*I))");
  EXPECT_EQ(complexMapTerm(8, kDefaults), "(1+1*I)*Z+(-1+1*I)/Z");
}

}  // namespace
}  // namespace topics::functions
