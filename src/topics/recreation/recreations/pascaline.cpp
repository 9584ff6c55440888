#include "topics/recreation/recreations/pascaline.h"

#include <numbers>

namespace topics::recreation {
namespace {

constexpr double kDigit = std::numbers::pi / 5;

}  // namespace

void Pascaline::turn(double angle) {
  einerwinkel += angle;
  if (pascalzaehler % 10 == 0) zehnerwinkel += angle;
  if (pascalzaehler % 100 == 0) hunderterwinkel += angle;
}

std::array<int, 3> Pascaline::digits() {
  if (pascalzaehler < 0) pascalzaehler += 1000;
  const int n = pascalzaehler;
  return {n / 100 % 10, n / 10 % 10, n % 10};
}

void Pascaline::stepUp(int substeps, const std::function<void()>& afterEach) {
  ++pascalzaehler;
  for (int i = 0; i < substeps; ++i) {
    turn(kDigit / substeps);
    if (afterEach) afterEach();
  }
}

void Pascaline::stepDown(int substeps, const std::function<void()>& afterEach) {
  for (int i = 0; i < substeps; ++i) {
    turn(-kDigit / substeps);
    if (afterEach) afterEach();
  }
  --pascalzaehler;
}

}  // namespace topics::recreation
