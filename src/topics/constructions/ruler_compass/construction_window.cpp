#include "topics/constructions/ruler_compass/construction_window.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "base/dialogs.h"
#include "base/field_reading.h"
#include "base/folders.h"
#include "base/globals.h"
#include "base/glyph_sketch.h"
#include "base/number_text.h"
#include "base/output.h"
#include "base/picture_output.h"
#include "base/resources.h"
#include "base/text_output.h"
#include "base/wheel_zoom.h"
#include "platform/error.h"
#include "platform/files.h"
#include "platform/format.h"
#include "platform/text.h"
#include "platform/ui/application.h"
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
constexpr std::string_view kBadName =
    "Ein Name darf nicht leer sein, weder Tabulator noch „|“ enthalten und nicht auf „*“ enden.";
/// The longest name of an object and the longest comment: a step stays one line that the file reader takes back.
constexpr std::size_t kLongestName = 40;
constexpr std::size_t kLongestComment = 200;

/// Refuses a new name of an object: empty, with a tab or "|" (which part the fields of a step), ending in "*" (which
/// marks the second point of a pair) or too long.
void checkName(std::string_view name) {
  if (name.empty() || name.find_first_of("\t|") != std::string::npos || name.back() == '*') {
    throw platform::Error(std::string(kBadName));
  }
  if (platform::characterCount(name) > kLongestName) {
    throw platform::Error(
        fmt::format("{} ist als Name zu lang: höchstens {} Zeichen.", base::quoted(name), kLongestName));
  }
}

/// The longest length that the tools take, in units.
constexpr double kLongest = 1e6;
/// The widest angle that the tools take, in degrees.
constexpr double kWidestAngle = 360000;
/// The fields of a step that take a number rather than the name of an object, by their captions.
constexpr std::array<std::string_view, 6> kNumberFields = {"x-Koordinate", "y-Koordinate",   "Drehwinkel °",
                                                           "Winkel °",     "Teilverhältnis", "Winkel"};
/// What the fields of a step that take a number take.
const ui::FieldRule kStepNumber{.takes = ui::Takes::Number, .min = -kLongest, .max = kLongest};
/// The list takes no more steps than this.
constexpr int kMostLines = 496;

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
  M20.setChecked(true);
  S20.onClick = [this] { togglePanel(); };
  SG1.setRow(0, {"Punkt", "x-Koordinate", "y-Koordinate"});
  SG1.setColumnWidth(0, 50);
  SG1.setColumnWidth(1, 100);
  SG1.setColumnWidth(2, 100);
  for (const int column : {1, 2}) SG1.setColumnRule(column, {.takes = ui::Takes::Number, .min = -1e6, .max = 1e6});
  LB3.setTabWidth(120);
  LB1.setVisibleFields(2);  // the kind character at the end only tells the program the kind
  LB1.setPopupMenu(&listPopup_);
  for (auto& [name, steps] : splitExamples(base::textlisteladen("konstru"))) {
    examples_.push_back({name, std::move(steps)});
    if (!examples_.back().name.starts_with('*')) C2.add(examples_.back().name);
  }
  makeTools();
  holdsUnsavedWork.add([this] { return lines() != storedLines_; });
  C1.setItems(base::textlisteladen("konstru2"));
  C1.setIndex(2);
  setOutput(base::vectorOutput(
      PB1, [this](ui::Canvas& canvas) { drawConstruction(canvas, view(), evaluation_, visibility()); }));
  PC1.onChange = [this] {
    if (PC1.index() != 2) timerstop();
    PB1.invalidate();
  };
  SG1.onEdit = [this](ui::Cell cell) {
    if (std::find(editedRows_.begin(), editedRows_.end(), cell.row) == editedRows_.end())
      editedRows_.push_back(cell.row);
  };
  E6.onMouseDown = [this](const ui::MouseEvent&) { editor_.lengthReference = "-", L1.setCaption("-"); };
  E5.onMouseDown = [this](const ui::MouseEvent&) { editor_.angleReference = "-", L13.setCaption("-"); };
  PB1.onMouseDown = [this](const ui::MouseEvent& event) { mouseDown(event.position()); };
  PB1.onMouseMove = [this](const ui::MouseEvent& event) { mouseMove(event.position()); };
  PB1.onMouseUp = [this](const ui::MouseEvent&) { dragged_.reset(); };
  onMouseWheel = [this](const ui::MouseEvent& event) {
    if (event.wheel != 0) zoom(base::wheelMagnification(event));
  };
  C1C();
  // Opens on the chosen example, or on the first one.
  loadExample(base::seitenwahl > 0 ? base::seitenwahl : 1);
  // An example takes the place of what the user has built, and asks first.
  replaceOnChange(C2, [this] { C2C(); });
}

