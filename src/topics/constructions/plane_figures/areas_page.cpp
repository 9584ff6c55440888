#include "topics/constructions/plane_figures/areas_page.h"

#include <cmath>
#include <cstdint>
#include <numbers>

#include "base/dialogs.h"
#include "base/field_reading.h"
#include "base/globals.h"
#include "base/nouns.h"
#include "base/number_text.h"
#include "platform/format.h"
#include "topics/constructions/plane_figures/circle_figures.h"
#include "topics/constructions/plane_figures/sketches.h"

namespace topics::constructions {
namespace {

constexpr ui::Color kOutline{0, 0, 255};
constexpr double kDegree = std::numbers::pi / 180;

/// What a field of a figure takes.
enum class Input : std::uint8_t {
  Needed,    ///< a size above 0 that the figure cannot do without
  Found,     ///< a size above 0 that the figure completes when it is left empty
  Optional,  ///< a size above 0 whose absence the figure reports
  AnyAngle,  ///< an angle of any size, brought into 0 to 360°
};

struct FieldRow {
  std::string_view caption;
  std::string_view text = {};
  Input input = Input::Needed;
};

/// The largest size or angle a field takes.
constexpr double kLargestInput = 1e6;

/// A figure of the list: its fields (the first always starts at "4") and its sketch.
struct Figure {
  std::string_view name;
  std::vector<FieldRow> rows;
  Sketch sketch;
};

constexpr Input kFound = Input::Found, kOptional = Input::Optional;

const std::array<Figure, 10> kFigures = {{
    {"Rechteck", {{"Seite a"}, {"Seite b", "3"}}, Sketch::Rectangle},
    {"Parallelogramm", {{"Seite a"}, {"Seite b", "3"}, {"Höhe h", "2"}}, Sketch::Parallelogram},
    {"Trapez", {{"Seite a"}, {"Seite c", "3"}, {"Höhe h", "3"}, {"Winkel in °", "45"}}, Sketch::Trapezoid},
    {"Drachenviereck", {{"Seite a"}, {"Seite b", "3"}, {"Winkel in °", "45"}}, Sketch::Kite},
    {"Rhombus", {{"Seite a"}, {"Winkel in °", "45"}}, Sketch::Rhombus},
    {"Viereck, allgemein",
     {{"Seite a"}, {"Seite b", "3"}, {"Seite c", "3"}, {"Seite d", "2"}, {"Winkel alpha°", "60"}},
     Sketch::Quadrilateral},
    {"Kreis", {{"Radius r", {}, kFound}, {"Fläche A", {}, kFound}, {"Umfang u", {}, kFound}}, Sketch::Circle},
    {"Kreissektor, -segment",
     {{"Radius r", {}, kFound}, {"Fläche A", {}, kFound}, {"Umfang u", {}, kFound}, {"Winkel in °", "45", kOptional}},
     Sketch::Circle},
    {"Ellipse",
     {{"Halbachse a", {}, kFound},
      {"Halbachse b", "3", kFound},
      {"Exzentrizität e", {}, kFound},
      {"num.Exzentr.", {}, kFound},
      {"Flächeninhalt", {}, kFound}},
     Sketch::Ellipse},
    {"Ellipsensektor",
     {{"Halbachse a", {}, kOptional},
      {"Halbachse b", "3", kOptional},
      {"Winkel w1 in °", "30", Input::AnyAngle},
      {"Winkel w2 in °", "60", Input::AnyAngle}},
     Sketch::Ellipse},
}};

enum FigureIndex {
  kRectangle,
  kParallelogram,
  kTrapezoid,
  kKite,
  kRhombus,
  kQuadrilateral,
  kCircle,
  kSector,
  kEllipse,
  kEllipticSector
};

std::string two(double x) { return base::zahlzutext2(x); }
std::string four(double x) { return base::zahlzutext4(x); }

/// The pixel of each corner: the rounded offsets from A, moved so that their mean lies on the origin.
std::array<ui::Point, 4> cornerPixels(const Quadrilateral& figure, const Sheet& sheet) {
  std::array<ui::Point, 4> offsets;
  ui::Point sum;
  for (int i = 0; i < 4; ++i) {
    offsets[i] = {sheet.length(figure.corners[i].x), -sheet.length(figure.corners[i].y)};
    sum += offsets[i];
  }
  const ui::Point shift{sum.x / 4, sum.y / 4};
  for (ui::Point& p : offsets) p = sheet.origin + p - shift;
  return offsets;
}

/// A quadrilateral needs all of its sizes; of a circle or an ellipse the empty fields are the ones to find.
ui::Options inputRule(Input input) {
  switch (input) {
    case Input::Needed: return ui::takesNumberAbove(0, kLargestInput);
    case Input::Found: return ui::takesNumberAbove(0, kLargestInput) | ui::filledWhenEmpty();
    case Input::Optional: return ui::takesNumberAbove(0, kLargestInput) | ui::mayBeEmpty();
    case Input::AnyAngle: return ui::takesNumber(-kLargestInput, kLargestInput) | ui::mayBeEmpty();
  }
  return {};
}

}  // namespace

AreasPage::InputRow::InputRow(ui::Container& parent, int number)
    : row(parent),
      caption(row, "", ui::width(100)),
      field(row, "", "", ui::width(72) | ui::name(fmt::format("Größe {}", number))) {}

AreasPage::AreasPage(base::PageWindow& window) : FigurePage(window, 215) {
  std::vector<std::string> names;
  for (const Figure& figure : kFigures) names.emplace_back(figure.name);
  LB1.setItems(names);
  LB1.onClick = [this] { LB1C(); };
  for (InputRow* row : rows_) given_.add(row->field);
  const int chosen = base::unterwahl >= 0 && base::unterwahl < std::ssize(kFigures) ? base::unterwahl : kRectangle;
  LB1.setIndex(chosen);
  LB1C();
}

void AreasPage::LB1C() {
  const int i = LB1.index();
  if (i < 0) return;
  const Figure& figure = kFigures.at(i);
  CB2.setVisible(i <= kQuadrilateral);
  for (std::size_t r = 0; r < rows_.size(); ++r) {
    InputRow& row = *rows_[r];
    const bool used = r < figure.rows.size();
    row.row.setVisible(used);
    row.caption.setCaption(used ? figure.rows[r].caption : "");
    row.field.setHint(used ? figure.rows[r].caption : "");
    row.field.setText(r == 0 ? "4" : used ? figure.rows[r].text : "");
    row.field.apply(inputRule(used ? figure.rows[r].input : Input::Optional));
  }
  given_.reset();
  I1.invalidate();
  centreOrigin();
}

void AreasPage::I1Paint() {
  if (LB1.index() >= 0) drawSketch(I1.canvas(), kFigures.at(LB1.index()).sketch);
}

ui::Pen AreasPage::outlinePen() const { return {kOutline, CB1.checked() ? 2.0 : 1.0}; }

void AreasPage::drawFigure(ui::Canvas& canvas, const Sheet& sheet) {
  if (refusesInput(given_, canvas, sheet)) return;
  const double a = input(0), b = input(1), c = input(2), d = input(3), e = input(4);
  switch (LB1.index()) {
    case kRectangle: drawQuadrilateral(canvas, sheet, rechteck(a, b), {"Rechteck"}); break;
    case kParallelogram: drawQuadrilateral(canvas, sheet, parallelogramm(a, b, c), {"Parallelogramm"}); break;
    case kTrapezoid: drawQuadrilateral(canvas, sheet, trapez(a, b, c, d), {"Trapez"}); break;
    case kKite: drawQuadrilateral(canvas, sheet, drachenviereck(a, b, c), {"Drachenviereck"}); break;
    case kRhombus:
      drawQuadrilateral(canvas, sheet, drachenviereck(a, a, b, true), {"Rhombus", base::Genus::Masculine});
      break;
    case kQuadrilateral: drawQuadrilateral(canvas, sheet, viereck(a, b, c, d, e), {"Viereck"}, "solches "); break;
    case kCircle: kreisdarstellen(canvas, sheet); break;
    case kSector: kreissektordarstellen(canvas, sheet); break;
    case kEllipse: ellipsedarstellen(canvas, sheet); break;
    case kEllipticSector: ellipsensektordarstellen(canvas, sheet); break;
    default: break;
  }
  ursprungskreis(canvas, sheet);
}

void AreasPage::drawQuadrilateral(ui::Canvas& canvas, const Sheet& sheet, const std::optional<Quadrilateral>& figure,
                                  const base::Noun& name, std::string_view declinedAdjective) {
  if (!figure) {
    existiertnichtschreiben(canvas, name.word);
    const std::string word = std::string(declinedAdjective) + std::string(name.word);
    report(fmt::format("Mit diesen Größen gibt es {}.", base::noneAsObject({word, name.genus})));
    return;
  }
  const std::array<ui::Point, 4> p = cornerPixels(*figure, sheet);
  canvas.brush = ui::Brush::clear();
  canvas.pen = outlinePen();
  canvas.polygon(std::span<const ui::Point>(p));
  canvas.pen = {ui::kBlack};
  if (CB2.checked()) {
    canvas.line(p[0], p[2]);
    canvas.line(p[1], p[3]);
  }
  // The letters stand outside their corners, away from the middle of the figure.
  const ui::Vec2 middle = (ui::Vec2(p[0]) + p[1] + p[2] + p[3]) * 0.25;
  canvas.brush = ui::Brush(ui::kWhite);
  canvas.font.color = ui::kBlack;
  for (int i = 0; i < 4; ++i) {
    const ui::Vec2 away = ui::Vec2(p[i]) - middle;
    const double length = std::hypot(away.x, away.y);
    const ui::Vec2 at = length > 0 ? ui::Vec2(p[i]) + away * (13 / length) : ui::Vec2(p[i]);
    canvas.textOut(at, std::string(1, static_cast<char>('A' + i)), ui::Anchor::Center);
  }
  if (!Cb3.checked()) return;
  ergebniszeile(canvas, 0, "Flächeninhalt " + two(figure->area), kOutline);
  ergebniszeile(canvas, 1, "Umfang " + two(figure->perimeter), kOutline);
  ergebniszeile(canvas, 2, "Diagonale AC " + two(figure->ac));
  ergebniszeile(canvas, 3, "Diagonale BD " + two(figure->bd));
  for (std::size_t i = 0; i < figure->angles.size(); ++i) {
    ergebniszeile(canvas, 4 + static_cast<int>(i), figure->angles[i].label + two(figure->angles[i].degrees) + "°");
  }
}

void AreasPage::kreisdarstellen(ui::Canvas& canvas, const Sheet& sheet) {
  const std::optional<CircleSizes> circle = kreis(input(0), input(1), input(2));
  if (!circle) {
    existiertnichtschreiben(canvas, "Kreis");
    report("Bitte einen positiven Radius, Flächeninhalt oder Umfang angeben.");
    return;
  }
  const int r = sheet.length(circle->r);
  const ui::Point m = sheet.origin;
  canvas.brush = ui::Brush::clear();
  canvas.pen = {kOutline, LB1.index() == kCircle && CB1.checked() ? 2.0 : 1.0};
  canvas.ellipse(m.x - r, m.y - r, m.x + r + 1, m.y + r + 1);
  canvas.pen = {ui::kBlack};
  canvas.textOut(m.x - 5, m.y + 2, "M");
  // The sizes typed stay as they are; the others are completed.
  const double values[] = {circle->r, circle->area, circle->circumference};
  bool decided = false;
  for (int i = 0; i < 3; ++i) {
    const bool typed = !decided && input(i) > 0;
    decided = decided || typed;
    if (!typed) given_.write(i, two(values[i]));
  }
  if (Cb3.checked()) {
    ergebniszeile(canvas, 0, "Radius " + two(circle->r), kOutline);
    ergebniszeile(canvas, 1, "Flächeninhalt " + two(circle->area), kOutline);
    ergebniszeile(canvas, 2, "Umfang " + two(circle->circumference), kOutline);
  }
}

void AreasPage::kreissektordarstellen(ui::Canvas& canvas, const Sheet& sheet) {
  const std::optional<CircleSizes> circle = kreis(input(0), input(1), input(2));
  kreisdarstellen(canvas, sheet);
  if (!circle) return;
  const double phi = input(3);
  const int r = sheet.length(circle->r);
  const ui::Point m = sheet.origin;
  if (!(phi > 0 && phi <= 360)) {
    // A refused angle gives no arc, chord or sector, neither of the last angle nor of a nearby one.
    return report("Der Winkel des Sektors muss größer als 0° und höchstens 360° sein.");
  }
  if (r > 0) {
    const ui::Point a{m.x + r, m.y};
    const ui::Point b{base::rundenbegrenzt(m.x + r * std::cos(phi * kDegree)),
                      base::rundenbegrenzt(m.y - r * std::sin(phi * kDegree))};
    const ui::Box box{m.x - r + 0.0, m.y - r + 0.0, m.x + r + 1.0, m.y + r + 1.0};
    canvas.pen = {ui::kBlack};
    canvas.brush = ui::Brush(ui::kYellow);
    canvas.chord(box, {m.x + r + 1.0, m.y + 0.0}, b);
    canvas.brush = ui::Brush(ui::kLime);
    canvas.polygon(std::span<const ui::Point>(std::array{m, a, b}));
    canvas.brush = ui::Brush::clear();
    canvas.textOut(a.x + 5, a.y + 2, "A");
    canvas.textOut(b.x + 5, b.y + 2, "B");
    canvas.textOut(m.x - 5, m.y + 2, "M");
  }
  if (!Cb3.checked()) return;
  const SectorSizes sizes = kreissektor(circle->r, phi);
  ergebniszeile(canvas, 3, "Bogenlänge b = " + two(sizes.arc));
  ergebniszeile(canvas, 4, "Sehne AB = s = " + two(sizes.chord));
  ergebniszeile(canvas, 5, "Kreissegment AB = " + two(sizes.segment));
  ergebniszeile(canvas, 6, "Kreissektor ABM = " + two(sizes.sector));
}

void AreasPage::ellipsedarstellen(ui::Canvas& canvas, const Sheet& sheet) {
  EllipseSizes typed{};
  bool anyPositive = false;
  for (int i = 0; i < 5; ++i) {
    typed[i] = input(i);
    anyPositive = anyPositive || typed[i] > 0;
  }
  const EllipseSolution solution = ellipse(typed);
  if (!solution.ellipse) {
    if (anyPositive) {
      const std::string text = base::errorText(solution.error);
      ergebniszeile(canvas, 0, text, ui::kRed);
      report(text);
    }
    return;
  }
  const Ellipse& el = *solution.ellipse;
  const double a = el.sizes[0], b = el.sizes[1];
  drawEllipse(canvas, sheet, a, b, el.sizes[2]);
  for (int i = 0; i < 5; ++i) {
    if (!solution.used[i]) given_.write(i, four(el.sizes[i]));
  }
  if (!Cb3.checked()) return;
  ergebniszeile(canvas, 0, "Halbachse a = " + four(a));
  ergebniszeile(canvas, 1, "Halbachse b = " + four(b));
  ergebniszeile(canvas, 2, "Flächeninhalt A = " + four(el.sizes[4]));
  ergebniszeile(canvas, 3, "Umfang u ~ " + four(el.perimeter));
  ergebniszeile(canvas, 4, "Halbparameter p = " + four(el.p));
}

void AreasPage::drawEllipse(ui::Canvas& canvas, const Sheet& sheet, double a, double b, double e) {
  const ui::Point m = sheet.origin;
  const int ax = sheet.length(a), by = sheet.length(b), ex = sheet.length(e);
  canvas.brush = ui::Brush::clear();
  canvas.pen = outlinePen();
  canvas.ellipse(m.x - ax, m.y - by, m.x + ax + 1, m.y + by + 1);
  canvas.pen = {ui::kBlack};
  canvas.line(m, {m.x - ax, m.y});
  canvas.line(m, {m.x, m.y - by});
  canvas.brush = ui::Brush(ui::kYellow);
  for (const ui::Point p :
       {ui::Point{m.x - ex, m.y}, ui::Point{m.x + ex, m.y}, ui::Point{m.x - ax, m.y}, ui::Point{m.x, m.y - by}}) {
    punktkreis(canvas, p);
  }
  canvas.brush = ui::Brush::clear();
  canvas.textOut(m.x - 5, m.y + 2, "M");
  canvas.textOut(m.x - ex - 5, m.y + 6, "F1");
  canvas.textOut(m.x + ex - 5, m.y + 6, "F2");
  canvas.textOut(m.x - ax - 14, m.y + 2, "A");
  canvas.textOut(m.x - 5, m.y - by - 20, "B");
}

void AreasPage::ellipsensektordarstellen(ui::Canvas& canvas, const Sheet& sheet) {
  // An empty angle is 0°, one beyond a turn is brought into 0 to 360°: either field then shows the angle used.
  for (const int row : {2, 3}) {
    ui::Edit& field = rows_[row]->field;
    const double used = intoFullTurn(input(row));
    if (platform::trim(field.text()).empty() || used != input(row))
      base::showValueUsed(field, platform::trim(base::zahlzutext(used, 1, 12)));
  }
  const std::optional<EllipticSector> s = ellipsensektor(input(0), input(1), input(2), input(3));
  if (!s) {
    existiertnichtschreiben(canvas, "Ellipse");
    report("Bitte die Halbachsen als positive Zahlen angeben.");
    return;
  }
  const ui::Point m = sheet.origin;
  std::vector<ui::Point> points;
  for (long t = std::lround(s->w1); t <= std::lround(s->w2); ++t) {
    points.push_back({base::rundenbegrenzt(m.x + sheet.massstab * s->a * std::cos(t * kDegree)),
                      base::rundenbegrenzt(m.y - sheet.massstab * s->b * std::sin(t * kDegree))});
  }
  points.push_back(m);
  canvas.pen = {ui::kBlack};
  canvas.brush = ui::Brush(ui::kYellow, ui::BrushStyle::BackwardDiagonal);
  canvas.polygon(points);
  drawEllipse(canvas, sheet, s->a, s->b, s->e);
  if (!Cb3.checked()) return;
  ergebniszeile(canvas, 0, "Halbachse a = " + four(s->a));
  ergebniszeile(canvas, 1, "Halbachse b = " + four(s->b));
  ergebniszeile(canvas, 2, "Flächeninhalt A = " + four(s->area));
  ergebniszeile(canvas, 3, "Umfang u ~ " + four(s->perimeter));
  ergebniszeile(canvas, 4, "Halbparameter p = " + four(s->p));
  ergebniszeile(canvas, 5, "Sektorbogenlänge = " + four(s->arc));
  ergebniszeile(canvas, 6, "Sektorflächeninhalt = " + four(s->sectorArea));
}

const base::PageRegistration<AreasPage> registration(
    {.program = TForm16::kProgram, .page = 0, .title = "Flächen", .helpContext = 409});

}  // namespace topics::constructions
