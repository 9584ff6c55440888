#include "topics/recreation/recreations/illusion_pictures.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "platform/ui/canvas.h"

namespace topics::recreation {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr int kWidth = 520, kHeight = 400;
const ui::Color kDark{30, 30, 30};
const ui::Color kMark{220, 0, 0};

ui::Vec2 polar(ui::Vec2 centre, double radius, double angle) {
  return {centre.x + radius * std::cos(angle), centre.y - radius * std::sin(angle)};
}

void marker(ui::Canvas& canvas) {
  canvas.pen = {kMark, 2};
  canvas.brush = ui::Brush::clear();
}

/// Black squares and white streets; grey spots seem to sit on the crossings. The solution rings them: they are white.
void hermannGrid(ui::Canvas& canvas, bool solution) {
  canvas.clear(ui::kWhite);
  canvas.pen = ui::kNoPen;
  canvas.brush = ui::Brush(ui::kBlack);
  for (int i = 0; i < 8; ++i) {
    for (int j = 0; j < 6; ++j) canvas.rectangle(20 + 62 * i, 16 + 62 * j, 70 + 62 * i, 66 + 62 * j);
  }
  if (!solution) return;
  marker(canvas);
  for (int i = 1; i < 8; ++i) {
    for (int j = 1; j < 6; ++j) canvas.circle({14 + 62.0 * i, 10 + 62.0 * j}, 9);
  }
}

/// Two equal bars between converging rails: the upper one looks longer.
void ponzo(ui::Canvas& canvas, bool solution) {
  canvas.clear(ui::kWhite);
  if (!solution) {
    canvas.pen = {ui::kBlack, 3};
    canvas.line(190, 20, 40, 390);
    canvas.line(330, 20, 480, 390);
    canvas.pen = {ui::Color(120, 80, 40), 2};
    for (int y = 40; y < 390; y += 28) {
      const double half = 70 + (y - 20) * 150.0 / 370;
      canvas.line(260 - half, y, 260 + half, y);
    }
  }
  canvas.pen = ui::kNoPen;
  canvas.brush = ui::Brush(ui::Color(255, 200, 0));
  canvas.rectangle(200, 90, 320, 104);
  canvas.rectangle(200, 320, 320, 334);
  if (!solution) return;
  canvas.pen = {kMark, 1, ui::PenStyle::Dash};
  canvas.line(200, 60, 200, 360);
  canvas.line(320, 60, 320, 360);
}

std::vector<ui::Vec2> ringPiece(ui::Vec2 centre) {
  std::vector<ui::Vec2> points;
  for (int i = 0; i <= 30; ++i) points.push_back(polar(centre, 220, kPi / 2 - 0.5 + i / 30.0));
  for (int i = 30; i >= 0; --i) points.push_back(polar(centre, 150, kPi / 2 - 0.5 + i / 30.0));
  return points;
}

/// Two equal pieces of a ring: the lower looks larger. The solution lays the outline of the upper on the lower.
void jastrow(ui::Canvas& canvas, bool solution) {
  canvas.clear(ui::kWhite);
  canvas.pen = {ui::kBlack};
  canvas.brush = ui::Brush(ui::Color(220, 40, 40));
  canvas.polygon(ringPiece({260, 300}));
  canvas.brush = ui::Brush(ui::Color(40, 90, 220));
  canvas.polygon(ringPiece({260, 420}));
  if (!solution) return;
  marker(canvas);
  canvas.polygon(ringPiece({260, 420}));
  canvas.pen = {ui::kBlack, 2};
  canvas.brush = ui::Brush::clear();
  canvas.polygon(ringPiece({260, 420}));
}

/// Circles of twisted cord on a chequered ground look like a spiral; the solution traces one circle.
void fraserSpiral(ui::Canvas& canvas, bool solution) {
  const ui::Vec2 c(260, 200);
  canvas.clear(ui::Color(250, 240, 150));
  canvas.pen = ui::kNoPen;
  for (int ring = 0; ring < 9; ++ring) {
    for (int sector = 0; sector < 32; ++sector) {
      canvas.brush = ui::Brush((ring + sector) % 2 ? ui::Color(120, 170, 230) : ui::Color(250, 240, 150));
      const double a = sector * kPi / 16, r1 = 200 - 22 * ring, r2 = r1 - 22;
      canvas.polygon({polar(c, r1, a), polar(c, r1, a + kPi / 16), polar(c, r2, a + kPi / 16), polar(c, r2, a)});
    }
  }
  for (int ring = 1; ring <= 8; ++ring) {
    const double r = 22.0 * ring;
    const int pieces = 6 * ring + 12;
    for (int k = 0; k < pieces; ++k) {
      const double a = 2 * kPi * k / pieces, da = 2 * kPi / pieces, tilt = 0.35;
      canvas.brush = ui::Brush(k % 2 ? ui::kBlack : ui::kWhite);
      canvas.polygon({polar(c, r - 4, a - tilt * da), polar(c, r - 4, a + da * (1 - tilt)),
                      polar(c, r + 4, a + da * (1 + tilt)), polar(c, r + 4, a + tilt * da)});
    }
  }
  if (!solution) return;
  marker(canvas);
  canvas.pen.width = 3;
  canvas.circle(c, 110);
}

/// The diagonals of the two parts of a parallelogram have the same length, though the left looks longer. The
/// solution shows them alone.
void sander(ui::Canvas& canvas, bool solution) {
  canvas.clear(ui::kWhite);
  const ui::Vec2 a(20, 310), b(170, 310), d(440, 310), e(80, 90), f(230, 90), g(500, 90);
  if (!solution) {
    canvas.pen = {ui::kBlack, 2};
    canvas.brush = ui::Brush::clear();
    canvas.polygon({a, b, f, e});
    canvas.polygon({b, d, g, f});
  }
  canvas.pen = {solution ? kMark : ui::kBlack, 3};
  canvas.line(a, f);
  canvas.line(f, d);
}

/// A vertical bar on a horizontal one of the same length looks longer; the solution lays the horizontal one upright.
void verticalHorizontal(ui::Canvas& canvas, bool solution) {
  canvas.clear(ui::kWhite);
  canvas.pen = ui::kNoPen;
  canvas.brush = ui::Brush(ui::Color(20, 60, 160));
  canvas.rectangle(110, 340, 330, 352);
  canvas.rectangle(214, 120, 226, 340);
  if (!solution) return;
  canvas.brush = ui::Brush(kMark);
  canvas.rectangle(400, 132, 412, 352);
}

/// A distance divided by many strokes looks longer than an empty one of the same length; the solution marks both.
void oppelKundt(ui::Canvas& canvas, bool solution) {
  canvas.clear(ui::kWhite);
  canvas.pen = {ui::kBlack, 3};
  for (const double x : {40.0, 250.0, 460.0}) canvas.line(x, 150, x, 250);
  canvas.pen = {ui::kBlack, 2};
  for (double x = 61; x < 250; x += 21) canvas.line(x, 175, x, 225);
  if (!solution) return;
  canvas.pen = {kMark, 4};
  canvas.line(40, 300, 250, 300);
  canvas.line(250, 320, 460, 320);
}

/// Faces or a vase: the figure flips between the two.
void rubinVase(ui::Canvas& canvas) {
  canvas.clear(ui::kWhite);
  // Half the vase's width from the top down; the narrow places are the faces' forehead, nose, lips and chin.
  constexpr std::pair<double, double> kProfile[] = {{20, 150}, {60, 78},  {110, 66},  {140, 84}, {175, 34},
                                                    {200, 60}, {220, 48}, {235, 60},  {250, 50}, {272, 70},
                                                    {298, 52}, {335, 96}, {372, 140}, {390, 150}};
  std::vector<ui::Vec2> right;
  for (std::size_t k = 0; k + 1 < std::size(kProfile); ++k) {
    const auto [y0, x0] = kProfile[k];
    const auto [y1, x1] = kProfile[k + 1];
    for (int i = 0; i < 8; ++i) {
      const double u = (1 - std::cos(kPi * i / 8)) / 2;
      right.emplace_back(260 + x0 + (x1 - x0) * u, y0 + (y1 - y0) * i / 8);
    }
  }
  right.emplace_back(260 + kProfile[std::size(kProfile) - 1].second, kProfile[std::size(kProfile) - 1].first);
  std::vector<ui::Vec2> vase = right;
  for (auto it = right.rbegin(); it != right.rend(); ++it) vase.emplace_back(520 - it->x, it->y);
  canvas.pen = ui::kNoPen;
  canvas.brush = ui::Brush(ui::kBlack);
  canvas.polygon(vase);
}

/// Grey streets with white discs at the crossings: dark dots flash in the discs that one does not look at.
void scintillatingGrid(ui::Canvas& canvas) {
  canvas.clear(ui::kBlack);
  canvas.pen = {ui::Color(128, 128, 128), 6};
  for (int x = 20; x < kWidth; x += 44) canvas.line(x, 0, x, kHeight);
  for (int y = 24; y < kHeight; y += 44) canvas.line(0, y, kWidth, y);
  canvas.pen = ui::kNoPen;
  canvas.brush = ui::Brush(ui::kWhite);
  for (int x = 20; x < kWidth; x += 44) {
    for (int y = 24; y < kHeight; y += 44) canvas.circle({1.0 * x, 1.0 * y}, 5);
  }
}

/// Bricks laid across in a disc and lengthwise around it: the disc seems to float when the eyes move.
void ouchi(ui::Canvas& canvas) {
  const auto bricks = [&](bool upright) {
    for (int i = -2; i < 40; ++i) {
      for (int j = -2; j < 40; ++j) {
        canvas.brush = ui::Brush((i + j) % 2 ? ui::kBlack : ui::kWhite);
        if (upright) {
          canvas.rectangle(i * 12, j * 48, i * 12 + 12, j * 48 + 48);
        } else {
          canvas.rectangle(i * 48, j * 12, i * 48 + 48, j * 12 + 12);
        }
      }
    }
  };
  canvas.pen = ui::kNoPen;
  bricks(false);
  ui::Bitmap disc(kWidth, kHeight, ui::kWhite);
  {
    ui::Canvas& inner = disc.canvas();
    inner.pen = ui::kNoPen;
    for (int i = 0; i < 44; ++i) {
      for (int j = 0; j < 9; ++j) {
        inner.brush = ui::Brush((i + j) % 2 ? ui::kBlack : ui::kWhite);
        inner.rectangle(i * 12, j * 48, i * 12 + 12, j * 48 + 48);
      }
    }
  }
  const ui::Vec2 c(260, 200);
  for (int y = 110; y <= 290; ++y) {
    const double half = std::sqrt(std::max(0.0, 90.0 * 90 - (y - c.y) * (y - c.y)));
    for (int x = static_cast<int>(c.x - half); x <= c.x + half; ++x) canvas.setPixel(x, y, disc.pixel(x, y));
  }
}

/// Two equal inner circles: the one with a close ring looks larger.
void delboeuf(ui::Canvas& canvas) {
  canvas.clear(ui::kWhite);
  canvas.pen = {ui::kBlack, 3};
  canvas.brush = ui::Brush::clear();
  canvas.circle({130, 200}, 60);
  canvas.circle({130, 200}, 78);
  canvas.circle({360, 200}, 60);
  canvas.circle({360, 200}, 145);
}

/// The same red between black stripes looks darker than between white ones.
void bezold(ui::Canvas& canvas) {
  canvas.clear(ui::kWhite);
  canvas.pen = ui::kNoPen;
  for (int y = 20; y < 380; y += 20) {
    canvas.brush = ui::Brush(ui::Color(230, 30, 40));
    canvas.rectangle(20, y, 500, y + 10);
    canvas.brush = ui::Brush(ui::kBlack);
    canvas.rectangle(20, y + 10, 260, y + 20);
  }
}

/// A fork with three round prongs that turn into two square ones.
void blivet(ui::Canvas& canvas) {
  canvas.clear(ui::kWhite);
  canvas.pen = {ui::kBlack, 3};
  canvas.brush = ui::Brush::clear();
  constexpr double kTops[] = {118, 178, 238}, kThickness = 44, kNotch = 300, kEnd = 460;
  for (const double top : kTops) {
    canvas.ellipse(60, top, 90, top + kThickness);
    canvas.line(75, top, kNotch, top);
    canvas.line(75, top + kThickness, kNotch, top + kThickness);
  }
  // The square prongs are bounded by the outer edges and by the edges of the middle round prong, so the edges
  // between the round prongs lead nowhere.
  const double top = kTops[0], notchTop = kTops[1], notchBottom = kTops[1] + kThickness, bottom = kTops[2] + kThickness;
  for (const double y : {top, notchTop, notchBottom, bottom}) canvas.line(kNotch, y, kEnd, y);
  canvas.line(kEnd, top, kEnd, notchTop);
  canvas.line(kEnd, notchBottom, kEnd, bottom);
  canvas.line(kNotch + 40, notchTop, kNotch + 40, notchBottom);
}

/// A wire cube whose front face jumps between two places.
void neckerCube(ui::Canvas& canvas) {
  canvas.clear(ui::kWhite);
  canvas.pen = {ui::kBlack, 3};
  const ui::Vec2 a(130, 140), shift(120, -80);
  const double s = 200;
  const ui::Vec2 front[] = {a, a + ui::Vec2(s, 0), a + ui::Vec2(s, s), a + ui::Vec2(0, s)};
  for (int k = 0; k < 4; ++k) {
    canvas.line(front[k], front[(k + 1) % 4]);
    canvas.line(front[k] + shift, front[(k + 1) % 4] + shift);
    canvas.line(front[k], front[k] + shift);
  }
}

/// A chessboard with a cylinder's soft shadow: A and B have the same grey. The solution joins them by bars of that
/// grey.
void checkerShadow(ui::Canvas& canvas, bool solution) {
  canvas.clear(ui::Color(205, 205, 205));
  constexpr int kSquare = 56, kLeft = 120, kTop = 20, kLight = 190, kDark = 110;
  // Within the shadow every grey falls to 58 %, so that B, a light square there, gets the grey of A.
  const auto shade = [](double x, double y) {
    const double d = std::hypot((x - 430) / 190, (y - 150) / 110);
    const double u = std::clamp((1.1 - d) / 0.4, 0.0, 1.0);
    return 1 - 0.42 * u * u * (3 - 2 * u);
  };
  for (int y = kTop; y < kTop + 5 * kSquare; ++y) {
    for (int x = kLeft; x < kLeft + 6 * kSquare; ++x) {
      const bool dark = ((x - kLeft) / kSquare + (y - kTop) / kSquare) % 2 == 1;
      const int v = static_cast<int>(std::lround((dark ? kDark : kLight) * shade(x, y)));
      canvas.setPixel(x, y, ui::Color(v, v, v));
    }
  }
  const ui::Vec2 squareA(kLeft + 1 * kSquare, kTop + 2 * kSquare), squareB(kLeft + 4 * kSquare, kTop + 2 * kSquare);
  const ui::Color same(kDark, kDark, kDark);
  canvas.pen = ui::kNoPen;
  canvas.brush = ui::Brush(same);
  canvas.rectangle(squareB.x, squareB.y, squareB.x + kSquare, squareB.y + kSquare);
  canvas.brush = ui::Brush(ui::Color(40, 160, 60));
  canvas.pen = {ui::Color(20, 90, 30)};
  canvas.rectangle(470, 40, 520, 250);
  canvas.ellipse(470, 230, 520, 270);
  canvas.brush = ui::Brush(ui::Color(90, 200, 110));
  canvas.ellipse(470, 20, 520, 60);
  canvas.font = {.name = "Verdana", .size = 16, .color = ui::kWhite, .bold = true};
  canvas.brush = ui::Brush::clear();
  canvas.textOut(squareA + ui::Vec2(kSquare / 2, kSquare / 2), "A", ui::Anchor::Center);
  canvas.textOut(squareB + ui::Vec2(kSquare / 2, kSquare / 2), "B", ui::Anchor::Center);
  if (!solution) return;
  canvas.pen = ui::kNoPen;
  canvas.brush = ui::Brush(same);
  canvas.rectangle(squareA.x + 20, squareA.y - 8, squareB.x + 36, squareA.y + 8);
  canvas.rectangle(squareA.x + 20, squareA.y + kSquare - 8, squareB.x + 36, squareA.y + kSquare + 8);
}

/// A tower seen from below, leaning to the right.
void leaningTower(ui::Canvas& canvas) {
  canvas.clear(ui::Color(170, 205, 240));
  const int floors = 8;
  const auto at = [](double t, double side) {
    // t from 0 at the foot to 1 at the top; the tower narrows upwards and leans.
    const double half = 70 - 30 * t, lean = 60 * t;
    return ui::Vec2(110 + lean + side * half, 390 - 360 * t);
  };
  canvas.pen = {ui::Color(120, 110, 90)};
  for (int f = 0; f < floors; ++f) {
    const double t0 = 1.0 * f / floors, t1 = (f + 1.0) / floors;
    canvas.brush = ui::Brush(f % 2 ? ui::Color(235, 228, 210) : ui::Color(225, 217, 196));
    canvas.polygon({at(t0, -1), at(t0, 1), at(t1, 1), at(t1, -1)});
    canvas.brush = ui::Brush(ui::Color(150, 140, 120));
    for (int k = 0; k < 5; ++k) {
      const double s0 = -0.8 + 0.34 * k, tm = (t0 + t1) / 2;
      canvas.polygon({at(tm - 0.3 / floors, s0), at(tm - 0.3 / floors, s0 + 0.18), at(tm + 0.3 / floors, s0 + 0.18),
                      at(tm + 0.3 / floors, s0)});
    }
  }
}

}  // namespace

