#include "topics/functions/curves/quadric_page.h"

#include <cmath>

#include "base/dialogs.h"
#include "base/field_reading.h"
#include "base/number_text.h"
#include "base/resources.h"
#include "platform/error.h"
#include "platform/text.h"
#include "platform/ui/dialogs.h"
#include "topics/functions/curves/quadric_sketch.h"

namespace topics::functions {
namespace {

constexpr int kNoQuadric = 6;

}  // namespace

QuadricPage::QuadricPage(base::PageWindow& window) : CurvesPage(window, {.zoom = false}) {
  onEnter = [this] { B13C(); };
  protocolText = [this] { return report(); };
  LB8.setTabStops({70, 190, 310, 430, 550});
  types_ = base::textlisteladen("flaeche2");
  // An example that shows at once what the page is for: a hyperboloid of one sheet.
  E45.setText("1");
  E46.setText("1");
  E47.setText("-1");
  E48.setText("0");
  E49.setText("-1");
  D17C();
}

std::optional<Quadric> QuadricPage::quadric() const {
  std::array<double, 5> v{};
  const std::array<const ui::Edit*, 5> fields{&E45, &E46, &E47, &E48, &E49};
  // An empty coefficient is 0, as in writing.
  for (std::size_t k = 0; k < fields.size(); ++k) v[k] = base::readOptionalNumber(*fields[k]).value_or(0);
  return Quadric{v[0], v[1], v[2], v[3], v[4]};
}

bool QuadricPage::B13C() {
  // A refused coefficient leaves no type or values of the last quadric on screen.
  L73.setCaption("");
  std::optional<Quadric> q;
  try {
    q = quadric();
  } catch (const platform::ConversionError&) {
    LB8.clear();
    tabulated_.reset();
    throw;
  }
  // A table of another quadric does not stay beside this one.
  if (tabulated_ != q) {
    LB8.clear();
    tabulated_.reset();
  }
  const std::optional<int> type = quadricType(*q);
  if (!type) {
    base::fehlermeldung(kNoQuadric);
    return true;
  }
  orientation_ = quadricOrientation(*q);
  L73.setCaption(static_cast<std::size_t>(*type) < types_.size() ? quadricTypeText(types_[*type], orientation_) : "");
  type_ = *type;
  I2.invalidate();
  return true;
}

void QuadricPage::D17C() {
  if (!B13C()) return;
  const Quadric q = *quadric();
  const Columns xs{base::readNumber(E66), base::readNumber(E67), base::readNumber(E68), base::readNumber(E69),
                   base::readNumber(E77)};
  // Empty bounds and step have the values that the fields then show.
  const double from = base::readNumberOr(E50, -3.141592653589793), to = base::readNumberOr(E51, 3.141592653589793);
  LB8.setItems(quadricHeights(q, xs, from, to, base::readNumberOr(E52, 0.01)));
  tabulated_ = q;
}

void QuadricPage::drawSketch() {
  ui::Canvas& canvas = I2.canvas();
  canvas.clear();
  const base::View3D view({.angles = {30, 65},
                           .center = {canvas.width() / 2.0, canvas.height() / 2.0},
                           .scale = std::min(canvas.width(), canvas.height()) / 6.5});
  // The three axes, then the surface over them.
  canvas.pen = {ui::kGray};
  canvas.brush = ui::Brush::clear();
  const std::pair<base::Vec3, const char*> axes[] = {{{2.8, 0, 0}, "x"}, {{0, 2.8, 0}, "y"}, {{0, 0, 2.8}, "z"}};
  for (const auto& [axis, letter] : axes) {
    canvas.line(view.project(axis * -1), view.project(axis));
    canvas.textOut(view.project(axis * 1.08) - ui::Vec2{4, 8}, letter);
  }
  base::drawMesh(canvas, view, quadricSketch(type_, orientation_),
                 {.closed = false, .edges = {ui::Color::gray(90), 1}});
  if (const auto line = sketchLine(type_, orientation_)) {
    canvas.pen = {ui::kRed, 3};
    canvas.line(view.project(line->first), view.project(line->second));
    canvas.brush = ui::Brush(ui::kRed);
    canvas.circle(view.project(line->first), 4);
  }
}

std::vector<std::string> QuadricPage::report() const {
  if (LB8.count() == 0) return {};
  std::vector<std::string> lines{
      "0 = " + E45.text() + "·x² " + E46.text() + "·y² " + E47.text() + "·z² " + E48.text() + "·z " + E49.text(),
      "Funktionswerte",
      "\t" + E66.text() + "\t" + E67.text() + "\t" + E68.text() + "\t" + E69.text() + "\t" + E77.text()};
  for (const std::string& row : LB8.items()) lines.push_back(row);
  return lines;
}

const base::PageRegistration<QuadricPage> registration(
    {.program = TForm20::kProgram, .page = 6, .title = "Flächen 2.Ordnung", .helpContext = 341});

}  // namespace topics::functions
