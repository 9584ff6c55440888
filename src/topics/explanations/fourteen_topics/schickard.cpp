#include "topics/explanations/fourteen_topics/schickard.h"

#include <algorithm>
#include <tuple>
#include <utility>

namespace topics::explanations {
namespace {

constexpr int kShown = 6, kFactorDigits = 3;

Digits digitsOf(int n) {
  Digits digits{};
  for (int i = 0; i < kFactorDigits && n > 0; ++i, n /= 10) digits[i] = n % 10;
  return digits;
}

/// Clicks that carry the row of multiplier d: the units and the tens of each of a's rod cells.
int rowClicks(const Digits& a, int d) {
  int clicks = 0;
  for (int j = 0; j < kFactorDigits; ++j) clicks += a[j] * d % 10 + a[j] * d / 10;
  return clicks;
}

}  // namespace

void SchickardMachine::addierwerkplus(int i) {
  ++sum[i];
  for (int k = i; k < kShown; ++k) {
    if (sum[k] > 9) sum[k] -= 10, ++sum[k + 1];
  }
}

void SchickardMachine::addierwerkminus(int i) {
  --sum[i];
  int value = 0;
  for (int k = kShown - 1; k >= 0; --k) value = value * 10 + sum[k];
  value = std::max(value, 0);
  for (int k = 0; k < kShown; ++k, value /= 10) sum[k] = value % 10;
}

int SchickardMachine::total() const {
  int value = 0;
  for (int k = kShown - 1; k >= 0; --k) value = value * 10 + sum[k];
  return value;
}

SchickardDemonstration::SchickardDemonstration(int factorA, int factorB)
    : factorA_(digitsOf(factorA)), factorB_(digitsOf(factorB)) {}

bool SchickardDemonstration::step(SchickardMachine& machine) {
  const int s = ++steps_;
  int before = 0;
  // setting a, then b, one click a step on the digit's plus switch
  for (const auto& [target, factor, firstPointer] :
       {std::tuple{&machine.a, &factorA_, 1}, std::tuple{&machine.b, &factorB_, 4}}) {
    for (int i = 0; i < kFactorDigits; ++i) {
      if (s <= before + (*factor)[i]) {
        SchickardMachine::plus(*target, i);
        pointer_ = firstPointer + i;
        return true;
      }
      before += (*factor)[i];
    }
  }
  std::fill(machine.slider.begin(), machine.slider.end(), false);
  for (int m = 0; m < kFactorDigits; ++m) {
    const int d = machine.b[m];
    const int clicks = rowClicks(machine.a, d);
    if (s > before + clicks) {
      before += clicks;
      continue;
    }
    rodRow_ = d;
    if (d >= 2) machine.slider[d] = true;
    int offset = s - before;
    for (int j = 0; j < kFactorDigits; ++j) {
      rodColumn_ = j;
      const int p = machine.a[j] * d;
      for (const auto& [count, place] : {std::pair{p % 10, j + m}, std::pair{p / 10, j + m + 1}}) {
        if (offset <= count) {
          ++machine.sum[place];
          pointer_ = 7 + place;
          for (int k = 1; k < kShown; ++k) {
            if (machine.sum[k] > 9) machine.sum[k] -= 10, ++machine.sum[k + 1];
          }
          return true;
        }
        offset -= count;
      }
    }
  }
  pointer_ = 0;
  return false;
}

}  // namespace topics::explanations
