#include "topics/analysis/chaos/view_navigation.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "base/number_text.h"
#include "platform/format.h"

namespace topics::analysis {

std::optional<View> zoomedIn(const View& view) {
  const double d = (view.xmax - view.xmin) / 10;
  if (base::zahlzutext(view.xmin + d, 1, 14) == base::zahlzutext(view.xmax - d, 1, 14)) return std::nullopt;
  const double e = (view.ymax - view.ymin) / 10;
  return View{view.xmin + d, view.xmax - d, view.ymin + e, view.ymax - e};
}

View zoomedOut(const View& view) {
  const double d = (view.xmax - view.xmin) / 5, e = (view.ymax - view.ymin) / 5;
  return {view.xmin - d, view.xmax + d, view.ymin - e, view.ymax + e};
}

View panned(const View& view, int right, int up) {
  const double d = right * (view.xmax - view.xmin) / 5, e = up * (view.ymax - view.ymin) / 5;
  return {view.xmin + d, view.xmax + d, view.ymin + e, view.ymax + e};
}

View fittedHeight(const View& view, ui::Size picture) {
  const double r = picture.width > 0 ? double(picture.height) / picture.width : 1;
  const double c = (view.ymin + view.ymax) / 2, half = std::abs(view.xmax - view.xmin) * r / 2;
  return {view.xmin, view.xmax, c - half, c + half};
}

std::complex<double> pointAt(const View& view, ui::Point pixel, ui::Size picture) {
  const double w = std::max(1, picture.width), h = std::max(1, picture.height);
  return {pixel.x / w * (view.xmax - view.xmin) + view.xmin, view.ymax - pixel.y / h * (view.ymax - view.ymin)};
}

std::optional<View> draggedView(const View& view, ui::Point start, ui::Point end, ui::Size picture) {
  if (std::abs(end.x - start.x) <= 10 || std::abs(end.y - start.y) <= 10) return std::nullopt;
  const std::complex<double> a = pointAt(view, start, picture), b = pointAt(view, end, picture);
  return View{std::min(a.real(), b.real()), std::max(a.real(), b.real()), std::min(a.imag(), b.imag()),
              std::max(a.imag(), b.imag())};
}

std::string magnificationText(const View& view) {
  const double ratio = 5 / (view.xmax - view.xmin);
  if (!std::isfinite(ratio) || std::abs(ratio) > 9e18) return "1:über 9 Trillionen";
  const auto m = static_cast<long long>(std::nearbyint(ratio));
  if (m > 1'000'000'000'000) return fmt::format("1:{} Billionen", m / 1'000'000'000'000);
  if (m > 1'000'000'000) return fmt::format("1:{} Milliarden", m / 1'000'000'000);
  if (m > 1'000'000) return fmt::format("1:{} Millionen", m / 1'000'000);
  return fmt::format("1:{}", m);
}

}  // namespace topics::analysis