void Tikonstru::togglePanel() {
  P2.setVisible(!P2.visible());
  if (P2.visible()) {
    base::panelglyphoffen(S20);
  } else {
    base::panelglyphzu(S20);
  }
  M20.setChecked(P2.visible());
}

void Tikonstru::makeTools() {
  for (const ToolSpec& entry : toolSpecs()) {
    const Tool tool = entry.tool;
    auto button = std::make_unique<ui::SpeedButton>(
        tools_, [this, tool] { chooseTool(tool); }, ui::hint(entry.hint) | ui::name(entry.hint));
    ui::Bitmap glyph(base::kGlyphSize, base::kGlyphSize, ui::kTransparent, ui::displayScale());
    base::GlyphSketch sketch(glyph.canvas());
    entry.glyph(sketch);
    button->setGlyph(glyph);
    button->setToggle();
    button->setGroup(1, true);
    toolButtons_.push_back(std::move(button));
    toolItems_.push_back(std::make_unique<ui::MenuItem>(toolMenu_, entry.menu, [this, tool] { chooseTool(tool); }));
  }
}

void Tikonstru::S2C() {
  const auto choice = ui::openFileDialog({.title = "Daten laden",
                                          .filter = std::string(kFilter),
                                          .defaultExtension = "dyn",
                                          .folder = base::dokumentenordner()});
  if (!choice) return;
  const std::vector<std::string> steps = platform::readLines(choice->path, constructionFileLimits());
  if (const std::string fault = constructionFault(steps, numberRules()); !fault.empty()) throw platform::Error(fault);
  replaceLines(steps);
  C2.setIndex(0);
}

StepNumberRules Tikonstru::numberRules() const {
  // The list editor takes angles as wide as its other numbers, and the radius as the length field does.
  return {.coordinate = SG1.columnRule(1), .radius = E6.fieldRule(), .angle = kStepNumber, .ratio = kStepNumber};
}

