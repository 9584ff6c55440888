// Maps of the plane, acting on a polygon: translation, reflections, glide reflection, rotation, dilation, shear and
// axial affinity.

#include "demos/engine/demo.h"

namespace demos {
namespace {

constexpr PointLimits kVertices{0, 8};
/// The position of a slider that stands for the factor 1.
constexpr double kFactorOne = 50;
/// Slider positions to the unit of a glide.
constexpr double kGlideSteps = 10;

struct Handle {
  int point;
  const char* name;
};
constexpr Handle kHandles[] = {{kPointS, "S"}, {kPointT, "T"}, {kPointX, "X"}, {kPointY, "Y"}};

Line axis(const Scene& s) { return {s.punktmenge[kPointS], s.punktmenge[kPointT]}; }

template <typename Map>
void mapPoints(const Scene& s, const TPunktmenge& from, TPunktmenge& to, Map map) {
  for (int i = 1; i <= s.punktanzahl; ++i) to[i] = map(from[i]);
}

/// The stretch away from the axis in the direction XY; there is none if the two are parallel.
struct AxialAffinity {
  Line axis;
  Vec2 direction;
  double factor;

  bool exists() const { return intersect(axis, Line{{}, direction}).has_value(); }
  Vec2 operator()(Vec2 p) const {
    const Vec2 along = axis.b - axis.a;
    return p + direction * ((factor - 1) * cross(along, p - axis.a) / cross(along, direction));
  }
};

AxialAffinity axialAffinity(const Scene& s, double factor) {
  return {axis(s), s.punktmenge[kPointY] - s.punktmenge[kPointX], factor};
}

void drawArrows(TZeichenkontext& k, const TPunktmenge& from, const TPunktmenge& to, Color color = kGray,
                int first = 1) {
  k.pen(color, kThin);
  for (int i = first; i <= k.punktanzahl; ++i) k.arrow(from[i], to[i]);
}

void drawFigure(TZeichenkontext& k) { k.fill(glaze(kYellow, 0.35)).punktevieleck(); }
void drawImage(TZeichenkontext& k) { k.fill(glaze(kGreen)).bildvieleck(); }
void drawSecondImage(TZeichenkontext& k) { k.fill(glaze(kBlue)).bildvieleck2(); }

void drawFigureAndImage(TZeichenkontext& k) {
  drawImage(k);
  drawFigure(k);
  k.bildpunktezeichnen();
  k.punktezeichnen();
}

void drawAxis(TZeichenkontext& k) {
  k.dashed().geraderealversetzt(axis(k));
  k.pen(kInk, kThick).streckeversetzt(kPointS, kPointT);
}

void drawDirection(TZeichenkontext& k) { k.pen(kOrange, kThick).arrow(k.punktmenge[kPointX], k.punktmenge[kPointY]); }

void drawHandles(TZeichenkontext& k, int count) {
  for (const Handle& handle : std::span(kHandles, count)) k.punktbenennenversetzt(handle.point, handle.name);
}

/// The value table has 15 places, counted down its three groups of columns. The handles come first.
struct TableLayout {
  int handles;
  int firstPoint;
  int firstImage;
  bool secondImage = false;  ///< Lists A", B" … in place of A', B' …
};

void tabulate(TZeichenkontext& k, TableLayout layout, bool withImages = true) {
  constexpr int kRows = 5;
  constexpr int kPlaces = 15;
  for (int place = 0; place < kPlaces; ++place) {
    const int column = place / kRows * 3;
    const int row = place % kRows + 1;
    const int image = place - layout.firstImage + 1;
    if (place < layout.handles) {
      k.tabellenpunkt(column, row, kHandles[place].name, kHandles[place].point, Input::XY);
    } else if (place >= layout.firstPoint && place < layout.firstImage) {
      k.pointInput(column, row, place - layout.firstPoint + 1);
    } else if (withImages && image >= 1 && image <= k.punktanzahl) {
      if (layout.secondImage) {
        k.tabellenpunkt(column, row, pointName(image) + '"', k.bildpunkte2.at(image));
      } else {
        k.tabellenbildpunkt(column, row, pointName(image), image);
      }
    }
  }
}

void abbildungstabelle(TZeichenkontext& k) { tabulate(k, {.handles = 2, .firstPoint = 2, .firstImage = 10}); }

/// A dilation alone has only the second image.
void streckungstabelle(TZeichenkontext& k) {
  tabulate(k, {.handles = 1, .firstPoint = 1, .firstImage = 9, .secondImage = k.r2an});
}

void finishAffinity(TZeichenkontext& k, const AxialAffinity& map) {
  drawHandles(k, 4);
  tabulate(k, {.handles = 4, .firstPoint = 5, .firstImage = 10}, map.exists());
  if (!map.exists()) k.note("Die Richtung XY muss die Achse ST schneiden.", kRed);
}

void verschiebungzeichnen(TZeichenkontext& k) {
  const bool verschiebungspfeile = k.cb2an;

  mapPoints(k, k.punktmenge, k.bildpunkte, [&](Vec2 p) { return p + Vec2{k.regler1, -k.regler2}; });
  if (verschiebungspfeile) drawArrows(k, k.punktmenge, k.bildpunkte);
  drawFigureAndImage(k);
  tabulate(k, {.handles = 0, .firstPoint = 0, .firstImage = 8});
}

void punktspiegelungzeichnen(TZeichenkontext& k) {
  const bool pfeile = k.cb1an;
  const bool zweitesZentrumT = k.cb2an;
  const bool gesamtabbildung = k.cb3an;

  mapPoints(k, k.punktmenge, k.bildpunkte, [&](Vec2 p) { return 2 * k.punktmenge[kPointS] - p; });
  if (pfeile) drawArrows(k, k.punktmenge, k.bildpunkte);
  if (zweitesZentrumT) {
    mapPoints(k, k.bildpunkte, k.bildpunkte2, [&](Vec2 p) { return 2 * k.punktmenge[kPointT] - p; });
    if (pfeile) drawArrows(k, k.bildpunkte, k.bildpunkte2);
    if (gesamtabbildung) drawArrows(k, k.punktmenge, k.bildpunkte2, kRed);
    drawSecondImage(k);
  }
  drawFigureAndImage(k);
  if (zweitesZentrumT) k.bildpunkte2zeichnen();
  drawHandles(k, zweitesZentrumT ? 2 : 1);
  abbildungstabelle(k);
}

/// What the maps with nothing but the axis ST have in common.
template <typename Map>
void drawAxialMap(TZeichenkontext& k, Map map) {
  const bool pfeile = k.cb1an;

  mapPoints(k, k.punktmenge, k.bildpunkte, map);
  if (pfeile) drawArrows(k, k.punktmenge, k.bildpunkte);
  drawAxis(k);
  drawFigureAndImage(k);
  drawHandles(k, 2);
  abbildungstabelle(k);
}

void geradenspiegelungzeichnen(TZeichenkontext& k) {
  drawAxialMap(k, [&](Vec2 p) { return mirrored(p, axis(k)); });
}

void gleitspiegelungzeichnen(TZeichenkontext& k) {
  const bool spiegelbild = k.cb1an;
  const bool pfeile = k.cb2an;

  const Line line = axis(k);
  drawFigure(k);
  if (line.a != line.b) {
    const Vec2 glide = line.direction() * (k.regler1 / kGlideSteps * kUnit);
    mapPoints(k, k.punktmenge, k.bildpunkte, [&](Vec2 p) { return mirrored(p, line); });
    mapPoints(k, k.bildpunkte, k.bildpunkte2, [&](Vec2 p) { return p + glide; });
    if (pfeile) {
      drawArrows(k, k.punktmenge, k.bildpunkte);
      drawArrows(k, k.bildpunkte, k.bildpunkte2);
    }
    drawAxis(k);
    if (spiegelbild) drawImage(k);
    drawSecondImage(k);
    if (spiegelbild) k.bildpunktezeichnen();
    k.bildpunkte2zeichnen();
  }
  k.punktezeichnen();
  drawHandles(k, 2);
  tabulate(k, {.handles = 2, .firstPoint = 2, .firstImage = 10, .secondImage = true}, line.a != line.b);
}

void scherungzeichnen(TZeichenkontext& k) {
  const Line line = axis(k);
  const Vec2 along = line.a == line.b ? Vec2{0, 1} : line.direction();
  const double slant = std::tan(toRadians(k.regler1 / 2.0));
  drawAxialMap(k, [&](Vec2 p) { return p + along * slant * cross(along, p - line.a); });
}

void zentrischestreckungzeichnen(TZeichenkontext& k) {
  const Vec2 center = k.punktmenge[kPointS];
  const bool rotates = !k.r2an;
  const bool dilates = !k.r1an;
  const double angle = rotates ? toRadians(k.regler1) : 0;
  mapPoints(k, k.punktmenge, k.bildpunkte, [&](Vec2 p) { return punktdrehen(p, center, angle); });
  mapPoints(k, k.bildpunkte, k.bildpunkte2, [&](Vec2 p) { return lerp(center, p, k.regler2 / kFactorOne); });

  k.pen(kSilver, kThin);
  for (int i = 1; i <= k.punktanzahl; ++i) {
    k.polyline({k.punktmenge[i], center, k.bildpunkte[i]});
    k.arc({center, distance(center, k.punktmenge[i])}, bearing(center, k.punktmenge[i]), angle);
  }
  if (rotates) drawImage(k);
  drawFigure(k);
  if (dilates) {
    drawSecondImage(k);
    drawArrows(k, k.bildpunkte, k.bildpunkte2);
    k.bildpunkte2zeichnen();
  }
  if (rotates) k.bildpunktezeichnen();
  k.punktezeichnen();
  drawHandles(k, 1);
  streckungstabelle(k);
}

void advanceRotation(Scene& s) { s.setSlider(1, wrap(s.regler1 + s.simulationsschritt, 360)); }

void parallelstreckungzeichnen(TZeichenkontext& k) {
  const bool pfeile = k.cb1an;

  const AxialAffinity map = axialAffinity(k, k.regler1 / kFactorOne);
  drawAxis(k);
  drawDirection(k);
  if (map.exists()) {
    mapPoints(k, k.punktmenge, k.bildpunkte, map);
    if (pfeile) drawArrows(k, k.punktmenge, k.bildpunkte);
    drawFigureAndImage(k);
  } else {
    drawFigure(k);
    k.punktezeichnen();
  }
  finishAffinity(k, map);
}

/// The circle about A through B, and the ellipse that is its image.
void drawCircleAndImage(TZeichenkontext& k, const AxialAffinity& map) {
  if (k.punktanzahl < 2) return;
  const Circle circle{k.punktmenge[1], k.pixelabstand(1, 2)};
  k.pen(kInk).fill(glaze(kYellow, 0.35)).kreisrealversetzt(circle);
  if (!map.exists()) return;
  std::vector<Vec2> outline = regularPolygon(circle, 180);
  std::ranges::transform(outline, outline.begin(), map);
  k.pen(kRed).fill(glaze(kRed, 0.1)).polygon(outline);
}

void schraegspiegelungzeichnen(TZeichenkontext& k) {
  const bool pfeile = k.cb2an;

  const AxialAffinity map = axialAffinity(k, -1);
  const bool circleMode = k.cb1an;
  k.pen(kInk).geraderealversetzt(axis(k));
  drawDirection(k);
  circleMode ? drawCircleAndImage(k, map) : drawFigure(k);
  if (map.exists()) {
    mapPoints(k, k.punktmenge, k.bildpunkte, map);
    if (pfeile) drawArrows(k, k.punktmenge, k.bildpunkte, kGray, circleMode ? 3 : 1);
    if (!circleMode && k.punktanzahl > 2) drawImage(k);
    k.bildpunktezeichnen();
  }
  k.punktezeichnen();
  finishAffinity(k, map);
}

/// Places the polygon, and after it as many of the handles S, T, X and Y as are given; all in units.
Action startWith(std::vector<Vec2> vertices, std::vector<Vec2> handles = {}) {
  return [=](Scene& s) {
    s.setPointsInUnits(vertices, s.fitting());
    for (std::size_t i = 0; i < handles.size(); ++i) {
      s.punktmenge[kHandles[i].point] = s.fromUnits(s.fitting() * handles[i]);
    }
  };
}

/// The translation of the catalogue, in pixels, shortened like the figure.
void startTranslation(Scene& s) {
  constexpr Vec2 kShift{350, 150};
  startWith({{-6, -4}, {-1, -3}, {-2, 1}, {-5, -1}})(s);
  s.placeSlider(1, std::round(s.fitting() * kShift.x));
  s.placeSlider(2, std::round(s.fitting() * kShift.y));
}

constexpr Vec2 kAxisStart{-3, 3};
constexpr Vec2 kAxisEnd{3, -3};

Action swingS() { return byRadio({swingX(kPointS), swingY(kPointS)}); }

const Registration translation({
    .number = 0,
    .paint = verschiebungzeichnen,
    .labels = {{1, dividedBy(kUnit)}, {2, dividedBy(kUnit)}},
    .start = startTranslation,
    .points = kVertices,
    .step = ifChecked(1, regler2pendeln, regler1pendeln),
});

const Registration pointReflection({
    .number = 1,
    .paint = punktspiegelungzeichnen,
    .variants = {{"Zwei Punktspiegelungen von Punkten", checkOnly({1, 2, 3})}},
    .start = startWith({{-6, 1}, {-2, 2}, {-4, 5}}, {{0, 0}, {1, -2}}),
    .handles = {kPointS, kPointT},
    .points = kVertices,
    .step = swingS(),
});

const Registration lineReflection({
    .number = 2,
    .paint = geradenspiegelungzeichnen,
    .start = startWith({{1, 2}, {4, 1}, {5, 4}, {1, 5}}, {kAxisStart, kAxisEnd}),
    .handles = {kPointS, kPointT},
    .points = kVertices,
    .step = swingS(),
});

const Registration glideReflection({
    .number = 242,
    .paint = gleitspiegelungzeichnen,
    .labels = {{1, dividedBy(kGlideSteps, 1)}},
    .start = startWith({{-1.5, 3}, {1, 2}, {0.5, 4.5}}, {kAxisStart, kAxisEnd}),
    .handles = {kPointS, kPointT},
    .points = kVertices,
    .step = swingS(),
});

const Registration dilation({
    .number = 4,
    .paint = zentrischestreckungzeichnen,
    .labels = {{1, inDegrees()}, {2, dividedBy(kFactorOne)}},
    .variants = {{"Drehung von Punkten", selectRadio(1)},
                 {"Punktdrehung", selectRadio(1)},
                 {"Drehstreckung", selectRadio(3)},
                 {"Drehung und zentrische Streckung", selectRadio(3)}},
    .start = startWith({{0, -3}, {2, -1.5}, {0, 0.5}}, {{-3, -2}}),
    .handles = {kPointS},
    .points = kVertices,
    .step = byRadio({advanceRotation, regler2pendeln, advanceRotation}),
});

const Registration shear({
    .number = 93,
    .paint = scherungzeichnen,
    .labels = {{1, dividedBy(2, 1, "°")}},
    .start = startWith({{2, 0}, {4, -2}, {6, 0}, {4, 2}}, {kAxisStart, kAxisEnd}),
    .handles = {kPointS, kPointT},
    .points = kVertices,
    .step = regler1pendeln,
});

const Registration affinity({
    .number = 94,
    .paint = parallelstreckungzeichnen,
    .labels = {{1, dividedBy(kFactorOne)}},
    .start = startWith({{-0.5, 2}, {1.5, 1.5}, {1, 4}, {-1, 4}}, {kAxisStart, kAxisEnd, {-2, -3}, {4, 3}}),
    .handles = {kPointS, kPointT, kPointX, kPointY},
    .points = kVertices,
    .step = regler1pendeln,
});

const Registration obliqueReflection({
    .number = 112,
    .paint = schraegspiegelungzeichnen,
    .start = startWith({{1, 2}, {3, 1}, {3, 4}, {0.5, 4}}, {kAxisStart, kAxisEnd, {-2, -3}, {4, 0}}),
    .handles = {kPointS, kPointT, kPointX, kPointY},
    .points = kVertices,
    .step = swingS(),
});

}  // namespace
}  // namespace demos
