#include "games/wythoff/wythoff_window.h"

#include "base/drawing.h"
#include "platform/random.h"
#include "platform/ui/dialogs.h"

namespace games {
namespace {

constexpr int kHelpContext = 798;
constexpr int kTimerInterval = 100;
constexpr ui::Color kGridColor{0, 0, 255};
constexpr ui::Color kStoneColor{255, 255, 0};

constexpr std::string_view kRules =
    "Sie und der Computer ziehen den gelben Stein abwechselnd beliebig weit nach links, nach unten oder schräg nach "
    "links unten. Ein Zug ist ein Klick auf einen der schwarzen Punkte. Wer den Stein auf den Punkt links unten "
    "bringt, gewinnt.";

WythoffPoint pointOf(base::Cell cell) { return {cell.column, cell.row}; }

}  // namespace

Tfrmwythoff::Tfrmwythoff()
    : ToolWindow({.title = "Wythoff - Spiel", .helpContext = kHelpContext, .outputMenu = "Abbildung"}) {
  holdsUnsavedWork.add([this] { return pb1.played() && !game_.won(); });
  rx1.setValue(25);
  replaceOnChange(rx1, [this] { d1c(); });
  Me1.setCaption(kRules);
  LB1.setTabStops({80});
  pb1.drawOver = [this](ui::Canvas& canvas) { drawOver(canvas); };
  pb1.onPick = [this](base::Cell cell, ui::MouseButton) { pick(cell); };
  pb1.paintBox().onMouseMove = [this](const ui::MouseEvent& mouse) { pointAt(mouse); };
  setOutput(base::outputOf(pb1.paintBox()));
  setEnterAction(replacing([this] { d1c(); }));
  d1c();
}

void Tfrmwythoff::d1c() {
  pb1.keepPlay();
  game_ = WythoffGame::random(rx1.value(), platform::randomSource());
  pb1.setLayout({.columns = game_.size() + 1,
                 .rows = game_.size() + 1,
                 .margin = 24,
                 .line = ui::kNoPen,
                 .blockLine = ui::kNoPen,
                 .cursor = false});
  LB1.clear();
  computersTurn_ = CB1.checked();
  Timer1.start(kTimerInterval);
}

void Tfrmwythoff::pick(base::Cell cell) {
  // Until the computer has answered, the stone is not the user's.
  if (computersTurn_ || game_.won() || !game_.reaches(pointOf(cell))) return;
  moveTo(pointOf(cell), true);
}

void Tfrmwythoff::Timer1Timer() {
  if (computersTurn_ && !game_.won()) moveTo(game_.bestMove(), false);
}

void Tfrmwythoff::moveTo(WythoffPoint point, bool byUser) {
  game_.move(point);
  LB1.add(wythoffMoveLine(byUser, point, game_.size()));
  LB1.setIndex(LB1.count() - 1);
  computersTurn_ = byUser;
  pb1.invalidate();
  if (!game_.won()) return;
  Timer1.stop();
  ui::showMessage(byUser ? "Gratulation! Sie haben gewonnen!" : "Der Computer hat gewonnen!");
}

void Tfrmwythoff::pointAt(const ui::MouseEvent& mouse) {
  const std::optional<base::Cell> cell = pb1.cellAt({static_cast<double>(mouse.x), static_cast<double>(mouse.y)});
  const bool moves = cell && !computersTurn_ && !game_.won() && game_.reaches(pointOf(*cell));
  pb1.paintBox().setCursor(moves ? ui::Cursor::Hand : ui::Cursor::Default);
}

ui::Vec2 Tfrmwythoff::pixelOf(WythoffPoint point) const { return pb1.cellBox({point.x, point.y}).center(); }

void Tfrmwythoff::drawOver(ui::Canvas& canvas) const {
  drawGrid(canvas);
  drawHistory(canvas);
  drawMarks(canvas);
}

void Tfrmwythoff::drawGrid(ui::Canvas& canvas) const {
  const int n = game_.size();
  const double step = pb1.cellSize();
  canvas.pen = {kGridColor, 1};
  for (int i = 0; i <= n; ++i) {
    canvas.line(pixelOf({i, 0}), pixelOf({i, n}));
    canvas.line(pixelOf({0, i}), pixelOf({n, i}));
  }
  canvas.font.size = std::clamp(step / 3, 6.0, 11.0);
  canvas.brush = ui::Brush::clear();
  for (int i = 0; i <= n; ++i) {
    canvas.textOut(pixelOf({i, n}) + ui::Vec2{0, step / 2}, wythoffLetters(i), ui::Anchor::Top);
    canvas.textOut(pixelOf({0, i}) - ui::Vec2{step * 0.7, 0}, wythoffLetters(n - i), ui::Anchor::Right);
  }
}

void Tfrmwythoff::drawHistory(ui::Canvas& canvas) const {
  const double step = pb1.cellSize();
  const std::vector<WythoffPoint>& history = game_.history();
  for (std::size_t i = 0; i + 1 < history.size(); ++i) {
    canvas.pen = {ui::kBlack, 2};
    canvas.brush = ui::Brush(ui::kWhite);
    canvas.circle(pixelOf(history[i]), step * 10 / 24);
  }
  canvas.pen = {ui::kRed, 2};
  for (std::size_t i = 0; i + 1 < history.size(); ++i)
    base::pfeilzeichnen(canvas, pixelOf(history[i]), pixelOf(history[i + 1]));
  const ui::Vec2 stone = pixelOf(game_.stone());
  if (CB2.checked()) {
    const double reach = step * 42 / 24;
    for (const ui::Vec2 direction : {ui::Vec2{-1, 0}, ui::Vec2{0, 1}, ui::Vec2{-1, 1}}) {
      base::pfeilzeichnen(canvas, stone, stone + direction * reach);
    }
  }
  canvas.pen = {ui::kBlack, 2};
  canvas.brush = ui::Brush(kStoneColor);
  canvas.circle(stone, step / 2);
}

void Tfrmwythoff::drawMarks(ui::Canvas& canvas) const {
  const double step = pb1.cellSize();
  canvas.pen = {ui::kBlack, 2};
  canvas.brush = ui::Brush(kStoneColor);
  if (CB3.checked()) {
    for (const WythoffPoint point : game_.coldPoints())
      canvas.rectangle(ui::Box::around(pixelOf(point), step / 4, step / 4));
  }
  canvas.pen = ui::kNoPen;
  canvas.brush = ui::Brush(ui::kBlack);
  if (game_.won()) return;
  for (const WythoffPoint point : game_.reachable()) canvas.circle(pixelOf(point), step / 6);
}

}  // namespace games
