#include "topics/constructions/plane_figures/trilinear.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "base/number_text.h"
#include "platform/text.h"
#include "terms/term.h"

namespace topics::constructions {
namespace {

void replaceAll(std::string& text, std::string_view name, double value) {
  const std::string number = base::zahlzutextp(value, 1, 5);
  for (std::size_t at = text.find(name); at != std::string::npos; at = text.find(name, at + number.size())) {
    text.replace(at, name.size(), number);
  }
}

}  // namespace

std::optional<TriangleShape> dreiecksform(ui::Vec2 a, ui::Vec2 b, ui::Vec2 c) {
  TriangleShape s;
  s.a = std::hypot(c.x - b.x, c.y - b.y);
  s.b = std::hypot(c.x - a.x, c.y - a.y);
  s.c = std::hypot(b.x - a.x, b.y - a.y);
  const double twiceArea = (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y);
  if (!(s.a * s.b * s.c > 0) || !std::isfinite(s.a * s.b * s.c) ||
      std::abs(twiceArea) <= 1e-12 * (s.a * s.a + s.b * s.b + s.c * s.c)) {
    return std::nullopt;
  }
  const auto angle = [](double opposite, double s1, double s2) {
    return std::acos(std::clamp((s1 * s1 + s2 * s2 - opposite * opposite) / (2 * s1 * s2), -1.0, 1.0));
  };
  s.wc = angle(s.c, s.a, s.b);
  s.wb = angle(s.b, s.a, s.c);
  s.wa = std::numbers::pi - s.wb - s.wc;
  return s;
}

std::string trilinearterm(std::string_view formula, const TriangleShape& shape) {
  std::string text(formula);
  replaceAll(text, "wa", shape.wa);
  replaceAll(text, "wb", shape.wb);
  replaceAll(text, "wc", shape.wc);
  replaceAll(text, "a", shape.a);
  replaceAll(text, "b", shape.b);
  replaceAll(text, "c", shape.c);
  return platform::toUpper(text);
}

std::optional<double> trilinearwert(std::string_view formula, const TriangleShape& shape) {
  if (platform::trim(formula).empty()) return 0;
  const terms::TermValue value = terms::Term(trilinearterm(formula, shape)).evaluate(0);
  if (!value.usable()) return std::nullopt;
  return value.value;
}

std::vector<SpecialPoint> besonderePunkte(const platform::Lines& list) {
  std::vector<SpecialPoint> points;
  for (std::size_t i = 0; i + 3 < list.size() && !list[i].starts_with("["); i += 4) {
    points.push_back({list[i], {list[i + 1], list[i + 2], list[i + 3]}});
  }
  return points;
}

}  // namespace topics::constructions
