#include "terms/term_checker.h"

#include <gtest/gtest.h>

namespace terms {
namespace {

TEST(TermChecker, WantsAnOperandAtEveryOperator) {
  for (const char* text : {"x", "+3", "-3x", "3 + 2x", "2-x", "x/4-7", "x*2", "*2", "3-*2", "(x+)", "x1", "8-3-2"}) {
    EXPECT_TRUE(termpruefen(text)) << text;
  }
  for (const char* text : {"", "-", "-x", "+x", "2*x", "3+", "3*-2", "3--2"}) EXPECT_FALSE(termpruefen(text)) << text;
}

}  // namespace
}  // namespace terms
