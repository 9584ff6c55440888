#include "shell/title_view.h"

#include <algorithm>

#include "base/globals.h"
#include "base/pictures.h"
#include "platform/format.h"
#include "platform/version.h"

namespace shell {
namespace {

// The texts are placed on a stage of this size, which is scaled to fit the window.
constexpr ui::Vec2 kStage{1024, 730};
constexpr double kLeft = 64;
constexpr ui::Color kGold{255, 208, 122};
constexpr ui::Color kPale{205, 220, 245};

constexpr std::string_view kQuotation[] = {
    "Das große Buch der Natur liegt offen vor uns.",
    "Doch lesen kann es nur, wer seine Sprache lernt:",
    "Es ist in der Sprache der Mathematik geschrieben,",
    "und seine Buchstaben sind Dreiecke und Kreise.",
};

void drawName(ui::Canvas& canvas) {
  canvas.font = {.size = 54, .color = {4, 10, 28}, .bold = true, .italic = true};
  canvas.textOut(kLeft + 3, 113, base::kProductTitle);
  canvas.font.color = ui::kWhite;
  canvas.textOut(kLeft, 110, base::kProductTitle);
  canvas.fillRect({kLeft + 4, 208, kLeft + 68, 211}, kGold);
  canvas.font = {.size = 15, .color = ui::kWhite};
  canvas.textOut(kLeft + 2, 228, "Mathematik nachschlagen,");
  canvas.textOut(kLeft + 2, 256, "berechnen und entdecken");
  canvas.font = {.size = 10, .color = kGold};
  canvas.textOut(kLeft + 3, 298, fmt::format("Version {}", platform::version()));
}

void drawQuotation(ui::Canvas& canvas) {
  canvas.font = {.name = "DejaVu Serif", .size = 11, .color = kPale, .italic = true};
  double y = 520;
  for (const std::string_view line : kQuotation) {
    canvas.textOut(kLeft + 3, y, line);
    y += 24;
  }
  canvas.font = {.size = 9, .color = kGold};
  canvas.textOut(kLeft + 3, y + 8, "nach Galileo Galilei, 1623");
}

}  // namespace

TitleView::TitleView(ui::Container& parent)
    : PaintBox(
          parent, [this] { paint(); }, ui::dockClient() | ui::smooth() | ui::name("Titelbild")),
      picture_(std::async(std::launch::async, [] { return base::nivratjpegladen("aa"); })) {
  setCursor(ui::Cursor::Hand);
}

void TitleView::paint() {
  drawBackdrop();
  ui::Canvas& c = canvas();
  const auto saved = c.save();
  const double zoom = std::min(width() / kStage.x, height() / kStage.y);
  c.translate({0, (height() - zoom * kStage.y) / 2});
  c.scale(zoom);
  c.brush = ui::Brush::clear();
  drawName(c);
  drawQuotation(c);
  c.font = {.size = 9, .color = ui::mix(kPale, ui::kNavy, 0.25)};
  c.textOut(kLeft + 3, 684, "Ein Klick oder Esc öffnet das Lexikon, F6 die Liste der Themen.");
}

/// The picture covers the view; what overhangs is cut off evenly.
void TitleView::drawBackdrop() {
  const ui::Bitmap& picture = picture_.get();
  const double zoom = std::max(1.0 * width() / picture.width(), 1.0 * height() / picture.height());
  canvas().stretchDraw(
      ui::Box::around({width() / 2.0, height() / 2.0}, zoom * picture.width() / 2, zoom * picture.height() / 2),
      picture);
}

}  // namespace shell
