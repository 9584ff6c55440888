#include "topics/explanations/fourteen_topics/solids_page.h"

#include <cmath>
#include <numbers>

#include "base/number_text.h"
#include "base/output.h"
#include "base/resources.h"
#include "platform/ui/canvas.h"

namespace topics::explanations {
namespace {

using base::Vec3;
constexpr double kPi = std::numbers::pi;
constexpr int kTrimetrie = 5;
constexpr ui::Color kNavy{0, 0, 128};
constexpr int kRotationMs = 50;

}  // namespace

SolidsPage::Choice::Choice(ui::Container& parent, int number, int first, const ui::Handler& changed)
    : column(parent, ui::grow()),
      heading(column, std::to_string(number) + ".Körper"),
      box(column, "", std::vector<std::string>(solidNames().begin(), solidNames().end()), first, changed,
          ui::name(std::to_string(number) + ".Körper")) {}

SolidsPage::SolidsPage(base::PageWindow& window)
    : TopicPage(window), vkoerper_(base::textlisteladen("vkoerper")), Timer1(window, [this] { step(); }) {
  Timer1.stop();
  Pb5.apply(ui::dockClient());
  massstab = 1;
  constexpr std::array<int, 3> kFirst = {6, 9, 7};
  for (int i = 0; i < 3; ++i)
    choices_[i] = std::make_unique<Choice>(P20, i + 1, kFirst[i], [this] { Pb5.invalidate(); });
  std::vector<std::string> names;
  for (const Projection& p : projections()) names.emplace_back(p.name);
  LB2.setItems(names);
  LB2.setIndex(kTrimetrie);
  LB2.onClick = [this] { Pb5.invalidate(); };
  for (ui::RealSpinEdit* edit : {&Rx5, &Rx6}) {
    edit->setStep(0.05);
    edit->setDecimals(2);
  }
  Rx5.setValue(2.85);
  Rx6.setValue(5.7);
  Rx8.setStep(2);
  Rx8.setValue(16);
  S4.setToggle();
  zoomIn = [] { massstab *= 1.1; };
  zoomOut = [] { massstab /= 1.1; };
  zoomReset = [] {};
  onRepaint = [this] { Pb5.invalidate(); };
  window.setOutput(base::vectorOutput(Pb5, [this](ui::Canvas& canvas) { PB5Paintx(canvas); }));
}

void SolidsPage::S4C() {
  if (Timer1.running()) {
    Timer1.stop();
  } else {
    Timer1.start(kRotationMs);
  }
  S4.setDown(Timer1.running());
}

void SolidsPage::step() { Rx7.setValue(Rx7.value() + 1 > 360 ? 0 : Rx7.value() + 1); }

void SolidsPage::PB5Paintx(ui::Canvas& canvas) const {
  canvas.clear(ui::kWhite);
  // The base line, so that the solids stand in the middle of the picture at every height of it; their height is
  // scaled with the picture's.
  const double heightFactor = (canvas.height() - 103) * 1.25 / 380;
  const double y0 = std::round(Rx6.value() * heightFactor * 25 * massstab / 2 + canvas.height() / 2.0);
  const int W = canvas.width();
  const std::array<int, 3> columns = {W / 6, W / 2, 5 * W / 6};
  for (int i = 0; i < 3; ++i) {
    if (choices_[i]->box.index() >= 0) koerperzeichnen(canvas, choices_[i]->box.index(), columns[i], y0);
  }
}

void SolidsPage::koerperzeichnen(ui::Canvas& canvas, int index, int x0, double y0) const {
  const int n = Rx8.value();
  const double pixels = 25 * massstab, heightFactor = (canvas.height() - 103) * 1.25 / 380;
  const Projection& view = projections()[static_cast<std::size_t>(LB2.index() >= 0 ? LB2.index() : kTrimetrie)];
  const double phi = Rx7.value() / 180.0 * kPi, r = Rx5.value(), h = Rx6.value();
  const bool equalArea = R4.checked();
  const std::optional<SolidModel> model =
      index < kPolyhedra ? polyhedronModel(vkoerper_, solidNames()[index]) : std::optional(roundModel(index, n));
  const double sx = baseScale(index, r, equalArea) * heightFactor, sz = h * heightFactor;
  const auto project = [&](Vec3 p) {
    const double x = std::cos(phi) * p.x + std::sin(phi) * p.y, y = -std::sin(phi) * p.x + std::cos(phi) * p.y;
    return ui::Vec2(
        std::round(pixels * (std::cos(view.a1) * view.f1 * x + std::cos(view.a2) * view.f2 * y) + x0),
        std::round(y0 - pixels * (std::sin(view.a1) * view.f1 * x + std::sin(view.a2) * view.f2 * y + p.z)));
  };
  canvas.pen = {kNavy};
  if (index == kSphere || index == kHalfSphere) {
    for (int k = 0; k < n; ++k) {
      const double theta = 2 * kPi * k / n;
      std::vector<ui::Vec2> meridian;
      for (int t = index == kSphere ? -90 : 0; t <= 90; t += 5) {
        const double c = std::cos(t * kPi / 180), s = std::sin(t * kPi / 180);
        meridian.push_back(project(
            {c * sx * std::cos(theta), c * sx * std::sin(theta), index == kSphere ? (s / 2 + 0.5) * sz : s * sz}));
      }
      canvas.polyline(meridian);
    }
  }
  std::vector<ui::Vec2> points;
  if (model) {
    for (const Vec3& p : model->points) points.push_back(project({p.x * sx, p.y * sx, p.z * sz}));
    for (const auto& [a, b] : model->edges) canvas.line(points[a], points[b]);
  }
  if (CB6.checked()) {
    canvas.brush = ui::kYellow;
    for (const ui::Vec2& p : points) canvas.ellipse(p.x - 3, p.y - 3, p.x + 4, p.y + 4);
  }
  canvas.brush = ui::Brush::clear();
  canvas.font = {.size = 14, .bold = true};
  canvas.textOut(x0, 20, std::string(solidNames()[index]), ui::Anchor::Top);
  if (!model) canvas.textOut(x0, canvas.height() / 2.0, "Modell fehlt", ui::Anchor::Top);
  const SolidMeasures m = volumenoberflaeche(index, r, h, equalArea);
  canvas.textOut(x0, canvas.height() - 65, "V = " + base::zahlzutext(m.volume, 1, 1) + " cm³", ui::Anchor::Top);
  canvas.textOut(x0, canvas.height() - 40, "A = " + base::zahlzutext(m.surface, 1, 1) + " cm²", ui::Anchor::Top);
}

const base::PageRegistration<SolidsPage> registration(
    {.program = Tphyf2::kProgram, .page = 4, .title = "Vergleich von Körpern", .helpContext = 195});

}  // namespace topics::explanations
