#include "puzzles/pentomino/pentomino_window.h"

#include <algorithm>
#include <cmath>

#include "base/high_scores.h"
#include "base/picture_output.h"
#include "base/pictures.h"
#include "base/resources.h"
#include "platform/checked.h"
#include "platform/clock.h"
#include "platform/format.h"
#include "platform/ui/application.h"
#include "platform/ui/canvas.h"
#include "platform/ui/dialogs.h"

namespace puzzles {
namespace {

constexpr int kHelpContext = 500;
constexpr int kTimerMs = 500;
constexpr std::int64_t kSolutionPenaltyMs = 3 * 60 * 1000;  ///< 900 points
constexpr int kMaxScore = 10000;
constexpr int kPointsPerSecond = 5;
constexpr int kSmallestCell = 8;
constexpr int kFrameHeight = 30;
constexpr ui::Size kSmallestPicture{160, 60};
const ui::Color kGrid{224, 224, 224};
const ui::Color kRegionPen{128, 0, 0};

std::string clockText(std::int64_t milliseconds) {
  const std::int64_t seconds = std::max<std::int64_t>(0, milliseconds / 1000);
  return fmt::format("{}:{:02d}:{:02d}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

}  // namespace

Tzusatzbild2::Tzusatzbild2(const std::string& zusatzbildname) : Form("Pentomino") {
  const ui::Bitmap picture = base::faxilogifladen(zusatzbildname);
  I1.setPicture(picture);
  const ui::Size screen = ui::screenSize();
  setSize(std::min(std::max(picture.width(), kSmallestPicture.width), screen.width),
          std::min(std::max(picture.height(), kSmallestPicture.height), screen.height - kFrameHeight));
  PM1.add("Bild kopieren", [this] { base::bildkopieren(I1); });
  PM1.add("Bild drucken", [this] { base::bilddrucken(I1); });
  PM1.add("Bild speichern", [this] { base::bildspeichern(I1); });
  I1.setPopupMenu(&PM1);
  addShortcut("Esc", [this] { close(); });
}

Tpentoform::Tpentoform() : ToolWindow({.title = "Pentomino", .helpContext = kHelpContext}) {
  holdsUnsavedWork.add([this] { return played_ && !solved_; });
  pento_ = base::textlisteladen("pento");
  tasks_ = readTasks(base::textlisteladen("pentx"));
  counts_ = base::textlisteladen("pentl");
  E4.setText(base::spielername);
  for (const PentominoTask& task : tasks_) LB1.add(task.name);
  LB1.setIndex(0);
  replaceOnChange(LB1, [this] { D1C(); });  // another task asks, and "Nein" keeps the list on this one
  L1.setCaption(std::to_string(tasks_.size()) + " Aufgaben");
  setOutput(base::outputOf(PB1));
  setEnterAction(replacing([this] { D1C(); }));
  PB1.onMouseDown = [this](const ui::MouseEvent& mouse) { PB1MD(mouse); };
  PB1.onMouseMove = [this](const ui::MouseEvent& mouse) { PB1MM(mouse); };
  PB1.onMouseUp = [this](const ui::MouseEvent& mouse) { PB1MU(mouse); };
  D1C();
}

const PentominoTask& Tpentoform::task() const {
  return tasks_[static_cast<std::size_t>(std::clamp(LB1.index(), 0, static_cast<int>(tasks_.size()) - 1))];
}

std::string Tpentoform::gameName() const { return "Pentominos " + task().name; }

void Tpentoform::D1C() {
  played_ = false;
  if (tasks_.empty()) return;
  startTicks_ = platform::ticks();
  Timer1.start(kTimerMs);
  solved_ = scored_ = dragging_ = false;
  selected_ = -1;
  D3.setVisible(!task().picture.empty());
  const auto index = static_cast<std::size_t>(std::max(0, LB1.index()));
  L4.setCaption(index < counts_.size() ? counts_[index] + " verschiedene Lösungen" : "");
  L3.setCaption(clockText(0));
  pieces_ = readPieces(pento_);
  order_.clear();
  for (int k = 0; k < static_cast<int>(pieces_.size()); ++k) order_.push_back(k);
  PB1.repaint();
}

void Tpentoform::D2C() { base::showHighScores(gameName()); }

void Tpentoform::D3C() {
  if (task().picture.empty()) return;
  startTicks_ -= kSolutionPenaltyMs;
  Tzusatzbild2(task().picture).showModal();
}

ui::Point Tpentoform::regionOrigin() const {
  const PentominoTask& region = task();
  const double width = PB1.width(), height = PB1.height();
  const int ox = platform::roundToInt((width / cs_ - 12) * 0.5 + 12), oy = platform::roundToInt(height * 0.5 / cs_);
  const int hx = -(region.width() / 2), hy = -static_cast<int>(region.rows.size() / 2);
  return {(ox + hx) * cs_, (oy + hy) * cs_};
}

void Tpentoform::drawPiece(ui::Canvas& canvas, const PentominoPiece& piece) const {
  canvas.brush = ui::Brush(piece.color);
  const int px = platform::roundToInt(cs_ * piece.x), py = platform::roundToInt(cs_ * piece.y);
  std::vector<ui::Point> points;
  for (const ui::Point vertex : piece.vertices) points.push_back({vertex.x * cs_ + px + cs_, py - vertex.y * cs_});
  canvas.polygon(points);
}

bool Tpentoform::regionCovered(const ui::Canvas& canvas) const {
  const ui::Point origin = regionOrigin();
  const PentominoTask& region = task();
  for (std::size_t r = 0; r < region.rows.size(); ++r) {
    for (std::size_t c = 0; c < region.rows[r].size(); ++c) {
      if (region.rows[r][c] != '#') continue;
      const int x = origin.x + static_cast<int>(c) * cs_ + 5, y = origin.y + static_cast<int>(r) * cs_ + 5;
      if (canvas.pixel(x, y) == kGrid) return false;
    }
  }
  return true;
}

void Tpentoform::PB1P() {
  // The region is 573 / 28 cells high at most; the left twelve columns hold the pieces.
  cs_ = std::max(kSmallestCell, platform::roundToInt(PB1.height() * 28.0 / 573));
  ui::Canvas& canvas = PB1.canvas();
  const int width = PB1.width(), height = PB1.height();
  canvas.pen = {kGrid, 1};
  for (int k = 0; k * cs_ <= width; ++k) canvas.line(k * cs_, -1, k * cs_, height + 1);
  for (int k = 0; k * cs_ <= height; ++k) canvas.line(-1, k * cs_, width + 1, k * cs_);
  canvas.pen = {kRegionPen, 1};
  canvas.brush = ui::Brush(kGrid);
  const ui::Point origin = regionOrigin();
  const PentominoTask& region = task();
  for (std::size_t r = 0; r < region.rows.size(); ++r) {
    for (std::size_t c = 0; c < region.rows[r].size(); ++c) {
      if (region.rows[r][c] != '#') continue;
      const int x = origin.x + static_cast<int>(c) * cs_, y = origin.y + static_cast<int>(r) * cs_;
      canvas.rectangle(x, y, x + cs_ + 1, y + cs_ + 1);
    }
  }
  canvas.pen = {ui::kBlack, 1};
  for (const int k : order_) drawPiece(canvas, pieces_[static_cast<std::size_t>(k)]);
  solved_ = regionCovered(canvas);
}

void Tpentoform::PB1MD(const ui::MouseEvent& mouse) {
  played_ = true;
  const ui::Color under = PB1.canvas().pixel(mouse.x, mouse.y);
  selected_ = -1;
  for (int k = 0; k < static_cast<int>(pieces_.size()); ++k)
    if (pieces_[static_cast<std::size_t>(k)].color == under) selected_ = k;
  if (selected_ >= 0) {
    const PentominoPiece& piece = pieces_[static_cast<std::size_t>(selected_)];
    grabX_ = mouse.x - cs_ * piece.x;
    grabY_ = mouse.y - cs_ * piece.y;
    std::erase(order_, selected_);
    order_.push_back(selected_);
  }
  if (mouse.button == ui::MouseButton::Left) dragging_ = true;
  if (mouse.button == ui::MouseButton::Right && selected_ >= 0) {
    PentominoPiece& piece = pieces_[static_cast<std::size_t>(selected_)];
    if (mouse.ctrl && !mouse.shift && !mouse.alt)
      piece.mirror();
    else
      piece.turn();
  }
  PB1.repaint();
}

void Tpentoform::PB1MM(const ui::MouseEvent& mouse) {
  if (!dragging_ || selected_ < 0) return;
  PentominoPiece& piece = pieces_[static_cast<std::size_t>(selected_)];
  piece.x = (mouse.x - grabX_) / cs_;
  piece.y = (mouse.y - grabY_) / cs_;
  PB1.repaint();
}

void Tpentoform::PB1MU(const ui::MouseEvent& mouse) {
  if (!dragging_) return;
  dragging_ = false;
  if (selected_ >= 0) {
    PentominoPiece& piece = pieces_[static_cast<std::size_t>(selected_)];
    piece.x = platform::roundToInt((mouse.x - grabX_) / cs_);
    piece.y = platform::roundToInt((mouse.y - grabY_) / cs_);
  }
  PB1.repaint();
}

void Tpentoform::T1Timer() {
  // The monotonic clock: past midnight the time runs on instead of going negative.
  const std::int64_t elapsed = platform::ticks() - startTicks_;
  L3.setCaption(clockText(elapsed));
  if (dragging_ || !solved_ || scored_) return;
  Timer1.stop();
  scored_ = true;
  const int score = platform::roundToInt(kMaxScore - kPointsPerSecond * (elapsed / 1000.0L));
  ui::showMessage("Gratulation! Der Bereich ist lückenlos überdeckt.\nZeit: " + clockText(elapsed));
  if (score > 0) base::showHighScores(gameName(), score);
}

}  // namespace puzzles
