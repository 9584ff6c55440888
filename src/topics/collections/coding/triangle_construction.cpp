#include "topics/collections/coding/triangle_construction.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace topics::collections {

std::vector<ConstructionStep> constructionSteps(GivenPieces given) {
  const auto plain = [](std::initializer_list<int> elements) {
    std::vector<ConstructionStep> steps;
    for (const int element : elements) steps.push_back({element});
    return steps;
  };
  switch (given) {
    case GivenPieces::SSS: return plain({0, 1, 2, 3, 4, 5, 6, 7});
    case GivenPieces::SAS: return plain({0, 1, 2, 8, 3, 5, 7});
    case GivenPieces::ASA: return plain({0, 1, 2, 8, 9, 5});
    case GivenPieces::SSA: return plain({0, 1, 2, 8, 4, 5, 7});
    case GivenPieces::Circumradius: return plain({0, 1, 2, 11, 12, 13, 14, 8, 5, 7});
    case GivenPieces::Inradius: return plain({0, 1, 2, 8, 17, 18, 19, 20, 21, 5});
    case GivenPieces::SideHeight:
      return plain({0, 1, 2, 10, 22, 24, 6, 7, ConstructionStep::kFirstSolutionDone, 26, 27});
    case GivenPieces::AngleHeight: return plain({0, 1, 2, 10, 8, 5, 7});
    case GivenPieces::CircumHeight: {
      std::vector<ConstructionStep> steps =
          plain({0, 1, 2, 11, 12, 13, 14, 10, 5, 6, 7, ConstructionStep::kFirstSolutionDone});
      for (const int element : {5, 6, 7}) steps.push_back({element, true});
      return steps;
    }
    case GivenPieces::HeightAngles: return plain({0, 1, 10, 8, 5, 16, 2});
  }
  return {};
}

ui::Vec2 constructionOrigin(GivenPieces given, double alpha) {
  double x = alpha <= 90 ? 200 : 300;
  if (given == GivenPieces::AngleHeight && alpha > 150) x = 400;
  return {x, 260};
}

ui::Vec2 pointToward(ui::Vec2 from, double degrees, double length) {
  const double angle = degrees * std::numbers::pi / 180;
  const double pixels = std::round(length);
  return {from.x + std::round(pixels * std::cos(angle)), from.y - std::round(pixels * std::sin(angle))};
}

ConstructionPoints constructionPoints(const Triangle& t, ui::Vec2 origin) {
  const double s = t.scale;
  ConstructionPoints p;
  p.a = origin;
  p.b = {origin.x + std::round(t.c * s), origin.y};
  p.c = pointToward(p.a, t.alpha, t.b * s);
  p.secondC = pointToward(p.b, 180 - t.secondBeta, t.a * s);
  p.circumcentre = pointToward(p.a, t.auxiliaryAngle, t.circumradius * s);
  p.incentre = pointToward(p.a, t.auxiliaryAngle, t.incentreDistance * s);
  p.cFromB = pointToward(p.b, 180 - t.beta, t.a * s);
  p.height = std::round(t.hc * s);
  return p;
}

ui::Box constructionExtent(GivenPieces given, const Triangle& t, ui::Vec2 origin, int extension) {
  const ConstructionPoints p = constructionPoints(t, origin);
  const double s = t.scale;
  ui::Box box{p.a, p.b};
  const auto include = [&box](ui::Vec2 q, double margin = 0) {
    box.left = std::min(box.left, q.x - margin);
    box.right = std::max(box.right, q.x + margin);
    box.top = std::min(box.top, q.y - margin);
    box.bottom = std::max(box.bottom, q.y + margin);
  };
  include(p.c);
  include(pointToward(p.a, t.alpha, (t.b + 0.5) * s));
  include(pointToward(p.b, 180 - t.beta, (t.a + 0.5) * s));
  if (given == GivenPieces::SideHeight) include(p.secondC);
  if (given == GivenPieces::CircumHeight) include(constructionPoints(mirrored(t), origin).c);
  if (given == GivenPieces::Circumradius || given == GivenPieces::CircumHeight) {
    include(p.circumcentre, t.circumradius * s);
  }
  if (given == GivenPieces::Inradius) include(p.incentre, t.inradius * s);
  if (given == GivenPieces::SideHeight || given == GivenPieces::AngleHeight || given == GivenPieces::CircumHeight ||
      given == GivenPieces::HeightAngles) {
    include({p.a.x - 60, p.a.y - p.height});
    include({p.b.x + 60 + extension, p.a.y - p.height});
  }
  return box.inflated(25);  // the labels beside the corners
}

Triangle mirrored(Triangle t) {
  std::swap(t.alpha, t.beta);
  std::swap(t.a, t.b);
  return t;
}

}  // namespace topics::collections
