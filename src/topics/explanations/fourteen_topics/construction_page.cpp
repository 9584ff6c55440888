#include "topics/explanations/fourteen_topics/construction_page.h"

#include <cmath>

#include "base/dialogs.h"
#include "base/field_reading.h"
#include "base/field_value.h"
#include "base/number_text.h"
#include "base/output.h"
#include "base/plot_list.h"
#include "platform/error.h"
#include "platform/format.h"
#include "plot/axes.h"
#include "plot/commands.h"
#include "plot/mapping.h"
#include "terms/term.h"
#include "terms/term_state.h"

namespace topics::explanations {
namespace {

/// The x axis shows -6 to 6 units.
constexpr double kHalfRange = 6;
/// A click this close to a point, in pixels, takes the point.
constexpr int kHitDistance = 6;
/// "Es sind höchstens neun Bedingungen möglich."
constexpr int kTooManyConditions = 86;

/// The tangent at (x, y) of the polynomial.
std::string wendetangententerm(const std::vector<double>& a, double x, double y) {
  const double m = slopeAt(a, x);
  return base::zahlzutextp(m, 1, 4) + "*X" + base::zahlmitvorzeichenp(y - x * m, 1, 4);
}

}  // namespace

ConstructionPage::ConstructionPage(base::PageWindow& window) : TopicPage(window), PoP1(window) {
  offersGrid = true;
  massstab = 1;
  terms::termspeicher.terme[1].clear();
  for (int kind = 1; kind <= kPointKinds; ++kind) {
    kindItems_[kind - 1] =
        std::make_unique<ui::MenuItem>(PoP1, pointKind(kind).caption, [this, kind] { setKind(kind); });
    kindItems_[kind - 1]->setOrder(-1);
  }
  SG1.setFixed(1, 1);
  SG1.setColumnWidth(0, 58);
  SG1.setRowHeight(20);
  SG1.setRow(0, {"Punkt", "x", "y"});
  for (const int column : {1, 2}) {
    SG1.setColumnRule(column,
                      {.takes = ui::Takes::Number, .min = -base::kLargestFieldValue, .max = base::kLargestFieldValue});
  }
  SG1.canEdit = [](ui::Cell cell) { return cell.column > 0; };
  PB4.onMouseDown = [this](const ui::MouseEvent& event) { PB4MD(event); };
  PB4.onMouseMove = [this](const ui::MouseEvent& event) { PB4MM(event); };
  PB4.onMouseUp = [this](const ui::MouseEvent& event) {
    PB4MM(event);
    punktziehen = false;
  };
  onEnter = [this] { D12C(); };
  onRepaint = [this] { PB4.invalidate(); };
  resultText = [this] { return Me1.lines(); };
  window.setOutput(base::vectorOutput(PB4, [this](ui::Canvas& canvas) { PB4Paintx(canvas); }));
  // An example that shows at once what the page is for: a cubic with a root at -3, a maximum at -1 and a point at 2.
  for (const ConstructionPoint& example :
       std::initializer_list<ConstructionPoint>{{-3, 0, 2}, {-1, 2, 3}, {2, -1, 1}}) {
    points_.push_back({example, ""});
    points_.back().name = std::string(pointKind(example.kind).prefix) + std::to_string(points_.size());
    showPoint(static_cast<int>(points_.size()) - 1);
  }
}

double ConstructionPage::pixelsPerUnit() const { return PB4.width() / (2 * kHalfRange * massstab); }

ui::Vec2 ConstructionPage::toPixel(double x, double y) const {
  const double s = pixelsPerUnit();
  return {s * x + PB4.width() / 2.0, PB4.height() / 2.0 - s * y};
}

std::optional<int> ConstructionPage::pointAt(ui::Point pixel) const {
  std::optional<int> hit;
  for (int i = 0; i < std::ssize(points_); ++i) {
    const ui::Vec2 at = toPixel(points_[i].x, points_[i].y);
    if (std::abs(at.x - pixel.x) < kHitDistance && std::abs(at.y - pixel.y) < kHitDistance) hit = i;
  }
  return hit;
}

int ConstructionPage::conditionCount() const {
  int n = 0;
  for (const Point& p : points_) n += pointKind(p.kind).conditions();
  return n;
}

void ConstructionPage::showPoint(int index) {
  const Point& p = points_[index];
  SG1.setRow(index + 1, {p.name, base::zahlzutext2(p.x), base::zahlzutext2(p.y)});
}

void ConstructionPage::PB4MD(const ui::MouseEvent& event) {
  const std::optional<int> hit = pointAt(event.position());
  if (event.button == ui::MouseButton::Right) {
    if (hit) openKinds(*hit);
  } else if (event.button == ui::MouseButton::Left) {
    if (hit) {
      aktpunkt = *hit;
      punktziehen = true;
    } else if (points_.size() < kMaxPoints) {
      addPoint(event.position());
    }
  }
}

void ConstructionPage::addPoint(ui::Point pixel) {
  if (conditionCount() + 1 > kMaxConditions) {
    base::fehlermeldung(kTooManyConditions);
    return;
  }
  const double s = pixelsPerUnit();
  Point p;
  p.x = (pixel.x - PB4.width() / 2.0) / s;
  p.y = (PB4.height() / 2.0 - pixel.y) / s;
  p.name = "P" + std::to_string(points_.size() + 1);
  points_.push_back(p);
  showPoint(static_cast<int>(points_.size()) - 1);
  PB4.invalidate();
}

void ConstructionPage::PB4MM(const ui::MouseEvent& event) {
  if (punktziehen && aktpunkt < std::ssize(points_)) dragTo(event.position());
}

void ConstructionPage::dragTo(ui::Point pixel) {
  Point& p = points_[aktpunkt];
  const double s = pixelsPerUnit();
  p.x = (pixel.x - PB4.width() / 2.0) / s;
  if (!pointKind(p.kind).root) p.y = (PB4.height() / 2.0 - pixel.y) / s;
  showPoint(aktpunkt);
  PB4.invalidate();
}

void ConstructionPage::openKinds(int index) {
  aktpunkt = index;
  for (int kind = 1; kind <= kPointKinds; ++kind) kindItems_[kind - 1]->setChecked(kind == points_[index].kind);
  PoP1.popup();
}

void ConstructionPage::setKind(int kind) {
  if (aktpunkt >= std::ssize(points_)) return;
  Point& p = points_[aktpunkt];
  if (conditionCount() - pointKind(p.kind).conditions() + pointKind(kind).conditions() > kMaxConditions) {
    base::fehlermeldung(kTooManyConditions);
    return;
  }
  p.kind = kind;
  p.name = std::string(pointKind(kind).prefix) + std::to_string(aktpunkt + 1);
  if (pointKind(kind).root) p.y = 0;
  showPoint(aktpunkt);
  PB4.invalidate();
}

void ConstructionPage::M15C() {
  if (aktpunkt >= std::ssize(points_)) return;
  points_.erase(points_.begin() + aktpunkt);
  for (int i = 0; i < std::ssize(points_); ++i) {
    points_[i].name = std::string(pointKind(points_[i].kind).prefix) + std::to_string(i + 1);
    showPoint(i);
  }
  SG1.setRow(static_cast<int>(points_.size()) + 1, {"", "", ""});
  aktpunkt = 0;
  PB4.invalidate();
}

base::FieldReading ConstructionPage::typedCoordinate(int point, int column) const {
  // A number or a term such as PI/2; a root lies on the x axis whatever its y cell holds.
  if (column == 2 && pointKind(points_[point].kind).root) return {};
  const std::string name = fmt::format("{} von {}", column == 1 ? 'x' : 'y', points_[point].name);
  return base::readFieldText(SG1.cell(column, point + 1), SG1.columnRule(column), name);
}

std::optional<std::string> ConstructionPage::coordinateRefusal() const {
  for (int i = 0; i < std::ssize(points_); ++i) {
    for (const int column : {1, 2}) {
      if (const base::FieldReading reading = typedCoordinate(i, column); !reading.taken()) return reading.refusal;
    }
  }
  return std::nullopt;
}

void ConstructionPage::D12C() {
  PB4.invalidate();  // a refused cell leaves no polynomial of the last ones
  if (const std::optional<std::string> refusal = coordinateRefusal()) throw platform::ConversionError(*refusal);
  for (int i = 0; i < std::ssize(points_); ++i) {
    Point& p = points_[i];
    p.x = typedCoordinate(i, 1).value;
    p.y = typedCoordinate(i, 2).value;
    if (pointKind(p.kind).root) SG1.setCell(2, i + 1, "0");
  }
}

void ConstructionPage::ganzrational() {
  if (const std::optional<std::string> refusal = coordinateRefusal()) {
    coefficients_.reset();
    terms::termspeicher.terme[1].clear();
    Me1.setText(*refusal);
    return;
  }
  std::vector<ConstructionPoint> typed;
  for (int i = 0; i < std::ssize(points_); ++i) {
    typed.push_back({typedCoordinate(i, 1).value, typedCoordinate(i, 2).value, points_[i].kind});
  }
  if (typed.size() < 2) {
    coefficients_.reset();
    terms::termspeicher.terme[1].clear();
    Me1.clear();
    return;
  }
  coefficients_ = constructPolynomial(typed);
  if (!coefficients_) {
    // A contradiction or too few conditions: no polynomial, and the memo says so rather than keep the last one.
    terms::termspeicher.terme[1].clear();
    Me1.setText("Keine Lösung: Die Bedingungen widersprechen sich oder legen kein Polynom fest.");
    return;
  }
  double range = kHalfRange * massstab;
  for (const ConstructionPoint& p : typed) range = std::max(range, std::abs(p.x));
  Me1.setText("Y = " + base::shownTerm(polynomialTerm(*coefficients_, range, CB14.checked())));
  std::string term = polynomialTerm(*coefficients_, range, false, true);
  std::erase(term, ' ');
  terms::termspeicher.terme[1] = term;
}

void ConstructionPage::fillPlotList() const {
  const std::string& term = terms::termspeicher.terme[1];
  base::zeichenlisteleeren();
  base::zeichenlistefunktion(" ");
  base::zeichenlistefunktion(term);
  if (term.empty() || !coefficients_) return;
  if (CB13.checked()) {
    for (const Point& p : points_) {
      if (!pointKind(p.kind).inflection) continue;
      const std::string tangent =
          pointKind(p.kind).flat ? base::zahlmitvorzeichenp(p.y, 1, 4) : wendetangententerm(*coefficients_, p.x, p.y);
      if (!tangent.empty()) base::zeichenlistefunktion(tangent);
    }
  }
  for (const auto& [checked, order] : {std::pair{CB3.checked(), "1"}, std::pair{CB2.checked(), "2"}}) {
    if (!checked) continue;
    base::zeichenlistetext("#A");
    base::zeichenlistetext(order);
    base::zeichenlistetext(term);
  }
}

void ConstructionPage::PB4Paintx(ui::Canvas& canvas) {
  ganzrational();
  const double half = kHalfRange * massstab;
  plot::zeichenbereichsetzen(canvas.width(), canvas.height(), half, -half, half, -half);
  canvas.font = {.size = 9, .color = ui::kBlue};
  canvas.brush = ui::Brush::clear();
  fillPlotList();
  plot::koordinatensystem(canvas);
  plot::zeichnen(canvas);
  const double s = canvas.width() / (2 * half);
  canvas.font.color = ui::kBlack;
  for (const Point& p : points_) {
    const double x = std::round(s * p.x + canvas.width() / 2.0), y = std::round(canvas.height() / 2.0 - s * p.y);
    canvas.pen = {ui::kBlack};
    canvas.brush = ui::kYellow;
    canvas.ellipse(x - 4, y - 4, x + 5, y + 5);
    canvas.brush = ui::Brush::clear();
    canvas.textOut(x + 5, y + 5, p.name);
  }
  plot::zeichenbereichzurueck();
  L59.setCaption(std::to_string(std::max(conditionCount() - 1, 0)));
}

const base::PageRegistration<ConstructionPage> registration(
    {.program = Tphyf2::kProgram, .page = 3, .title = "Polynomkonstruktion", .helpContext = 188});

}  // namespace topics::explanations
