#include "topics/simulations/playful/visual_cryptography.h"

#include <algorithm>

#include "platform/ui/canvas.h"

namespace topics::simulations {
namespace {

/// Memo margins: the lines are as wide as the memo's text area, which is a few pixels narrower than the memo.
constexpr int kMemoMargins = 8;

/// Block A has its black pixels at (0, 0) and (1, 1), block B at (1, 0) and (0, 1).
void putBlock(ui::Bitmap& share, int x, int y, bool blockA) {
  share.setPixel(x, y, blockA ? ui::kBlack : ui::kWhite);
  share.setPixel(x + 1, y + 1, blockA ? ui::kBlack : ui::kWhite);
  share.setPixel(x + 1, y, blockA ? ui::kWhite : ui::kBlack);
  share.setPixel(x, y + 1, blockA ? ui::kWhite : ui::kBlack);
}

}  // namespace

ui::Bitmap randomShare(platform::Random& random) {
  ui::Bitmap share(kShareWidth, kShareHeight);
  for (int y = 0; y < kShareHeight; y += 2) {
    for (int x = 0; x < kShareWidth; x += 2) putBlock(share, x, y, random.below(2) == 0);
  }
  return share;
}

std::vector<std::string> secretLines(const std::string& text, const ui::Font& font) {
  return ui::wrapText(font, text, kSecretWidth - kMemoMargins);
}

ui::Bitmap secretPicture(const std::vector<std::string>& lines, const ui::Font& font) {
  ui::Bitmap picture(kSecretWidth, kSecretHeight);
  ui::Canvas& canvas = picture.canvas();
  canvas.font = font;
  canvas.font.color = ui::kBlack;
  canvas.brush = ui::Brush::clear();
  const int step = static_cast<int>(font.size) + 6;
  for (std::size_t i = 0; i < lines.size(); ++i) canvas.textOut(5, 5 + static_cast<int>(i) * step, lines[i]);
  for (int y = 0; y < kSecretHeight; ++y) {
    for (int x = 0; x < kSecretWidth; ++x) {
      if (picture.pixel(x, y) != ui::kWhite) picture.setPixel(x, y, ui::kBlack);
    }
  }
  return picture;
}

ui::Bitmap secondShare(const ui::Bitmap& first, const ui::Bitmap& secret) {
  ui::Bitmap second = first;
  const int width = std::min(secret.width(), first.width() / 2), height = std::min(secret.height(), first.height() / 2);
  for (int y = 3; y < height; ++y) {
    for (int x = 3; x < width; ++x) {
      if (secret.pixel(x, y) != ui::kWhite) putBlock(second, 2 * x, 2 * y, first.pixel(2 * x, 2 * y) == ui::kWhite);
    }
  }
  return second;
}

ui::Bitmap overlay(const ui::Bitmap& first, const ui::Bitmap& second) {
  ui::Bitmap result = first;
  for (int y = 0; y < std::min(first.height(), second.height()); ++y) {
    for (int x = 0; x < std::min(first.width(), second.width()); ++x) {
      if (second.pixel(x, y) != ui::kWhite) result.setPixel(x, y, ui::kBlack);
    }
  }
  return result;
}

}  // namespace topics::simulations
