#include "topics/recreation/recreations/illusions.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include "platform/checked.h"
#include "topics/recreation/recreations/illusion_pictures.h"

namespace topics::recreation {
namespace {

constexpr double kPi = std::numbers::pi;
const ui::Color kGrey{128, 128, 128};
const ui::Color kBlue{0, 0, 255};
const ui::Color kLightBlue{128, 128, 255};
const ui::Color kNavy{0, 0, 128};
const ui::Color kYellow{255, 255, 0};
const ui::Color kRed{255, 0, 0};
const ui::Color kLime{0, 255, 0};
const ui::Color kGreen{0, 128, 0};
const ui::Color kMaroon{128, 0, 0};
const ui::Color kSilver{192, 192, 192};

ui::Color grey(int v) { return {v, v, v}; }

/// The middle of the picture and the radius of the round figures.
struct Stage {
  ui::Canvas& canvas;
  int w = canvas.width(), h = canvas.height(), cx = w / 2, cy = h / 2, R = cy - 60;

  /// The point at the angle (counter-clockwise, radians) and the distance from the middle.
  ui::Vec2 at(double angle, double r) const { return {cx + r * std::cos(angle), cy - r * std::sin(angle)}; }
  /// A line through p in the direction d, across the whole picture.
  void lineThrough(ui::Vec2 p, ui::Vec2 d) const {
    const double far = (w + h) / std::hypot(d.x, d.y);
    canvas.line(p - d * far, p + d * far);
  }
  void disc(ui::Vec2 c, double r) const { canvas.ellipse(c.x - r, c.y - r, c.x + r + 1, c.y + r + 1); }
  void picture(int number) const {
    const ui::Bitmap picture = illusionPicture(number);
    canvas.draw(cx - picture.width() / 2, cy - picture.height() / 2, picture);
  }
  void noPen(ui::Color fill) const {
    canvas.pen = ui::kNoPen;
    canvas.brush = ui::Brush(fill);
  }
};

void turningWheel(const Stage& s, int phase) {
  for (int i = 0; i < 16; ++i) {
    const ui::Color shade = grey(wheelGrey((phase + i) % 16));
    s.canvas.pen = {shade};
    s.canvas.brush = ui::Brush(shade);
    std::vector<ui::Vec2> sector = {ui::Vec2(s.cx, s.cy)};
    for (int k = 0; k <= 50; ++k) sector.push_back(s.at((i + k / 50.0) * 2 * kPi / 16, s.R));
    s.canvas.polygon(sector);
  }
  s.canvas.pen = {kGrey};
  for (int i = 0; i < 16; ++i) s.canvas.line(ui::Vec2(s.cx, s.cy), s.at(i * 2 * kPi / 16, s.R));
  s.canvas.pen = {ui::kBlack, 2};
  s.canvas.brush = ui::Brush::clear();
  s.disc({1.0 * s.cx, 1.0 * s.cy}, s.R);
}

void whiteStripes(const Stage& s, int offset) {
  s.canvas.pen = {ui::kBlack};
  s.canvas.brush = ui::Brush(ui::kBlack);
  for (int i = 1; i <= 8; ++i) s.canvas.rectangle(s.cx - 140 + offset, 40 * i + 80, s.cx + 140 + offset, 40 * i + 100);
  s.canvas.pen = {kBlue};
  s.canvas.brush = ui::Brush(kBlue);
  for (int i = 1; i <= 8; ++i) {
    s.canvas.rectangle(s.cx - 120, 40 * i + 80, s.cx - 20, 40 * i + 100);
    s.canvas.rectangle(s.cx + 20, 40 * i + 60, s.cx + 120, 40 * i + 80);
  }
}

void heringFan(const Stage& s, int phase) {
  if (phase == 0) {
    s.canvas.pen = {ui::kBlack};
    for (const int degrees : {10, 15, 20, 30, 45, 60, 90}) {
      for (const int sign : {1, -1}) {
        const double a = sign * degrees * kPi / 180;
        s.lineThrough(ui::Vec2(s.cx, s.cy), {std::cos(a), -std::sin(a)});
      }
    }
  }
  s.canvas.pen = {kRed, 3};
  s.canvas.line(0, s.cy - 50, s.w, s.cy - 50);
  s.canvas.line(0, s.cy + 50, s.w, s.cy + 50);
}

void cafeWall(const Stage& s, int phase) {
  if (phase < 4) {
    s.noPen(kMaroon);
    constexpr int kShifts[] = {0, 10, 20, 10};
    for (int row = 0, y = -1; y <= 2 * s.cy; ++row, y += 20) {
      const int shift = phase == 3 ? 0 : kShifts[row % 4] / (phase + 1);
      for (int x = -1 + shift; x <= 2 * s.cx; x += 36) s.canvas.rectangle(x, y, x + 20, y + 20);
    }
  }
  s.canvas.pen = {kGrey};
  for (int y = -1; y <= s.h; y += 20) s.canvas.line(0, y, s.w, y);
}

void poggendorff(const Stage& s, int phase) {
  s.canvas.pen = {kBlue, 2};
  for (int x = -100; x <= 2 * s.cx + 100; x += 30) s.lineThrough(ui::Vec2(x, s.cy), {20, -60});
  const int band = 80 - 16 * phase;
  if (band <= 0) return;
  // The bands stand across the whole width.
  for (int x = 30; x <= 2 * s.cx + 160; x += 120)
    s.canvas.fillRect({1.0 * x, 0, 1.0 * x + band, 1.0 * s.h}, kLightBlue);
}

void eccentricDiscs(const Stage& s, int phase) {
  constexpr double kShares[] = {0.856, 0.776, 0.624, 0.504, 0.392, 0.312, 0.136};
  const double r9 = s.cy - 110, a = phase * kPi / 180;
  s.canvas.pen = {kBlue};
  s.canvas.brush = ui::Brush(kBlue);
  s.disc({1.0 * s.cx, 1.0 * s.cy}, r9);
  double rho4 = 0;
  for (int j = 1; j <= 7; ++j) {
    const double sj = kShares[j - 1] * r9;
    const double distance = j <= 4 ? r9 - sj - j : rho4 - (kShares[3] * r9 - sj) + 2 * (j - 4);
    if (j == 4) rho4 = distance;
    const ui::Color colour = j % 2 == 1 ? kYellow : kBlue;
    s.canvas.pen = {colour};
    s.canvas.brush = ui::Brush(colour);
    s.disc(s.at(a, distance), sj);
  }
}

void ehrenstein(const Stage& s, int phase) {
  s.canvas.brush = ui::Brush::clear();
  if (phase == 0) {
    s.canvas.pen = {ui::kBlack};
    for (int i = 1; i <= (s.R - 40) / 20; ++i) {
      s.canvas.ellipse(s.cx - 20 * i, s.cy - 20 * i, s.cx + 20 * i + 1, s.cy + 20 * i + 1);
    }
  }
  s.canvas.pen = {kBlue, 2};
  s.canvas.polygon(
      {ui::Vec2(s.cx + 140, s.cy), ui::Vec2(s.cx, s.cy - 140), ui::Vec2(s.cx - 140, s.cy), ui::Vec2(s.cx, s.cy + 140)});
}

void ebbinghaus(const Stage& s, int phase) {
  const ui::Vec2 left(2 * (s.cx / 3), s.cy), right(4 * (s.cx / 3), s.cy);
  if (phase == 0) {
    s.noPen(kNavy);
    for (int i = 0; i < 6; ++i) s.disc(left + ui::Vec2(85 * std::cos(i * kPi / 3), -85 * std::sin(i * kPi / 3)), 40);
    for (int i = 0; i < 8; ++i) s.disc(right + ui::Vec2(35 * std::cos(i * kPi / 4), -35 * std::sin(i * kPi / 4)), 10);
  }
  s.noPen(kBlue);
  s.disc(left, 20);
  s.disc(right, 20);
}

void muellerLyer(const Stage& s, int offset) {
  s.canvas.pen = {kBlue, 3};
  const int x1 = 5 * (s.cx / 4) + offset, x2 = 3 * (s.cx / 4);
  s.canvas.line(x1, 360, x1, 160);
  s.canvas.line(x1, 160, x1 - 40, 200);
  s.canvas.line(x1, 160, x1 + 40, 200);
  s.canvas.polyline({ui::Vec2(x1 - 40, 320), ui::Vec2(x1, 360), ui::Vec2(x1 + 40, 320)});
  s.canvas.line(x2, 360, x2, 160);
  s.canvas.line(x2, 160, x2 - 40, 120);
  s.canvas.line(x2, 160, x2 + 40, 120);
  s.canvas.polyline({ui::Vec2(x2 - 40, 400), ui::Vec2(x2, 360), ui::Vec2(x2 + 40, 400)});
}

void chevreulSteps(const Stage& s, int phase) {
  s.canvas.pen = ui::kNoPen;
  for (int i = 0; i <= phase; ++i) {
    const int inset = i * (240 / (phase + 1)), v = platform::roundToInt(i * 255.0 / (phase + 1));
    s.canvas.brush = ui::Brush(ui::Color(v, v, 255));
    s.canvas.rectangle(s.cx - 240 + inset, s.cy - 240 + inset, s.cx + 240 - inset, s.cy + 240 - inset);
  }
}

std::vector<ui::Vec2> diamond(ui::Vec2 c, double half) {
  return {c + ui::Vec2(half, 0), c + ui::Vec2(0, -half), c + ui::Vec2(-half, 0), c + ui::Vec2(0, half)};
}

void coveredDiamond(const Stage& s, int phase, int angle) {
  const double a = angle * kPi / 180;
  const ui::Vec2 p = s.at(a, 40);
  s.canvas.pen = {kBlue, 3};
  s.canvas.brush = ui::Brush(ui::kWhite);
  s.canvas.polygon(diamond(p, 200));
  s.noPen(phase == 0 ? ui::kWhite : kGreen);
  for (const ui::Vec2 d : {ui::Vec2(200, 0), ui::Vec2(-200, 0), ui::Vec2(0, 200), ui::Vec2(0, -200)}) {
    s.canvas.polygon(diamond(ui::Vec2(s.cx, s.cy) + d, 100));
  }
}

void coveredSquare(const Stage& s, int phase, int angle) {
  std::vector<ui::Vec2> square;
  for (int i = 0; i < 4; ++i) square.push_back(s.at(i * kPi / 2 + angle * kPi / 180, 170));
  s.canvas.pen = {kBlue};
  s.canvas.brush = ui::Brush(kBlue);
  s.canvas.polygon(square);
  if (phase != 0) return;
  s.noPen(kLime);
  for (const int dx : {-120, 120}) {
    for (const int dy : {-120, 120})
      s.canvas.rectangle(s.cx + dx - 100, s.cy + dy - 100, s.cx + dx + 100, s.cy + dy + 100);
  }
}

void checkerShadow(const Stage& s, int phase) {
  s.picture(phase == 1 ? 16 : 15);
  if (phase != 2) return;
  const auto white = [&](double left, double top, double right, double bottom) {
    s.canvas.fillRect({left, top, right, bottom}, ui::Brush(ui::kWhite));
  };
  white(0, 0, s.w, s.cy - 33);
  white(0, s.cy + 59, s.w, s.h);
  white(0, s.cy - 33, s.cx - 280, s.cy + 59);
  white(s.cx + 278, s.cy - 33, s.w, s.cy + 59);
}

void gear(const Stage& s, double r, double phi, ui::Color colour) {
  std::vector<ui::Vec2> points;
  for (int i = 0; i <= 12; ++i) {
    points.push_back(s.at(2 * i * kPi / 13 + phi, r));
    points.push_back(s.at(2 * i * kPi / 13 + 0.24166097335306103 + phi, r - 20));
  }
  s.noPen(colour);
  s.canvas.polygon(points);
}

void gearRings(const Stage& s, int phase, int angle) {
  const ui::Color c = phase == 5 ? ui::kWhite : ui::Color(51 * phase, 51 * phase, 25 * phase + 128);
  gear(s, 260, 0, c);
  gear(s, 220, 0, ui::kWhite);
  const double phi = -angle * kPi / 180;
  gear(s, 220, phi, kRed);
  gear(s, 180, phi, ui::kWhite);
  if (phase != 5) gear(s, 180, 0, c);
}

void leaningTowers(const Stage& s, int phase) {
  const ui::Bitmap tower = illusionPicture(23);
  const ui::Bitmap shown = phase == 1 ? tower.mirrored(true, false) : tower;
  const int w = shown.width(), h = shown.height();
  s.canvas.draw(s.cx - w, s.cy - h / 2 - 30, shown);
  s.canvas.draw(s.cx, s.cy - h / 2 - 30, shown);
  const std::string_view question = "Welcher Turm ist schiefer?";
  s.canvas.brush = ui::Brush::clear();
  s.canvas.textOut(s.cx - s.canvas.textWidth(question) / 2 - 20, s.cy + h / 2, question);
}

void pulsingStar(const Stage& s, int phase, int angle) {
  const int m = 8 + phase % 9;
  s.canvas.fillRect({0, 0, 1.0 * s.w, 1.0 * s.h}, ui::Brush(kSilver));
  const double alpha = 2 * kPi / m, ri = s.R - 40, r2 = s.R - 2 * (s.R - ri * std::cos(alpha / 2));
  int f = (2 * angle) % 100;
  for (int i = 0; i < m; ++i) {
    const int g = f < 50 ? f : 99 - f;
    const ui::Vec2 a = s.at(i * alpha, s.R), b = s.at(i * alpha + alpha / 2, ri), c = s.at(i * alpha, r2);
    const ui::Vec2 d = s.at(i * alpha - alpha / 2, ri);
    const bool even = i % 2 == 0;
    s.noPen(grey(even ? 153 + 2 * g : 255 - 2 * g));
    s.canvas.polygon({a, b, c, d});
    s.canvas.pen = {even ? ui::kWhite : kGrey, 2};
    s.canvas.polyline({d, a, b});
    s.canvas.pen = {even ? kGrey : ui::kWhite, 2};
    s.canvas.polyline({d, c, b});
    f = (f + 100 / m) % 100;
  }
}

void zoellner(const Stage& s, int phase) {
  s.canvas.pen = {kNavy, 2};
  constexpr int kLines[] = {-170, -90, 90, 170};
  constexpr int kSlant[] = {1, -1, -1, 1};  // down to the right, or to the left
  for (int k = 0; k < 4; ++k) {
    const int x = s.cx + kLines[k];
    s.canvas.line(x, 50, x, 2 * s.cy - 50);
    if (phase != 0) continue;
    for (int y = 80; y <= 2 * s.cy - 80; y += 24) s.canvas.line(x - 34 * kSlant[k], y - 34, x + 34 * kSlant[k], y + 34);
  }
}

void simultaneousContrast(const Stage& s, int phase, int angle) {
  s.canvas.pen = ui::kNoPen;
  if (phase % 2 == 0) {
    s.canvas.brush = ui::Brush(grey(208));
    s.canvas.ellipse(s.cx - 310, s.cy - 150, s.cx - 9, s.cy + 151);
    s.canvas.brush = ui::Brush(ui::kBlack);
    s.canvas.ellipse(s.cx + 10, s.cy - 150, s.cx + 311, s.cy + 151);
  }
  // The counter is shared with the turning illusions, which count further.
  const int step = angle % 64, g = step < 32 ? step : 63 - step;
  s.canvas.brush = ui::Brush(grey(8 * g));
  s.canvas.ellipse(s.cx - 235, s.cy - 75, s.cx - 84, s.cy + 76);
  s.canvas.ellipse(s.cx + 85, s.cy - 75, s.cx + 236, s.cy + 76);
}

void colourTop(const Stage& s, int phase) {
  const ui::Color colours[] = {{255, 255, 0}, {0, 255, 0}, {0, 0, 255},  {127, 0, 127},
                               {189, 0, 63},  {255, 0, 0}, {255, 127, 0}};
  s.canvas.pen = ui::kNoPen;
  for (int i = 0; i < 7; ++i) {
    s.canvas.brush = ui::Brush(colours[i]);
    s.canvas.pie(ui::Vec2(s.cx, s.cy), s.R, i * 2 * kPi / 7 - phase * kPi / 14, 2 * kPi / 7);
  }
}

void wundt(const Stage& s, int phase) {
  const int d = (s.cx - 40) / 13, q = s.h / 4;
  if (phase == 0) {
    s.canvas.pen = {ui::kBlack};
    for (int i = 0; i <= 26; ++i) {
      s.canvas.polyline({ui::Vec2(s.cx, q), ui::Vec2(s.cx - (i - 13) * d, 2 * q), ui::Vec2(s.cx, 3 * q)});
    }
  }
  s.canvas.pen = {ui::kBlack, 2};
  for (const double y : {std::nearbyint(2.3 * q), std::nearbyint(1.7 * q)})
    s.canvas.line(s.cx - 11 * d, y, s.cx + 11 * d, y);
}

void orbison(const Stage& s, int phase) {
  const int d = (s.cy - 40) / 11;
  s.canvas.pen = {ui::kBlack};
  if (phase == 0) {
    for (int i = 0; i <= 11; ++i) {
      s.canvas.line(s.cx - (11 - i) * d, s.cy + i * d, s.cx + (11 - i) * d, s.cy - i * d);
      s.canvas.line(s.cx - (11 - i) * d, s.cy - i * d, s.cx + (11 - i) * d, s.cy + i * d);
    }
  }
  s.canvas.pen = {ui::kBlack, 2};
  s.canvas.brush = ui::Brush::clear();
  s.canvas.rectangle(s.cx - 3 * d, s.cy - 7 * d, s.cx + 3 * d + 1, s.cy - d);
  s.canvas.ellipse(s.cx - 3 * d, s.cy + d, s.cx + 3 * d + 1, s.cy + 7 * d);
}

void kanizsa(const Stage& s) {
  const double r = (s.h - 40) / 3.0;
  std::array<ui::Vec2, 6> p;
  for (int j = 0; j < 6; ++j) p[j] = s.at(j * kPi / 3 - kPi / 6, r);
  s.canvas.pen = {ui::kBlack, 3};
  s.canvas.brush = ui::Brush(ui::kWhite);
  s.canvas.polygon({p[0], p[2], p[4]});
  s.noPen(ui::kBlack);
  for (const int j : {1, 3, 5}) s.disc(p[j], r / 3);
  s.noPen(ui::kWhite);
  s.canvas.polygon({p[1], p[3], p[5]});
}

void yinYang(const Stage& s, int phase) {
  const double c = std::cos(phase * kPi / 180), step = 0.45836623610465854;
  const auto degrees = [](double t) { return t * kPi / 180; };
  s.canvas.pen = {ui::kBlack};
  s.canvas.brush = ui::Brush(ui::kWhite);
  s.canvas.ellipse(s.cx - 250 * c, s.cy - 250, s.cx + 250 * c + 1, s.cy + 251);
  std::vector<ui::Vec2> dark;
  for (double t = 0; t < 180; t += step) {
    dark.emplace_back(s.cx - 125 * c * std::sin(degrees(t)), s.cy + 125 + 125 * std::cos(degrees(t)));
  }
  for (double t = 0; t < 180; t += step) {
    dark.emplace_back(s.cx + 125 * c * std::sin(degrees(t)), s.cy - 125 + 125 * std::cos(degrees(t)));
  }
  for (double t = 180; t > 0; t -= step) {
    dark.emplace_back(s.cx - 250 * c * std::sin(degrees(t)), s.cy + 250 * std::cos(degrees(t)));
  }
  s.canvas.brush = ui::Brush(ui::kBlack);
  s.canvas.polygon(dark);
  s.canvas.ellipse(s.cx - 35 * c, s.cy + 90, s.cx + 35 * c + 1, s.cy + 161);
  s.canvas.brush = ui::Brush(ui::kWhite);
  s.canvas.ellipse(s.cx - 35 * c, s.cy - 160, s.cx + 35 * c + 1, s.cy - 89);
}

/// The pictures of the illusions shown as a pair of figure and solution, and as single pictures.
int pairedPicture(int illusion, int phase) {
  constexpr std::pair<int, int> kPairs[] = {{1, 0}, {2, 1}, {5, 2}, {12, 4}, {16, 5}, {24, 8}, {27, 10}};
  for (const auto& [k, p] : kPairs) {
    if (k == illusion) return 2 * p + (phase == 0 ? 1 : 2);
  }
  return 0;
}

int singlePicture(int illusion) {
  constexpr std::pair<int, int> kSingles[] = {{6, 340}, {10, 7}, {11, 8}, {22, 14}, {26, 20}, {13, 19}, {21, 13}};
  for (const auto& [k, number] : kSingles) {
    if (k == illusion) return number;
  }
  return 0;
}

/// The range of the state of each illusion.
int reduced(int illusion, int phase) {
  constexpr int kTwoStates[] = {1, 2, 4, 5, 12, 14, 15, 16, 19, 20, 24, 27, 30, 33, 34};
  if (std::ranges::find(kTwoStates, illusion) != std::end(kTwoStates)) phase %= 2;
  switch (illusion) {
    case 0: return phase % 16;
    case 7: return phase % 5;
    case 8: return phase % 6;
    case 9:
    case 36: return phase % 360;
    case 18: return phase % 40;
    case 23: return phase % 3;
    case 25: return phase % 6;
    case 28: return phase % 2;
    case 32: return phase % 28;
    default: return phase;
  }
}

}  // namespace

int wheelGrey(int s) { return s < 8 ? 160 - 8 * s : 160 - 8 * (16 - s); }

IllusionControls controlsOf(int illusion) {
  switch (illusion) {
    case 0:
    case 9:
    case 32:
    case 36: return IllusionControls::Animation;
    case 3:
    case 6:
    case 10:
    case 11:
    case 13:
    case 17:
    case 21:
    case 22:
    case 26:
    case 35: return IllusionControls::None;
    case 19:
    case 20:
    case 25:
    case 29:
    case 31: return IllusionControls::Both;
    default: return IllusionControls::Switch;
  }
}

bool draggable(int illusion) { return illusion == 3 || illusion == 17; }

void drawIllusion(ui::Canvas& canvas, int illusion, IllusionState& state) {
  state.phase = reduced(illusion, state.phase);
  const int phase = state.phase;
  canvas.clear();
  if (illusion != 32) canvas.font = {.name = "Verdana", .size = 16, .color = ui::kBlack, .bold = true, .italic = true};
  const Stage s{canvas};
  if (const int picture = pairedPicture(illusion, phase)) return s.picture(picture);
  if (const int picture = singlePicture(illusion)) return s.picture(picture);
  switch (illusion) {
    case 0: return turningWheel(s, phase);
    case 3: return whiteStripes(s, state.offset);
    case 4: return heringFan(s, phase);
    case 7: return cafeWall(s, phase);
    case 8: return poggendorff(s, phase);
    case 9: return eccentricDiscs(s, phase);
    case 14: return ehrenstein(s, phase);
    case 15: return ebbinghaus(s, phase);
    case 17: return muellerLyer(s, state.offset);
    case 18: return chevreulSteps(s, phase);
    case 19: return coveredDiamond(s, phase, state.angle);
    case 20: return coveredSquare(s, phase, state.angle);
    case 23: return checkerShadow(s, phase);
    case 25: return gearRings(s, phase, state.angle);
    case 28: return leaningTowers(s, phase);
    case 29: return pulsingStar(s, phase, state.angle);
    case 30: return zoellner(s, phase);
    case 31: return simultaneousContrast(s, phase, state.angle);
    case 32: return colourTop(s, phase);
    case 33: return wundt(s, phase);
    case 34: return orbison(s, phase);
    case 35: return kanizsa(s);
    case 36: return yinYang(s, phase);
    default: return;
  }
}

void animateIllusion(int illusion, IllusionState& state) {
  switch (illusion) {
    case 0: state.phase = (state.phase + 1) % 16; break;
    case 9: state.phase = (state.phase + 4) % 360; break;
    case 19: state.angle = (state.angle + 4) % 360; break;
    case 20:
    case 25: state.angle = (state.angle + 1) % 360; break;
    case 29: state.angle = (state.angle + 1) % 100; break;
    case 31: state.angle = (state.angle + 1) % 64; break;
    case 32: state.phase = reduced(32, state.phase + 1); break;
    case 36: state.phase = reduced(36, state.phase + 5); break;
    default: break;
  }
}

}  // namespace topics::recreation
