#include "topics/explanations/explanation/abacus.h"

#include <algorithm>

namespace topics::explanations {

void Abacus::lay(std::int64_t number) {
  std::uint64_t n = number < 0 ? 0 - static_cast<std::uint64_t>(number) : static_cast<std::uint64_t>(number);
  perlen.fill(0);
  oberperlen.fill(0);
  for (int rod = kRods; rod >= 1; --rod) {
    if (kind == AbacusKind::Schoty && rod == kQuarterRod) continue;
    const int d = static_cast<int>(n % 10);
    n /= 10;
    if (kind == AbacusKind::European && d > 5) {
      oberperlen[rod - 1] = 1;
      perlen[rod - 1] = d - 5;
    } else {
      perlen[rod - 1] = d;
    }
  }
}

void Abacus::click(int rod, int y) {
  if (rod < 1 || rod > kRods) return;
  int& count = perlen[rod - 1];
  switch (kind) {
    case AbacusKind::European: {
      int& upper = oberperlen[rod - 1];
      if (y >= 275) {
        const int s = (y - 275) / 57 + 1;
        if (s >= 1 && s <= 6) count = s - 1;
      } else if (y >= 80) {
        const int s = (y - 80) / 57 + 1;
        if (s == 1 && upper < 2) upper = 2;
        if (s == 2 && upper != 1) upper = 1;
        if (s == 3 && upper != 0) upper = 0;
      }
      return;
    }
    case AbacusKind::Soroban: {
      const int y1 = y - 15;
      if (count >= 5 && y1 >= 135 && y1 < 205) {
        count -= 5;
      } else if (count < 5 && y1 >= 65 && y1 < 135) {
        count += 5;
      } else {
        const int r = 5 - (y1 - 242) / 68;  // truncating, as the slots are counted from the beam
        if (r >= 1 && r <= 5) count = count / 5 * 5 + 5 - r;
      }
      return;
    }
    case AbacusKind::Schoty: {
      const int y2 = y - 83;
      int k = y2 / 46;
      if (k > count) k = (y2 - 77) / 46 + 1;
      count = std::clamp(k, 0, 10);
      return;
    }
  }
}

std::array<std::optional<int>, Abacus::kRods> Abacus::digits() const {
  std::array<std::optional<int>, kRods> shown;
  int carry = 0;
  for (int rod = kRods; rod >= 1; --rod) {
    const int i = rod - 1;
    switch (kind) {
      case AbacusKind::European: {
        const int v = 5 * oberperlen[i] + perlen[i] + carry;
        carry = v / 10;
        shown[i] = v % 10;
        break;
      }
      case AbacusKind::Soroban: shown[i] = perlen[i]; break;
      case AbacusKind::Schoty:
        if (rod == kQuarterRod) break;
        shown[i] = (carry + perlen[i]) % 10;
        carry = (carry + perlen[i]) / 10;
        break;
    }
  }
  return shown;
}

int Abacus::carry() const {
  if (kind != AbacusKind::European) return 0;
  int carry = 0;
  for (int i = kRods - 1; i >= 0; --i) carry = (5 * oberperlen[i] + perlen[i] + carry) / 10;
  return carry;
}

}  // namespace topics::explanations
