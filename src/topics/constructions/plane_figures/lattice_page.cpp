#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numeric>
#include <optional>

#include "base/field_reading.h"
#include "base/number_text.h"
#include "platform/format.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/grid.h"
#include "topics/constructions/plane_figures/figure_page.h"
#include "topics/constructions/plane_figures/lattice_polygon.h"

namespace topics::constructions {
namespace {

constexpr int kMostVertices = 15;
constexpr int kVertexReach = 11;
constexpr ui::Color kHull{0, 0, 255};
constexpr ui::Color kInner{160, 255, 160};
constexpr ui::Color kBoundary{255, 160, 160};

bool byX(ui::Point a, ui::Point b) { return a.x < b.x; }
bool byY(ui::Point a, ui::Point b) { return a.y < b.y; }

std::string letter(int i) { return std::string(1, static_cast<char>('A' + i)); }

/// "Gitterpolygon": up to 15 lattice points placed with the mouse or typed; their convex hull, its lattice points and
/// the area by Pick's theorem.
class LatticePage : public FigurePage {
 public:
  explicit LatticePage(base::PageWindow& window) : FigurePage(window, 260) {
    figures().setStartZoom(0.7);
    SG2.setRow(0, {"Punkt", "x", "y"});
    for (int row = 1; row <= kMostVertices; ++row) SG2.setCell(0, row, letter(row - 1));
    // A row left empty is no vertex; a vertex needs both coordinates.
    for (const int column : {1, 2}) {
      SG2.setColumnRule(column, {.takes = ui::Takes::Number,
                                 .min = -1.0 * kLargestLatticeCoordinate,
                                 .max = 1.0 * kLargestLatticeCoordinate,
                                 .mayBeEmpty = true});
    }
    // A pentagon with lattice points inside and on its edges, as an example.
    vertices_ = {{-3, -2}, {3, -3}, {5, 1}, {0, 4}, {-3, 2}};
    fillGrid();
  }

 private:
  void fillGrid() {
    for (int row = 1; row <= kMostVertices; ++row) {
      const bool used = row <= std::ssize(vertices_);
      SG2.setCell(1, row, used ? fmt::format("{}", vertices_[row - 1].x) : "");
      SG2.setCell(2, row, used ? fmt::format("{}", vertices_[row - 1].y) : "");
    }
  }

  bool originDraggable() const override { return false; }

  void drawFigure(ui::Canvas& canvas, const Sheet& sheet) override {
    const LatticeCount count = gitterpolygon(vertices_);
    canvas.font.size = 8;
    if (count.polygon) drawPolygon(canvas, sheet, count);
    canvas.pen = {ui::kBlack};
    canvas.brush = ui::Brush(ui::kYellow);
    for (std::size_t i = 0; i < vertices_.size(); ++i) {
      const ui::Point at = sheet.pixel(ui::Vec2(vertices_[i]));
      canvas.ellipse(at.x - 9, at.y - 9, at.x + 10, at.y + 10);
      canvas.textOut(at, letter(static_cast<int>(i)), ui::Anchor::Center);
    }
    canvas.brush = ui::Brush(ui::kWhite);
    canvas.font.size = 10;
    L70.setCaption(fmt::format("{}", count.polygon ? count.hull.size() : vertices_.size()));
    L77.setCaption(fmt::format("{}", count.boundary));
    L71.setCaption(fmt::format("{}", count.inner));
    L72.setCaption(base::zahlzutext(count.area, 1, 1));
  }

  /// The hull, its inner lattice points green and those on its edges red, as far as the picture shows them.
  void drawPolygon(ui::Canvas& canvas, const Sheet& sheet, const LatticeCount& count) {
    std::vector<ui::Point> outline;
    for (const ui::Point p : count.hull) outline.push_back(sheet.pixel(ui::Vec2(p)));
    outline.push_back(outline.front());
    canvas.pen = {kHull, 2};
    canvas.polyline(outline);
    canvas.pen = {ui::kBlack};
    // Only what lies both in the picture and in the polygon's box is visited.
    const ui::Vec2 lowLeft = sheet.world({0, sheet.height}), highRight = sheet.world({sheet.width, 0});
    int left = static_cast<int>(std::floor(lowLeft.x)), right = static_cast<int>(std::ceil(highRight.x));
    int bottom = static_cast<int>(std::floor(lowLeft.y)), top = static_cast<int>(std::ceil(highRight.y));
    const auto [west, east] = std::minmax_element(count.hull.begin(), count.hull.end(), byX);
    const auto [south, north] = std::minmax_element(count.hull.begin(), count.hull.end(), byY);
    left = std::max(left, west->x);
    right = std::min(right, east->x);
    bottom = std::max(bottom, south->y);
    top = std::min(top, north->y);
    const auto dot = [&](ui::Point lattice) {
      const ui::Point at = sheet.pixel(ui::Vec2(lattice));
      canvas.ellipse(at.x - 5, at.y - 5, at.x + 6, at.y + 6);
    };
    canvas.brush = ui::Brush(kInner);
    for (int x = left; x <= right; ++x) {
      for (int y = bottom; y <= top; ++y) {
        if (strictlyInside(count.hull, {x, y})) dot({x, y});
      }
    }
    canvas.brush = ui::Brush(kBoundary);
    for (std::size_t i = 0; i < count.hull.size(); ++i) {
      const ui::Point a = count.hull[i], b = count.hull[(i + 1) % count.hull.size()];
      const int g = std::gcd(std::abs(b.x - a.x), std::abs(b.y - a.y));
      for (int k = 1; k < g; ++k) {
        const ui::Point p{a.x + k * (b.x - a.x) / g, a.y + k * (b.y - a.y) / g};
        if (p.x >= left && p.x <= right && p.y >= bottom && p.y <= top) dot(p);
      }
    }
  }

