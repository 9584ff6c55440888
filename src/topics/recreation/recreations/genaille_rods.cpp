#include "topics/recreation/recreations/genaille_rods.h"

#include <algorithm>

#include "base/number_text.h"
#include "platform/ui/canvas.h"

namespace topics::recreation {
namespace {

constexpr int kLongestFactor = 12;
constexpr int kDefaultFactor = 5;
const ui::Color kTriangleColor{255, 255, 128};

}  // namespace

RodBlock rodBlock(int digit, int multiplier) {
  const int product = digit * multiplier, units = product % 10, tens = product / 10;
  RodBlock block;
  for (int q = 0; q < multiplier; ++q) block.digits.push_back((units + q) % 10);
  const bool carries = units + multiplier - 1 >= 10;
  const int last = carries ? 9 - units : multiplier - 1;
  block.triangles.push_back({0, last + 1, tens});
  if (carries) block.triangles.push_back({10 - units, multiplier, tens + 1});
  return block;
}

void TRodSet::draw(ui::Canvas& canvas, int digit, int multiplier, int x, int y) const {
  const RodBlock block = rodBlock(digit, multiplier);
  const int xd = x + (3 * w) / 4, bottom = y + multiplier * h;
  canvas.pen = {ui::kBlack};
  canvas.brush = ui::Brush(ui::kWhite);
  canvas.rectangle(x, y, x + w, bottom);
  canvas.line(xd, y, xd, bottom);
  {
    const auto saved = canvas.save();
    canvas.brush = ui::Brush::clear();
    for (int q = 0; q < multiplier; ++q) {
      canvas.textRect({static_cast<double>(xd), static_cast<double>(y + q * h), static_cast<double>(x + w),
                       static_cast<double>(y + (q + 1) * h)},
                      std::to_string(block.digits[q]));
    }
  }
  canvas.brush = ui::Brush(kTriangleColor);
  for (const RodTriangle& triangle : block.triangles) {
    canvas.polygon({ui::Vec2(xd, y + triangle.top * h), ui::Vec2(x, y + triangle.apex * h + h / 2),
                    ui::Vec2(xd, y + triangle.bottom * h)});
  }
  canvas.brush = ui::Brush(ui::kWhite);
}

std::optional<std::string> firstFactor(std::string_view text) {
  std::string digits(text.substr(0, std::min<std::size_t>(text.size(), kLongestFactor)));
  if (digits.empty()) return "0";
  if (!std::ranges::all_of(digits, [](char c) { return c >= '0' && c <= '9'; })) return std::nullopt;
  return digits;
}

int secondFactor(std::int64_t typed) {
  const int d = static_cast<int>(typed % 10);
  return d < 1 ? kDefaultFactor : d;
}

}  // namespace topics::recreation
