#include "games/patience/patience_window.h"

#include <algorithm>

#include "base/globals.h"
#include "base/high_scores.h"
#include "base/menu_choice.h"
#include "base/pictures.h"
#include "platform/clock.h"
#include "platform/format.h"
#include "platform/random.h"
#include "platform/ui/canvas.h"
#include "platform/ui/dialogs.h"

namespace games {
namespace {

constexpr int kHelpContext = 351;
constexpr int kSecond = 1000;
constexpr int kSheetColumns = 8;
constexpr ui::Color kNavy{0, 0, 128};
constexpr ui::Color kCountColour{0, 0, 128};

const ui::Font kClockFont{.name = "Verdana", .size = 14, .color = ui::Color{0, 0, 255}, .bold = true, .italic = true};
const ui::Font kHeaderFont{.name = "Verdana", .size = 13, .color = kNavy, .bold = true, .italic = true};

std::vector<std::string> gameCaptions() {
  std::vector<std::string> captions;
  for (const Patience::Game& game : Patience::kGames) captions.emplace_back(game.caption);
  return captions;
}

/// The pictures of the card sheet, eight to a row.
std::vector<ui::Bitmap> loadSheet() {
  const ui::Bitmap sheet = base::nivratgifladen("karten");
  std::vector<ui::Bitmap> pictures;
  for (int n = 1; n <= Patience::kMask; ++n) {
    const int x = (n - 1) % kSheetColumns * Patience::kCardWidth, y = (n - 1) / kSheetColumns * Patience::kCardHeight;
    pictures.push_back(sheet.copy(ui::Rect::fromSize(x, y, Patience::kCardWidth, Patience::kCardHeight)));
  }
  return pictures;
}

std::string durationText(std::int64_t milliseconds) {
  const std::int64_t seconds = milliseconds / kSecond;
  return fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

}  // namespace

Tfkarten::Tfkarten()
    : ToolWindow({.title = "Patiencen", .helpContext = kHelpContext, .outputMenu = "Abbildung"}), sheet_(loadSheet()) {
  holdsUnsavedWork.add([this] { return played_ && !game_.won(); });
  RG1.setItems(gameCaptions());
  RG1.setIndex(0);
  L1.setFont(kClockFont);
  P4.setFont(kHeaderFont);
  E1.setText(base::spielername);
  PB1.onMouseDown = [this](const ui::MouseEvent& mouse) { PB1MD(mouse); };
  PB1.onMouseMove = [this](const ui::MouseEvent& mouse) { PB1MM(mouse); };
  PB1.onMouseUp = [this](const ui::MouseEvent& mouse) { PB1MU(mouse); };
  PB1.onDoubleClick = [this] { PB1DC(); };
  PB1.setCursor(ui::Cursor::Hand);
  setOutput(base::outputOf(PB1));
  setEnterAction(replacing([this] { aufrufx(); }));
  base::selectMenuItem(RG1);
  replaceOnChange(RG1, [this] { RG1C(); });
  RG1C();
}

void Tfkarten::RG1C() {
  played_ = false;
  const int chosen = std::max(RG1.index(), 0);
  P4.setCaption(std::string(Patience::kGames[static_cast<std::size_t>(chosen)].caption));
  base::spielname = P4.caption();
  game_.automatic = CB1.checked();
  game_.deal(chosen, platform::randomSource());
  startTicks_ = platform::ticks();
  Timer1.start(kSecond);
  showClock();
  PB1.invalidate();
}

void Tfkarten::aufrufx() {
  played_ = false;
  game_.automatic = CB1.checked();
  game_.deal(game_.game(), platform::randomSource());
  startTicks_ = platform::ticks();
  Timer1.start(kSecond);
  showClock();
  PB1.invalidate();
}

void Tfkarten::D2C() { base::showHighScores(P4.caption()); }

void Tfkarten::D3C() {
  const int actions = game_.actions;
  game_.score = 0;
  game_.actions = 0;
  if (actions > 0) base::showHighScores(P4.caption(), actions);
}

void Tfkarten::T1Timer() {
  game_.automatic = CB1.checked();
  showClock();
  game_.tick();
  if (!game_.won()) return;
  Timer1.stop();
  ui::showMessage("Gratulation! Du erreichst in " + L1.caption() + " insgesamt " + std::to_string(game_.score) +
                  " Punkte!");
  base::showHighScores(P4.caption(), game_.score);
}

void Tfkarten::showClock() { L1.setCaption(durationText(platform::ticks() - startTicks_)); }

// The table

double Tfkarten::tableScale() const {
  const ui::Size smallest = Patience::smallestTable(game_.family());
  return std::min(
      {1.0, static_cast<double>(PB1.width()) / smallest.width, static_cast<double>(PB1.height()) / smallest.height});
}

ui::Point Tfkarten::onTable(const ui::MouseEvent& mouse) const {
  const double scale = tableScale();
  return {static_cast<int>(mouse.x / scale), static_cast<int>(mouse.y / scale)};
}

ui::Point Tfkarten::onScreen(ui::Point onTable) const {
  const double scale = tableScale();
  return {static_cast<int>(onTable.x * scale + 0.5), static_cast<int>(onTable.y * scale + 0.5)};
}

void Tfkarten::PB1P() {
  drawTable(PB1.canvas());
  // A box resized in mid-drag needs a new table under the dragged cards.
  if (game_.dragging()) background_ = PB1.bitmap();
  bool moved = false;
  while (game_.automaticStep()) moved = true;
  if (moved) drawTable(PB1.canvas());
}

void Tfkarten::drawTable(ui::Canvas& canvas) {
  const double scale = tableScale();
  game_.layOut({static_cast<int>(PB1.width() / scale), static_cast<int>(PB1.height() / scale)});
  canvas.clear(ui::kWhite);
  const auto saved = canvas.save();
  canvas.scale(scale);
  drawPictures(canvas, game_.pictures());
  if (const auto count = game_.countCaption()) {
    canvas.font = {.name = "Verdana", .size = 10, .color = kCountColour, .italic = true};
    canvas.brush = ui::Brush::clear();
    canvas.textOut(count->at.x, count->at.y, count->text);
  }
}

void Tfkarten::drawPictures(ui::Canvas& canvas, const std::vector<Patience::Picture>& pictures) const {
  for (const Patience::Picture& picture : pictures) kartezeichnen(canvas, picture.at, picture.number);
}

/// The mask OR'ed first and the picture AND'ed on it leave what lies under the card's round corners.
void Tfkarten::kartezeichnen(ui::Canvas& canvas, ui::Point at, int picture) const {
  const auto saved = canvas.save();
  canvas.copyMode = ui::CopyMode::Or;
  canvas.draw(at.x, at.y, sheet_[Patience::kMask - 1]);
  canvas.copyMode = ui::CopyMode::And;
  canvas.draw(at.x, at.y, sheet_[static_cast<std::size_t>(picture - 1)]);
}

// The mouse

void Tfkarten::PB1MD(const ui::MouseEvent& mouse) {
  played_ = true;
  if (mouse.button == ui::MouseButton::Right) return;
  const Patience::Press result = game_.press(onTable(mouse));
  if (result == Patience::Press::Changed) PB1.invalidate();
  if (result != Patience::Press::Taken) return;
  background_ = ui::Bitmap(PB1.width(), PB1.height());
  drawTable(background_.canvas());
}

void Tfkarten::PB1MM(const ui::MouseEvent& mouse) {
  const ui::Point at = onTable(mouse);
  game_.move(at);
  if (!game_.dragging() || background_.empty()) return;
  ui::Canvas& canvas = PB1.canvas();
  canvas.draw(0, 0, background_);
  const auto saved = canvas.save();
  canvas.scale(tableScale());
  drawPictures(canvas, game_.draggedPictures(at));
}

void Tfkarten::PB1MU(const ui::MouseEvent& mouse) {
  if (mouse.button == ui::MouseButton::Right) return;
  if (game_.release(onTable(mouse))) PB1.invalidate();
}

void Tfkarten::PB1DC() {
  if (game_.doubleClick()) PB1.invalidate();
}

}  // namespace games