  std::optional<int> hit(ui::Point at, const Sheet& sheet) const {
    for (std::size_t i = 0; i < vertices_.size(); ++i) {
      const ui::Point p = sheet.pixel(ui::Vec2(vertices_[i]));
      if (std::abs(at.x - p.x) < kVertexReach && std::abs(at.y - p.y) < kVertexReach) return static_cast<int>(i);
    }
    return std::nullopt;
  }

  /// The nearest lattice point, halves to even.
  static ui::Point nearest(ui::Vec2 world) {
    const auto round = [](double v) {
      return static_cast<int>(
          std::clamp(std::nearbyint(v), -1.0 * kLargestLatticeCoordinate, 1.0 * kLargestLatticeCoordinate));
    };
    return {round(world.x), round(world.y)};
  }

  bool figureMouseDown(const ui::MouseEvent& event, const Sheet& sheet) override {
    const std::optional<int> vertex = hit(event.position(), sheet);
    if (event.button == ui::MouseButton::Right) {
      if (vertex) {
        vertices_.erase(vertices_.begin() + *vertex);
        dragged_.reset();
        fillGrid();
        redraw();
      }
    } else if (vertex) {
      dragged_ = vertex;
    } else if (event.button == ui::MouseButton::Left && std::ssize(vertices_) < kMostVertices) {
      vertices_.push_back(nearest(sheet.world(event.position())));
      fillGrid();
      redraw();
    }
    return true;
  }

  bool figureMouseMove(const ui::MouseEvent& event, const Sheet& sheet) override {
    if (!dragged_) return false;
    // The vertex follows the mouse from lattice point to lattice point, and the counts with it.
    const ui::Point to = nearest(sheet.world(event.position()));
    if (to != vertices_[*dragged_]) {
      vertices_[*dragged_] = to;
      fillGrid();
      redraw();
    }
    return true;
  }

  bool figureMouseUp(const ui::MouseEvent& event, const Sheet& sheet) override {
    if (!dragged_) return false;
    figureMouseMove(event, sheet);
    dragged_.reset();
    return true;
  }

  /// "Koordinaten übernehmen": the rows whose two cells hold numbers, each rounded to the nearest lattice point.
  void D11C() {
    std::vector<ui::Point> read;
    std::vector<std::string> refused;
    for (int row = 1; row <= kMostVertices; ++row) {
      const std::string xText = platform::trim(SG2.cell(1, row)), yText = platform::trim(SG2.cell(2, row));
      if (xText.empty() && yText.empty()) continue;
      const auto typed = [this, row](int column) {
        ui::FieldRule rule = SG2.columnRule(column);
        rule.mayBeEmpty = false;
        return base::readFieldText(SG2.cell(column, row), rule, {});
      };
      const base::FieldReading x = typed(1), y = typed(2);
      if (!x.taken() || !y.taken()) {
        refused.push_back(letter(row - 1));
        continue;
      }
      read.push_back(nearest({x.value, y.value}));
    }
    vertices_ = read;
    fillGrid();
    calculate();
    if (!refused.empty()) {
      const bool one = refused.size() == 1;
      ui::showMessage(fmt::format("{} {} {} keine Koordinaten zwischen -{} und {} und {} übergangen.",
                                  one ? "Die Zeile" : "Die Zeilen", platform::join(refused, ", "),
                                  one ? "enthält" : "enthalten", kLargestLatticeCoordinate, kLargestLatticeCoordinate,
                                  one ? "wurde" : "wurden"));
    }
  }

  ui::Heading heading_{P10, "Satz von Pick für Gitterpolygone"};
  ui::Label hint_{P10,
                  "Bis maximal 15 Eckpunkte des\nN-Ecks mit linker Maustaste\nfestlegen bzw. verschieben.\n"
                  "Rechte Maustaste löscht Eckpunkt.",
                  ui::textColor(ui::theme::kMutedText)};
  ui::Table counts_{P10, 2};
  ui::Label eck_{counts_, "Eckpunkte"};
  ui::Label L70{counts_, "", ui::name("Zahl der Eckpunkte") | ui::bold()};
  ui::Label kant_{counts_, "Kantengitterpunkte"};
  ui::Label L77{counts_, "", ui::name("Zahl der Kantengitterpunkte") | ui::bold()};
  ui::Label inner_{counts_, "Innere Gitterpunkte"};
  ui::Label L71{counts_, "", ui::name("Zahl der inneren Gitterpunkte") | ui::bold()};
  ui::Label area_{counts_, "Fläche des N-Ecks"};
  ui::Label L72{counts_, "", ui::name("Flächeninhalt") | ui::bold()};
  ui::Grid SG2{P10,
               {.columns = 3, .rows = kMostVertices + 1, .fixedColumns = 1, .fixedRows = 1},
               ui::editable() | ui::name("Eckpunkttabelle")};
  ui::Button D11{P10, "Koordinaten übernehmen", [this] { D11C(); }};

  std::vector<ui::Point> vertices_;
  std::optional<int> dragged_;
};

const base::PageRegistration<LatticePage> registration(
    {.program = TForm16::kProgram, .page = 9, .title = "Gitterpolygon", .helpContext = 229});

}  // namespace
}  // namespace topics::constructions
