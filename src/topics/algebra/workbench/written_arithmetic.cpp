#include "topics/algebra/workbench/written_arithmetic.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <vector>

#include "base/drawing.h"
#include "base/number_text.h"
#include "platform/text.h"
#include "platform/ui/bitmap.h"

namespace topics::algebra {
namespace {

constexpr ui::Color kCarry{0, 0, 255}, kNote{255, 0, 0}, kQuotient{255, 0, 0};
/// Digits of the multiplication stand this far apart.
constexpr int kColumn = 21;

std::int64_t valueOf(const std::string& digits) {
  std::int64_t value = 0;
  for (const char c : digits) value = 10 * value + (c - '0');
  return value;
}

int twosAndFives(std::int64_t b) {
  int twos = 0, fives = 0;
  for (std::int64_t n = b; n % 2 == 0; n /= 2) ++twos;
  for (std::int64_t n = b; n % 5 == 0; n /= 5) ++fives;
  return std::max(twos, fives);
}

constexpr std::string_view kBothNumbers = "Bitte geben Sie beide Zahlen ein.";

void hint(ui::Canvas& canvas, std::string_view text) {
  canvas.font = {.size = 11};
  canvas.textOut(20, 20, text);
}

void setFont(ui::Canvas& canvas, double size, ui::Color color = ui::kBlack) {
  canvas.font = {.size = size, .color = color, .bold = true};
}

void writeDigits(ui::Canvas& canvas, double x, double y, const std::string& text) {
  for (std::size_t i = 0; i < text.size(); ++i)
    canvas.textOut(x + kColumn * static_cast<double>(i), y, text.substr(i, 1));
}

/// Carries of the column sums, from the right: column i of the product is the i-th digit from its end.
void drawCarries(ui::Canvas& canvas, std::array<std::int64_t, 26>& sums, double x1, double y, int productLength) {
  setFont(canvas, 10, kCarry);
  for (int i = 1; i <= 23; ++i) {
    const std::int64_t carry = sums[i] / 10;
    if (carry <= 0) continue;
    canvas.textOut(x1 + kColumn * (productLength - i - 1) + 5, y - 20, std::to_string(carry));
    sums[i + 1] += carry;
  }
}

}  // namespace

std::optional<Factor> factorOf(std::string_view text) {
  std::string s(platform::trim(text));
  std::ranges::replace(s, ',', '.');
  Factor factor;
  if (const std::size_t point = s.find('.'); point != std::string::npos) {
    factor.decimals = static_cast<int>(s.size() - point - 1);
    s.erase(point, 1);
  }
  if (s.empty() || !std::ranges::all_of(s, [](char c) { return std::isdigit(static_cast<unsigned char>(c)); })) {
    return std::nullopt;
  }
  while (s.size() > 1 && s.front() == '0') s.erase(0, 1);
  if (static_cast<int>(s.size()) > kLongestFactor) return std::nullopt;
  factor.digits = s;
  return factor;
}

std::string productText(const Factor& a, const Factor& b) {
  std::string text = std::to_string(valueOf(a.digits) * valueOf(b.digits));
  const int decimals = a.decimals + b.decimals;
  if (decimals == 0) return text;
  if (static_cast<int>(text.size()) < decimals + 1) text.insert(0, decimals + 1 - text.size(), '0');
  text.insert(text.size() - decimals, ",");
  return text;
}

PeriodAnalysis periodenanalyse(std::int64_t a, std::int64_t b) {
  constexpr int kLongest = 99;
  const int before = twosAndFives(b);
  int digits = static_cast<int>(std::to_string(a / b).size()) + before;
  std::int64_t r = a % b;
  for (int i = 0; i < before; ++i) r = r * 10 % b;
  // The remainder after the digits before the period comes back after one period.
  const std::int64_t start = r;
  std::string period;
  int count = 0;
  do {
    period += static_cast<char>('0' + r * 10 / b);
    r = r * 10 % b;
    ++count;
  } while (r != start && count < kLongest + 1);
  if (count >= kLongest) return {1000, 0};
  return {digits + count, period == "0" ? 0 : count};
}

void drawMultiplication(ui::Canvas& canvas, std::string_view first, std::string_view second) {
  const std::optional<Factor> a = factorOf(first), b = factorOf(second);
  if (platform::trim(first).empty() || platform::trim(second).empty()) return hint(canvas, kBothNumbers);
  if (!a || !b) {
    hint(canvas, "Die Zahlen müssen Dezimalzahlen mit höchstens 9 Ziffern sein.");
    return;
  }
  const std::string& digitsA = a->digits;
  const std::string& digitsB = b->digits;
  const int lengthA = static_cast<int>(digitsA.size()), lengthB = static_cast<int>(digitsB.size());
  const std::int64_t x = valueOf(digitsA), y = valueOf(digitsB);
  setFont(canvas, 20);
  canvas.pen = {ui::kBlack, 2};
  canvas.brush = ui::Brush::clear();
  const int wide = canvas.textWidth(digitsA + "  " + digitsB);
  // The layout needs this much room; a smaller canvas shows it smaller.
  const double neededHeight = 96 + 30 * lengthB + 110, neededWidth = wide + 100 + 2 * 170;
  const double fit = std::min({1.0, canvas.height() / neededHeight, canvas.width() / neededWidth});
  const auto saved = canvas.save();
  canvas.scale(fit);
  const double width = canvas.width() / fit;
  const double left = (width - wide - 100) / 2;
  // The task: A · B and the line below it.
  writeDigits(canvas, left + 20, 20, digitsA);
  canvas.textOut(left + 20 + kColumn * (lengthA + 1), 20, "·");
  writeDigits(canvas, left + 20 + kColumn * (lengthA + 2), 20, digitsB);
  canvas.line(left + 10, 55, left + wide + 90, 55);
  std::array<std::int64_t, 26> sums{};
  double x1 = 0;
  for (int j = 1; j <= lengthB; ++j) {
    const int digit = digitsB[j - 1] - '0';
    const std::string partial = std::to_string(x * digit);
    const int length = static_cast<int>(partial.size());
    for (int k = 1; k <= length; ++k) sums[k + lengthB - j] += partial[length - k] - '0';
    const double column = (length > lengthA ? left - 1 : left + 20) + kColumn * j;
    if (j == 1) x1 = column;
    const double rowY = 36 + 30 * j;
    setFont(canvas, 20);
    if (partial == "0") {
      canvas.textOut(column + kColumn * (lengthA - 1), rowY, "0");
    } else {
      writeDigits(canvas, column, rowY, partial);
    }
    if (j > 1) canvas.textOut(left - 22, rowY, "+");
    // At the right: which product the row holds.
    setFont(canvas, 16, kNote);
    const int noteWidth = canvas.textWidth(digitsA);
    const double middle = rowY + canvas.textHeight(digitsA) / 2.0;
    canvas.textOut(width - 60 - noteWidth, rowY, digitsA + " · " + std::to_string(digit));
    canvas.pen = {kNote, 1};
    base::pfeilzeichnen(canvas, width - 70 - noteWidth, middle, width - 110 - noteWidth, middle);
    canvas.pen = {ui::kBlack, 2};
  }
  const double sumY = 96 + 30 * lengthB;
  canvas.line(left + 10, sumY, left + wide + 90, sumY);
  const std::string product = std::to_string(x * y);
  setFont(canvas, 20);
  writeDigits(canvas, x1, sumY + 10, product);
  canvas.textOut(left - 156, sumY + 75, "Ergebnis = ");
  canvas.textOut(x1, sumY + 75, productText(*a, *b));
  drawCarries(canvas, sums, x1, sumY, static_cast<int>(product.size()));
  canvas.font = {.size = 10, .color = kCarry};
  canvas.textOut(left - 72, sumY - 20, "Übertrag");
  canvas.textOut(left - 156, sumY + 50, "Gesamtkommastellen = " + std::to_string(a->decimals + b->decimals));
}

namespace {

/// The long division of a by b, whose columns turn at the given height; how far to the right it reaches.
double layOutDivision(ui::Canvas& canvas, double height, std::int64_t a, const std::int64_t b) {
  double rightmost = 0;
  auto [n, m] = periodenanalyse(a, b);
  setFont(canvas, 16);
  canvas.pen = {ui::kBlack, 2};
  canvas.brush = ui::Brush::clear();
  const std::string title = std::to_string(a) + " : " + std::to_string(b) + " = ";
  canvas.textOut(40, 20, title);
  std::string quotient = std::to_string(a / b) + (a % b != 0 ? "," : "");
  n -= static_cast<int>(quotient.size());
  double x = 0, y = 50;
  bool decimals = false;
  const auto write = [&](const std::string& text) {
    canvas.textOut(x + 40, y, text);
    rightmost = std::max(rightmost, x + 40 + canvas.textWidth(text));
    y += 26;
  };
  const auto bringDown = [&] {
    while (a < b) {
      a *= 10;
      quotient += "0";
      --n;
    }
  };
  if (a < b) {
    a *= 10;
    decimals = true;
    bringDown();
    write(std::to_string(a));
  }
  for (int stepCount = 0; stepCount <= 25 && a != 0 && n >= 0; ++stepCount) {
    if (!decimals && a < b) {
      a *= 10;
      decimals = true;
    }
    if (decimals && a < b) {
      bringDown();
      write(std::to_string(a));
    }
    const std::string d = std::to_string(a / b), sA = std::to_string(a);
    const std::int64_t q = d[0] - '0';
    const std::string sP = std::to_string(q * b);
    const double at = x + 22 + (sA < sP ? canvas.textWidth(sA.substr(0, 1)) : 0);
    const std::string subtraction = "- " + sP;
    canvas.textOut(at, y, subtraction);
    canvas.line(at - 4, y + 29, at + canvas.textWidth(subtraction) + 20, y + 29);
    rightmost = std::max(rightmost, at + canvas.textWidth(subtraction) + 20);
    y += 33;
    if (decimals) {
      quotient += d.substr(0, 1);
      --n;
    }
    std::int64_t place = 1;
    for (std::size_t i = 1; i < d.size(); ++i) place *= 10;
    a -= q * place * b;
    const int shorter = static_cast<int>(sA.size()) - static_cast<int>(std::to_string(a).size());
    if (shorter > 0) x += canvas.textWidth(sA.substr(0, shorter));
    if (a < b) decimals = true;
    if (decimals) {
      write(std::to_string(a) + "0");
      a *= 10;
    } else {
      write(std::to_string(a));
    }
    if (y + 120 > height) {
      y = 50;
      x += canvas.textWidth(sP);
      write(std::to_string(a));
    }
  }
  setFont(canvas, 16, kQuotient);
  const double quotientX = canvas.textWidth(title) + 50;
  canvas.textOut(quotientX, 20, quotient);
  rightmost = std::max(rightmost, quotientX + canvas.textWidth(quotient));
  if (m >= 1 && m <= 24 && static_cast<int>(quotient.size()) >= m) {
    const double end = canvas.textWidth(title + quotient) + 50;
    canvas.pen = {kQuotient, 2};
    canvas.line(end - canvas.textWidth(quotient.substr(quotient.size() - m)), 18, end, 18);
  }
  return rightmost;
}

}  // namespace

void drawDivision(ui::Canvas& canvas, std::string_view dividend, std::string_view divisor) {
  const std::optional<std::int64_t> a = base::ganzzahlgeprueft(dividend), b = base::ganzzahlgeprueft(divisor);
  if (platform::trim(dividend).empty() || platform::trim(divisor).empty()) return hint(canvas, kBothNumbers);
  constexpr std::int64_t kLargest = 999'999'999;
  if (!a || !b || *a <= 0 || *b <= 0 || *a > kLargest || *b > kLargest) {
    hint(canvas, "Die Zahlen müssen natürliche Zahlen von 1 bis 999999999 sein.");
    return;
  }
  // A division too wide for the canvas is drawn smaller, in taller columns.
  constexpr double kSmallest = 0.5;
  ui::Bitmap measure(1, 1);
  const double width = layOutDivision(measure.canvas(), canvas.height(), *a, *b) + 20;
  const double fit = std::max(kSmallest, std::min(1.0, canvas.width() / width));
  const auto saved = canvas.save();
  canvas.scale(fit);
  layOutDivision(canvas, canvas.height() / fit, *a, *b);
}

}  // namespace topics::algebra