ui::Bitmap illusionPicture(int number) {
  const bool tower = number == 23, wide = number == 15 || number == 16;
  ui::Bitmap picture(tower ? 240 : wide ? 560 : kWidth, tower ? 400 : wide ? 320 : kHeight, ui::kWhite);
  ui::Canvas& canvas = picture.canvas();
  switch (number) {
    case 1:
    case 2: hermannGrid(canvas, number == 2); break;
    case 3:
    case 4: ponzo(canvas, number == 4); break;
    case 5:
    case 6: jastrow(canvas, number == 6); break;
    case 7: rubinVase(canvas); break;
    case 8: scintillatingGrid(canvas); break;
    case 9:
    case 10: fraserSpiral(canvas, number == 10); break;
    case 11:
    case 12: sander(canvas, number == 12); break;
    case 13: delboeuf(canvas); break;
    case 14: bezold(canvas); break;
    case 15:
    case 16: checkerShadow(canvas, number == 16); break;
    case 17:
    case 18: verticalHorizontal(canvas, number == 18); break;
    case 19: ouchi(canvas); break;
    case 20: blivet(canvas); break;
    case 21:
    case 22: oppelKundt(canvas, number == 22); break;
    case 23: leaningTower(canvas); break;
    case 340: neckerCube(canvas); break;
    default: return {};
  }
  return picture;
}

}  // namespace topics::recreation
