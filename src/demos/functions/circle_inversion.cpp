// Inversion at a circle maps circles and straight lines to circles and straight lines.

#include <algorithm>
#include <functional>
#include <optional>
#include <vector>

#include "demos/engine/demo.h"
#include "demos/engine/shrinking.h"
#include "demos/functions/graph_tools.h"

namespace demos {
namespace {

Circle mirrorCircle(const Scene& s) { return {s.punktmenge[1], static_cast<double>(s.regler1)}; }

void drawMirrorCircle(TZeichenkontext& k) {
  k.pen(kRed).fill(glaze(kRed, 0.06)).kreisrealversetzt(mirrorCircle(k));
  k.noFill();
}

Action swingChosenPoint() { return byRadio({swingX(1), swingX(2), swingX(3)}); }

/// The places that the figure constructs about the centre of inversion at a radius.
using Construction = std::function<std::vector<Vec2>(const Scene&, const Circle& mirror)>;

/// Inversion carries a point inside the circle the farther out, the larger the circle is, as its square. So the radius
/// reaches only as far as the picture still shows what the start figure constructs, and at most as far as the
/// catalogue allows in a large picture.
void limitRadius(Scene& s, const Construction& construction) {
  constexpr int kLargest = 350;
  constexpr int kStep = 10;
  const auto shown = [&](int radius) {
    const auto places = construction(s, {s.punktmenge[1], 1.0 * radius});
    return std::ranges::all_of(places, [&](Vec2 place) { return s.roomAround(place) > 0; });
  };
  int radius = kLargest;
  while (radius > s.slider(1).min && !shown(radius)) radius -= kStep;
  s.setMax(1, radius);
}

// The image of a circle

/// The circle about the point `centre` through the next point.
Circle givenCircle(const Scene& s, int centre) { return {s.punktmenge[centre], s.pixelabstand(centre, centre + 1)}; }

/// Where the image of a circle can be drawn about a centre: not for a circle through the centre of inversion, whose
/// image is a line.
std::optional<Circle> imageCircle(const Circle& given, const Circle& mirror) {
  constexpr double kThroughCentre = 2;  // pixels
  if (std::abs(distance(given.center, mirror.center) - given.radius) <= kThroughCentre) return std::nullopt;
  return invertedCircle(given, mirror);
}

/// Where the circle of inversion, both given circles and their images reach farthest out.
std::vector<Vec2> circlesAndImages(const Scene& s, const Circle& mirror) {
  std::vector<Vec2> reach;
  addCircle(reach, mirror);
  for (const int centre : {2, 4}) {
    const Circle given = givenCircle(s, centre);
    addCircle(reach, given);
    if (const auto image = imageCircle(given, mirror)) addCircle(reach, *image);
  }
  return reach;
}

void kreisbildzeichnen(TZeichenkontext& k, const Circle& given, const char* name, int row) {
  const bool dickeBildlinien = k.cb1an;

  const Circle mirror = mirrorCircle(k);
  const Vec2 arm = given.center - mirror.center;
  k.pen(kBlue).kreisrealversetzt(given);
  k.pen(kGreen, curveWidth(dickeBildlinien));

  const auto image = imageCircle(given, mirror);
  if (!image && arm != Vec2{}) {
    const auto nearest = inverted(given.center + normalized(arm) * given.radius, mirror);
    if (nearest) k.geraderealversetzt(*nearest, *nearest + perpendicular(arm));
    return;
  }
  if (!image) return;
  k.kreisrealversetzt(*image);
  k.point(image->center, name);
  k.tabellenpunkt(0, row, name, image->center);
  k.cell(3, row, zahlzutext4(image->radius / kUnit));
}

/// The first circle can be typed as its centre and radius.
void tabulateFirstCircle(TZeichenkontext& k) {
  const auto place = [](Scene& s, const Circle& circle) {
    s.punktmenge[2] = circle.center;
    s.punktmenge[3] = circle.at(0);
  };
  const Circle circle = givenCircle(k, 2);
  k.cell(0, 2, "M");
  k.inputCell(1, 2, k.xwerttext(circle.center.x), [place](Scene& s, double x) {
    place(s, {{s.fromUnits({x, 0}).x, s.punktmenge[2].y}, givenCircle(s, 2).radius});
  });
  k.inputCell(2, 2, k.ywerttext(circle.center.y), [place](Scene& s, double y) {
    place(s, {{s.punktmenge[2].x, s.fromUnits({0, y}).y}, givenCircle(s, 2).radius});
  });
  k.inputCell(3, 2, zahlzutext(circle.radius / kUnit, 1, 3), [place](Scene& s, double radius) {
    place(s, {s.punktmenge[2], radius * kUnit});
  });
}

void kreisinversionkreiszeichnen(TZeichenkontext& k) {
  const bool zweiterKreis = k.cb2an;

  k.punktanzahl = zweiterKreis ? 5 : 3;
  drawMirrorCircle(k);
  kreisbildzeichnen(k, givenCircle(k, 2), "X", 3);
  if (zweiterKreis) kreisbildzeichnen(k, givenCircle(k, 4), "Y", 4);
  k.punktezeichnen({"O", "M", "P", "N", "Q"});
  k.tabellenpunkt(0, 1, "O", 1, Input::XY);
  k.cell(3, 1, zahlzutext4(k.regler1 / kUnit));
  tabulateFirstCircle(k);
}

const Registration ofCircle({
    .number = 153,
    .paint = kreisinversionkreiszeichnen,
    .labels = {{1, dividedBy(kUnit)}},
    .start =
        [](Scene& s) {
          s.setPoints(
              {s.design(120, 220), s.design(260, 140), s.design(230, 250), s.design(280, 320), s.design(320, 360)});
          limitRadius(s, circlesAndImages);
        },
    .step = swingChosenPoint(),
});

// The image of a straight line

/// The centre of the circle into which the line goes, unless the line passes through the centre of inversion.
std::optional<Vec2> imageCentre(const Line& line, const Circle& mirror) {
  constexpr double kThroughCentre = 0.5;  // pixels
  const Vec2 nearest = foot(mirror.center, line);
  if (line.a == line.b || distance(nearest, mirror.center) < kThroughCentre) return std::nullopt;
  // The nearest point of the line becomes the point of the image that is farthest from the centre of inversion.
  return midpoint(mirror.center, *inverted(nearest, mirror));
}

/// The circle of inversion, the images of B and C and the circle into which their line goes.
std::vector<Vec2> imagesOfLine(const Scene& s, const Circle& mirror) {
  std::vector<Vec2> images;
  addCircle(images, mirror);
  for (const int i : {2, 3}) {
    if (const auto image = inverted(s.punktmenge[i], mirror)) images.push_back(*image);
  }
  if (const auto centre = imageCentre({s.punktmenge[2], s.punktmenge[3]}, mirror)) {
    addCircle(images, {*centre, distance(*centre, mirror.center)});
  }
  return images;
}

void drawImageOfLine(TZeichenkontext& k, const Line& line, const Circle& mirror) {
  const bool dickeBildlinie = k.cb1an;

  k.pen(kGreen, curveWidth(dickeBildlinie));
  const auto centre = imageCentre(line, mirror);
  if (!centre) return k.geraderealversetzt(line);
  k.kreisrealversetzt(*centre, distance(*centre, mirror.center));
  k.point(*centre, "M");
  k.tabellenpunkt(3, 1, "M", *centre);
}

void kreisinversiongeradezeichnen(TZeichenkontext& k) {
  const Circle mirror = mirrorCircle(k);
  const Line line{k.punktmenge[2], k.punktmenge[3]};
  drawMirrorCircle(k);
  k.pen(kBlue).geraderealversetzt(line);
  if (line.a != line.b) drawImageOfLine(k, line, mirror);
  for (const int i : {2, 3}) {
    const auto image = inverted(k.punktmenge[i], mirror);
    if (!image) continue;
    k.dotted().polyline({k.punktmenge[i], mirror.center, *image});
    k.point(*image, pointName(i) + '\'');
    k.tabellenpunkt(3, i, pointName(i) + '\'', *image);
  }
  k.punktezeichnen();
  k.pointTable();
}

const Registration ofLine({
    .number = 150,
    .paint = kreisinversiongeradezeichnen,
    .labels = {{1, dividedBy(kUnit)}},
    .start =
        [](Scene& s) {
          s.setPoints({s.design(120, 220), s.design(280, 270), s.design(60, 60)});
          limitRadius(s, imagesOfLine);
        },
    .step = swingChosenPoint(),
});

}  // namespace
}  // namespace demos
