#include "topics/simulations/playful/knights_tour_page.h"

#include <cstdint>
#include <string>
#include <string_view>

#include "base/field_reading.h"
#include "base/number_text.h"
#include "base/output.h"
#include "platform/clock.h"
#include "platform/ui/application.h"
#include "platform/ui/canvas.h"
#include "platform/ui/dialogs.h"
#include "topics/simulations/playful/playful_window.h"

namespace topics::simulations {
namespace {

constexpr std::string_view kTask =
    "Ein Springer ist so zu ziehen, dass er auf dem Weg jedes mögliche Feld des Schachbretts genau einmal berührt.";

/// The fields of the wooden texture.
const ui::Color kWood{205, 160, 105};

/// A column or row of the start field; one outside the board starts in the first, and the field says so.
int fieldNumber(ui::Edit& field, int size) {
  const std::int64_t value = base::readWholeNumber(field);
  const int used = value < 1 || value > size ? 1 : static_cast<int>(value);
  if (used != value) base::showValueUsed(field, std::to_string(used));
  return used;
}

}  // namespace

KnightsTourPage::KnightsTourPage(base::PageWindow& window) : Page(window) {
  window.setOutput(base::outputOf(PB1.paintBox()));
  M1.setText(kTask);
  PB1.drawCell = [this](ui::Canvas& canvas, base::Cell cell, const ui::Box& box) { drawField(canvas, cell, box); };
  PB1.drawOver = [this](ui::Canvas& canvas) { drawLabels(canvas); };
  PB1.onPick = [this](base::Cell cell, ui::MouseButton) { PB1D(cell); };
  onEnter = [this] { B1C(); };
  onRepaint = [this] { PB1.invalidate(); };
  stopComputation = [this] { return run_.stop(); };
  // A tour being marked by hand, until it covers the board.
  window.holdsUnsavedWork.add(
      [this] { return spielmodus_ && zugnummer_ > 0 && zugnummer_ < feldbreite() * feldhoehe(); });
  T2C();
  // The page opens with a tour of the chess board from a8, found by the fewest-exits rule.
  zuege_ = heuristicTour(8, 8, 0, 0).moves;
  PB1.invalidate();
}

void KnightsTourPage::B1C() {
  if (!run_.stop()) search();
}

void KnightsTourPage::search() {
  C4.setChecked(false);
  // A refused start field leaves no tour of the last one.
  failed_ = false;
  zuege_ = KnightBoard(feldbreite(), feldhoehe());
  L6.setCaption("");
  PB1.invalidate();
  const auto [x, y] = startField();
  if (const MissingTour known = whyNoTour(feldbreite(), feldhoehe(), x, y); known != MissingTour::Unknown) {
    // Nothing to search: the board or the colour of the start field rules out every tour.
    failed_ = true;
    L6.setCaption("Kein Springerweg möglich.");
    M1.setText(whyNoTourText(known));
    PB1.invalidate();
    return;
  }
  const bool complete = C6.checked();
  const std::int64_t start = platform::ticks();
  const auto status = [&](int depth, long long steps) {
    return "Zeit: " + base::fixedDecimals(static_cast<double>(platform::ticks() - start) / 1000, 2) +
           " s\nSchritte: " + std::to_string(steps) + "\nTiefe: " + std::to_string(depth);
  };
  const bool animated = complete && !C7.checked();
  // A new width or height, taken while the search lets the window answer, stops it and clears the board for the new
  // size; what the search had reached belongs to the old board.
  const auto sameBoard = [&, width = feldbreite(), height = feldhoehe()] {
    return feldbreite() == width && feldhoehe() == height;
  };
  const TourStep step = [&](const KnightBoard& moves, int depth, long long steps) {
    if (animated && sameBoard()) {
      zuege_ = moves;
      PB1.invalidate();
    }
    if (steps % 10000 != 0 && !animated) return true;
    L6.setCaption(status(depth, steps));
    return run_.poll();
  };
  KnightTour tour;
  run_.run([&] {
    tour = complete ? gapTour(feldbreite(), feldhoehe(), x, y, step)
                    : heuristicTour(feldbreite(), feldhoehe(), x, y, 1000, step);
  });
  if (!sameBoard()) return;
  zuege_ = tour.moves;
  failed_ = !tour.found && !tour.stopped;
  const std::string outcome = tour.found ? "" : tour.stopped ? "\nAbgebrochen." : "\nKein Springerweg gefunden.";
  L6.setCaption(status(tour.depth, tour.steps) + outcome);
  M1.setText(failed_ ? notFoundText(complete) : std::string(kTask));
  PB1.invalidate();
}

std::string KnightsTourPage::whyNoTourText(MissingTour why) {
  if (why == MissingTour::NoneOnThisBoard) return "Auf einem Brett von 4 × 4 Feldern gibt es keinen Springerweg.";
  return "Von diesem Feld aus gibt es keinen Springerweg: Der Springer wechselt mit jedem Zug die Farbe, und auf "
         "einem Brett mit ungerader Feldzahl beginnt jeder Weg auf der Farbe der Eckfelder.";
}

std::string KnightsTourPage::notFoundText(bool complete) {
  return complete ? "Von diesem Feld aus gibt es keinen Springerweg: Die Lückensuche hat alle Wege geprüft."
                  : "Von diesem Feld aus wurde in einer Sekunde kein Springerweg gefunden. Die Lückensuche prüft alle "
                    "Wege.";
}

std::pair<int, int> KnightsTourPage::startField() {
  const int x = fieldNumber(E1, feldbreite()), y = fieldNumber(E2, feldhoehe());
  return {x - 1, y - 1};
}

void KnightsTourPage::C1C() {
  spielmodus_ = C4.checked();
  if (!spielmodus_) return;
  run_.stop();
  brett_ = KnightBoard(feldbreite(), feldhoehe(), -1);
  zugnummer_ = 0;
  PB1.invalidate();
  ui::showMessage("Markieren Sie einen vollständigen Springerzug!");
}

void KnightsTourPage::T2C() {
  C4.setChecked(false);
  run_.stop();
  failed_ = false;
  zuege_ = KnightBoard(feldbreite(), feldhoehe());
  L6.setCaption("");
  PB1.setLayout({.columns = feldbreite(), .rows = feldhoehe(), .margin = 30, .cursor = false});
  PB1.clearMarks();
  for (int i = 0; i < feldbreite(); ++i) {
    for (int j = 0; j < feldhoehe(); ++j) {
      if ((i + j + feldbreite()) % 2 == 0) PB1.mark({i, j}, kWood);
    }
  }
  PB1.invalidate();
}

void KnightsTourPage::drawField(ui::Canvas& canvas, base::Cell cell, const ui::Box& box) const {
  const double s = box.width() / 40;
  canvas.font.name = "Verdana";
  canvas.font.size = std::max(6.0, std::min(11.0, 11 * s));
  canvas.font.bold = true;
  canvas.brush = ui::Brush::clear();
  if (spielmodus_) {
    const int b = brett_.at(cell.column, cell.row);
    if (b == -1) {
      canvas.pen = {ui::kRed};
      canvas.brush = ui::Brush(ui::kRed);
      canvas.ellipse(box.left + 4 * s, box.top + 4 * s, box.left + 37 * s, box.top + 37 * s);
      canvas.brush = ui::Brush::clear();
      if (C5.checked()) {
        canvas.font.color = ui::Color(255, 255, 0);
        canvas.textRect(box, std::to_string(onwardMoves(brett_, cell.column, cell.row)));
      }
    } else if (b >= 1) {
      canvas.font.color = ui::kBlack;
      canvas.textRect(box, std::to_string(b));
    }
    return;
  }
  canvas.font.color = ui::kBlack;
  if (failed_) {
    canvas.textRect(box, "-X-");
  } else if (const int k = zuege_.at(cell.column, cell.row); k > 0) {
    canvas.textRect(box, std::to_string(k));
  }
}

void KnightsTourPage::drawLabels(ui::Canvas& canvas) const {
  canvas.font.name = "Verdana";
  canvas.font.size = 10;
  canvas.font.bold = false;
  canvas.font.color = ui::kBlack;
  canvas.brush = ui::Brush::clear();
  const ui::Box board = PB1.boardBox();
  const double size = PB1.cellSize();
  for (int i = 0; i < feldbreite(); ++i) {
    canvas.textOut(board.left + (i + 0.5) * size, board.bottom + 4, std::string(1, static_cast<char>('A' + i)),
                   ui::Anchor::Top);
  }
  for (int j = 0; j < feldhoehe(); ++j) {
    canvas.textOut(board.left - 6, board.top + (j + 0.5) * size, std::to_string(feldhoehe() - j), ui::Anchor::Right);
  }
}

void KnightsTourPage::PB1D(base::Cell cell) {
  if (!spielmodus_) return;
  knightGameClick(brett_, cell.column, cell.row, zugnummer_);
  PB1.invalidate();
}

const base::PageRegistration<KnightsTourPage> registration(
    {.program = TForm10::kProgram, .page = 1, .title = "Springer-Problem", .helpContext = 227});

}  // namespace topics::simulations
