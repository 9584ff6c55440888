#include <array>
#include <cmath>
#include <numbers>

#include "base/number_text.h"
#include "platform/format.h"
#include "platform/text.h"
#include "topics/constructions/plane_figures/figure_page.h"
#include "topics/constructions/plane_figures/regular_polygon.h"
#include "topics/constructions/plane_figures/sketches.h"

namespace topics::constructions {
namespace {

constexpr ui::Color kOutline{0, 0, 255};
constexpr ui::Color kDiagonal{128, 128, 128};

/// The circumradii of the polygons drawn. Within them, the fields' rules below hold every size that follows.
constexpr double kLeastRadius = 1e-6, kLargestRadius = 1e6;

/// A size with six decimals, and a small one with six significant digits, which six decimals would write as 0.
std::string six(double x) { return x < 0.1 ? base::significantText(x, 6) : base::zahlzutext(x, 1, 6); }

constexpr std::array<std::string_view, 5> kSizeNames{"Seitenlänge s", "Inkreisradius r", "Umkreisradius R", "Umfang u",
                                                     "Flächeninhalt A"};

/// "Regelmäßiges Vieleck": n corners, centred on the origin, from side, inradius, circumradius, perimeter or area.
class PolygonPage : public FigurePage {
 public:
  explicit PolygonPage(base::PageWindow& window) : FigurePage(window, 245) {
    figures().setStartZoom(1);
    for (ui::Edit* field : fields_) given_.add(*field);
  }

 private:
  /// Vertex k: vertex 0 at the top, the others counter-clockwise.
  static std::vector<ui::Point> vertices(const Sheet& sheet, int n, int radius) {
    std::vector<ui::Point> points;
    for (int k = 0; k <= n; ++k) {
      const double t = 2 * std::numbers::pi * k / n;
      points.push_back({base::rundenbegrenzt(sheet.origin.x - radius * std::sin(t)),
                        base::rundenbegrenzt(sheet.origin.y - radius * std::cos(t))});
    }
    return points;
  }

  void drawFigure(ui::Canvas& canvas, const Sheet& sheet) override {
    if (refusesInput(given_, canvas, sheet)) {
      LB8.clear();
      return;
    }
    const int n = Rx1.value();
    const PolygonSizes typed = sizesGiven();
    const std::optional<RegularPolygon> polygon = regelmaessigesVieleck(n, typed);
    if (!polygon) {
      existiertnichtschreiben(canvas, "N-Eck");
      report("Bitte eine positive Seitenlänge, einen Radius, den Umfang oder den Flächeninhalt angeben.");
      ursprungskreis(canvas, sheet);
      return;
    }
    if (refusesInput(radiusRefusal(*polygon, typed), canvas, sheet)) {
      LB8.clear();
      return;
    }
    writeBack(*polygon, typed);
    const int bigR = sheet.length(polygon->R), smallR = sheet.length(polygon->r);
    const ui::Point m = sheet.origin;
    canvas.brush = ui::Brush::clear();
    canvas.pen = {ui::kBlack};
    if (c8.checked()) canvas.ellipse(m.x - bigR, m.y - bigR, m.x + bigR + 1, m.y + bigR + 1);
    if (C9.checked()) canvas.ellipse(m.x - smallR, m.y - smallR, m.x + smallR + 1, m.y + smallR + 1);
    const std::vector<ui::Point> corner = vertices(sheet, n, bigR);
    if (c7.checked()) {
      canvas.pen.color = kDiagonal;
      for (int i = 0; i + 2 < n; ++i) {
        for (int j = i + 2; j < n; ++j) canvas.line(corner[i], corner[j]);
      }
    } else {
      canvas.line(m, {m.x + bigR, m.y});
      canvas.line(m, corner[1]);
    }
    canvas.pen = {ui::kBlack};
    canvas.textOut(m.x - 5, m.y + 2, "M");
    canvas.pen = {kOutline};
    canvas.polyline(corner);
    showAngles(*polygon);
    ursprungskreis(canvas, sheet);
  }

  /// The sizes typed; where none is, those that the fields show from the last picture, so that emptying R lets the
  /// others decide as they stand.
  PolygonSizes sizesGiven() const {
    const auto size = [this](int i) { return given_.given(i); };
    PolygonSizes typed{size(0), size(1), size(2), size(3), size(4)};
    if (typed.s > 0 || typed.r > 0 || typed.R > 0 || typed.u > 0 || typed.A > 0) return typed;
    const auto shown = [this](int i) { return given_.shown(i); };
    return {shown(0), shown(1), shown(2), shown(3), shown(4)};
  }

