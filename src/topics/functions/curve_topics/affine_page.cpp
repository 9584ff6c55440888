// The affine map that takes a triangle ABC to A'B'C': its matrix and translation, and the classification of its
// linear part with stretch factors, fixed lines, shear axis and angles. The six points are typed or dragged.

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "base/field_reading.h"
#include "base/number_text.h"
#include "base/output.h"
#include "base/plot_list.h"
#include "platform/checked.h"
#include "platform/ui/controls.h"
#include "plot/mapping.h"
#include "topics/functions/curve_topics/affine_map.h"
#include "topics/functions/curve_topics/topics_window.h"

namespace topics::functions {
namespace {

std::string number(double x) { return base::zahlzutext(x, 1, 3); }

/// The number in a field as the user types it; nothing for text that is none, and then nothing is drawn from it.
std::optional<double> typed(const ui::Edit& field) {
  const base::FieldReading reading = base::readFieldText(field.text(), field.fieldRule(), {});
  return reading.taken() ? std::optional(reading.value) : std::nullopt;
}

/// The x and y fields of one point.
class PointInput {
 public:
  PointInput(ui::Table& table, std::string_view name, std::string_view x, std::string_view y,
             const ui::Handler& changed)
      : label_(table, name),
        x_(table, "", x, changed, coordinate(std::string(name) + " x")),
        y_(table, "", y, changed, coordinate(std::string(name) + " y")) {}

  /// The point as typed, or nothing while a coordinate holds no number.
  std::optional<ui::Vec2> typedValue() const {
    const std::optional<double> x = typed(x_), y = typed(y_);
    return x && y ? std::optional(ui::Vec2{*x, *y}) : std::nullopt;
  }
  /// Names a coordinate that holds no number.
  void check() const {
    base::readNumber(x_);
    base::readNumber(y_);
  }
  void set(ui::Vec2 p) {
    x_.setText(number(p.x));
    y_.setText(number(p.y));
  }

 private:
  /// Beyond this the picture says nothing.
  static ui::Options coordinate(const std::string& name) {
    return ui::width(70) | ui::name(name) | ui::takesNumber(-1e6, 1e6) | ui::messageName(name);
  }

  ui::Label label_;
  ui::Edit x_;
  ui::Edit y_;
};

class AffinePage : public TopicPage {
 public:
  explicit AffinePage(base::PageWindow& window) : TopicPage(window, {}) {
    onRepaint = [this] { redraw(); };
    onEnter = [this] { redraw(); };
    window.setOutput(base::vectorOutput(PB11, [this](ui::Canvas& canvas) { paintbox2x(canvas); }));
    PB11.onMouseDown = [this](const ui::MouseEvent& event) { PB11MD(event.position()); };
    PB11.onMouseMove = [this](const ui::MouseEvent& event) { PB11MM(event.position()); };
    PB11.onMouseUp = [this](const ui::MouseEvent&) { ziehmodus_ = 0; };
  }

 private:
  void redraw() { PB11.invalidate(); }
  /// "Darstellung": draws, and names a field that holds no number, which the picture leaves out.
  void show() {
    redraw();
    for (int number = 1; number <= 6; ++number) point(number).check();
  }
  PointInput& point(int number) {
    PointInput* points[] = {&A, &B, &C, &A1, &B1, &C1};
    return *points[number - 1];
  }
  void paintbox2x(ui::Canvas& canvas);
  void showMap(const AffineMap& map);
  void dreieckzeichnen(ui::Canvas& canvas, const std::array<ui::Vec2, 3>& corners, const char* const letters[3]);
  void PB11MD(ui::Point at);
  void PB11MM(ui::Point at);

  int ziehmodus_ = 0;

