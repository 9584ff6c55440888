#include "support/demo.h"

#include <stdexcept>

#include "base/field_reading.h"
#include "platform/clock.h"
#include "platform/error.h"
#include "platform/ui/bitmap.h"

namespace support {
namespace {

constexpr ui::Size kPanel{800, 733};
constexpr int kTableHeight = 118;
constexpr int kStepMilliseconds = 20;

const demos::Catalogue& catalogue() {
  static const demos::Catalogue loaded;
  return loaded;
}

std::optional<long double> leadingNumber(std::string_view text) {
  const std::string rest = platform::trim(text);
  return platform::parseReal(rest.substr(0, rest.find_first_not_of("+-0123456789.,")));
}

}  // namespace

Demo::Demo(int number, std::string_view menuCaption) : demonstration_(number, catalogue(), switches_, menuCaption) {
  resize(kPanel);
}

Demo::Demo(const demos::Program& program, demos::CatalogueBlock block)
    : demonstration_(program, std::move(block), switches_, {}) {
  resize(kPanel);
}

Demo::~Demo() = default;

Demo& Demo::resize(ui::Size panel) {
  ui::Bitmap::logTexts(true);
  const ui::Size box{panel.width, panel.height - (demonstration_.controls().tableShown ? kTableHeight : 0)};
  picture_ = std::make_unique<ui::Bitmap>(box);
  demonstration_.start(box, panel);
  return repaint();
}

Demo& Demo::repaint() {
  picture_->canvas().clear();
  demonstration_.paint(picture_->canvas());
  return *this;
}

Demo& Demo::slider(int number, int position) {
  demonstration_.setSlider(number, position);
  return repaint();
}

Demo& Demo::check(int number, bool checked) {
  demonstration_.setCheck(number, checked);
  return repaint();
}

Demo& Demo::radio(int number) {
  demonstration_.selectRadio(number);
  return repaint();
}

Demo& Demo::field(int number, std::string text) {
  demonstration_.setField(number, std::move(text));
  return repaint();
}

Demo& Demo::choose(int index) {
  demonstration_.choose(index);
  return repaint();
}

Demo& Demo::zoom(double factor) {
  demonstration_.zoom(factor);
  return repaint();
}

Demo& Demo::button() {
  demonstration_.pressButton();
  demonstration_.finishExperiment();
  return repaint();
}

Demo& Demo::drag(int point, ui::Vec2 to) {
  const ui::Vec2 from = scene().shifted(scene().punktmenge.at(point));
  if (demonstration_.pointAt(from) != point) throw std::logic_error("cannot catch point " + std::to_string(point));
  demonstration_.press(from);
  demonstration_.moveTo(onScreen(to));
  demonstration_.release();
  return repaint();
}

Demo& Demo::place(const std::vector<ui::Vec2>& points) {
  for (int i = 0; const ui::Vec2 point : points) scene().punktmenge.at(++i) = scene().fromUnits(point);
  scene().punktanzahl = std::max(scene().punktanzahl, static_cast<int>(points.size()));
  return repaint();
}

Demo& Demo::click(ui::Vec2 at) {
  demonstration_.press(onScreen(at));
  demonstration_.release();
  return repaint();
}

Demo& Demo::rightClick(ui::Vec2 at) {
  demonstration_.rightClick(onScreen(at));
  return repaint();
}

Demo& Demo::type(int column, int row, const std::string& text) {
  const ui::FieldRule rule{.takes = ui::Takes::Number,
                           .min = -demos::ValueTable::kLargestInput,
                           .max = demos::ValueTable::kLargestInput,
                           .mayBeEmpty = true};
  const base::FieldReading reading = base::readFieldText(text, rule, "");
  if (!reading.taken()) throw platform::ConversionError(reading.refusal);
  demonstration_.readCells({{column, row, reading.empty ? std::nullopt : std::optional(reading.value)}});
  return repaint();
}

Demo& Demo::steps(int count, int stepSize) {
  scene().simulationsschritt = stepSize;
  if (!scene().simulationlaeuft) demonstration_.startSimulation();
  for (int i = 0; i < count; ++i) {
    platform::advanceClock(kStepMilliseconds);
    demonstration_.step();
  }
  return repaint();
}

std::string Demo::cell(int column, int row) const {
  return row < demonstration_.table().rows() ? demonstration_.table().at(column, row).text : "";
}

double Demo::number(int column, int row) const { return static_cast<double>(platform::toReal(cell(column, row))); }

std::vector<std::string> Demo::texts() const { return picture_->drawnTexts(); }

double Demo::numberAfter(std::string_view prefix) const {
  std::vector<std::string> lines = texts();
  lines.insert(lines.end(), results().begin(), results().end());
  lines.emplace_back();
  for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
    const std::size_t found = lines[i].find(prefix);
    if (found == std::string::npos) continue;
    const std::string rest = platform::trim(lines[i].substr(found + prefix.size()));
    if (const auto value = leadingNumber(rest.empty() ? lines[i + 1] : rest)) return static_cast<double>(*value);
  }
  throw std::logic_error("no number after \"" + std::string(prefix) + "\" in\n" + platform::joinLines(lines));
}

std::string Demo::allText() const {
  std::string text = platform::joinLines(texts()) + platform::joinLines(results()) + demonstration_.table().toText();
  for (const demos::Slider& slider : demonstration_.controls().sliders) {
    if (slider.visible) text += slider.text + '\n';
  }
  return text;
}

ui::Color Demo::colorAt(ui::Vec2 at) { return picture_->canvas().pixel(toPoint(onScreen(at))); }

}  // namespace support
