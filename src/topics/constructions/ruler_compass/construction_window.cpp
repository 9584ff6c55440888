#include "topics/constructions/ruler_compass/construction_window.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "base/dialogs.h"
#include "base/folders.h"
#include "base/globals.h"
#include "base/number_text.h"
#include "base/output.h"
#include "base/picture_output.h"
#include "base/resources.h"
#include "base/text_output.h"
#include "platform/error.h"
#include "platform/files.h"
#include "platform/ui/dialogs.h"

namespace topics::constructions {
namespace {

/// Scale and grids stay as they were when the window is opened again; the axes start off.
ConstructionView sharedView;

constexpr std::string_view kFilter = "Konstruktionen (*.dyn)|*.dyn";

platform::FileLimits constructionFileLimits() {
  return {.bytes = 4 << 20, .lines = 20000, .lineLength = 2000, .plainText = true};
}

constexpr double kDefaultScale = 50;
constexpr double kLeastScale = 2;
constexpr double kGreatestScale = 5000;
/// How near the mouse must come to a point to take it, in pixels.
constexpr double kGrip = 5;

/// "*name" starts an example, the lines after it are its steps; "**…" starts one that the list does not offer.
std::vector<std::pair<std::string, std::vector<std::string>>> splitExamples(const std::vector<std::string>& list) {
  std::vector<std::pair<std::string, std::vector<std::string>>> examples;
  for (const std::string& line : list) {
    if (!line.empty() && line[0] == '*') {
      examples.emplace_back(line.substr(1), std::vector<std::string>{});
    } else if (!examples.empty() && !line.empty()) {
      examples.back().second.push_back(line);
    }
  }
  return examples;
}

}  // namespace

Tikonstru::Tikonstru() : ToolWindow({.title = "Konstruktionen mit Zirkel und Lineal", .helpContext = kHelpContext}) {
  view().axes = false;
  S10.setChecked(view().grid);
  S54.setChecked(view().millimetreGrid);
  SG1.setRow(0, {"Punkt", "x-Koordinate", "y-Koordinate"});
  SG1.setColumnWidth(0, 50);
  SG1.setColumnWidth(1, 100);
  SG1.setColumnWidth(2, 100);
  LB3.setTabWidth(120);
  LB1.setVisibleFields(2);  // the kind character at the end only tells the program the kind
  for (auto& [name, steps] : splitExamples(base::textlisteladen("konstru"))) {
    examples_.push_back({name, std::move(steps)});
    if (!examples_.back().name.starts_with('*')) C2.add(examples_.back().name);
  }
  setOutput(base::vectorOutput(
      PB1, [this](ui::Canvas& canvas) { drawConstruction(canvas, view(), evaluation_, visibility()); }));
  PC1.onChange = [this] {
    if (PC1.index() != 1) timerstop();
    PB1.invalidate();
  };
  SG1.onEdit = [this](ui::Cell cell) {
    if (std::find(editedRows_.begin(), editedRows_.end(), cell.row) == editedRows_.end())
      editedRows_.push_back(cell.row);
  };
  PB1.onMouseDown = [this](const ui::MouseEvent& event) {
    Timer2.stop();
    startDrag(event.position());
  };
  PB1.onMouseMove = [this](const ui::MouseEvent& event) { drag(event.position()); };
  PB1.onMouseUp = [this](const ui::MouseEvent&) { dragged_.reset(); };
  onMouseWheel = [this](const ui::MouseEvent& event) {
    if (event.wheel != 0) zoom(event.wheel < 0 ? 1.01 : 1 / 1.01);
  };
  // Opens on the chosen example, or on the first one.
  loadExample(base::seitenwahl > 0 ? base::seitenwahl : 1);
}

void Tikonstru::S2C() {
  const auto choice = ui::openFileDialog({.title = "Daten laden",
                                          .filter = std::string(kFilter),
                                          .defaultExtension = "dyn",
                                          .folder = base::dokumentenordner()});
  if (!choice) return;
  replaceLines(platform::readLines(choice->path, constructionFileLimits()));
  C2.setIndex(0);
}

void Tikonstru::S3C() {
  const auto choice = ui::saveFileDialog({.title = "Daten speichern",
                                          .filter = std::string(kFilter),
                                          .defaultExtension = "dyn",
                                          .folder = base::dokumentenordner()});
  if (choice) platform::writeLines(choice->path, lines());
}

void Tikonstru::timerstop() {
  Timer2.stop();
  D6.setCaption("Start");
}

void Tikonstru::D6C() {
  if (Timer2.running()) return timerstop();
  if (evaluation_.movable.empty()) return;
  Timer2.start(Rx1.value());
  D6.setCaption("Stopp");
}

void Tikonstru::animate() {
  const int row = std::clamp(SG1.current().row, 1, std::max(1, SG1.rowCount() - 1));
  const int column = 1 + std::max(0, RG2.index());
  const std::optional<double> value = base::feldzahlgeprueft(SG1.cell(column, row));
  if (!value) return timerstop();
  double v = *value;
  const double scale = view().scale, w = PB1.width(), h = PB1.height();
  constexpr double kStep = 0.02;
  if (column == 1) {
    v += movingUp_ ? kStep : -kStep;
    if (movingUp_ && v * scale + w / 2 >= w - 5) movingUp_ = false;
    if (!movingUp_ && v * scale + w / 2 <= 5) movingUp_ = true;
  } else if (movingUp_) {
    v += kStep;
    if (h / 2 - v * scale <= 10) {
      v -= kStep;
      movingUp_ = false;
    }
  } else {
    v -= kStep;
    if (h / 2 - v * scale >= h - 10) {
      v += kStep;
      movingUp_ = true;
    }
  }
  SG1.setCell(column, row, base::zahlzutext(v, 1, 3));
  editedRows_ = {row};
  D4C();
}

void Tikonstru::D4C() {
  // Only the rows typed into change: the others keep their lines as they were written. All are checked first, so
  // that a wrong cell changes nothing.
  std::vector<std::pair<int, std::string>> rewritten;
  const std::vector<int> rows = std::exchange(editedRows_, {});
  for (const int row : rows) {
    const std::size_t j = static_cast<std::size_t>(row - 1);
    if (row < 1 || j >= evaluation_.movable.size()) continue;
    const MovablePoint& point = evaluation_.movable[j];
    if (point.type != MovablePoint::Type::Free || point.step >= LB1.count()) continue;
    const std::optional<double> x = base::feldzahlgeprueft(SG1.cell(1, row));
    const std::optional<double> y = base::feldzahlgeprueft(SG1.cell(2, row));
    if (!x || !y || std::abs(*x) > 1e6 || std::abs(*y) > 1e6) {
      PB1.invalidate();
      throw platform::Error("In der Zeile von " + point.name +
                            " stehen nicht zwei Zahlen zwischen −1 000 000 und 1 000 000.");
    }
    const std::string& line = LB1.item(point.step);
    const std::size_t tab = line.find('\t');
    if (tab == std::string::npos) continue;
    rewritten.emplace_back(point.step, line.substr(0, tab + 1) + base::kommazupunkt(SG1.cell(1, row)) + "|" +
                                           base::kommazupunkt(SG1.cell(2, row)) + "\t" + line.back());
  }
  for (const auto& [step, line] : rewritten) LB1.setItem(step, line);
  PB1.invalidate();
}

std::vector<std::string> Tikonstru::tableLines() const {
  std::vector<std::string> table;
  for (int row = 0; row < SG1.rowCount() && !SG1.cell(0, row).empty(); ++row) {
    table.push_back(SG1.cell(0, row) + "\t" + SG1.cell(1, row) + "\t" + SG1.cell(2, row));
  }
  return table;
}

ConstructionView& Tikonstru::view() { return sharedView; }

void Tikonstru::toggle(base::Command& command, bool& flag) {
  timerstop();
  flag = command.toggle();
  PB1.invalidate();
}

void Tikonstru::zoom(double factor) {
  timerstop();
  view().scale = std::clamp(view().scale * factor, kLeastScale, kGreatestScale);
  PB1.invalidate();
}

void Tikonstru::resetZoom() {
  timerstop();
  view().scale = kDefaultScale;
  PB1.invalidate();
}

void Tikonstru::printToScale(double factor) {
  resetZoom();
  switch (base::druckartwaehlen()) {
    case base::kAsBitmap:
      PB1.repaint();
      base::bildmassstabdrucken(PB1.bitmap(), factor);
      break;
    case base::kAsVectors:
      base::vektorgrafikmassstabdrucken(PB1.width(), PB1.height(), factor, [this](ui::Canvas& canvas) {
        drawConstruction(canvas, view(), evaluation_, visibility());
      });
      break;
    case base::kCancelled: break;
  }
}

void Tikonstru::startDrag(ui::Point at) {
  const ui::Size size{PB1.width(), PB1.height()};
  dragged_.reset();
  for (std::size_t j = 0; j < evaluation_.movable.size(); ++j) {
    const Vec2 p = view().toPixel(evaluation_.movable[j].at, size);
    if (std::abs(p.x - at.x) < kGrip && std::abs(p.y - at.y) < kGrip) dragged_ = j;
  }
}

void Tikonstru::drag(ui::Point at) {
  if (!dragged_ || *dragged_ >= evaluation_.movable.size()) return;
  const ui::Size size{PB1.width(), PB1.height()};
  const Vec2 mouse{std::clamp<double>(at.x, 10, std::max(10, size.width - 10)),
                   std::clamp<double>(at.y, 10, std::max(10, size.height - 10))};
  // A point is not dropped onto another one.
  for (std::size_t j = 0; j < evaluation_.movable.size(); ++j) {
    const Vec2 p = view().toPixel(evaluation_.movable[j].at, size);
    if (j != *dragged_ && std::abs(p.x - mouse.x) < kGrip && std::abs(p.y - mouse.y) < kGrip) return;
  }
  const MovablePoint& point = evaluation_.movable[*dragged_];
  if (point.step < 0 || point.step >= LB1.count()) return;
  const std::optional<std::string> moved =
      movedPointLine(LB1.item(point.step), point, evaluation_.steps[point.step], view().toWorld(mouse, size));
  if (!moved) return;
  LB1.setItem(point.step, *moved);
  PB1.repaint();
}

std::vector<std::string> Tikonstru::lines() const { return LB1.items(); }

std::vector<bool> Tikonstru::visibility() const {
  std::vector<bool> shown(static_cast<std::size_t>(LB1.count()));
  for (int i = 0; i < LB1.count(); ++i) shown[i] = LB1.checked(i);
  return shown;
}

void Tikonstru::replaceLines(const std::vector<std::string>& steps) {
  LB1.setItems(steps);
  LB1.setAllChecked(true);
  evaluation_ = {};
  PB1.invalidate();
}

void Tikonstru::loadExample(int index) {
  if (index < 1 || index > static_cast<int>(examples_.size())) return;
  const Example& example = examples_[index - 1];
  replaceLines(example.lines);
  if (const int at = C2.indexOf(example.name); at >= 0) C2.setIndex(at);
}

void Tikonstru::C2C() {
  const std::string chosen = C2.text();
  for (std::size_t i = 0; i < examples_.size(); ++i) {
    if (examples_[i].name == chosen) return loadExample(static_cast<int>(i) + 1);
  }
}

void Tikonstru::paint() {
  const std::vector<bool> shown = visibility();
  evaluation_ = evaluate(lines(), shown, &evaluation_);
  ui::Canvas& canvas = PB1.canvas();
  drawConstruction(canvas, view(), evaluation_, shown);
  LB3.setItems(evaluation_.measurements);
  fillPointTable();
  if (evaluation_.lastAngle && std::isfinite(*evaluation_.lastAngle)) {
    E5.setText(base::zahlzutext(*evaluation_.lastAngle, 1, 1));
    L13.setCaption(evaluation_.lastAngleNames);
  }
}

void Tikonstru::fillPointTable() {
  if (!editedRows_.empty()) return;  // the user is typing
  SG1.setRowCount(std::max<int>(2, static_cast<int>(evaluation_.movable.size()) + 1));
  SG1.clearBody();
  int row = 1;
  for (const MovablePoint& point : evaluation_.movable) {
    const std::string name = point.type == MovablePoint::Type::Free ? point.name : point.name + " abhängig!";
    SG1.setRow(row++, {name, base::zahlzutext(point.at.x, 1, 3), base::zahlzutext(point.at.y, 1, 3)});
  }
}

}  // namespace topics::constructions