  ui::ScrollBox side_{*this, ui::dockLeft(300) | ui::background(ui::theme::kPanel)};
  ui::Heading coordinates_{side_, "Koordinaten"};
  ui::Table points_{side_, 3};
  ui::Label corner_{points_, ""};
  ui::Label xCaption_{points_, "x"};
  ui::Label yCaption_{points_, "y"};
  PointInput A{points_, "A", "0", "0", [this] { redraw(); }};
  PointInput B{points_, "B", "1", "1", [this] { redraw(); }};
  PointInput C{points_, "C", "1", "2", [this] { redraw(); }};
  PointInput A1{points_, "A'", "0", "0", [this] { redraw(); }};
  PointInput B1{points_, "B'", "-1", "1", [this] { redraw(); }};
  PointInput C1{points_, "C'", "-2", "1", [this] { redraw(); }};
  ui::DefaultButton D16{side_, "Darstellung", [this] { show(); }};
  ui::Heading matrixHeading_{side_, "Transformationsmatrix"};
  ui::Table matrix_{side_, 4};
  ui::Label open1_{matrix_, "("};
  ui::Label K30{matrix_, "", ui::width(70)};
  ui::Label K24{matrix_, "", ui::width(70)};
  ui::Label close1_{matrix_, ")"};
  ui::Label open2_{matrix_, "("};
  ui::Label K25{matrix_, "", ui::width(70)};
  ui::Label K27{matrix_, "", ui::width(70)};
  ui::Label close2_{matrix_, ")"};
  ui::Heading shiftHeading_{side_, "Verschiebung"};
  ui::Label L95{side_, ""};
  ui::Label K28{side_, ""};
  ui::CheckBox CB8{side_, "Geraden zeichnen", true, [this] { redraw(); }};
  ui::ListBox LB4{side_, "Analyse", ui::height(180)};
  ui::PaintBox PB11{*this, [this] { paintbox2x(PB11.canvas()); }, ui::dockClient() | ui::smooth() | ui::name("Bild")};
};

void AffinePage::showMap(const AffineMap& map) {
  K30.setCaption(number(map.a11));
  K24.setCaption(number(map.a12));
  K25.setCaption(number(map.a21));
  K27.setCaption(number(map.a22));
  L95.setCaption("x = " + number(map.b1));
  K28.setCaption("y = " + number(map.b2));
}

void AffinePage::paintbox2x(ui::Canvas& canvas) {
  std::array<std::optional<ui::Vec2>, 6> typedPoints;
  for (int number = 1; number <= 6; ++number) typedPoints[number - 1] = point(number).typedValue();
  const bool complete = std::ranges::all_of(typedPoints, [](const auto& p) { return p.has_value(); });
  base::zeichenlisteleeren();
  base::zeichenlistefunktion(" ");
  for (ui::Label* entry : {&K30, &K24, &K25, &K27, &L95, &K28}) entry->setCaption("");
  LB4.clear();  // no analysis of the last points while a coordinate holds no number
  std::array<ui::Vec2, 3> from, to;
  if (complete) {
    for (int i = 0; i < 3; ++i) {
      from[i] = *typedPoints[i];
      to[i] = *typedPoints[i + 3];
    }
    if (const std::optional<AffineMap> map = affineMapOf(from, to)) {
      showMap(*map);
      const AffineAnalysis analysis = analyseAffineMap(*map);
      LB4.setItems(analysis.lines);
      if (CB8.checked()) {
        for (const double slope : analysis.slopes) base::zeichenlistefunktion(number(slope) + "*X");
      }
    } else {
      LB4.setItems({"Keine Lösung"});
    }
  }
  canvas.clear();
  static const char* const kFrom[] = {"A", "B", "C"};
  static const char* const kTo[] = {"A'", "B'", "C'"};
  drawFunctionPicture(canvas, 6, 8, 9, [&] {
    if (!complete) return;
    dreieckzeichnen(canvas, from, kFrom);
    dreieckzeichnen(canvas, to, kTo);
  });
}

void AffinePage::dreieckzeichnen(ui::Canvas& canvas, const std::array<ui::Vec2, 3>& points,
                                 const char* const letters[3]) {
  std::array<ui::Point, 3> corners;
  for (int i = 0; i < 3; ++i) {
    const ui::Vec2 p = plot::toScreen(points[i]);
    corners[i] = {platform::roundClamped(p.x), platform::roundClamped(p.y)};
  }
  canvas.pen = {ui::Color(0, 0, 255)};
  canvas.polyline({ui::Vec2(corners[0]), ui::Vec2(corners[1]), ui::Vec2(corners[2]), ui::Vec2(corners[0])});
  for (int i = 0; i < 3; ++i) drawPointDot(canvas, corners[i], 3, letters[i], {4, 4});
}

void AffinePage::PB11MD(ui::Point at) {
  ziehmodus_ = 0;
  for (int number = 1; number <= 6; ++number) {
    const std::optional<ui::Vec2> typedPoint = point(number).typedValue();
    if (!typedPoint) continue;
    const ui::Vec2 p = plot::toScreen(*typedPoint);
    if (std::abs(at.x - p.x) < 5.5 && std::abs(at.y - p.y) < 5.5) {
      ziehmodus_ = number;
      return;
    }
  }
}

void AffinePage::PB11MM(ui::Point at) {
  if (ziehmodus_ == 0) return;
  point(ziehmodus_).set(plot::toWorld({static_cast<double>(at.x), static_cast<double>(at.y)}));
  redraw();
}

const base::PageRegistration<AffinePage> registration(
    {.program = Tphy1::kProgram, .page = 10, .title = "Analyse affiner Abbildungen", .helpContext = 209});

}  // namespace
}  // namespace topics::functions
