#include "topics/science/physics/refraction_page.h"

#include <cmath>
#include <numbers>

#include "base/drawing.h"
#include "base/number_text.h"
#include "base/output.h"
#include "base/resources.h"
#include "platform/ui/canvas.h"
#include "topics/science/physics/physics_window.h"
#include "topics/science/physics/refraction.h"

namespace topics::science {
namespace {

constexpr double kDegree = std::numbers::pi / 180;
constexpr ui::Color kSilver{192, 192, 192}, kAqua{0, 255, 255}, kNavy{0, 0, 128};

/// The number after the first tab of a line of "brech".
double indexOf(const std::string& line) {
  const std::size_t tab = line.find('\t');
  return tab == std::string::npos ? 0 : base::feldzahlgeprueft(line.substr(tab + 1)).value_or(0);
}

/// A line of "brech" as the list shows it: the index with the window's decimal mark.
std::string shownMedium(const std::string& line) {
  const std::size_t tab = line.find('\t');
  return tab == std::string::npos ? line : line.substr(0, tab + 1) + base::storedNumberShown(line.substr(tab + 1));
}

/// The entry of the medium with this name, or the first.
int entryOf(const ui::ListBox& list, std::string_view name) {
  const std::vector<std::string> items = list.items();
  for (int i = 0; i < std::ssize(items); ++i) {
    if (items[i].starts_with(name) && items[i].substr(name.size()).starts_with('\t')) return i;
  }
  return 0;
}

}  // namespace

RefractionPage::RefractionPage(base::PageWindow& window) : Page(window) {
  window.setOutput(base::outputOf(PB11));
  platform::Lines media = base::textlisteladen("brech");
  for (std::string& line : media) line = shownMedium(line);
  // Room for the longest name before the index.
  LB10.setTabStops({150});
  LB11.setTabStops({150});
  LB10.setItems(media);
  LB11.setItems(LB10.items());
  // Light that falls from air into water, as the picture draws the media. The labels and the relative index show the
  // media chosen from the start.
  LB10.setIndex(entryOf(LB10, "Luft"));
  LB11.setIndex(entryOf(LB11, "Wasser"));
  LB10C();
  LB11C();
}

void RefractionPage::LB10C() {
  brechzahl1_ = LB10.index() < 0 ? 0 : indexOf(LB10.currentItem());
  L63.setCaption("n1 = " + base::zahlzutext2(brechzahl1_));
  takeMedia();
}

void RefractionPage::LB11C() {
  brechzahl2_ = LB11.index() < 0 ? 0 : indexOf(LB11.currentItem());
  L86.setCaption("n2 = " + base::zahlzutext2(brechzahl2_));
  takeMedia();
}

void RefractionPage::takeMedia() {
  if (brechzahl1_ <= 0 || brechzahl2_ <= 0) return;
  mediaRatio_ = brechzahl2_ / brechzahl1_;
  t19.setValue(*mediaRatio_);
  PB11.invalidate();
}

double RefractionPage::relativeIndex() const {
  const double shown = t19.value();
  if (mediaRatio_ && std::abs(std::round(*mediaRatio_ * 100) / 100 - shown) < 1e-9) return *mediaRatio_;
  return shown;
}

void RefractionPage::PB11P() {
  ui::Canvas& canvas = PB11.canvas();
  canvas.clear();
  canvas.font.name = "Verdana";
  canvas.font.size = 9;
  const int cx = PB11.width() / 2, cy = PB11.height() / 2;
  // Angles run from the upward normal to the left above the boundary, from the downward normal to the right below.
  const auto above = [&](double a, double r) {
    return ui::Vec2{cx - std::round(std::sin(a) * r), cy - std::round(std::cos(a) * r)};
  };
  const auto below = [&](double a, double r) {
    return ui::Vec2{cx + std::round(std::sin(a) * r), cy + std::round(std::cos(a) * r)};
  };
  canvas.pen = ui::Pen{.color = kSilver, .style = ui::PenStyle::Dot};
  canvas.brush = kAqua;
  canvas.rectangle(0, cy, 2 * cx + 1, 2 * cy + 1);
  canvas.brush = ui::Brush::clear();
  canvas.circle({double(cx), double(cy)}, 180);
  canvas.pen = ui::Pen{ui::kBlack};
  canvas.line(cx, 20, cx, 2 * cy - 20);
  for (int a = 0; a < 360; a += 15) {
    const ui::Vec2 outer = above(a * kDegree, 180), inner = above(a * kDegree, 160);
    canvas.line(outer, inner);
    if (a % 45 == 0 && a % 180 < 100) canvas.textOut(inner.x + 1, inner.y + 1, std::to_string(a % 180));
  }
  canvas.textOut(40, 2 * cy - 60, "Medium 2");
  canvas.textOut(40, 40, "Medium 1");

  const double alpha = t15.value() * kDegree, n = relativeIndex();
  const std::optional<double> beta = refractionAngle(alpha, n);
  L60.setCaption(beta ? "Brechungswinkel " + base::zahlzutext(*beta / kDegree, 1, 1) + "°" : "Totalreflexion");
  canvas.pen = ui::Pen{kNavy};
  base::pfeilzeichnen(canvas, above(alpha, cy), {double(cx), double(cy)});
  if (alpha > 0) canvas.arc({double(cx), double(cy)}, 40, std::numbers::pi / 2, alpha);
  if (beta) {
    base::pfeilzeichnen(canvas, {double(cx), double(cy)}, below(*beta, cy));
    if (*beta > 0) canvas.arc({double(cx), double(cy)}, 40, -std::numbers::pi / 2, *beta);
  } else {
    base::pfeilzeichnen(canvas, {double(cx), double(cy)},
                        {cx + std::round(std::sin(alpha) * cy), cy - std::round(std::cos(alpha) * cy)});
  }
  canvas.pen = ui::Pen{ui::kBlack};
  const std::optional<double> critical = criticalAngle(n);
  L87.setCaption("Totalreflexionswinkel " + (critical ? base::zahlzutext(*critical / kDegree, 2, 2) + "°" : "-"));
}

const base::PageRegistration<RefractionPage> registration(
    {.program = Tphy2::kProgram, .page = Tphy2::kRefraction, .title = "Brechungsgesetz", .helpContext = 118});

}  // namespace topics::science
