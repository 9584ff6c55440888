#include "terms/symmetry.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "terms/term.h"

namespace terms {
namespace {

TEST(TermSymmetry, ParityFollowsFromTheParts) {
  struct Case {
    std::string f;
    Parity parity;
  };
  for (const Case& c : std::vector<Case>{
           {"X", Parity::Odd},
           {"-7", Parity::Even},
           {"X^3-2*X", Parity::Odd},
           {"X^-3", Parity::Odd},
           {"X^4+COS(X)", Parity::Even},
           {"ABS(X)/X", Parity::Odd},
           {"SIN(X)/X", Parity::Even},
           {"X^3/(X^2-1)", Parity::Odd},
           {"W3(X)*X^2", Parity::Odd},
           {"SIN(X)^3-0.1*TAN(X)", Parity::Odd},
           {"SGN(SIN(X))", Parity::Odd},
           {"INT(3*COS(X))", Parity::Even},
           {"LN(ABS(X))", Parity::Even},
           {"FRAC(X/PI)", Parity::Odd},  // u - trunc(u)
           {"P*X", Parity::Odd},
           // Neither, or not by the rules of the parts.
           {"X+1", Parity::Unknown},
           {"SIN(X)+COS(X)", Parity::Unknown},
           {"X^2.5", Parity::Unknown},
           {"X^X", Parity::Unknown},
           {"INT(X)", Parity::Unknown},
           {"EXP(X)", Parity::Unknown},
           {"SGN(X-0.001)", Parity::Unknown},
           {"COS(X+1)", Parity::Unknown},
           {"2X", Parity::Unknown},  // unreadable
       }) {
    EXPECT_EQ(parityOf(Term(c.f)), c.parity) << c.f;
  }
}

TEST(TermSymmetry, APeriodOfSixtyPiFitsAWholeNumberOfTimes) {
  struct Case {
    std::string f;
    bool periodic;
  };
  for (const Case& c : std::vector<Case>{
           {"SIN(X)", true},
           {"COS(2.2*X)", true},    // 66 periods of 10π/11
           {"SIN(0.5*X)+1", true},  // 15 periods of 4π
           {"TAN(X/60)", true},     // one period of 60π
           {"SIN(X/60)", false},    // half a period of 120π
           {"SIN(X/7)", false},     // 60π/(14π) = 30/7
           {"COS(2.2*X+0.3)-TAN(X)", true},
           {"SGN(SIN(X)-0.5)", true},
           {"5", true},
           {"SIN(1.000000000000001*X)", false},
           {"SIN(PI*X)", false},  // period 2
           {"SIN(P*X)", false},   // P is not known
           {"SIN(X)+X", false},
           {"SIN(X^2)", false},
           {"FRAC(X/PI)", false},  // FRAC(-0.1) is -0.1, FRAC(59.9) is 0.9
       }) {
    EXPECT_EQ(hasPeriodOfPi(Term(c.f), 60), c.periodic) << c.f;
  }
}

}  // namespace
}  // namespace terms
