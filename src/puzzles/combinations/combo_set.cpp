#include "puzzles/combinations/combo_set.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace puzzles {
namespace {

constexpr std::int64_t kTooMany = std::numeric_limits<std::int64_t>::max();

bool isCombinationKind(int kind) { return kind == 0 || kind == 2 || kind == 4 || kind == 5; }

std::int64_t product(std::int64_t a, std::int64_t b) {
  std::int64_t result = 0;
  return __builtin_mul_overflow(a, b, &result) ? kTooMany : result;
}

}  // namespace

std::int64_t binomialCount(int n, int k) {
  if (n <= k) return 1;
  const int smaller = std::min(k, n - k);
  long double f = 1;
  for (int i = 1; i <= smaller; ++i) {
    const long double t = n - i + 1;
    f = std::fmod(t, static_cast<long double>(i)) == 0 ? f * (t / i) : f / i * t;
  }
  return f + 0.5L >= 0x1p63L ? kTooMany : static_cast<std::int64_t>(f + 0.5L);
}

void TComboSet::Init(int r, int n, int kind) {
  n_ = std::max(0, n);
  if (n_ > kMaxItems && !isCombinationKind(kind)) n_ = kMaxItems;
  r_ = std::clamp(r, 0, kMaxItems);
  if (kind <= 5) r_ = std::min(r_, n_);
  kind_ = kind;
  Selected.fill(0);
  started_ = finished_ = false;
  count_ = 0;
  if (n_ == 0 || kind < 0 || kind > 11) return;
  switch (kind) {
    case 0:
    case 2:
    case 4:
    case 5: count_ = binomialCount(n_, r_); break;
    case 1:
    case 3: {
      std::int64_t factorial = 1;
      for (int i = 2; i <= r_; ++i) factorial = product(factorial, i);
      count_ = product(factorial, binomialCount(n_, r_));
      break;
    }
    case 6:
    case 7:
    case 8:
      count_ = r_ * std::log2(static_cast<double>(n_)) > 62.999999999
                   ? kTooMany
                   : static_cast<std::int64_t>(std::exp(r_ * std::log(static_cast<double>(n_))) + 0.5);
      break;
    default: count_ = binomialCount(n_ + r_ - 1, r_); break;
  }
}

void TComboSet::first() {
  for (int i = 1; i <= r_; ++i) {
    switch (kind_) {
      case 2:
      case 5: Selected[i] = n_ - r_ + i; break;
      case 3: Selected[i] = n_ - i + 1; break;
      case 8:
      case 11: Selected[i] = n_; break;
      case 6:
      case 7:
      case 9:
      case 10: Selected[i] = 1; break;
      default: Selected[i] = i; break;
    }
  }
}

bool TComboSet::Next() {
  if (finished_ || count_ == 0) return false;
  if (!started_) {
    started_ = true;
    first();
    return true;
  }
  if (!advance(kind_)) finished_ = true;
  return !finished_;
}

bool TComboSet::NextPermutation() {
  if (finished_ || count_ == 0) return false;
  if (!started_) {
    started_ = true;
    for (int i = 1; i <= r_; ++i) Selected[i] = i;
    return true;
  }
  if (!nextArrangement(true)) finished_ = true;
  return !finished_;
}

bool TComboSet::nextArrangement(bool ascending) {
  std::array<bool, kMaxItems + 2> used{};
  for (int i = 1; i <= r_; ++i) used[Selected[i]] = true;
  for (int p = r_; p >= 1; --p) {
    used[Selected[p]] = false;
    int candidate = Selected[p] + (ascending ? 1 : -1);
    while (candidate >= 1 && candidate <= n_ && used[candidate]) candidate += ascending ? 1 : -1;
    if (candidate < 1 || candidate > n_) continue;
    Selected[p] = candidate;
    used[candidate] = true;
    int item = ascending ? 1 : n_;
    for (int q = p + 1; q <= r_; ++q) {
      while (used[item]) item += ascending ? 1 : -1;
      Selected[q] = item;
      used[item] = true;
    }
    return true;
  }
  // The last arrangement stays.
  return false;
}

bool TComboSet::advance(int kind) {
  auto& s = Selected;
  switch (kind) {
    case 0:
      for (int i = r_; i >= 1; --i) {
        if (s[i] < n_ - r_ + i) {
          ++s[i];
          for (int j = i + 1; j <= r_; ++j) s[j] = s[j - 1] + 1;
          return true;
        }
      }
      return false;
    case 1: return nextArrangement(true);
    case 2:
      for (int i = r_; i >= 1; --i) {
        if (s[i] > s[i - 1] + 1) {
          --s[i];
          for (int j = i + 1; j <= r_; ++j) s[j] = n_ - r_ + j;
          return true;
        }
      }
      return false;
    case 3: return nextArrangement(false);
    case 4:
      for (int i = 1; i <= r_; ++i) {
        const int above = i < r_ ? s[i + 1] : n_ + 1;
        if (s[i] + 1 < above) {
          ++s[i];
          for (int j = 1; j < i; ++j) s[j] = j;
          return true;
        }
      }
      return false;
    case 5:
      for (int i = 1; i <= r_; ++i) {
        if (s[i] > i) {
          --s[i];
          for (int j = 1; j < i; ++j) s[j] = s[i] - (i - j);
          return true;
        }
      }
      return false;
    case 6:
    case 7:
    case 8: {
      const bool up = kind != 8;
      for (int i = r_; i >= 1; --i) {
        if (up ? s[i] < n_ : s[i] > 1) {
          s[i] += up ? 1 : -1;
          for (int j = i + 1; j <= r_; ++j) s[j] = up ? 1 : n_;
          return true;
        }
      }
      return false;
    }
    case 9:
    case 10:
      for (int i = r_; i >= 1; --i) {
        if (s[i] < n_) {
          ++s[i];
          for (int j = i + 1; j <= r_; ++j) s[j] = s[i];
          return true;
        }
      }
      return false;
    default:
      for (int i = r_; i >= 1; --i) {
        if (s[i] > (i > 1 ? s[i - 1] : 1)) {
          --s[i];
          for (int j = i + 1; j <= r_; ++j) s[j] = n_;
          return true;
        }
      }
      return false;
  }
}

}  // namespace puzzles
