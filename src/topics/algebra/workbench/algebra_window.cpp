#include "topics/algebra/workbench/algebra_window.h"

#include <cmath>
#include <string>

#include "base/field_reading.h"
#include "base/number_text.h"
#include "base/wheel_zoom.h"
#include "platform/error.h"
#include "platform/format.h"
#include "plot/commands.h"
#include "plot/options.h"
#include "topics/algebra/workbench/algebra_page.h"

namespace topics::algebra {
namespace {

/// The pages with data files, in the order in which the dialogs offer them.
const std::vector<base::DataFileKind> kDataFileKinds = {
    {"Gleichungssystem", "gle"},  {"Matrizen", "mat"},     {"Nichtlineares Gleichungssystem", "nli"},
    {"Optimierungsdaten", "opt"}, {"Jahreszinsen", "zns"},
};

}  // namespace

TFalgebra::TFalgebra() : PageWindow(kProgram) {
  setDataFileKinds(kDataFileKinds);
  openPage();
  offerTools();
  onMouseWheel = [this](const ui::MouseEvent& event) {
    const auto& tools = static_cast<const AlgebraPage&>(page()).tools;
    if (tools.wheel && event.wheel != 0) zoomBy(1 / base::wheelMagnification(event));  // the factor of the range
  };
}

void TFalgebra::offerTools() {
  const AlgebraPage::Tools tools = static_cast<const AlgebraPage&>(page()).tools;
  S33.setVisible(tools.zoom);
  S34.setVisible(tools.zoom);
  S35.setVisible(tools.zoom);
  S19.setVisible(tools.grid);
  S20.setVisible(tools.millimeterGrid);
  S19.setToggle();
  S20.setToggle();
  S19.setDown(plot::options.grid);
  S20.setDown(plot::options.millimeterGrid);
}

void TFalgebra::zoomBy(double factor) {
  bereichsfaktor *= factor;
  repaintPage();
}

void TFalgebra::S34C() {
  bereichsfaktor = 1;
  repaintPage();
}

void TFalgebra::S19C() {
  plot::options.grid = S19.down();
  repaintPage();
}

void TFalgebra::S20C() {
  plot::options.millimeterGrid = S20.down();
  repaintPage();
}

namespace {

base::FieldReading readPageField(const ui::Edit& field, Blank blank) {
  constexpr double kLargest = 1e15;
  ui::FieldRule rule = field.fieldRule();
  if (!rule.takesNumber() || rule.learned)
    rule = {.takes = ui::Takes::Number,
            .min = -kLargest,
            .max = kLargest,
            .mayBeEmpty = blank == Blank::Zero,
            .messageName = rule.messageName,
            .longest = rule.longest};
  field.learnFieldRule(rule);
  return base::readFieldText(field.text(), rule, base::fieldName(field));
}

}  // namespace

double fieldNumber(const ui::Edit& field, Blank blank) {
  const base::FieldReading reading = readPageField(field, blank);
  if (!reading.taken()) throw platform::ConversionError(reading.refusal);
  return reading.empty ? 0 : reading.value;
}

std::optional<double> fieldNumberOrNothing(const ui::Edit& field, Blank blank) {
  const base::FieldReading reading = readPageField(field, blank);
  if (!reading.taken()) return std::nullopt;
  return reading.empty ? 0 : reading.value;
}

void drawPagePicture(ui::Canvas& canvas, double halfWidth, double wideHalfWidth) {
  canvas.font.size = 9;
  plot::drawInColour(canvas, halfWidth * bereichsfaktor, wideHalfWidth * bereichsfaktor);
}

void PageRun::run(const std::function<void()>& work) {
  const std::string caption = button_.caption();
  running_ = true;
  stopRequested_ = false;
  button_.setCaption(stopCaption_);
  const auto finish = [&] {
    running_ = false;
    button_.setCaption(caption);
  };
  try {
    work();
  } catch (...) {
    finish();
    throw;
  }
  finish();
}

bool PageRun::poll() const { return ui::processMessages() && !stopRequested_; }

bool PageRun::stop() {
  if (!running_) return false;
  stopRequested_ = true;
  return true;
}

}  // namespace topics::algebra