  /// The field that the polygon is computed from: R if it is given, else the last given of s, r, u and A.
  static int decisiveField(const PolygonSizes& typed) {
    const double given[] = {typed.s, typed.r, typed.R, typed.u, typed.A};
    int decisive = 2;
    if (!(typed.R > 0)) {
      for (const int i : {0, 1, 3, 4}) {
        if (given[i] > 0) decisive = i;
      }
    }
    return decisive;
  }

  /// Why a polygon whose circumradius lies beyond the radii drawn is not: its other sizes would leave their fields.
  std::optional<std::string> radiusRefusal(const RegularPolygon& p, const PolygonSizes& typed) const {
    if (p.R >= kLeastRadius && p.R <= kLargestRadius) return std::nullopt;
    const int decisive = decisiveField(typed);
    if (decisive == 2) return fmt::format("{}: erlaubt sind Werte von 10^-6 bis 10^6.", kSizeNames[2]);
    return fmt::format("Aus {} = {} folgt der Umkreisradius {}; erlaubt sind Umkreisradien von 10^-6 bis 10^6.",
                       kSizeNames[decisive], platform::trim(fields_[decisive]->text()), base::distinctNumberText(p.R));
  }

  /// The sizes that were not typed are completed; what decided stays as it was typed.
  void writeBack(const RegularPolygon& p, const PolygonSizes& typed) {
    const double values[] = {p.s, p.r, p.R, p.u, p.A};
    const int decisive = decisiveField(typed);
    for (int i = 0; i < 5; ++i) {
      if (i != decisive) given_.write(i, six(values[i]));
    }
  }

  void showAngles(const RegularPolygon& p) {
    L66.setCaption(base::zahlzutext2(p.centralAngle) + "°");
    L62.setCaption(base::zahlzutext2(p.interiorAngle) + "°");
    L63.setCaption(fmt::format("{}", p.diagonals));
    std::vector<std::string> lengths;
    for (const double d : p.diagonalLengths) lengths.push_back(base::zahlzutext4(d));
    LB8.setItems(lengths);
  }

  ui::Heading heading_{P10, "Regelmäßiges Vieleck"};
  ui::PaintBox I6{P10, [this] { drawSketch(I6.canvas(), Sketch::Polygon); },
                  ui::height(84) | ui::framed() | ui::name("Skizze")};
  ui::SpinEdit Rx1{P10, "Eckenzahl", {3, 64, 5}, [this] { calculate(); }, ui::readOnly() | ui::width(70)};
  // What each size takes holds every polygon of a circumradius up to 10^6: s < √3·R, u < 2π·R, A < π·R².
  ui::Edit E40{P10, kSizeNames[0], "", ui::width(110) | ui::takesNumberAbove(0, 2e6)};
  ui::Edit E41{P10, kSizeNames[1], "", ui::width(110) | ui::takesNumberAbove(0, kLargestRadius)};
  ui::Edit E42{P10, kSizeNames[2], "4", ui::width(110) | ui::takesNumberAbove(0, kLargestRadius)};
  ui::Edit E43{P10, kSizeNames[3], "", ui::width(110) | ui::takesNumberAbove(0, 1e7)};
  ui::Edit E44{P10, kSizeNames[4], "", ui::width(110) | ui::takesNumberAbove(0, 1e13)};
  const std::array<ui::Edit*, 5> fields_{&E40, &E41, &E42, &E43, &E44};
  ui::CheckBox c7{P10, "Diagonalen einzeichnen", false, [this] { calculate(); }};
  ui::CheckBox c8{P10, "Umkreis einzeichnen", true, [this] { calculate(); }};
  ui::CheckBox C9{P10, "Inkreis zeichnen", true, [this] { calculate(); }};
  ui::DefaultButton D5{P10, "Berechnung", [this] { calculate(); }};
  ui::Row outputs_{P10};
  ui::Table angles_{outputs_, 2};
  ui::Label zentri_{angles_, "Zentriwinkel"};
  ui::Label L66{angles_, "", ui::name("Zentriwinkel")};
  ui::Label innen_{angles_, "Innenwinkel"};
  ui::Label L62{angles_, "", ui::name("Innenwinkel")};
  ui::Label zahl_{angles_, "Diagonalenzahl"};
  ui::Label L63{angles_, "", ui::name("Diagonalenzahl")};
  ui::ListBox LB8{outputs_, "Diagonalenlänge", ui::width(100) | ui::height(64)};
  GivenFields given_;
};

const base::PageRegistration<PolygonPage> registration(
    {.program = TForm16::kProgram, .page = 8, .title = "Regelmäßiges Vieleck", .helpContext = 180});

}  // namespace
}  // namespace topics::constructions
