#include "puzzles/hanoi/hanoi_window.h"

#include <algorithm>
#include <cmath>

#include "base/menu_choice.h"
#include "base/number_text.h"
#include "base/output.h"
#include "platform/clock.h"
#include "platform/ui/application.h"
#include "platform/ui/canvas.h"

namespace puzzles {
namespace {

constexpr ui::Color kPlate{192, 192, 128};
constexpr ui::Color kRod{128, 192, 192};
constexpr int kFramesPerMove = 36;
constexpr int kFrameMilliseconds = 10;

}  // namespace

Tfhano::Tfhano() : ToolWindow({.title = "Turm von Hanoi", .helpContext = 225}) {
  holdsUnsavedWork.add([this] { return played_; });
  setOutput(base::outputOf(PB1));
  setEnterAction([this] { D2C(); });
  onCloseQuery = [this] {
    stop_ = true;
    return true;
  };
  lb2.setTabWidth(32);
  PB1.onMouseDown = [this](const ui::MouseEvent& mouse) { PB1MD(mouse); };
  base::selectMenuItem(R1);
  reset();
  // A new size, kind or example starts anew, and asks before it replaces a game in progress.
  replaceOnChange(rx1, [this] { D1C(); });
  replaceOnChange(rx2, [this] { D1C(); });
  replaceOnChange(R1, [this] { R1Click(); });
}

TowerKind Tfhano::kind() const {
  switch (R1.index()) {
    case 1: return TowerKind::FourPegs;
    case 2: return TowerKind::ThreeColours;
    default: return TowerKind::ThreePegs;
  }
}

void Tfhano::R1Click() {
  played_ = false;
  if (running_) {
    stop_ = resetAfterRun_ = true;
    return;
  }
  if (kind() == TowerKind::ThreeColours) {
    if (rx1.value() > Towers::kMaxColouredDiscs) rx1.setValue(10);
    rx1.setRange(3, Towers::kMaxColouredDiscs);
  } else {
    rx1.setRange(3, Towers::kMaxDiscs);
  }
  reset();
}

void Tfhano::D1C() {
  played_ = false;
  if (running_) {
    stop_ = resetAfterRun_ = true;
    return;
  }
  reset();
}

void Tfhano::reset() {
  const int discs = std::clamp(rx1.value(), 3, kind() == TowerKind::ThreeColours ? Towers::kMaxColouredDiscs : 36);
  towers_ = Towers(kind(), discs);
  moves_ = 0;
  source_.reset();
  lb2.clear();
  fewest_ = minimalMoves(kind(), discs);
  L7.setCaption(movesText(fewest_));
  PB1.invalidate();
}

void Tfhano::PB1MD(const ui::MouseEvent& mouse) {
  played_ = true;
  const std::optional<int> peg = pegAt(mouse.x);
  if (running_ || !peg) return;
  if (!source_) {
    if (!towers_.peg(*peg).empty()) source_ = peg;
    PB1.invalidate();
    return;
  }
  const TowerMove move{*source_, *peg};
  if (towers_.move(move)) {
    addListLine(move);
  } else {
    lb2.add("Fehler: " + moveText(move));
  }
  ++moves_;
  source_.reset();
  P6.setCaption(std::to_string(moves_));
  L9.setCaption(base::zahlzutextp0(moves_ * 100.0 / fewest_));
  lb2.scrollToEnd();
  PB1.invalidate();
}

void Tfhano::addListLine(TowerMove move) { lb2.add(std::to_string(moves_ + 1) + "\t" + moveText(move)); }

void Tfhano::D2C() {
  if (running_) {
    stop_ = true;
    D2.setCaption("Simulation");
    return;
  }
  runSolution();
  if (resetAfterRun_) {
    resetAfterRun_ = false;
    R1Click();
  }
}

void Tfhano::runSolution() {
  reset();
  running_ = true;
  stop_ = false;
  D2.setCaption("Abbruch");
  startedAt_ = platform::ticks();
  const bool listWanted = c12.checked();
  if (kind() == TowerKind::ThreePegs && towers_.discs() > 18 && listWanted) {
    c12.setChecked(false);
    lb2.add("zu viele Züge");
  }
  if (kind() == TowerKind::ThreeColours) {
    const std::vector<TowerMove> moves = colouredMovesShowingProgress();
    if (!stop_) L7.setCaption(base::zahlzutextp0(static_cast<double>(moves.size())));
    for (const TowerMove move : moves) {
      if (!playMove(move)) break;
    }
  } else {
    solveTowers(kind(), towers_.discs(), [this](TowerMove move) { return playMove(move); });
  }
  c12.setChecked(listWanted);
  lb2.scrollToEnd();
  showCounts(2);
  PB1.invalidate();
  running_ = false;
  D2.setCaption("Simulation");
}

std::vector<TowerMove> Tfhano::colouredMovesShowingProgress() {
  auto moves = colouredTowerMoves(towers_.discs(), [this](double done) {
    L9.setCaption(base::zahlzutextp0(done * 100));
    return ui::processMessages() && !stop_;
  });
  L9.setCaption("");
  return moves;
}

bool Tfhano::playMove(TowerMove move) {
  if (stop_) return false;
  if (c12.checked()) addListLine(move);
  ++moves_;
  const int delay = rx2.value();
  if (CB1.checked()) {
    animate(move);
  } else {
    towers_.move(move);
    PB1.invalidate();
    if (delay > 0 && !ui::wait(delay * 20)) stop_ = true;
  }
  if (CB1.checked() || delay > 0 || moves_ % 1000 == 0) showCounts(1);
  if (!ui::processMessages()) stop_ = true;
  return !stop_;
}

void Tfhano::animate(TowerMove move) {
  const Layout at = layout();
  const int disc = towers_.peg(move.from).back();
  const double from = at.discHeight * (static_cast<double>(towers_.peg(move.from).size()) - 1);
  const double to = at.discHeight * static_cast<double>(towers_.peg(move.to).size());
  const double top = at.discHeight * (towers_.mostOnOnePeg() + 2) + 12;
  towers_.move(move);
  // Up, across and down, in frames spread over the length of the way.
  const double x0 = at.pegX(move.from), x1 = at.pegX(move.to);
  const double up = top - from, across = std::abs(x1 - x0), down = top - to;
  const double length = up + across + down;
  for (int frame = 1; frame <= kFramesPerMove; ++frame) {
    double way = length * frame / kFramesPerMove;
    Flight flight{disc, move.to, x0, from};
    if (way <= up) {
      flight.height = from + way;
    } else if ((way -= up) <= across) {
      flight = {disc, move.to, x0 + std::copysign(way, x1 - x0), top};
    } else {
      flight = {disc, move.to, x1, top - (way - across)};
    }
    flight_ = flight;
    PB1.invalidate();
    if (!ui::wait(kFrameMilliseconds)) break;
  }
  flight_.reset();
  PB1.invalidate();
}

void Tfhano::showCounts(int decimals) {
  P6.setCaption(std::to_string(moves_));
  const double seconds = static_cast<double>(platform::ticks() - startedAt_) / 1000;
  L4.setCaption(base::zahlzutext(seconds, 1, decimals) + " s");
  L9.setCaption(base::zahlzutextp0(moves_ * 100.0 / fewest_));
}

Tfhano::Layout Tfhano::layout() const {
  const double width = PB1.width(), height = PB1.height();
  Layout at;
  at.spacing = std::floor(width / (towers_.pegCount() + 1));
  at.base = height - 120;
  at.discHeight = std::max(2.0, std::min(28.0, std::floor((height - 140) / towers_.mostOnOnePeg())));
  at.widest = std::floor(at.spacing * 0.48);
  return at;
}

std::optional<int> Tfhano::pegAt(double x) const {
  const Layout at = layout();
  for (int peg = 0; peg < towers_.pegCount(); ++peg) {
    if (std::abs(x - at.pegX(peg)) < at.widest) return peg;
  }
  return std::nullopt;
}

double Tfhano::halfWidth(const Layout& at, int disc) const {
  const int discs = towers_.discs();
  return std::round(at.widest * (1 - static_cast<double>(Towers::size(disc)) / (discs + 3)));
}

ui::Color Tfhano::discColour(int disc) const {
  const bool coloured = kind() == TowerKind::ThreeColours;
  const int step = coloured ? 85 : 255 / (towers_.discs() + 2);
  const int t = (coloured ? Towers::colour(disc) : disc) * step;
  return {static_cast<std::uint8_t>(255 - t), static_cast<std::uint8_t>(255 - t), static_cast<std::uint8_t>(t)};
}

void Tfhano::drawDisc(ui::Canvas& canvas, const Layout& at, int disc, double x, double bottom) const {
  const double half = halfWidth(at, disc);
  canvas.pen = {ui::kBlack, 1};
  canvas.brush = ui::Brush(discColour(disc));
  canvas.rectangle({x - half, bottom - at.discHeight, x + half + 1, bottom});
}

void Tfhano::paint() {
  ui::Canvas& canvas = PB1.canvas();
  const Layout at = layout();
  const double margin = kind() == TowerKind::FourPegs ? at.spacing / 4 : at.spacing / 3;
  canvas.pen = {ui::kBlack, 1};
  canvas.brush = ui::Brush(kPlate);
  canvas.roundRect({margin, at.base, PB1.width() - margin, at.base + 20}, 20);
  canvas.font = ui::Font{.size = 16};
  for (int peg = 0; peg < towers_.pegCount(); ++peg) {
    const double x = at.pegX(peg);
    canvas.brush = ui::Brush(kRod);
    canvas.rectangle({x - 4, at.base - towers_.mostOnOnePeg() * at.discHeight - 10, x + 5, at.base + 1});
    canvas.brush = ui::Brush::clear();
    canvas.textOut({x - 7, at.base + 25}, std::string(1, static_cast<char>('A' + peg)));
    const std::vector<int>& discs = towers_.peg(peg);
    for (std::size_t slot = 0; slot < discs.size(); ++slot) {
      if (flight_ && flight_->peg == peg && slot + 1 == discs.size()) continue;  // it is in the air
      drawDisc(canvas, at, discs[slot], x, at.base - slot * at.discHeight);
    }
    if (source_ == peg && !discs.empty()) {
      const double half = halfWidth(at, discs.back()), top = at.base - discs.size() * at.discHeight;
      canvas.pen = {ui::kBlack, 2};
      canvas.brush = ui::Brush::clear();
      canvas.rectangle({x - half - 1, top - 1, x + half + 3, top + at.discHeight + 1});
    }
  }
  if (flight_) drawDisc(canvas, at, flight_->disc, flight_->x, at.base - flight_->height);
}

}  // namespace puzzles
