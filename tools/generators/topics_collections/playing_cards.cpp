// "karten": a sheet of playing cards, 71 x 96 pixels each and eight to a row: the 52 cards (value v at column
// (v - 1) mod 8, row (v - 1) div 8; spades, clubs, hearts, diamonds, each from the ace to the king, so that suits 0
// and 1 are black and 2 and 3 red), then the back, the empty place of a pile and the mask that lets the white corners
// show what lies under a card.

#include <algorithm>
#include <string>

#include "generators/generator.h"
#include "platform/ui/bitmap.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image_file.h"

namespace tools {
namespace {

constexpr int kWidth = 71;
constexpr int kHeight = 96;
constexpr int kPerRow = 8;
constexpr int kCorner = 8;
const ui::Color kRed = ui::Color(200, 20, 30);

ui::Point cellOf(int value) { return {(value - 1) % kPerRow * kWidth, (value - 1) / kPerRow * kHeight}; }

void outline(ui::Canvas& canvas, ui::Point at, ui::Color fill) {
  canvas.pen = {ui::Color(60, 60, 60)};
  canvas.brush = ui::Brush(fill);
  canvas.roundRect({at.x, at.y, at.x + kWidth, at.y + kHeight}, kCorner);
}

void face(ui::Canvas& canvas, int value) {
  static const char* const kSuits[] = {"♠", "♣", "♥", "♦"};
  static const char* const kRanks[] = {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "B", "D", "K"};
  const ui::Point at = cellOf(value);
  const int suit = (value - 1) / 13, rank = (value - 1) % 13;
  outline(canvas, at, ui::kWhite);
  canvas.brush = ui::Brush::clear();
  canvas.font = {.name = "DejaVu Sans", .size = 10, .color = suit >= 2 ? kRed : ui::kBlack, .bold = true};
  const std::string corner = std::string(kRanks[rank]) + kSuits[suit];
  canvas.textOut(at.x + 5, at.y + 1, corner);
  canvas.textOut(at.x + kWidth - 5, at.y + kHeight - 18, corner, ui::Anchor::TopRight);
  const bool lettered = rank >= 10 || rank == 0;
  canvas.font.size = lettered ? 24 : 30;
  const std::string middle = lettered ? std::string(kRanks[rank]) : std::string(kSuits[suit]);
  canvas.textOut(at.x + kWidth / 2, at.y + kHeight / 2 - 24, middle, ui::Anchor::Top);
  if (lettered) {
    canvas.font.size = 13;
    canvas.textOut(at.x + kWidth / 2, at.y + kHeight / 2 + 8, kSuits[suit], ui::Anchor::Top);
  }
}

void back(ui::Canvas& canvas, ui::Point at) {
  outline(canvas, at, ui::Color(30, 60, 150));
  canvas.pen = {ui::Color(110, 150, 230)};
  for (int k = -kHeight; k < kWidth; k += 8) {
    canvas.line(at.x + std::max(k, 0) + 4, at.y + std::max(-k, 0) + 4, at.x + std::min(k + kHeight, kWidth) - 4,
                at.y + std::min(kWidth - k, kHeight) - 4);
  }
  canvas.brush = ui::Brush::clear();
  canvas.pen = {ui::kWhite};
  canvas.roundRect({at.x + 4, at.y + 4, at.x + kWidth - 4, at.y + kHeight - 4}, kCorner);
}

/// Where a pile lies when it has no card: a pale outline of a card.
void emptyPlace(ui::Canvas& canvas, ui::Point at) {
  outline(canvas, at, ui::Color(226, 234, 226));
  canvas.brush = ui::Brush::clear();
  canvas.pen = {ui::Color(150, 170, 150), 1, ui::PenStyle::Dot};
  canvas.roundRect({at.x + 5, at.y + 5, at.x + kWidth - 5, at.y + kHeight - 5}, kCorner);
}

ui::Bitmap sheet() {
  ui::Bitmap picture(kPerRow * kWidth, 7 * kHeight, ui::kWhite);
  ui::Canvas& canvas = picture.canvas();
  for (int value = 1; value <= 52; ++value) face(canvas, value);
  back(canvas, cellOf(53));
  emptyPlace(canvas, cellOf(54));
  // The mask: white where a card is, black in its rounded-off corners.
  const ui::Point mask = cellOf(55);
  canvas.pen = ui::kNoPen;
  canvas.brush = ui::Brush(ui::kBlack);
  canvas.rectangle(mask.x, mask.y, mask.x + kWidth, mask.y + kHeight);
  canvas.pen = {ui::kWhite};
  canvas.brush = ui::Brush(ui::kWhite);
  canvas.roundRect({mask.x, mask.y, mask.x + kWidth, mask.y + kHeight}, kCorner);
  return picture;
}

}  // namespace

void generate(const Output& output) {
  output.writeFile("bmp/nivrat/karten.png", encodeImage(sheet(), ui::ImageFormat::Png));
}

}  // namespace tools
