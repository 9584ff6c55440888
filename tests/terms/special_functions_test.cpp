#include "terms/special_functions.h"

#include <gtest/gtest.h>

#include <cmath>

// The reference values were computed with mpmath.

namespace terms {
namespace {

struct Case {
  int kind;
  double x, y, expected;
};

TEST(Sonderfunktion, AgreesWithReferenceValues) {
  const Case cases[] = {
      {1, 5, 0, 24},
      {2, 0.5, 0, 0.572364942925},
      {3, 2.5, 4, 0.0277056277056},
      {6, 0.5, 0, -0.444518733507},
      {7, 12, 0, -0.0570992182609},
      {8, -2, 5, -0.00703962975587},
      {9, 3, 4, -0.916682838725},
      {10, -5, 0, 27.2398718236},
      {11, -2, 0, -1.59063685464},
      {12, 0.1, 0, 2.4270690247},
      {13, 4, 0, 0.0124834988873},
      {14, -6, 3, -30.1505402995},
      {15, 1.5, 6, 301.704078502},
  };
  for (const auto& [kind, x, y, expected] : cases) {
    bool fehler = true;
    EXPECT_NEAR(sonderfunktion(kind, fehler, x, y), expected, 1e-10 * std::abs(expected)) << kind;
    EXPECT_FALSE(fehler) << kind;
  }
}

TEST(Sonderfunktion, FlagsArgumentsOutsideItsRange) {
  const Case cases[] = {{kGamma, 21, 0, 1},     {kGamma, 20, 0, 0},   {kBeta, 15, 15, 0},
                        {kBesselY0, 0, 0, 0},   {kBesselYn, 1, 1, 0}, {kBesselJn, 1, 1, 0.440050585745},
                        {kBesselK0, -1, 0, 0},  {kBesselKn, 0, 3, 0}, {kBesselI0, 1e300, 0, 0},
                        {kBesselJn, 1, 1e99, 0}};
  for (const auto& [kind, x, y, expected] : cases) {
    bool fehler = false;
    EXPECT_NEAR(sonderfunktion(kind, fehler, x, y), expected, 1e-10) << kind;
    EXPECT_TRUE(fehler) << kind;
  }
}

TEST(Zeta, IsRightFromTheRealAxisUpwards) {
  const double cases[][3] = {
      {0, -1.460354508810, 0.000000000000},      {0.5, -0.459302890346, -0.961254284506},
      {3, 0.532736670974, -0.078896513426},      {14.134725141734695, -0.000000000000, 0.000000000000},
      {100, 2.692619885681, -0.020386029603},    {499.9, -0.104957572611, -1.954769612420},
      {500.1, -0.460691662047, -0.860980393301}, {510, -0.230102911837, -1.055482491079},
      {7005.1, 0.000119007487, 0.000205445183},  {100000, 1.073032014858, 5.780848544364},
  };
  for (const auto& [t, re, im] : cases) {
    EXPECT_NEAR(zetakritisch(t).re, re, 1e-9) << t;
    EXPECT_NEAR(zetakritisch(t).im, im, 1e-9) << t;
    EXPECT_NEAR(zetakritisch(-t).im, -im, 1e-9) << t;
  }
}

TEST(Jacobi, TakesEveryRealParameter) {
  const double cases[][5] = {
      {1.3, 0, 0.861723159313, 0.507378750741, 0.507378750741},
      {1.3, 1e-09, 0.861723159445, 0.507378750517, 0.507378751249},
      {2, 1, 0.909297426826, -0.416146836547, 1},
      {0.7, -3, 0.484665858515, 0.874699380125, 0.245756022024},
      {2.2, 4, -0.0435117190209, -0.999052916671, 1.00283588342},
  };
  for (const auto& [u, mc, sn, cn, dn] : cases) {
    const JacobiValues values = jacobisncndn(u, mc);
    EXPECT_NEAR(values.sn, sn, 1e-10) << mc;
    EXPECT_NEAR(values.cn, cn, 1e-10) << mc;
    EXPECT_NEAR(values.dn, dn, 1e-10) << mc;
  }
}

}  // namespace
}  // namespace terms
