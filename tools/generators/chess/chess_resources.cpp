// The chess program's wood, icon, move sound and opening games.

#include <cmath>
#include <numbers>

#include "chess/board/game_file.h"
#include "chess/board/piece_set.h"
#include "chess/starts.h"
#include "generators/generator.h"
#include "platform/format.h"
#include "platform/ui/image_file.h"
#include "platform/ui/sound.h"

namespace tools {
namespace {

constexpr double kTurn = 2 * std::numbers::pi;
constexpr int kTileSide = 320;

/// Smooth noise in −1 … 1 on a lattice of `cells`, which repeats when x or y grows by 1.
double tilingNoise(ui::Vec2 point, ui::Size cells) {
  const auto lattice = [cells](int x, int y) {
    return platform::Random((x % cells.width) * 7919 + (y % cells.height) * 104729 + cells.height).real(-1, 1);
  };
  const auto ease = [](double t) { return t * t * (3 - 2 * t); };
  const ui::Vec2 scaled{(point.x + 1) * cells.width, (point.y + 1) * cells.height};
  const int x = static_cast<int>(scaled.x);
  const int y = static_cast<int>(scaled.y);
  const double across = ease(scaled.x - x);
  return std::lerp(std::lerp(lattice(x, y), lattice(x + 1, y), across),
                   std::lerp(lattice(x, y + 1), lattice(x + 1, y + 1), across), ease(scaled.y - y));
}

/// A seamless tile with horizontal grain: broad bands, growth rings and pores, all slightly bent.
ui::Bitmap wood(std::uint32_t pale, std::uint32_t deep) {
  ui::Bitmap tile(kTileSide, kTileSide);
  for (int y = 0; y < kTileSide; ++y) {
    for (int x = 0; x < kTileSide; ++x) {
      ui::Vec2 point = ui::Vec2{x, y} / kTileSide;
      point.y += 0.022 * tilingNoise(point, {3, 5});
      const double grain =
          0.22 * tilingNoise(point, {2, 11}) + 0.2 * tilingNoise(point, {3, 70}) + 0.16 * tilingNoise(point, {16, 230});
      tile.setPixel(x, y, mix(ui::Color::fromRgb(pale), ui::Color::fromRgb(deep), 0.5 + grain));
    }
  }
  return tile;
}

ui::Bitmap icon(const ui::Bitmap& background) {
  ui::Bitmap picture(128, 128, ui::kTransparent);
  ui::Canvas& canvas = picture.canvas();
  canvas.smooth = true;
  canvas.pen = {ui::Color::fromRgb(0x4A2C18), 4};
  canvas.brush = ui::Brush::tiled(background);
  canvas.roundRect(picture.bounds().inflated(-3), 36);
  chess::drawPieceShape(canvas, picture.bounds().inflated(-4), 'N');
  return picture;
}

/// A piece set down on the board: a few quickly fading resonances.
ui::Sound knock() {
  struct Mode {
    double hertz, strength, fadeSeconds;
  };
  constexpr Mode kModes[] = {{210, 0.25, 0.035}, {520, 0.3, 0.022}, {1130, 0.22, 0.011}, {2480, 0.14, 0.004}};
  ui::Sound sound;
  for (int i = 0; i < sound.sampleRate / 4; ++i) {
    const double time = 1.0 * i / sound.sampleRate;
    double level = 0;
    for (const Mode& mode : kModes) {
      level += mode.strength * std::sin(kTurn * mode.hertz * time) * std::exp(-time / mode.fadeSeconds);
    }
    sound.samples.push_back(static_cast<std::int16_t>(level * INT16_MAX));
  }
  return sound;
}

/// The squares of "Sg1-f3", "c4xd5" or "0-0".
chess::SquarePair squaresOf(std::string_view move, bool white) {
  using chess::squareOf;
  const int homeRank = white ? 1 : 8;
  if (move.starts_with("0-0")) return {squareOf(5, homeRank), squareOf(move == "0-0" ? 7 : 3, homeRank)};
  move.remove_prefix(move.size() - 5);
  return {squareOf(move[0] - 'a' + 1, move[1] - '0'), squareOf(move[3] - 'a' + 1, move[4] - '0')};
}

chess::Game play(const chess::Opening& opening) {
  chess::Game game;
  for (const std::string& word : platform::splitWords(opening.moves)) {
    if (word.ends_with('.') || game.DoMove(squaresOf(word, game.setup().WhiteToMove))) continue;
    throw platform::Error(fmt::format("{}: {} is not legal", opening.resource, word));
  }
  return game;
}

}  // namespace

void generate(const Output& output) {
  const auto writePicture = [&output](std::string_view name, const ui::Bitmap& picture) {
    output.writeFile(fmt::format("bmp/qindorc/{}.png", name), encodeImage(picture, ui::ImageFormat::Png));
  };
  const ui::Bitmap walnut = wood(0xBF8D5C, 0x97633A);
  writePicture("light", wood(0xF7E7C6, 0xE4C998).rotated(1));
  writePicture("dark", walnut);
  writePicture("frame", wood(0x63391F, 0x3D2112));
  writePicture("icon", icon(walnut));

  output.writeFile("000/qindorc/T1", encodeWave(knock()));
  for (const chess::Opening& opening : chess::openings()) {
    output.writeFile(fmt::format("000/qindorc/{}", opening.resource), encodeGame(play(opening)));
  }
}

}  // namespace tools
