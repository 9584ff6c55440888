// A plane cuts a pyramid or a cone. Front view and top view give the true shape, when the plane is folded down.

#include "demos/geometry/plane_section.h"

#include "demos/engine/demo.h"

namespace demos::sections {
namespace {

constexpr Vec2 kApex{140, 150};
constexpr Vec2 kBaseLeft{80, 300};
constexpr Vec2 kBaseRight{200, 300};
constexpr double kRadius = 60;
constexpr double kGround = 320;
constexpr double kCentreLine = 410;  ///< Of the top view and of the true shape.
constexpr double kBelowViews = 480;
/// The part of the drawing sheet that is always in sight.
constexpr Box kSheet{-70, 100, 530, 540};

/// Fits the sheet into the picture.
class Sheet {
 public:
  explicit Sheet(const Scene& s)
      : scale_(std::max(std::min(s.malbreite / kSheet.width(), s.malhoehe / kSheet.height()), 0.01)),
        offset_(s.bounds().center() - kSheet.center() * scale_) {}

  Vec2 operator()(Vec2 point) const { return offset_ + point * scale_; }
  Vec2 operator()(double x, double y) const { return (*this)({x, y}); }
  /// The nearest point with whole coordinates, so that the parabola can be hit.
  Vec2 read(Vec2 pixel) const { return toPoint((pixel - offset_) / scale_); }