void Tikonstru::S3C() {
  const auto choice = ui::saveFileDialog({.title = "Daten speichern",
                                          .filter = std::string(kFilter),
                                          .defaultExtension = "dyn",
                                          .folder = base::dokumentenordner()});
  if (!choice) return;
  platform::writeDataLines(choice->path, lines());
  storedLines_ = lines();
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
  if (editor_.armed()) timerstop();
  const int row = std::clamp(SG1.current().row, 1, std::max(1, SG1.rowCount() - 1));
  const int column = 1 + std::max(0, RG2.index());
  const std::optional<double> value = typedCoordinate(column, row);
  if (!value) {
    // The point's cell was typed over with what is no number: the animation stops and says why.
    timerstop();
    const std::size_t j = static_cast<std::size_t>(row - 1);
    const std::string name = j < evaluation_.movable.size() ? evaluation_.movable[j].name : std::string("?");
    throw platform::ConversionError(fmt::format("{} ist in der Zeile von {} keine Zahl; die Animation hält an.",
                                                base::quoted(SG1.cell(column, row)), name));
  }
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

std::optional<double> Tikonstru::typedCoordinate(int column, int row) const {
  const base::FieldReading reading = base::readFieldText(SG1.cell(column, row), SG1.columnRule(column), {});
  return reading.taken() ? std::optional(reading.value) : std::nullopt;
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
    const std::optional<double> x = typedCoordinate(1, row), y = typedCoordinate(2, row);
    if (!x || !y) {
      PB1.invalidate();
      throw platform::Error("In der Zeile von " + point.name +
                            " stehen nicht zwei Zahlen zwischen −1 000 000 und 1 000 000.");
    }
    const std::string& line = stepLines_[point.step];
    const std::size_t tab = line.find('\t');
    if (tab == std::string::npos) continue;
    // The values read, with a decimal point: a typed "1.234,5" would read as another number in a file.
    rewritten.emplace_back(point.step, line.substr(0, tab + 1) + base::zahlzutextp(*x, 1, 10) + "|" +
                                           base::zahlzutextp(*y, 1, 10) + "\t" + line.back());
  }
  for (auto& [step, line] : rewritten) setStep(step, std::move(line));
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

const std::vector<std::string>& Tikonstru::lines() const { return stepLines_; }

void Tikonstru::showSteps(std::vector<std::string> steps) {
  stepLines_ = std::move(steps);
  std::vector<std::string> shown;
  shown.reserve(stepLines_.size());
  for (const std::string& line : stepLines_) shown.push_back(shownLine(line));
  LB1.setItems(std::move(shown));
}

void Tikonstru::setStep(int index, std::string line) {
  LB1.setItem(index, shownLine(line));
  stepLines_[index] = std::move(line);
}

void Tikonstru::insertStep(int index, std::string line) {
  LB1.insert(index, shownLine(line));
  stepLines_.insert(stepLines_.begin() + index, std::move(line));
}

std::vector<bool> Tikonstru::visibility() const {
  std::vector<bool> shown(static_cast<std::size_t>(LB1.count()));
  for (int i = 0; i < LB1.count(); ++i) shown[i] = LB1.checked(i);
  return shown;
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

void Tikonstru::replaceLines(const std::vector<std::string>& steps) {
  showSteps(steps);
  LB1.setAllChecked(true);
  storedLines_ = lines();
  evaluation_ = {};
  editor_.cancel();
  editor_.counters = countNames(steps);
  editor_.currentLength = 1;
  editor_.currentAngle = 90;
  editor_.lengthReference = editor_.angleReference = "-";
  lastMeasuredAngle_.reset();
  L1.setCaption("-");
  L13.setCaption("-");
  E6.setText(base::zahlzutext2(1));
  E5.setText(base::zahlzutext(90, 1, 1));
  lengthEntry_.taken(), angleEntry_.taken();
  singleStepAt_ = 0;
  hovered_ = -1;
  if (!steps.empty()) LB1.setIndex(0);
  releaseTools();
  zeilenauswahl();
  PB1.invalidate();
}

void Tikonstru::setLines(const std::vector<std::string>& steps, const std::vector<int>& from) {
  const std::vector<bool> shown = visibility();
  showSteps(steps);
  for (std::size_t i = 0; i < steps.size(); ++i) {
    const int k = i < from.size() ? from[i] : -1;
    LB1.setChecked(static_cast<int>(i), k < 0 || static_cast<std::size_t>(k) >= shown.size() || shown[k]);
  }
  hovered_ = -1;
  PB1.invalidate();
}

void Tikonstru::paint() {
  const std::vector<bool> shown = visibility();
  std::optional<int> last;
  if (CB1.checked()) last = singleStepAt_;
  evaluation_ = evaluate(lines(), shown, &evaluation_, last);
  identificationStale_ = true;
  ui::Canvas& canvas = PB1.canvas();
  drawConstruction(canvas, view(), evaluation_, shown, hovered_);
  drawPreview(canvas, view(), editor_, mouse_, evaluation_.steps.empty() ? StepPen{} : evaluation_.steps.back().pen);
  LB3.setItems(evaluation_.measurements);
  fillPointTable();
  showLengthAndAngle();
  if (!editor_.busy() && !dragged_) P16.setCaption("");
}

/// A measured segment follows its points; a measured angle becomes the current angle when it changes, so that a
/// typed angle holds until then.
void Tikonstru::showLengthAndAngle() {
  if (editor_.lengthReference != "-") {
    const std::size_t bar = editor_.lengthReference.find('|');
    const auto at = [&](std::string_view name) -> std::optional<Vec2> {
      for (auto it = evaluation_.points.rbegin(); it != evaluation_.points.rend(); ++it) {
        if (it->name == name) return it->at;
      }
      return std::nullopt;
    };
    const auto a = at(std::string_view(editor_.lengthReference).substr(0, bar));
    const auto b = bar == std::string::npos ? std::nullopt : at(editor_.lengthReference.substr(bar + 1));
    if (a && b) editor_.currentLength = ui::distance(*a, *b);
  }
  if (evaluation_.lastAngle && std::isfinite(*evaluation_.lastAngle) && evaluation_.lastAngle != lastMeasuredAngle_) {
    lastMeasuredAngle_ = evaluation_.lastAngle;
    editor_.currentAngle = *evaluation_.lastAngle;
    editor_.angleReference = evaluation_.lastAngleNames;
  }
  L1.setCaption(editor_.lengthReference);
  L13.setCaption(editor_.angleReference);
  // A length or angle typed and taken stays as typed; a measured one is shown rounded.
  if (!E6.focused() && typedLength_ != editor_.currentLength) {
    E6.setText(base::zahlzutext2(editor_.currentLength));
    lengthEntry_.taken();
  }
  if (!E5.focused() && typedAngle_ != editor_.currentAngle) {
    E5.setText(base::zahlzutext(editor_.currentAngle, 1, 1));
    angleEntry_.taken();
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

// The mouse

EditorScene Tikonstru::scene() const { return {stepLines_, evaluation_, view(), {PB1.width(), PB1.height()}}; }

void Tikonstru::chooseTool(Tool tool) {
  timerstop();
  editor_.choose(tool);
  const auto& specs = toolSpecs();
  for (std::size_t k = 0; k < specs.size(); ++k) toolButtons_[k]->setDown(specs[k].tool == tool);
  P16.setCaption(editor_.prompt());
  PB1.invalidate();
}

void Tikonstru::S38C() {
  editor_.cancel();
  dragged_.reset();
  releaseTools();
  P16.setCaption("");
  PB1.invalidate();
}

void Tikonstru::releaseTools() {
  for (const auto& button : toolButtons_) button->setDown(false);
}

bool Tikonstru::appendLines(const std::vector<std::string>& added) {
  if (LB1.count() + static_cast<int>(added.size()) > kMostLines) {
    editor_.cancel();
    releaseTools();
    base::fehlermeldung(58);
    return false;
  }
  for (const std::string& line : added) {
    insertStep(LB1.count(), line);
    LB1.setChecked(LB1.count() - 1, true);
  }
  if (!added.empty()) LB1.setIndex(LB1.count() - 1);
  return true;
}

void Tikonstru::mouseDown(ui::Point at) {
  timerstop();
  lengthEntry_.confirm(), angleEntry_.confirm();  // what was typed before this click
  mouse_ = {static_cast<double>(at.x), static_cast<double>(at.y)};
  if (!editor_.busy()) return startDrag(at);
  if (editor_.armed() && editor_.tool() == Tool::Intersection) {
    fixIntersection(at);
  } else {
    // A circle takes its radius from the length field, unless a measured segment gives it; the angle tools take the
    // angle field.
    const Tool tool = editor_.tool();
    if (tool == Tool::CircleWithRadius && editor_.lengthReference == "-") base::readNumber(E6);
    if ((tool == Tool::AnglePoint || tool == Tool::Rotation) && editor_.angleReference == "-") base::readNumber(E5);
    editor_.lengthText = E6.text();
    const std::vector<std::string> added = editor_.click(mouse_, scene());
    if (appendLines(added) && !editor_.busy()) {
      releaseTools();
      zeilenauswahl();
    }
  }
  P16.setCaption(editor_.prompt());
  PB1.repaint();
}

void Tikonstru::mouseMove(ui::Point at) {
  const int w = PB1.width(), h = PB1.height();
  at.x = std::clamp(at.x, std::min(10, w), std::max(10, w - 10));
  at.y = std::clamp(at.y, std::min(10, h), std::max(10, h - 10));
  if (editor_.waiting()) {
    mouse_ = {static_cast<double>(at.x), static_cast<double>(at.y)};
    PB1.repaint();
  } else if (dragged_) {
    drag(at);
  } else if (CB3.checked() || (editor_.armed() && editor_.tool() == Tool::Intersection)) {
    hover(at);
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
  const Vec2 mouse{static_cast<double>(at.x), static_cast<double>(at.y)};
  // A point is not dropped onto another one.
  for (std::size_t j = 0; j < evaluation_.movable.size(); ++j) {
    const Vec2 p = view().toPixel(evaluation_.movable[j].at, size);
    if (j != *dragged_ && std::abs(p.x - mouse.x) < kGrip && std::abs(p.y - mouse.y) < kGrip) return;
  }
  const MovablePoint& point = evaluation_.movable[*dragged_];
  if (point.step < 0 || point.step >= LB1.count()) return;
  const std::optional<std::string> moved =
      movedPointLine(stepLines_[point.step], point, evaluation_.steps[point.step], view().toWorld(mouse, size));
  if (!moved) return;
  setStep(point.step, *moved);
  PB1.repaint();
}

const ui::Canvas& Tikonstru::identification() {
  if (identificationStale_ || identification_.width() != PB1.width() || identification_.height() != PB1.height()) {
    identification_ = ui::Bitmap(std::max(1, PB1.width()), std::max(1, PB1.height()));
    drawIdentification(identification_.canvas(), view(), evaluation_, visibility());
    identificationStale_ = false;
  }
  return identification_.canvas();
}

void Tikonstru::hover(ui::Point at) {
  int found = -1;
  if (at.x >= 0 && (CB3.checked() || editor_.armed())) {
    const int step = stepOfColor(identification().pixel(at));
    if (step >= 0 && step < static_cast<int>(evaluation_.steps.size()) &&
        !hoverWord(evaluation_.steps[step].kind).empty()) {
      found = step;
    }
  }
  P15.setCaption(found < 0 ? std::string()
                           : std::string(hoverWord(evaluation_.steps[found].kind)) + evaluation_.steps[found].name);
  if (found != hovered_) {
    hovered_ = found;
    PB1.repaint();
  }
}

void Tikonstru::fixIntersection(ui::Point at) {
  hover(at);
  const int other = hovered_ < 0 ? -1 : otherStepNear(identification(), at, hovered_);
  editor_.cancel();
  releaseTools();
  if (other >= 0 && other < static_cast<int>(evaluation_.steps.size())) {
    const std::optional<std::string> line =
        editor_.intersectionStep(evaluation_.steps[hovered_], evaluation_.steps[other], stepLines_);
    if (line && appendLines({*line})) zeilenauswahl();
  }
  if (!CB3.checked()) {
    hovered_ = -1;
    P15.setCaption("");
  }
}

// The step list

void Tikonstru::C1C() {
  const EditorKind* kind = editorKind(C1.text());
  const bool pen = kind && kind->kind == StepKind::Pen;
  const bool comment = kind && kind->kind == StepKind::Comment;
  E1.setCaption(comment ? "Kommentar" : "Bezeichnung");
  ui::Edit* fields[] = {&E2, &E3, &E4};
  for (int k = 0; k < 3; ++k) {
    const std::string_view caption = kind ? kind->captions[k] : std::string_view{};
    fields[k]->setCaption(caption);
    fields[k]->setVisible(!caption.empty());
    fields[k]->apply(std::ranges::find(kNumberFields, caption) != kNumberFields.end() ? ui::takes(kStepNumber)
                                                                                      : ui::takesText());
  }
  if (kind && !kind->preset3.empty()) E3.setText(base::storedNumberShown(kind->preset3));
  if (kind && !kind->preset4.empty()) E4.setText(kind->preset4);
  if (kind && kind->kind == StepKind::Angle) E4.clear();
  if (kind && kind->kind == StepKind::AnglePoint) E4.setText(E5.text());
  E1.setVisible(!pen);
  P9.setVisible(pen);
  if (pen) {
    Co1.setIndex(0);
    R1.setIndex(0);
  }
  zeilenauswahl();
}

void Tikonstru::zeilenauswahl() {
  if (const EditorKind* kind = editorKind(C1.text())) E1.setText(proposedName(*kind, editor_.counters, lines()));
}

void Tikonstru::D1C(bool insert) {
  if (LB1.count() > kMostLines - 1) return base::fehlermeldung(58);
  const EditorKind* kind = editorKind(C1.text());
  if (!kind) return;
  const std::string name = E1.text();
  const bool named = kind->kind != StepKind::Comment && kind->kind != StepKind::Pen && kind->kind != StepKind::Angle;
  if (named) checkName(name);
  if (kind->kind == StepKind::Comment &&
      (name.find('\t') != std::string::npos || platform::characterCount(name) > kLongestComment)) {
    throw platform::Error(fmt::format("Ein Kommentar steht in einer Zeile ohne Tabulator und hat höchstens {} Zeichen.",
                                      kLongestComment));
  }
  std::string line;
  if (kind->kind == StepKind::Pen) {
    line = penLine(Co1.index(), std::max(0, R1.index()), B1.value());
  } else {
    for (const ui::Edit* field : {&E2, &E3, &E4}) {
      if (!field->visible()) continue;
      if (field->fieldRule().takes == ui::Takes::Number) {
        base::readNumber(*field);
      } else if (field->text().find('\t') != std::string::npos ||
                 platform::characterCount(field->text()) > 2 * kLongestName + 1) {
        // A name, or two joined by "|" for the length between two points.
        throw platform::Error(fmt::format("{} ist für {} kein Name eines Objekts.", base::quoted(field->text()),
                                          base::fieldName(*field)));
      }
    }
    std::vector<std::string> fields{E2.text(), E3.text()};
    if (E4.visible()) fields.push_back(E4.text());
    line = composedLine(*kind, name, fields);
  }
  const int at = insert && LB1.index() >= 0 ? LB1.index() : LB1.count();
  // A step that builds on what is not before it would draw nothing, and its file could not be read back.
  const std::vector<std::string> all = lines();
  const std::vector<std::string> before(all.begin(), all.begin() + at);
  if (const std::string fault = stepFault(before, line, numberRules()); !fault.empty()) throw platform::Error(fault);
  countNew(kind->kind, editor_.counters);
  insertStep(at, line);
  LB1.setChecked(at, true);
  LB1.setIndex(at);
  hovered_ = -1;
  PB1.invalidate();
  zeilenauswahl();
}

void Tikonstru::D2C() {
  const int at = LB1.index();
  if (at < 0 || !ui::confirmLoss("Konstruktionsschritt wirklich löschen?")) return;
  const auto [left, deleted] = withoutStep(lines(), at);
  std::vector<int> from;
  for (int k = 0; k < LB1.count(); ++k) {
    if (!std::ranges::binary_search(deleted, k)) from.push_back(k);
  }
  setLines(left, from);
  if (LB1.count() > 0) LB1.setIndex(LB1.count() - 1);
  zeilenauswahl();
}

void Tikonstru::M01C() {
  const int at = LB1.index();
  if (at < 0) return;
  const std::string& line = stepLines_[at];
  const ParsedLine parsed = parseLine(line);
  renamedLine_ = at;
  L19.setCaption(line.substr(0, line.find(' ')));
  Edit1.setText(parsed.name);
  P6.setVisible(true);
}

void Tikonstru::D7C() {
  const std::string name = Edit1.text();
  if (renamedLine_ < 0 || renamedLine_ >= LB1.count()) return P6.setVisible(false);
  checkName(name);
  const std::optional<std::vector<std::string>> result = renamed(lines(), renamedLine_, name);
  if (!result) return base::fehlermeldung(64);
  std::vector<int> from(result->size());
  for (std::size_t k = 0; k < from.size(); ++k) from[k] = static_cast<int>(k);
  setLines(*result, from);
  P6.setVisible(false);
}

void Tikonstru::S5C() {
  if (!ui::confirmLoss("Konstruktion wirklich löschen?")) return;
  replaceLines({});
  C2.setIndex(0);
}

void Tikonstru::singleStep(int by) {
  CB1.setChecked(true);
  singleStepAt_ = std::clamp(singleStepAt_ + by, 0, std::max(0, LB1.count() - 1));
  if (singleStepAt_ < LB1.count()) LB1.setIndex(singleStepAt_);
  PB1.invalidate();
}

void Tikonstru::D5C() {
  const double length = base::readNumberAbove(E6, 0, kLongest),
               angle = base::readNumber(E5, -kWidestAngle, kWidestAngle);
  editor_.lengthReference = editor_.angleReference = "-";
  editor_.currentLength = length;
  editor_.currentAngle = angle;
  typedLength_ = length;
  typedAngle_ = angle;
  PB1.invalidate();
}

void Tikonstru::takeLength() {
  const double length = base::readNumberAbove(E6, 0, kLongest);
  editor_.lengthReference = "-";
  editor_.currentLength = length;
  typedLength_ = length;
  showLengthAndAngle();
  PB1.invalidate();
}

void Tikonstru::takeAngle() {
  const double angle = base::readNumber(E5, -kWidestAngle, kWidestAngle);
  editor_.angleReference = "-";
  editor_.currentAngle = angle;
  typedAngle_ = angle;
  showLengthAndAngle();
  PB1.invalidate();
}

}  // namespace topics::constructions
