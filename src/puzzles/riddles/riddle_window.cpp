#include "puzzles/riddles/riddle_window.h"

#include <algorithm>
#include <cmath>

#include "base/folders.h"
#include "base/high_scores.h"
#include "base/pictures.h"
#include "base/resources.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/format.h"
#include "platform/random.h"
#include "platform/ui/canvas.h"
#include "platform/ui/dialogs.h"

namespace puzzles {
namespace {

constexpr int kHelpContext = 179;
constexpr std::string_view kGame = "Zahlenraten";
constexpr std::string_view kFilter = "Zahlenrätselaufgabe (*.zra)|*.zra";
constexpr int kDigitBase = 40;
constexpr int kHint = 99;
constexpr ui::Size kTasksSize{480, 450};
constexpr ui::Size kGridSize{530, 450};
constexpr platform::FileLimits kTaskFileLimits{.bytes = 4096, .lines = 100, .lineLength = 40};

std::string dataFolder() { return base::datenordner(); }

}  // namespace

Tfzahlr::Tfzahlr() : ToolWindow({.title = "Zahlenrätsel", .helpContext = kHelpContext}) {
  for (int number = 30; number < 70; ++number)
    pictures_[static_cast<std::size_t>(number)] = base::nivratgifladen("r" + std::to_string(number));
  pictures_[kHint] = base::nivratgifladen("r99");
  examples_ = base::textlisteladen("zahlr");
  S6.setHint("Beispiel");
  setOutput(base::outputOf(PB1));
  setEnterAction(replacing([this] { D1C(); }));
  // A set begun and not yet solved, or the points of faultless sets that the next one carries on.
  holdsUnsavedWork.add([this] { return (pressed_ && !solved_) || uebertrag_ > 0; });
  // The clock, which costs points, stands while the close question is open.
  pauseWhileAsking = [this](bool asking) {
    Timer1.setEnabled(!asking);
    if (asking) {
      pausedAt_ = platform::ticks();
    } else {
      startTicks_ += platform::ticks() - pausedAt_;
    }
  };
  PB2.onMouseDown = [this](const ui::MouseEvent& mouse) { PB2MD(mouse); };
  PB2.setCursor(ui::Cursor::Hand);
  D1C();
}

void Tfzahlr::D1C() {
  startTicks_ = platform::ticks();
  Timer1.start(900);
  fehler_ = 0;
  punkte_ = uebertrag_ + 20;
  uebertrag_ = 0;
  beginSet(generateRiddleSet(R1.index() + 1, R2.index() + 1, platform::randomSource()));
}

void Tfzahlr::beginSet(const RiddleSet& set) {
  set_ = set;
  R1.setIndex(set.digits1 - 1);
  R2.setIndex(set.digits2 - 1);
  for (int i = 0; i < 10; ++i) symbolvon_[static_cast<std::size_t>(i)] = i;
  platform::Random& random = platform::randomSource();
  for (int swap = 0; swap < 100; ++swap) {
    std::swap(symbolvon_[static_cast<std::size_t>(random.below(10))],
              symbolvon_[static_cast<std::size_t>(random.below(10))]);
  }
  gefunden_ = {};
  for (auto& row : kandidaten_) row.fill(true);
  fehler_ = 0;
  solved_ = false;
  pressed_ = false;
  L1.setCaption("Fehler 0");
  showPoints();
  PB1.invalidate();
  PB2.invalidate();
}

void Tfzahlr::showPoints() { L2.setCaption("Punkte " + std::to_string(punkte_)); }

void Tfzahlr::D2C() { base::showHighScores(kGame); }

void Tfzahlr::R3C() {
  bildbasis_ = R3.index() == 0 ? 50 : R3.index() == 1 ? 60 : 30;
  PB1.invalidate();
  PB2.invalidate();
}

void Tfzahlr::S6C() {
  const std::string head = "[" + std::to_string(beispiel_) + "]";
  beispiel_ = (beispiel_ + 1) % 2;
  const auto start = std::ranges::find(examples_, head);
  if (start == examples_.end()) return;
  std::string error;
  if (const auto set = readRiddleLines({start + 1, examples_.end()}, error)) beginSet(*set);
}

void Tfzahlr::S1C() {
  const auto choice = ui::openFileDialog(
      {.title = "Aufgabe laden", .filter = std::string(kFilter), .defaultExtension = "zra", .folder = dataFolder()});
  if (!choice) return;
  std::string error;
  // The whole file is checked before the game in play is given up.
  const std::optional<RiddleSet> set = readRiddleLines(platform::readLines(choice->path, kTaskFileLimits), error);
  if (!set) {
    ui::showMessage(error);
    return;
  }
  beginSet(*set);
}

void Tfzahlr::S2C() {
  const auto choice = ui::saveFileDialog({.title = "Aufgabe speichern",
                                          .filter = std::string(kFilter),
                                          .defaultExtension = "zra",
                                          .folder = dataFolder()});
  if (choice) platform::writeDataLines(choice->path, riddleLines(set_));
}

void Tfzahlr::T1Timer() {
  const std::int64_t seconds = (platform::ticks() - startTicks_) / 1000;
  L3.setCaption(fmt::format("{:02d}:{:02d}", seconds / 60, seconds % 60));
  if (seconds % 10 == 0) {
    --punkte_;
    showPoints();
  }
}

double Tfzahlr::scaleOf(const ui::PaintBox& box, ui::Size needed) const {
  const double scale = std::min(box.width() / double(needed.width), box.height() / double(needed.height));
  return std::clamp(scale, 0.25, 1.5);
}

void Tfzahlr::PB2MD(const ui::MouseEvent& mouse) {
  if (solved_) return;
  const double scale = scaleOf(PB2, kGridSize);
  const auto row = static_cast<int>(std::floor((mouse.y / scale + 20) / 42));
  const auto column = static_cast<int>(std::floor((mouse.x / scale - 80) / 40));
  // A press beside the grid, or on a row whose symbol is found, changes nothing.
  if (row < 1 || row > 10 || column < 0 || column > 10) return;
  if (mouse.button == ui::MouseButton::Left) leftPress(row, column);
  if (mouse.button == ui::MouseButton::Right && column < 10) rightPress(row, column);
}

void Tfzahlr::leftPress(int row, int column) {
  std::array<bool, 11>& offered = kandidaten_[static_cast<std::size_t>(row - 1)];
  if (!offered[static_cast<std::size_t>(column)]) return;
  pressed_ = true;
  if (column == 10) {
    for (auto& r : kandidaten_) r[10] = false;
    punkte_ -= 50;
    column = static_cast<int>(std::ranges::find(symbolvon_, row - 1) - symbolvon_.begin());
  }
  if (symbolvon_[static_cast<std::size_t>(column)] == row - 1) {
    const bool forced = std::count(offered.begin(), offered.begin() + 10, true) == 1;
    offered.fill(false);
    offered[static_cast<std::size_t>(column)] = true;
    for (std::size_t r = 0; r < kandidaten_.size(); ++r) {
      if (static_cast<int>(r) != row - 1) kandidaten_[r][static_cast<std::size_t>(column)] = false;
    }
    if (!gefunden_[static_cast<std::size_t>(column)] && !forced)
      punkte_ += (set_.digits1 + set_.digits2) * (column + 1);
    gefunden_[static_cast<std::size_t>(column)] = true;
    PB1.invalidate();
  } else {
    L1.setCaption("Fehler " + std::to_string(++fehler_));
    punkte_ -= 10;
  }
  PB2.invalidate();
  showPoints();
  endTest();
}

void Tfzahlr::rightPress(int row, int column) {
  std::array<bool, 11>& offered = kandidaten_[static_cast<std::size_t>(row - 1)];
  if (!offered[static_cast<std::size_t>(column)]) return;
  pressed_ = true;
  if (symbolvon_[static_cast<std::size_t>(column)] == row - 1) {
    // Revealed: it counts as an error.
    offered.fill(false);
    offered[static_cast<std::size_t>(column)] = true;
    gefunden_[static_cast<std::size_t>(column)] = true;
    L1.setCaption("Fehler " + std::to_string(++fehler_));
    punkte_ -= 10;
    PB1.invalidate();
  } else {
    offered[static_cast<std::size_t>(column)] = false;
  }
  PB2.invalidate();
  showPoints();
  endTest();
}

void Tfzahlr::endTest() {
  if (solved_ || !std::ranges::all_of(gefunden_, [](bool found) { return found; })) return;
  solved_ = true;
  Timer1.stop();
  PB1.repaint();
  PB2.repaint();
  const std::string score = std::to_string(punkte_) + " Punkte";
  if (fehler_ > 0) {
    ui::showMessage("Gratulation! Du hast die Aufgabe gelöst!\nEndstand: " + score);
    if (punkte_ > 0) base::showHighScores(kGame, punkte_);
    uebertrag_ = 0;
  } else {
    ui::showMessage("Gratulation! Du hast die Aufgabe gelöst!\nBisher erreichst Du " + score);
    uebertrag_ = punkte_;
  }
}

void Tfzahlr::drawPicture(ui::Canvas& canvas, int number, double x, double y) const {
  const ui::Bitmap& picture = pictures_[static_cast<std::size_t>(number)];
  if (picture.width() > 0) canvas.draw(x, y, picture);
}

void Tfzahlr::drawNumber(ui::Canvas& canvas, int number, const std::vector<double>& places, double y) const {
  const std::vector<int> digits = digitsOf(number);
  // The digits fill the places from the right.
  for (std::size_t i = 0; i < digits.size() && i < places.size(); ++i) {
    const int digit = digits[digits.size() - 1 - i];
    const double x = places[places.size() - 1 - i];
    if (gefunden_[static_cast<std::size_t>(digit)])
      drawPicture(canvas, kDigitBase + digit, x - 4, y - 4);
    else
      drawPicture(canvas, bildbasis_ + symbolvon_[static_cast<std::size_t>(digit)], x, y);
  }
}

void Tfzahlr::PB1P() {
  ui::Canvas& canvas = PB1.canvas();
  const auto saved = canvas.save();
  canvas.scale(scaleOf(PB1, kTasksSize));
  canvas.font = ui::Font{.name = "Verdana", .size = 20, .bold = true};
  canvas.brush = ui::Brush::clear();
  const int d1 = set_.digits1, d2 = set_.digits2;
  const double e = 40.0 * (d1 + d2 - 2);
  const int largest = set_.largest();
  for (int i = 1; i <= RiddleSet::kTasks; ++i) {
    const RiddleTask& task = set_.tasks[static_cast<std::size_t>(i - 1)];
    const double textY = 42.0 * i - 20, y = 42.0 * i - 16;
    canvas.textOut(40.0 * (d1 - 1) + 90, textY, task.sign == 0 ? "+" : "-");
    canvas.textOut(e + 190, textY, "=");
    drawNumber(canvas, task.a, d1 == 2 ? std::vector<double>{40, 80} : std::vector<double>{40}, y);
    drawNumber(canvas, task.b,
               d2 == 2 ? std::vector<double>{40.0 * (d1 - 1) + 140, e + 140} : std::vector<double>{e + 140}, y);
    const std::vector<double> result = largest < 10    ? std::vector<double>{240}
                                       : largest < 100 ? std::vector<double>{e + 240, e + 280}
                                                       : std::vector<double>{e + 240, e + 280, e + 320};
    drawNumber(canvas, task.c, result, y);
  }
}

void Tfzahlr::PB2P() {
  ui::Canvas& canvas = PB2.canvas();
  const auto saved = canvas.save();
  canvas.scale(scaleOf(PB2, kGridSize));
  for (int i = 1; i <= 10; ++i) {
    const auto& offered = kandidaten_[static_cast<std::size_t>(i - 1)];
    drawPicture(canvas, bildbasis_ + i - 1, 20, 42.0 * i - 16);
    for (int j = 0; j < 10; ++j) {
      if (offered[static_cast<std::size_t>(j)]) drawPicture(canvas, kDigitBase + j, 80.0 + 40 * j, 42.0 * i - 20);
    }
    if (offered[10]) drawPicture(canvas, kHint, 480, 42.0 * i - 20);
  }
  showPoints();
}

}  // namespace puzzles
