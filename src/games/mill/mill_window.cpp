#include "games/mill/mill_window.h"

#include <algorithm>
#include <cmath>

#include "base/pictures.h"
#include "base/wait.h"
#include "platform/format.h"
#include "platform/ui/dialogs.h"

namespace games {
namespace {

constexpr int kHelpContext = 794;
constexpr int kFrame = 544;  ///< the black frame around the board, in board pixels
constexpr int kBoard = 520;
constexpr int kInset = (kFrame - kBoard) / 2;
constexpr int kDrawAt = 100;  ///< The game is drawn when the move counter reaches this.
constexpr int kCaptureWaitMs = 1000;
constexpr ui::Color kNavy{0, 0, 128};
constexpr ui::Color kSilver{192, 192, 192};
constexpr ui::Color kGrey{128, 128, 128};

constexpr std::array<ui::Vec2, kMuehlePunkte> kPoints{
    {{40, 40},   {258, 40},  {480, 40},  {100, 100}, {258, 100}, {420, 100}, {160, 160}, {258, 160},
     {360, 160}, {40, 258},  {100, 258}, {160, 258}, {360, 258}, {420, 258}, {480, 258}, {160, 360},
     {258, 360}, {360, 360}, {100, 420}, {258, 420}, {420, 420}, {40, 480},  {258, 480}, {480, 480}}};
constexpr std::array<int, 7> kLines{40, 100, 160, 258, 360, 420, 480};

const char* phaseName(int phase) { return phase == 0 ? "Setzen" : phase == 1 ? "Ziehen" : "Springen"; }
const char* phaseVerb(int phase) { return phase == 0 ? " setzt!" : phase == 1 ? " zieht!" : " springt!"; }

std::string moveText(const TMuehlezug& move) {
  std::string text = move.von == kKeinPunkt ? "" : muehlepunktname(move.von) + " - ";
  text += muehlepunktname(move.nach);
  if (move.schlag != kKeinPunkt) text += " schlägt " + muehlepunktname(move.schlag);
  return text;
}

ui::Vec2 pointAt(int point) { return kPoints[static_cast<std::size_t>(point)]; }

}  // namespace

Tfmuehle::SideView::SideView(ui::Container& parent, const Tfmuehle& window, int side)
    : column(parent, ui::width(112)),
      stone(
          column,
          [this, &window, side] {
            window.drawStone(stone.canvas(), {20, 20}, side);
          },
          ui::size(40, 40) | ui::smooth()),
      name(column, side == 1 ? "Spieler A" : "Computer", ui::bold()),
      steine(column, "9 Steine"),
      phase(column, "Setzen"),
      vorrat(column, "9 in der Hand") {}

Tfmuehle::Tfmuehle()
    : ToolWindow({.title = "Mühle", .helpContext = kHelpContext, .outputMenu = "Abbildung"}),
      tile_(base::nivratgifladen("s28")) {
  holdsUnsavedWork.add([this] { return played_ && running_; });  // a finished or drawn game holds nothing
  rx1.setValue(3);
  Pb1.setCursor(ui::Cursor::Hand);
  Pb1.onMouseDown = [this](const ui::MouseEvent& mouse) { Pb1MD(mouse); };
  Pb1.onDragOver = [this](const ui::DragEvent& drag) { return Pb1DO(drag); };
  Pb1.onDragDrop = [this](const ui::DragEvent& drag) { Pb1DD(drag); };
  Pb1.onDragEnd = [this](bool dropped) { Pb1ED(dropped); };
  setOutput(base::outputOf(Pb1));
  setEnterAction(replacing([this] { D1C(); }));
  L10.setCaption("Klicken Sie auf einen Punkt, um den ersten Stein zu setzen.");
}

std::string Tfmuehle::nameOf(int side) const {
  return side == 1 ? "Spieler A" : twoPlayers_ ? "Spieler B" : "Computer";
}

void Tfmuehle::D1C() {
  played_ = false;
  if (busy_) return;
  lines_.clear();
  LB1.clear();
  resultShown_ = false;
  position_ = {};
  current_ = {};
  histories_ = {};
  running_ = true;
  captureAwaited_ = dragging_ = false;
  zugzahl_ = 1;
  L12.setCaption("1");
  RG1C();
  startingSide_ = toMove_;
  side1_.name.setCaption(nameOf(1));
  side2_.name.setCaption(nameOf(2));
  muehleanzeige();
  announceTurn();
  Pb1.invalidate();
  if (toMove_ == 2 && !twoPlayers_) computerzieht();
}

void Tfmuehle::RG1C() {
  twoPlayers_ = RG1.index() == 2;
  if (!busy_ && !captureAwaited_) toMove_ = RG1.index() == 1 ? 2 : 1;
  side2_.name.setCaption(nameOf(2));
}

void Tfmuehle::D2C() {
  if (busy_ || muehlespielende(position_, zugzahl_)) return;
  running_ = false;
  captureAwaited_ = false;
  L10.setCaption("Remis!");
  Pb1.invalidate();
}

void Tfmuehle::D3C() {
  if (busy_ || zugzahl_ <= 2) return;
  if (resultShown_) lines_.pop_back();
  resultShown_ = false;
  zugzahl_ -= 2;
  L12.setCaption(std::to_string(zugzahl_));
  lines_.resize(lines_.size() >= 2 ? lines_.size() - 2 : 0);
  LB1.setItems(lines_);
  for (std::vector<TMuehlezug>& history : histories_) {
    if (!history.empty()) history.pop_back();
  }
  position_ = {};
  toMove_ = startingSide_;
  std::array<std::size_t, 2> replayed{};
  current_ = {};
  for (int halfMove = 1; halfMove < zugzahl_; ++halfMove) {
    const auto side = static_cast<std::size_t>(toMove_ - 1);
    if (replayed[side] < histories_[side].size()) {
      current_ = histories_[side][replayed[side]++];
      muehlezugausfuehren(position_, current_, toMove_);
    }
    toMove_ = muehleGegner(toMove_);
  }
  running_ = true;
  captureAwaited_ = dragging_ = false;
  muehleanzeige();
  announceTurn();
  Pb1.invalidate();
  current_ = {};
  if (toMove_ == 2 && !twoPlayers_) computerzieht();
}

void Tfmuehle::muehleanzeige() {
  for (int side : {1, 2}) {
    SideView& view = side == 1 ? side1_ : side2_;
    const MuehleSeite& own = position_.seite(side);
    view.steine.setCaption(std::to_string(own.steine) + (own.steine == 1 ? " Stein" : " Steine"));
    view.phase.setCaption(phaseName(own.phase));
    view.vorrat.setCaption(std::to_string(own.vorrat) + " in der Hand");
    view.vorrat.setVisible(own.phase == 0);
  }
}

void Tfmuehle::announceTurn() { L10.setCaption(nameOf(toMove_) + phaseVerb(position_.seite(toMove_).phase)); }

std::optional<int> Tfmuehle::pointAt(ui::Vec2 at, int reach) const {
  std::optional<int> hit;
  for (int p = 0; p < kMuehlePunkte; ++p) {
    const ui::Vec2 point = games::pointAt(p);
    if (std::abs(at.x - point.x) <= reach && std::abs(at.y - point.y) <= reach) hit = p;
  }
  return hit;
}

ui::Vec2 Tfmuehle::boardPosition(int x, int y) const {
  const double scale = (std::min(Pb1.width(), Pb1.height()) - 16) / double(kFrame);
  const ui::Vec2 offset{(Pb1.width() - kFrame * scale) / 2, (Pb1.height() - kFrame * scale) / 2};
  return {(x - offset.x) / scale - kInset, (y - offset.y) / scale - kInset};
}

void Tfmuehle::Pb1MD(const ui::MouseEvent& mouse) {
  played_ = true;
  if (busy_) return;
  if (!running_) D1C();
  if (busy_ || !running_) return;
  if (toMove_ == 2 && !twoPlayers_) {
    ui::showMessage("Nicht am Zug!");
    return;
  }
  const std::vector<TMuehlezug> moves = muehlezuege(position_, toMove_);
  const int phase = position_.seite(toMove_).phase;
  const std::optional<int> hit = pointAt(boardPosition(mouse.x, mouse.y), phase == 0 ? 20 : 30);
  if (muehlespielende(position_, zugzahl_) || muehlewiederholung()) return;
  if (mouse.button != ui::MouseButton::Left || mouse.shift || mouse.ctrl || mouse.alt || !hit) return;
  const int point = *hit;
  if (captureAwaited_) {
    for (const TMuehlezug& move : stored_) {
      if (move.schlag == point && move.schlag != kKeinPunkt) {
        captureAwaited_ = false;
        muehlezugdurchfuehren({current_.von, current_.nach, point});
        return;
      }
    }
    return;
  }
  if (phase == 0) {
    const auto to = std::ranges::find(moves, point, &TMuehlezug::nach);
    if (to == moves.end()) return;
    if (to->schlag == kKeinPunkt) return muehlezugdurchfuehren({kKeinPunkt, point, kKeinPunkt});
    current_ = {kKeinPunkt, point, kKeinPunkt};
    L10.setCaption(nameOf(toMove_) + " schlägt!");
    captureAwaited_ = true;
    stored_ = moves;
    Pb1.invalidate();
    return;
  }
  if (std::ranges::find(moves, point, &TMuehlezug::von) == moves.end()) return;
  current_ = {point, kKeinPunkt, kKeinPunkt};
  backup_ = current_;
  stored_ = moves;
  dragging_ = true;
  carriedAt_ = games::pointAt(point);
  Pb1.invalidate();
  Pb1.beginDrag();
}

bool Tfmuehle::Pb1DO(const ui::DragEvent& drag) {
  if (&drag.source != &Pb1 || !dragging_) return false;
  const ui::Vec2 at = boardPosition(drag.x, drag.y);
  carriedAt_ = at;
  Pb1.invalidate();
  const std::optional<int> target = pointAt(at, 20);
  if (!target) return false;
  for (const TMuehlezug& move : stored_) {
    if (move.von == backup_.von && move.nach == *target) {
      current_.nach = *target;
      return true;
    }
  }
  return false;
}

void Tfmuehle::Pb1DD(const ui::DragEvent& drag) {
  if (!dragging_ || !Pb1DO(drag)) return;
  backup_.nach = current_.nach;
  dragging_ = false;
  carriedAt_.reset();
  const bool captures = std::ranges::any_of(stored_, [&](const TMuehlezug& move) {
    return move.von == current_.von && move.nach == current_.nach && move.schlag != kKeinPunkt;
  });
  if (!captures) return muehlezugdurchfuehren({current_.von, current_.nach, kKeinPunkt});
  // The stone stands on its target, but the position changes only once the capture has been chosen.
  L10.setCaption(nameOf(toMove_) + " schlägt!");
  captureAwaited_ = true;
  Pb1.invalidate();
}

void Tfmuehle::Pb1ED(bool) {
  if (!dragging_) return;
  dragging_ = false;
  carriedAt_.reset();
  if (backup_.nach == kKeinPunkt) current_ = {};
  Pb1.invalidate();
}

void Tfmuehle::muehlezugdurchfuehren(TMuehlezug move) {
  muehlezugausfuehren(position_, move, toMove_);
  muehleanzeige();
  lines_.push_back(fmt::format("{:2d}: ", zugzahl_) + (toMove_ == 2 ? "Computer " : "Spieler ") + moveText(move));
  histories_[static_cast<std::size_t>(toMove_ - 1)].push_back(move);
  current_ = move;
  Pb1.invalidate();
  L12.setCaption(std::to_string(++zugzahl_));
  const bool over = zugzahl_ >= 18 && muehlespielende(position_, zugzahl_);
  if (over || zugzahl_ == kDrawAt || muehlewiederholung()) {
    if (!over) {
      LB1.setItems(lines_);
      ui::showMessage("Das Spiel endet Remis!");
    } else {
      const bool secondWins = !muehlezuege(position_, 2).empty();
      const std::string winner = secondWins ? (twoPlayers_ ? nameOf(2) : "der PC") : nameOf(1);
      lines_.push_back("Gewonnen hat " + winner);
      resultShown_ = true;
      LB1.setItems(lines_);
      ui::showMessage("Gewonnen hat " + winner);
    }
    LB1.setIndex(LB1.count() - 1);
    L10.setCaption("Spielende!");
    running_ = dragging_ = captureAwaited_ = false;
    return;
  }
  LB1.setItems(lines_);
  LB1.setIndex(LB1.count() - 1);
  toMove_ = muehleGegner(toMove_);
  muehleanzeige();
  announceTurn();
  if (move.schlag != kKeinPunkt) {
    busy_ = true;
    const bool open = base::warten(kCaptureWaitMs);
    busy_ = false;
    if (!open) return;
  }
  current_ = {};
  if (toMove_ == 2 && !twoPlayers_) computerzieht();
}

void Tfmuehle::computerzieht() {
  muehleanzeige();
  L10.setCaption("PC denkt Nach!");
  busy_ = true;
  Pb1.setCursor(ui::Cursor::Wait);
  const std::optional<TMuehlezug> move = muehlecomputerzug(position_, zugzahl_, rx1.value());
  Pb1.setCursor(ui::Cursor::Hand);
  busy_ = false;
  if (move) muehlezugdurchfuehren(*move);
}

bool Tfmuehle::muehlewiederholung() const {
  if (position_.seite(1).phase == 0 || position_.seite(2).phase == 0 || zugzahl_ <= 18) return false;
  for (const std::vector<TMuehlezug>& history : histories_) {
    const std::size_t n = history.size();
    if (n < 4) return false;
    const auto same = [](const TMuehlezug& a, const TMuehlezug& b) { return a.von == b.von && a.nach == b.nach; };
    if (!same(history[n - 1], history[n - 3]) || !same(history[n - 2], history[n - 4])) return false;
    for (std::size_t i = n - 4; i < n; ++i) {
      if (history[i].schlag != kKeinPunkt) return false;
    }
  }
  return true;
}

void Tfmuehle::drawStone(ui::Canvas& canvas, ui::Vec2 at, int side) const {
  canvas.pen = {side == 2 ? kSilver : kGrey, 1};
  canvas.brush = ui::Brush(side == 2 ? kNavy : ui::kWhite);
  canvas.ellipse({at.x - 20, at.y - 20, at.x + 20, at.y + 20});
  canvas.brush = ui::Brush::clear();
  canvas.ellipse({at.x - 15, at.y - 15, at.x + 15, at.y + 15});
}

void Tfmuehle::paint() {
  ui::Canvas& canvas = Pb1.canvas();
  const double scale = (std::min(Pb1.width(), Pb1.height()) - 16) / double(kFrame);
  const auto saved = canvas.save();
  canvas.translate({(Pb1.width() - kFrame * scale) / 2, (Pb1.height() - kFrame * scale) / 2});
  canvas.scale(scale);
  canvas.fillRect({0, 0, kFrame, kFrame}, ui::Brush(ui::kBlack));
  canvas.translate({kInset, kInset});
  canvas.fillRect({0, 0, kBoard, kBoard}, ui::Brush::tiled(tile_));
  canvas.brush = ui::Brush::clear();
  canvas.pen = {ui::kBlack, 4};
  for (int k = 0; k < 3; ++k) canvas.rectangle(40 + 60 * k, 40 + 60 * k, 480 - 60 * k, 480 - 60 * k);
  canvas.line(258, 40, 258, 160);
  canvas.line(258, 358, 258, 478);
  canvas.line(40, 258, 160, 258);
  canvas.line(358, 258, 478, 258);
  canvas.pen = {ui::kBlack, 1};
  canvas.brush = ui::Brush(ui::kWhite);
  for (const ui::Vec2& point : kPoints) canvas.circle(point, 10);
  canvas.brush = ui::Brush::clear();
  canvas.font.size = 9;
  for (std::size_t i = 0; i < kLines.size(); ++i) {
    const std::string letter(1, static_cast<char>('A' + i)), digit = std::to_string(7 - i);
    canvas.textOut({kLines[i] + 0.0, 13}, letter, ui::Anchor::Center);
    canvas.textOut({kLines[i] + 0.0, 508}, letter, ui::Anchor::Center);
    canvas.textOut({13, kLines[i] + 0.0}, digit, ui::Anchor::Center);
    canvas.textOut({508, kLines[i] + 0.0}, digit, ui::Anchor::Center);
  }
  // A stone lifted by a drag, or moved by a drop that still waits for its capture, is shown where it goes.
  TMuehlestellung shown = position_;
  if (current_.von != kKeinPunkt && (dragging_ || captureAwaited_)) {
    shown.at(current_.von) = 0;
    if (captureAwaited_ && current_.nach != kKeinPunkt) shown.at(current_.nach) = static_cast<std::uint8_t>(toMove_);
  }
  if (captureAwaited_ && current_.von == kKeinPunkt) shown.at(current_.nach) = static_cast<std::uint8_t>(toMove_);
  for (int p = 0; p < kMuehlePunkte; ++p) {
    const ui::Vec2 at = games::pointAt(p);
    if (shown.at(p) != 0) drawStone(canvas, at, shown.at(p));
    if (p == current_.nach && !dragging_) {
      canvas.pen = {{0, 0, 255}, 1};
      canvas.brush = ui::Brush::clear();
      canvas.rectangle(at.x - 22, at.y - 22, at.x + 23, at.y + 23);
    }
    if (p == current_.schlag) {
      canvas.pen = {{255, 0, 0}, 2};
      canvas.line(at.x - 12, at.y - 12, at.x + 12, at.y + 12);
      canvas.line(at.x + 12, at.y - 12, at.x - 12, at.y + 12);
    }
  }
  if (dragging_ && carriedAt_) drawStone(canvas, *carriedAt_, toMove_);
}

}  // namespace games
