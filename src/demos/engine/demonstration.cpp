#include "demos/engine/demonstration.h"

#include <algorithm>
#include <optional>

#include "base/caption_numbers.h"
#include "base/menu_choice.h"
#include "base/number_text.h"
#include "platform/clock.h"
#include "platform/error.h"
#include "platform/text.h"

namespace demos {
namespace {

constexpr double kDesignSize = 400;
constexpr double kCatchDistance = 5;
/// The largest coordinate that a table cell takes, in units; that is 100,000 pixels.
constexpr double kLeastZoom = 0.5;
constexpr double kGreatestZoom = 50'000;

const Program& programNumbered(int number) {
  const Program* program = findProgram(number);
  if (!program) throw platform::Error("Das Programm " + std::to_string(number) + " gibt es nicht.");
  return *program;
}

}  // namespace

Demonstration::Demonstration(int number, const Catalogue& catalogue, Switches& switches, std::string_view menuCaption)
    : Demonstration(programNumbered(number), catalogue.block(number, switches), switches, menuCaption) {}

Demonstration::Demonstration(const Program& program, CatalogueBlock block, const Switches& switches,
                             std::string_view menuCaption)
    : program_(program), block_(std::move(block)), switches_(switches), scene_(program) {
  scene_.programmnummer = program.number;
  scene_.title = block_.name;
  scene_.controls_ = block_.controls;
  for (const FieldTakes& declared : program_.fields) scene_.field(declared.field).rule = declared.rule;
  scene_.schrittgrenze = block_.schrittgrenze;
  for (int column = 0; column < ValueTable::kColumns; ++column) scene_.cell(column, 0, block_.tableHeader[column]);
  for (const int slider : kSliderNumbers) {
    if (scene_.slider(slider).text.empty()) scene_.relabel(slider);
  }
  scene_.choice = program_.choice.first;
  for (const Variant& variant : program_.variants) {
    if (variant.caption == menuCaption) run(variant.preset);
  }
  // A caption that names a number of a slider, "Zehnseitige Pyramide", sets it.
  for (const int number : kSliderNumbers) {
    const Slider& slider = scene_.slider(number);
    if (const auto value = slider.visible ? base::numberFor(menuCaption, slider.caption) : std::nullopt)
      showOnSlider(number, *value);
  }
  // A caption that names one of the radio buttons, "Kegel", opens on it.
  for (int number = 1; number <= kRadioCount && !menuCaption.empty(); ++number) {
    const Option& radio = scene_.radio(number);
    if (radio.visible && base::sameName(radio.caption, menuCaption)) scene_.selectRadio(number);
  }
  if (const auto& solid = base::requestedSolid(); solid && program_.showSolid) program_.showSolid(scene_, *solid);
}

void Demonstration::showOnSlider(int number, int value) {
  Slider& slider = scene_.slider(number);
  const int before = slider.position;
  for (int position = slider.min; position <= slider.max; ++position) {
    scene_.placeSlider(number, position);
    if (platform::parseInt(slider.text) == value) return;
  }
  scene_.placeSlider(number, before);
}

void Demonstration::run(const Action& action) {
  if (action) action(scene_);
}

void Demonstration::start(ui::Size box, ui::Size panel) {
  stopSimulation();
  release();
  experimentabbruch_ = true;
  scene_.massstab = std::max(std::min(box.width, box.height), 1) / kDesignSize;
  scene_.mitte = scene_.skalierenrund(kDesignSize / 2);
  resize(box, panel);
  if (std::exchange(scene_.zoomfaktor, kUnit) != kUnit) relabelSliders();
  scene_.simulationszeit = 0;
  scene_.spur.clear();
  scene_.resetState();
  scene_.punktanzahl = 0;
  scene_.punktmenge = {scene_.origin()};
  run(program_.start);
  if (program_.experiment.advance) {
    startExperiment();
    finishExperiment();
  }
}

void Demonstration::resize(ui::Size box, ui::Size panel) {
  constexpr int kCell = static_cast<int>(kUnit);
  scene_.malbreite = box.width;
  scene_.malhoehe = box.height;
  scene_.panelbreite = panel.width;
  scene_.panelhoehe = panel.height;
  scene_.versatz = program_.centred ? (panel.width / 2 - scene_.mitte) / kCell * kCell : 0;
  scene_.ursprungx = scene_.mitte + scene_.versatz;
}

void Demonstration::paint(ui::Canvas& canvas) {
  const auto saved = canvas.save();
  scene_.gitteran = switches_.gitteran;
  scene_.millimetergitteran = switches_.millimetergitteran;
  scene_.achsenschalter = switches_.achsenschalter && controls().hasAxesSwitch;
  const ui::Size box{scene_.malbreite, scene_.malhoehe};
  scene_.beginPaint(canvas);
  {
    const auto beforeFigure = canvas.save();
    drawBackdrop();
    drawFigure();
  }
  scene_.endPaint(box);
}

void Demonstration::drawFigure() {
  try {
    program_.paint(scene_);
  } catch (const FieldRefusal& refusal) {
    scene_.refuse(refusal.what());
  }
}

void Demonstration::drawBackdrop() {
  Vec2 anchor = scene_.origin();
  if (program_.grid == Grid::Corner) anchor = {};
  if (program_.grid == Grid::PointS) anchor = scene_.punktmenge[kPointS];
  if (scene_.gitteran) scene_.grid(anchor, 0);
  if (scene_.millimetergitteran) scene_.millimetrePaper(anchor, 0);
  if (scene_.achsenschalter && program_.axes == Axes::Engine) scene_.achsenkreuzzoom();
}

std::optional<int> Demonstration::pointAt(Vec2 position) const {
  std::optional<int> hit;
  const auto test = [&](int index) {
    const Vec2 offset = scene_.shifted(scene_.punktmenge.at(index)) - position;
    if (std::abs(offset.x) < kCatchDistance && std::abs(offset.y) < kCatchDistance) hit = index;
  };
  for (int index = 1; index <= std::ssize(scene_.points()); ++index) test(index);
  for (const int handle : program_.handles) test(handle);
  return hit;
}

void Demonstration::press(Vec2 position) {
  fangpunkt_ = pointAt(position);
  if (fangpunkt_) return;
  const Vec2 place = scene_.screen(position.x, position.y);
  punkthinzufuegen(place);
  if (program_.click) program_.click(scene_, place);
}

void Demonstration::moveTo(Vec2 position) {
  if (!fangpunkt_) return;
  const Drag drag{*fangpunkt_, scene_.punktmenge[*fangpunkt_], scene_.screen(position.x, position.y)};
  outdateExperiment();
  scene_.punktmenge[drag.point] = drag.to;
  if (program_.drag) program_.drag(scene_, drag);
}

void Demonstration::rightClick(Vec2 position) {
  const std::optional<int> index = pointAt(position);
  if (index && !dragging() && std::ranges::count(program_.handles, *index) == 0) punktentfernen(*index);
}

void Demonstration::punkthinzufuegen(Vec2 point) {
  if (scene_.punktanzahl < program_.points.max) scene_.punktmenge.at(++scene_.punktanzahl) = point;
}

void Demonstration::punktentfernen(int index) {
  if (program_.points.max == 0 || scene_.punktanzahl <= program_.points.min) return;
  for (int i = index; i < scene_.punktanzahl; ++i) scene_.punktmenge[i] = scene_.punktmenge[i + 1];
  --scene_.punktanzahl;
}

void Demonstration::setSlider(int number, int position) {
  if (position == scene_.slider(number).position) return;
  outdateExperiment();
  scene_.setSlider(number, position);
}

void Demonstration::setCheck(int number, bool checked) {
  if (std::exchange(scene_.check(number).checked, checked) == checked) return;
  outdateExperiment();
  if (program_.onCheck) program_.onCheck(scene_, number);
}

void Demonstration::selectRadio(int number) {
  if (number == scene_.selectedRadio()) return;
  experimentabbruch_ = true;
  outdateExperiment();
  scene_.selectRadio(number);
  run(program_.onRadio);
}

void Demonstration::setField(int number, std::string text) {
  scene_.field(number).text = std::move(text);
  scene_.field(number).valueUsed = false;  // what the user typed
}

void Demonstration::choose(int index) {
  if (index >= 0 && index < std::ssize(program_.choice.items)) scene_.choice = index;
}

void Demonstration::zoom(double factor) {
  scene_.zoomfaktor = std::clamp(scene_.zoomfaktor * factor, kLeastZoom, kGreatestZoom);
  run(program_.onZoom);
  relabelSliders();
}

void Demonstration::relabelSliders() {
  for (const int slider : kSliderNumbers) scene_.relabel(slider);
}

void Demonstration::pressButton() {
  if (experimentRuns()) {
    experimentabbruch_ = true;
  } else if (program_.experiment.advance) {
    startExperiment();
  } else {
    run(program_.onButton);
  }
}

void Demonstration::readCells(const std::vector<TypedCell>& cells) {
  bool read = false;
  for (const TypedCell& cell : cells) {
    const ValueTable::Cell& target = table().at(cell.column, cell.row);
    if (!target.read) continue;
    readCell(target, cell.value);
    read = true;
  }
  if (read) run(program_.onTable);
}

void Demonstration::readCell(const ValueTable::Cell& cell, std::optional<double> value) {
  if (!value && cell.point > scene_.punktanzahl) return;
  if (!value && cell.removes && cell.point == scene_.punktanzahl && program_.points.max > 0) {
    return punktentfernen(cell.point);
  }
  // An emptied cell stands for 0, which the next paint shows in it.
  while (scene_.punktanzahl < std::min(cell.point, program_.points.max)) punkthinzufuegen(scene_.origin());
  cell.read(scene_, value.value_or(0));
}

void Demonstration::startSimulation() {
  scene_.simulationlaeuft = true;
  scene_.simulationsstart = platform::ticks();
  run(program_.onSimulationStart);
}

void Demonstration::step() {
  if (!scene_.simulationlaeuft) return;
  try {
    run(program_.step);
  } catch (const FieldRefusal&) {
    stopSimulation();  // the picture says why
  }
}

void Demonstration::startExperiment() {
  if (!program_.experiment.outlastsChanges) scene_.resetState();
  run(program_.experiment.begin);
  experimentabbruch_ = false;
}

void Demonstration::advanceExperiment() {
  if (experimentRuns()) experimentabbruch_ = !program_.experiment.advance(scene_);
}

void Demonstration::finishExperiment() {
  while (experimentRuns()) advanceExperiment();
}

void Demonstration::outdateExperiment() {
  if (!program_.experiment.advance || program_.experiment.outlastsChanges) return;
  experimentabbruch_ = true;
  scene_.resetState();
}

}  // namespace demos
