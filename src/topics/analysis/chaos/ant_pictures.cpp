#include "topics/analysis/chaos/ant_pictures.h"

#include <algorithm>
#include <array>
#include <vector>

#include "base/number_text.h"
#include "platform/random.h"
#include "platform/ui/bitmap.h"

namespace topics::analysis {
namespace {

/// One column to the right, one row down, one column to the left, one row up.
constexpr int kDx[] = {1, 0, -1, 0};
constexpr int kDy[] = {0, 1, 0, -1};

struct Ant {
  int x, y, d;

  void turn(bool left) { d = left ? (d + 3) % 4 : (d + 1) % 4; }
  void stepOnTorus(int w, int h) {
    x += kDx[d], y += kDy[d];
    if (x < 0) x = w - 1;
    if (x > w - 1) x = 0;
    if (y < 0) y = h - 1;
    if (y > h - 1) y = 0;
  }
};

Ant randomAnt(int w, int h) {
  platform::Random& random = platform::randomSource();
  const int x = random.below(w), y = random.below(h);
  return {x, y, random.below(4)};
}

}  // namespace

bool drawAnts(ui::Bitmap& picture, const Ants& ants, const Palette& palette, const PictureProgress& progress) {
  const int w = picture.width(), h = picture.height();
  if (w < 1 || h < 1) return true;
  picture.canvas().clear(ui::kWhite);
  std::vector<std::uint8_t> white(std::size_t(w) * h, 1);
  std::vector<Ant> walkers;
  for (int i = 0; i < std::clamp(ants.count, 1, 50); ++i) walkers.push_back(randomAnt(w, h));
  if (ants.fromMiddle) walkers[0].x = w / 2, walkers[0].y = h / 2;
  for (long long round = 1;; ++round) {
    for (std::size_t j = 1; j <= walkers.size(); ++j) {
      Ant& ant = walkers[j - 1];
      std::uint8_t& cell = white[std::size_t(ant.y) * w + ant.x];
      if (cell) {
        picture.setPixel(ant.x, ant.y, ants.black ? ui::kBlack : palette[j % 255]);
      } else {
        picture.setPixel(ant.x, ant.y, ui::kWhite);
      }
      ant.turn(cell);
      cell = !cell;
      ant.stepOnTorus(w, h);
    }
    if (round % 200 == 0 && !progress.show()) return false;
  }
}

long long regelnummer(std::string_view rule) {
  long long value = 1;
  for (const char letter : rule) value = 2 * value + (letter == 'R' ? 1 : 0);
  return value;
}

std::string regeltext(long long number) {
  std::string rule;
  for (; number > 1; number /= 2) rule.insert(rule.begin(), number % 2 ? 'R' : 'L');
  return rule;
}

bool drawTurmite(ui::Bitmap& picture, const Turmite& turmite, const Palette& palette, const PictureProgress& progress) {
  const int w = picture.width(), h = picture.height();
  if (w < 1 || h < 1 || turmite.rule.size() < 2) return true;
  picture.canvas().clear(ui::kWhite);
  std::array<ui::Color, 20> colors{};
  colors[0] = ui::kBlack, colors[1] = ui::kWhite;
  for (int k = 2; k < 20; ++k) colors[k] = palette[10 * k];
  const int letters = static_cast<int>(std::min<std::size_t>(turmite.rule.size(), 20));
  std::vector<std::uint8_t> cells(std::size_t(w) * h);
  Ant ant = randomAnt(w, h);
  if (turmite.fromMiddle) ant.x = w / 2, ant.y = h / 2;
  const long long perDisplay = 100LL * std::clamp(turmite.stepsPerDisplay, 1, 100000);
  for (long long steps = 1;; ++steps) {
    std::uint8_t& cell = cells[std::size_t(ant.y) * w + ant.x];
    const int c = cell;
    picture.setPixel(ant.x, ant.y, colors[c]);
    cell = static_cast<std::uint8_t>((c + 1) % letters);
    ant.turn(turmite.rule[c] == 'L');
    ant.stepOnTorus(w, h);
    // Without the torus the walk ends where the ant reaches the first column or row, or crosses an edge.
    if (!turmite.torus && (ant.x <= 0 || ant.y <= 0)) break;
    if (steps % perDisplay == 0) {
      const double millions = steps / 1e6;
      progress.note(millions > 1000 ? base::zahlzutext(millions / 1000, 1, 2) + " Md."
                                    : base::zahlzutext(millions, 1, 0) + " Mill.");
      if (!progress.show()) return false;
    }
  }
  progress.show();
  return true;
}

}  // namespace topics::analysis
