#include "topics/explanations/explanation/spherical_triangle_page.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "base/dialogs.h"
#include "base/field_reading.h"
#include "base/number_text.h"
#include "base/vector3.h"
#include "platform/text.h"
#include "platform/ui/canvas.h"
#include "topics/explanations/explanation/explanation_window.h"
#include "topics/explanations/explanation/spherical_triangle.h"

namespace topics::explanations {
namespace {

constexpr double kDegree = std::numbers::pi / 180;
constexpr ui::Color kSphere{225, 238, 250}, kRim{90, 110, 150}, kTriangle{255, 236, 160}, kEdge{200, 0, 0},
    kNavy{0, 0, 128};

using base::Vec3;

Vec3 onSphere(double longitude, double latitude) {
  return {std::cos(latitude) * std::sin(longitude), std::sin(latitude), std::cos(latitude) * std::cos(longitude)};
}

/// The point of the great circle arc from p to q at the fraction t.
Vec3 between(Vec3 p, Vec3 q, double t) { return base::normalized(p + t * (q - p)); }

}  // namespace

SphericalTrianglePage::SphericalTrianglePage(base::PageWindow& window) : Page(window) {
  onEnter = [this] { D7C(); };
  D7C();
}

void SphericalTrianglePage::D7C() {
  const std::array<ui::Edit*, 6> fields{&E1, &E2, &E3, &F10, &E26, &E27};
  L62.setCaption("Sphärischer Exzess =");
  L1.setCaption("Umkreisradius =");
  L2.setCaption("Inkreisradius =");
  // An empty field, or one with 0, is a part to be found.
  SphericalParts given;
  for (int i = 0; i < 6; ++i) {
    const double value = base::readOptionalNumber(*fields[i]).value_or(0);
    if (value > 0) given[i] = value * kDegree;
  }
  const auto result = solveSphericalTriangle(given);
  if (const auto* error = std::get_if<SphericalError>(&result)) {
    base::fehlermeldung(static_cast<int>(*error));
    return;
  }
  const SphericalTriangle& t = std::get<SphericalTriangle>(result);
  const auto angle = [](double radians) { return base::winkelzutext(radians, 1, 4); };
  // The parts typed stay as typed; only the open ones receive what was found. A typed 0 is open too, and its field
  // says which value took its place.
  for (int i = 0; i < 6; ++i) {
    if (given[i]) continue;
    if (platform::trim(fields[i]->text()).empty()) {
      fields[i]->setText(angle(t.parts[i]));
    } else {
      base::showValueUsed(*fields[i], angle(t.parts[i]));
    }
  }
  L62.setCaption("Sphärischer Exzess = " + angle(t.excess));
  L1.setCaption("Umkreisradius = " + (t.circumradius ? angle(*t.circumradius) : std::string()));
  L2.setCaption("Inkreisradius = " + angle(t.inradius));
}

/// A sphere seen from outside with a triangle of three great circle arcs, its sides and angles named.
void SphericalTrianglePage::drawSphere() {
  ui::Canvas& canvas = I8.canvas();
  canvas.clear(ui::kWhite);
  canvas.smooth = true;
  const double R = std::min(I8.width(), I8.height()) / 2.0 - 8, cx = I8.width() / 2.0, cy = I8.height() / 2.0;
  const auto screen = [&](Vec3 p) { return ui::Vec2{cx + R * p.x, cy - R * p.y}; };
  canvas.pen = ui::Pen{kRim, 1.5};
  canvas.brush = ui::Brush::radialGradient({cx - R / 3, cy - R / 3}, 1.4 * R, ui::kWhite, kSphere);
  canvas.circle({cx, cy}, R);
  const std::array<Vec3, 3> corner{onSphere(-38 * kDegree, -18 * kDegree), onSphere(40 * kDegree, -22 * kDegree),
                                   onSphere(4 * kDegree, 48 * kDegree)};  // A, B, C
  std::vector<ui::Vec2> outline;
  for (int i = 0; i < 3; ++i) {
    for (int k = 0; k < 24; ++k) outline.push_back(screen(between(corner[i], corner[(i + 1) % 3], k / 24.0)));
  }
  canvas.pen = ui::Pen{kEdge, 2};
  canvas.brush = kTriangle;
  canvas.polygon(outline);
  canvas.brush = ui::Brush::clear();
  canvas.font.name = "Verdana";
  canvas.font.size = 12;
  canvas.font.bold = true;
  canvas.font.color = kNavy;
  const std::array<const char*, 3> vertices{"A", "B", "C"}, sides{"c", "a", "b"}, angles{"α", "β", "γ"};
  const std::array<ui::Anchor, 3> outside{ui::Anchor::TopRight, ui::Anchor::TopLeft, ui::Anchor::Bottom};
  for (int i = 0; i < 3; ++i) {
    const ui::Vec2 p = screen(corner[i]);
    canvas.textOut(p, vertices[i], outside[i]);
    const ui::Vec2 m = screen(between(corner[i], corner[(i + 1) % 3], 0.5));
    const ui::Vec2 inside = screen(between(between(corner[i], corner[(i + 1) % 3], 0.5), corner[(i + 2) % 3], 0.12));
    canvas.textOut(m + (m - inside) * 1.2, sides[i], ui::Anchor::Center);
    const ui::Vec2 a = screen(between(corner[i], between(corner[(i + 1) % 3], corner[(i + 2) % 3], 0.5), 0.22));
    canvas.textOut(a, angles[i], ui::Anchor::Center);
  }
  canvas.font.color = ui::kBlack;
}

const base::PageRegistration<SphericalTrianglePage> registration(
    {.program = TForm24::kProgram, .page = TForm24::kSphericalTriangle, .title = "Kugeldreieck", .helpContext = 328});

}  // namespace topics::explanations