 private:
  double scale_;
  Vec2 offset_;
};

void drawViews(TZeichenkontext& k, const Sheet& at, Body body) {
  k.pen(kGray, kThin).geraderealversetzt(at(0, kGround), at(1, kGround));
  k.dotted().linieintversetzt(at(260, 115), at(260, 525));
  k.linieintversetzt(at(kApex), at(kApex.x, kBelowViews));
  k.ray(at(70, kCentreLine), at(71, kCentreLine));
  for (const Vec2 corner : {kBaseLeft, kBaseRight}) k.linieintversetzt(at(corner), at(corner.x, kCentreLine));

  k.pen(kBlue, kThick).fill(glaze(kBlue, 0.1)).polygon({at(kBaseLeft), at(kBaseRight), at(kApex)});
  const Vec2 center{kApex.x, kCentreLine};
  if (body == Body::Cone) return k.kreisrealversetzt(at(center), distance(at(0, 0), at(kRadius, 0)));
  k.rectangle(at(center - Vec2{kRadius, kRadius}), at(center + Vec2{kRadius, kRadius}));
  for (const Vec2 arm : {Vec2{kRadius, kRadius}, Vec2{kRadius, -kRadius}}) {
    k.pen(kBlue).linieintversetzt(at(center - arm), at(center + arm));
  }
}

/// The construction lines that carry a point of the section into the top view and into the true shape.
void umklappen(TZeichenkontext& k, const Sheet& at, const Section& section, Vec2 pivot, Vec2 point) {
  const Vec2 folded{pivot.x + distance(pivot, point), kGround};
  k.dotted().arc({at(pivot), distance(at(pivot), at(point))}, at(folded), at(point));
  for (const Vec2 top : {point, folded}) k.linieintversetzt(at(top), at(top.x, kBelowViews));
  const double width = section.halfWidth(point);
  if (width < 0.5) return;
  for (const double y : {kCentreLine - width, kCentreLine + width}) k.ray(at(point.x, y), at(point.x + 1, y));
}

/// The outline about the centre line. `abscissa` says where a point of the front view comes to lie.
template <typename Abscissa>
void drawShape(TZeichenkontext& k, const Sheet& at, const Section& section, Abscissa abscissa) {
  constexpr int kSamples = 120;
  std::vector<Vec2> outline;
  for (const int side : {1, -1}) {
    for (int i = 0; i <= kSamples; ++i) {
      const Vec2 point = lerp(section.upper, section.lower, (1 - side * std::cos(kPi * i / kSamples)) / 2);
      outline.push_back(at(abscissa(point), kCentreLine + side * section.halfWidth(point)));
    }
  }
  k.pen(kRed, kThick).fill(glaze(kRed)).polygon(outline);
}

void drawSection(TZeichenkontext& k, const Sheet& at, const Section& section, Vec2 pivot) {
  std::vector<Vec2> marked{section.upper, section.lower};
  if (section.center) marked.push_back(*section.center);
  for (const Vec2 point : marked) umklappen(k, at, section, pivot, point);
  drawShape(k, at, section, [](Vec2 point) { return point.x; });
  drawShape(k, at, section, [&](Vec2 point) { return pivot.x + distance(pivot, point); });
  k.linieintversetzt(at(section.upper), at(section.lower));
  for (const Vec2 point : marked) k.point(at(point));
}

void ebenerschnittzeichnen(TZeichenkontext& k) {
  const Body body = k.r2an ? Body::Cone : Body::Pyramid;
  k.title = body == Body::Cone ? "Schnitt eines Kegels" : "Schnitt einer Pyramide";
  const Sheet at(k);
  const Vec2 a{at.read(k.punktmenge[1]).x, kGround};
  const Vec2 b = at.read(k.punktmenge[2]);
  drawViews(k, at, body);
  k.pen(kRed).polyline({at(b), at(a), at(a.x, 520)});
  const auto section = cut(body, a, b);
  if (section) drawSection(k, at, *section, a);
  k.font(kNavy, 18).textschreiben({k.malbreite / 2, 24}, section ? section->name : "keine Schnittfläche", Anchor::Top);
  k.punktezeichnen();
}

/// A slides on the ground line, and B stays above and left of it.
void keepTrace(Scene& s, const Drag&) {
  const Sheet at(s);
  const double x = limited(at.read(s.punktmenge[1]).x, 50, 440);
  const Vec2 b = at.read(s.punktmenge[2]);
  s.setPoints({at(x, kGround), at(std::min(b.x, x - 5), std::min(b.y, kGround - 10))});
}

const Registration registration({
    .number = 51,
    .paint = ebenerschnittzeichnen,
    .centred = false,
    .grid = Grid::Corner,
    .variants = {{"Ebener Schnitt einer Pyramide", selectRadio(1)}},
    .start =
        [](Scene& s) {
          s.setPoints({Sheet(s)(230, kGround), Sheet(s)(60, 150)});
        },
    .drag = keepTrace,
});

}  // namespace

double Section::halfWidth(Vec2 point) const {
  const double radius = kRadius * (point.y - kApex.y) / (kBaseLeft.y - kApex.y);
  return body == Body::Pyramid ? radius : std::sqrt(std::max(square(radius) - square(point.x - kApex.x), 0.0));
}

std::optional<Section> cut(Body body, Vec2 onGround, Vec2 through) {
  const Line trace{onGround, through};
  const auto onBase = intersect(trace, Line{kBaseLeft, kBaseRight});
  const auto left = intersect(trace, Line{kBaseLeft, kApex});
  const auto right = intersect(trace, Line{kBaseRight, kApex});
  if (!onBase || !left || onBase->x <= kBaseLeft.x) return std::nullopt;
  if (onBase->x >= kBaseRight.x && left->y <= kApex.y) return std::nullopt;

  const bool missesBase = onBase->x > kBaseRight.x;
  // A plane through the apex that meets the base cuts a triangle out of either solid.
  constexpr double kTouching = 0.5;
  const bool throughApex = distance(foot(kApex, trace), kApex) < kTouching;
  Section section{body,
                  throughApex ? "Dreieck" : "Trapez",
                  left->y < kApex.y ? right.value_or(kApex) : *left,
                  missesBase ? right.value_or(*onBase) : *onBase,
                  {}};
  if (body == Body::Pyramid) return section;

  const bool steeperThanOutline = cross(onGround - through, kBaseRight - kApex) < 0;
  if (!right) {
    section.name = "Parabel";
  } else if (steeperThanOutline) {
    section.name = throughApex ? "Dreieck" : "Hyperbel";
  } else {
    section.name = missesBase ? "Ellipse" : "Ellipsenabschnitt";
    if (const Vec2 center = midpoint(*left, *right); center.y <= kBaseLeft.y) section.center = center;
  }
  return section;
}

}  // namespace demos::sections
