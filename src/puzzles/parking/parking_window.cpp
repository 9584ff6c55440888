#include "puzzles/parking/parking_window.h"

#include <algorithm>
#include <cstdlib>

#include "base/high_scores.h"
#include "base/output.h"
#include "base/resources.h"
#include "base/wait.h"
#include "platform/format.h"
#include "platform/ui/application.h"
#include "platform/ui/canvas.h"
#include "platform/ui/dialogs.h"

namespace puzzles {
namespace {

constexpr int kHelpContext = 462;
constexpr int kPlaybackPause = 250;  ///< between the cells of the solver's playback
constexpr int kHintPause = 500;      ///< before a hinted car returns
constexpr int kStartScore = 1000;
constexpr int kUndoCost = 10;
constexpr int kHintCost = 50;
constexpr int kCarMoveCost = 5;
constexpr int kStepCost = 2;
constexpr int kDeadZone = 5;  ///< pointer moves of no more pixels are ignored
constexpr ui::Color kEmptyCell{240, 240, 240};

/// The cell that a car gives up when it goes one cell from `before` in a direction.
std::pair<int, int> cellLeft(const Vehicle& before, Drive direction) {
  switch (direction) {
    case Drive::Right:
    case Drive::Down: return {before.col, before.row};
    case Drive::Left: return {before.col + before.length - 1, before.row};
    case Drive::Up: return {before.col, before.row + before.length - 1};
  }
  return {before.col, before.row};
}

std::string directionWord(Drive side) {
  static constexpr std::string_view kWords[] = {" links ", " rechts ", " hoch ", " runter "};
  return std::string(kWords[static_cast<int>(side)]);
}

/// Joins neighbouring moves of one car in one direction.
void mergeMoves(std::vector<std::string>& moves) {
  for (std::size_t k = 1; k < moves.size();) {
    const auto a = ParkingMove::parse(moves[k - 1]), b = ParkingMove::parse(moves[k]);
    if (a && b && a->vehicle == b->vehicle && a->direction == b->direction) {
      moves[k - 1] = ParkingMove{a->vehicle, a->direction, a->count + b->count}.text();
      moves.erase(moves.begin() + static_cast<std::ptrdiff_t>(k));
    } else {
      ++k;
    }
  }
}

}  // namespace

TFparken::TFparken() : TFparken(base::textlisteladen("parken")) {}

TFparken::TFparken(const std::vector<std::string>& caseLines)
    : ToolWindow({.title = "Parkhaus",
                  .helpContext = kHelpContext,
                  .outputMenu = "Abbildung",
                  .closeCaption = "Programm beenden"}) {
  holdsUnsavedWork.add([this] { return played_; });
  setOutput(base::outputOf(PB1));
  LB2.setTabWidth(40);
  E1.setText(base::spielername);
  PB1.onMouseDown = [this](const ui::MouseEvent& mouse) { PB1MD(mouse); };
  PB1.onMouseMove = [this](const ui::MouseEvent& mouse) { PB1MM(mouse); };
  PB1.onMouseUp = [this](const ui::MouseEvent&) { PB1MU(); };
  setCloseAction([this] {
    if (!busy_) {
      if (mayClose()) close();
      return;
    }
    stopFlag_ = true;  // Esc first ends a search or a playback
    if (playing()) stopPlayback();
  });
  onCloseQuery = [this] {
    stopFlag_ = true;
    Timer1.stop();
    return true;
  };
  caseList_ = loadCases(caseLines);
  setUpGroups();
  if (!groups_.empty()) {
    C1.setIndex(0);
    C1C();
    score_ = kStartScore;
  } else {
    showCounters();
  }
  setBusy(false);
  // A new size, kind or example starts anew, and asks before it replaces a game in progress.
  replaceOnChange(C1, [this] { C1C(); });
}

void TFparken::setUpGroups() {
  for (int number = 1; number <= static_cast<int>(caseList_.size()); ++number) {
    const std::string& title = caseList_[static_cast<std::size_t>(number - 1)].title;
    const std::string name = title.substr(0, title.find('-'));
    auto group = std::ranges::find(groups_, name, &Group::name);
    if (group == groups_.end()) group = groups_.insert(groups_.end(), Group{name, {}});
    group->cases.push_back(number);
  }
  std::vector<std::string> names;
  for (const Group& group : groups_) names.push_back(group.name);
  C1.setItems(names);
}

void TFparken::C1C() {
  const int g = C1.index();
  if (g < 0 || g >= static_cast<int>(groups_.size())) return;
  std::vector<std::string> titles;
  for (const int number : groups_[static_cast<std::size_t>(g)].cases)
    titles.push_back(caseList_[static_cast<std::size_t>(number - 1)].title);
  LB1.setItems(titles);
  LB1.setIndex(0);
  caseNumber_ = groups_[static_cast<std::size_t>(g)].cases.front();
  base::spielname = "Parkhaus " + titles.front();
  loadCase(caseNumber_);
}

void TFparken::LB1C() {
  const int g = C1.index(), k = LB1.index();
  if (busy_ || g < 0 || g >= static_cast<int>(groups_.size())) return;
  const std::vector<int>& cases = groups_[static_cast<std::size_t>(g)].cases;
  if (k < 0 || k >= static_cast<int>(cases.size())) return;
  caseNumber_ = cases[static_cast<std::size_t>(k)];
  base::spielname = "Parkhaus " + caseList_[static_cast<std::size_t>(caseNumber_ - 1)].title;
  score_ = kStartScore;
  loadCase(caseNumber_);
}

void TFparken::loadCase(int number) {
  played_ = false;
  if (caseList_.empty()) return;
  Timer1.stop();
  dragging_ = false;
  workCase_.clearBoard();
  moveList_.clear();
  LB2.clear();
  if (number < 1 || number > static_cast<int>(caseList_.size())) number = 1;
  selectCase(number);
  caseNumber_ = number;
  workCase_ = caseList_[static_cast<std::size_t>(number - 1)];
  workCase_.placeAll();
  steps_ = 0;
  carMoves_ = -1;
  showCounters();
  setBusy(false);
  PB1.invalidate();
}

void TFparken::selectCase(int number) {
  for (std::size_t g = 0; g < groups_.size(); ++g) {
    const auto& cases = groups_[g].cases;
    const auto at = std::ranges::find(cases, number);
    if (at == cases.end()) continue;
    if (C1.index() != static_cast<int>(g)) {
      C1.setIndex(static_cast<int>(g));
      std::vector<std::string> titles;
      for (const int n : cases) titles.push_back(caseList_[static_cast<std::size_t>(n - 1)].title);
      LB1.setItems(titles);
    }
    LB1.setIndex(static_cast<int>(at - cases.begin()));
  }
}

void TFparken::fitBoard() {
  // A cell's room is left free around the board, for the frame and the exit's label.
  const int cell = std::max(6, std::min(PB1.width(), PB1.height()) / (kParkingSide + 2));
  geometry_ = BoardGeometry::forSide(kParkingSide * cell);
  origin_ = {(PB1.width() - kParkingSide * cell) / 2, (PB1.height() - kParkingSide * cell) / 2};
}

ui::Rect TFparken::vehicleBox(int index) const {
  const ui::Rect r = geometry_.vehicleRect(workCase_.vehicle(index));
  return {r.left + origin_.x, r.top + origin_.y, r.right + origin_.x, r.bottom + origin_.y};
}

void TFparken::showCounters() {
  ++carMoves_;
  L5.setCaption(fmt::format("Autos: {}    Bewegungen: {}", std::max(0, carMoves_), steps_));
}

void TFparken::setBusy(bool busy) {
  busy_ = busy;
  // A case without a target can be tried: the search then reports its failure.
  const bool open = !busy && workCase_.vehicleCount() > 0;
  d1.setEnabled(!busy && !moveList_.empty());
  d2.setEnabled(open && !workCase_.solved);
  d3.setEnabled(open && !workCase_.solved);
  for (ui::Control* control : std::initializer_list<ui::Control*>{&C1, &LB1, &D4}) control->setEnabled(!busy);
}

// Dragging.

void TFparken::PB1MD(const ui::MouseEvent& mouse) {
  played_ = true;
  if (mouse.button != ui::MouseButton::Left || busy_ || playing()) return;
  fitBoard();
  for (int index = 1; index <= workCase_.vehicleCount(); ++index) {
    if (!workCase_.vehicle(index).visible || !vehicleBox(index).contains(mouse.position())) continue;
    dragging_ = true;
    held_ = index;
    const ui::Rect box = vehicleBox(index);
    grab_ = {mouse.x - box.left, mouse.y - box.top};
    last_ = mouse.position();
    dragSteps_ = steps_;
    dragCarMoves_ = carMoves_;
    return;
  }
}

void TFparken::PB1MM(const ui::MouseEvent& mouse) {
  if (!dragging_ || busy_ || playing()) return;
  if (std::abs(mouse.x - last_.x) <= kDeadZone && std::abs(mouse.y - last_.y) <= kDeadZone) return;
  last_ = mouse.position();
  fitBoard();
  const Vehicle& v = workCase_.vehicle(held_);
  // The anchor nearest to where the car's corner would be, kept on the board.
  const int corner = v.horizontal() ? mouse.x - grab_.x - origin_.x - geometry_.offsetX
                                    : mouse.y - grab_.y - origin_.y - geometry_.offsetY;
  const int c = geometry_.cellSize, shifted = corner + c / 2;
  const int nearest = (shifted >= 0 ? shifted / c : -((c - 1 - shifted) / c)) + 1;  // rounded down, also below 0
  const int wanted = std::clamp(nearest, 1, kParkingSide + 1 - v.length);
  const int current = v.horizontal() ? v.col : v.row;
  const Drive direction =
      wanted > current ? (v.horizontal() ? Drive::Right : Drive::Down) : (v.horizontal() ? Drive::Left : Drive::Up);
  // Cell by cell, so that a fast drag stops at the first car in the way.
  for (int k = 0; k < std::abs(wanted - current) && dragStep(direction); ++k) {
  }
  if (workCase_.solved) caseSolved(false);
}

bool TFparken::dragStep(Drive direction) {
  Vehicle& v = workCase_.vehicle(held_);
  const Vehicle before = v;
  v.shift(direction, 1);
  if (!workCase_.placeVehicle(held_, true)) {
    v = before;
    return false;
  }
  const auto [col, row] = cellLeft(before, direction);
  workCase_.grid.at(col, row) = 0;
  ++steps_;
  PB1.invalidate();
  recordStep({held_, direction, 1});
  return true;
}

void TFparken::recordStep(const ParkingMove& move) {
  const auto last = moveList_.empty() ? std::nullopt : ParkingMove::parse(moveList_.back());
  if (last && *last == move.reversed()) {
    steps_ -= 2;
    moveList_.pop_back();
  } else {
    moveList_.push_back(move.text());
  }
}

void TFparken::PB1MU() {
  if (!dragging_) return;
  dragging_ = false;
  if (steps_ == dragSteps_) carMoves_ = dragCarMoves_ - 1;
  if (!workCase_.solved) showCounters();
  Vehicle& v = workCase_.vehicle(held_);
  if (v.visible && workCase_.leavesAt(held_, v.col, v.row)) {
    workCase_.removeVehicle(held_);
    v.visible = false;
    PB1.invalidate();
  }
  setBusy(false);
}

// Take-back, hint and solution.

void TFparken::UBtnC() {
  if (busy_ || playing()) return;
  score_ -= kUndoCost;
  if (moveList_.empty()) return;
  setBusy(true);
  const int vehicle = ParkingMove::parse(moveList_.back())->vehicle;
  while (!moveList_.empty() && ParkingMove::parse(moveList_.back())->vehicle == vehicle) {
    const ParkingMove move = *ParkingMove::parse(moveList_.back());
    if (!performMove(move.reversed())) return;
    steps_ -= 2 * move.count;
    moveList_.pop_back();
  }
  if (workCase_.target != 0) {  // taking back the last move of the red car reopens the case
    const Vehicle& target = workCase_.vehicle(workCase_.target);
    workCase_.solved = target.col == workCase_.exitCol && target.row == workCase_.exitRow;
  }
  carMoves_ -= 2;
  showCounters();
  setBusy(false);
}

void TFparken::HBtnC() {
  if (busy_ || playing()) return;
  score_ -= kHintCost;
  setBusy(true);  // before the search, so that a second click cannot start another inside it
  std::vector<std::string> hint;
  if (search(hint) == SearchEnd::Solved && !hint.empty()) {
    const ParkingMove move = *ParkingMove::parse(hint.front());
    if (!performMove(move) || !base::warten(kHintPause) || !performMove(move.reversed())) return;
    steps_ -= 2 * move.count;
    --carMoves_;
    showCounters();
  }
  setBusy(false);
}

void TFparken::SClick() {
  if (busy_ || playing()) return;
  score_ = 0;
  setBusy(true);
  const SearchEnd end = search(moveList_);
  if (end == SearchEnd::Solved && !moveList_.empty()) {
    // The buttons stay locked until the playback has ended.
    playIndex_ = 0;
    playing_ = ParkingMove::parse(moveList_.front());
    cellsLeft_ = playing_->count;
    pause_ = kPlaybackPause;
    Timer1.start(kPlaybackPause);
    return;
  }
  if (end != SearchEnd::Stopped) ui::showMessage("Fehler");
  setBusy(false);
}

SearchEnd TFparken::search(std::vector<std::string>& result) {
  const ui::WaitCursor hourglass;
  stopFlag_ = false;
  ParkingSolution solution = solveParking(workCase_, [this] { return ui::processMessages() && !stopFlag_; });
  if (solution.end == SearchEnd::Solved) result = std::move(solution.moves);
  return solution.end;
}

void TFparken::Timer1Timer() {
  if (cellsLeft_ == 0) {
    showCounters();
    if (++playIndex_ < moveList_.size()) {
      playing_ = ParkingMove::parse(moveList_[playIndex_]);
      cellsLeft_ = playing_ ? playing_->count : 0;
    }
  }
  if (cellsLeft_ == 0 || !playing_) return stopPlayback();
  if (!stepVehicle(playing_->vehicle, playing_->direction, true)) return stopPlayback();
  --cellsLeft_;
}

void TFparken::stopPlayback() {
  Timer1.stop();
  stopFlag_ = true;
  dragging_ = false;
  setBusy(false);
}

bool TFparken::performMove(const ParkingMove& move) {
  if (move.vehicle < 1 || move.vehicle > workCase_.vehicleCount()) return true;
  workCase_.vehicle(move.vehicle).visible = true;
  for (int k = 0; k < move.count; ++k) {
    if (!stepVehicle(move.vehicle, move.direction, false)) break;
    if (!base::warten(pause_)) return false;
  }
  return true;
}

bool TFparken::stepVehicle(int index, Drive direction, bool playback) {
  if (index < 1 || index > workCase_.vehicleCount()) return false;
  Vehicle& v = workCase_.vehicle(index);
  const Vehicle before = v;
  v.shift(direction, 1);
  if (!workCase_.placeVehicle(index, playback)) {
    v = before;
    return false;
  }
  const auto [col, row] = cellLeft(before, direction);
  if (workCase_.grid.at(col, row) == index) workCase_.grid.at(col, row) = 0;
  ++steps_;
  PB1.invalidate();
  if (playback && workCase_.leavesAt(index, v.col, v.row)) {
    workCase_.removeVehicle(index);
    v.visible = false;
  }
  if (playback && workCase_.solved) caseSolved(true);
  return true;
}

void TFparken::caseSolved(bool automatic) {
  showCounters();
  if (automatic) {
    Timer1.stop();
    if (!base::warten(2 * kPlaybackPause)) return;
  } else {
    mergeMoves(moveList_);
  }
  dragging_ = false;
  listMoves();
  score_ = std::max(0, score_ - kCarMoveCost * std::max(0, carMoves_) - kStepCost * steps_);
  setBusy(false);
  played_ = false;  // a solved task holds nothing
  ui::showMessage("Die Aufgabe wurde gelöst!");
  base::showHighScores(base::spielname, score_);
  score_ = 0;
}

void TFparken::listMoves() {
  LB2.clear();
  for (const std::string& text : moveList_) {
    const auto move = ParkingMove::parse(text);
    if (!move) continue;
    LB2.add(fmt::format("Auto {}{}\t{}{}", move->vehicle < 10 ? " " : "", move->vehicle, directionWord(move->direction),
                        move->count));
  }
}

void TFparken::D4C() { base::showHighScores(base::spielname); }

// Drawing.

void TFparken::paint() {
  fitBoard();
  ui::Canvas& canvas = PB1.canvas();
  canvas.clear(ui::kWhite);
  const int side = kParkingSide * geometry_.cellSize + geometry_.gap + 1;
  const int margin = 2 * geometry_.gap + 1;
  canvas.pen = {ui::kBlack, 1};
  canvas.brush = ui::Brush::clear();
  const ui::Box outer{static_cast<double>(origin_.x - margin), static_cast<double>(origin_.y - margin),
                      static_cast<double>(origin_.x + side + margin), static_cast<double>(origin_.y + side + margin)};
  canvas.rectangle(outer);
  canvas.rectangle(outer.inflated(-4));
  if (workCase_.vehicleCount() == 0) return;
  for (int col = 1; col <= kParkingSide; ++col) {
    for (int row = 1; row <= kParkingSide; ++row) {
      if (workCase_.grid.at(col, row) != 0) continue;
      const ui::Rect r = geometry_.cellRect(col, row);
      canvas.fillRect(ui::Box(r.left + origin_.x, r.top + origin_.y, r.right + origin_.x, r.bottom + origin_.y),
                      ui::Brush(kEmptyCell));
    }
  }
  for (int index = 1; index <= workCase_.vehicleCount(); ++index) drawVehicle(canvas, index);
  drawExit(canvas);
}

void TFparken::drawVehicle(ui::Canvas& canvas, int index) const {
  const Vehicle& v = workCase_.vehicle(index);
  if (!v.visible) return;
  const ui::Box box = vehicleBox(index);
  canvas.brush = ui::Brush(kEmptyCell);
  canvas.pen = {kEmptyCell, 1};
  canvas.rectangle(box);
  const double corner = std::min(box.width(), box.height()) / 2;
  canvas.brush = ui::Brush(v.color);
  canvas.pen = {ui::mix(v.color, ui::kBlack, 0.5), 1};
  canvas.roundRect(box, corner);
  // The number by which the list of moves names the car.
  canvas.font.name = "Verdana";
  canvas.font.bold = true;
  canvas.font.setPixelSize(std::max(6.0, std::min(box.width(), box.height()) * 0.32));
  canvas.font.color = v.color.luminance() < 110 ? ui::kWhite : ui::kBlack;
  canvas.brush = ui::Brush::clear();
  canvas.textRect(box, std::to_string(index));
}

void TFparken::drawExit(ui::Canvas& canvas) const {
  if (workCase_.target == 0) return;
  const int c = geometry_.cellSize, s = c - geometry_.gap, margin = 2 * geometry_.gap + 5;
  const int board = kParkingSide * c + geometry_.gap + 1;
  const int x = origin_.x + (workCase_.exitCol - 1) * c + geometry_.offsetX;
  const int y = origin_.y + (workCase_.exitRow - 1) * c + geometry_.offsetY;
  canvas.font.name = "Verdana";
  canvas.font.bold = true;
  canvas.font.color = ui::Color(255, 0, 0);
  canvas.font.setPixelSize(std::max(6.0, s * 0.22));
  while (canvas.font.pixelSize() > 6 && canvas.textWidth("Ausfahrt") > s)
    canvas.font.setPixelSize(canvas.font.pixelSize() * 0.9);
  const int high = canvas.textHeight() + 4;
  // The label stands beside the exit cell, and the frame is open there.
  ui::Box label, opening;
  ui::Anchor anchor = ui::Anchor::Center;
  switch (workCase_.exitSide) {
    case Drive::Left:
      label = {origin_.x - margin - s, y, origin_.x - margin, y + s};
      opening = {origin_.x - margin, y, origin_.x, y + s};
      anchor = ui::Anchor::Right;
      break;
    case Drive::Right:
      label = {origin_.x + board + margin, y, origin_.x + board + margin + s, y + s};
      opening = {origin_.x + board, y, origin_.x + board + margin, y + s};
      anchor = ui::Anchor::Left;
      break;
    case Drive::Up:
      label = {x, origin_.y - margin - high, x + s, origin_.y - margin};
      opening = {x, origin_.y - margin, x + s, origin_.y};
      break;
    case Drive::Down:
      label = {x, origin_.y + board + margin, x + s, origin_.y + board + margin + high};
      opening = {x, origin_.y + board, x + s, origin_.y + board + margin};
      break;
  }
  canvas.fillRect(opening, ui::Brush(ui::kWhite));
  canvas.brush = ui::Brush::clear();
  canvas.textRect(label, "Ausfahrt", anchor);
}

}  // namespace puzzles
