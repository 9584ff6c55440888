#include "topics/functions/curves/level_page.h"

#include <cmath>

#include "base/calculation_panel.h"
#include "base/field_reading.h"
#include "base/globals.h"
#include "base/number_text.h"
#include "base/output.h"
#include "base/resources.h"
#include "base/term_field.h"
#include "base/user_files.h"
#include "numbers/bignum/complex_term.h"
#include "platform/clock.h"
#include "platform/format.h"
#include "platform/ui/application.h"
#include "plot/axes.h"
#include "plot/mapping.h"
#include "plot/options.h"
#include "terms/term_state.h"

namespace topics::functions {
namespace {

/// The picture is shown and the window works after so many rows.
constexpr int kRealRowsPerStep = 10;
constexpr int kComplexRowsPerStep = 6;

std::string nameOf(const std::string& line) { return line.substr(0, line.find('\t')); }
std::string termOf(const std::string& line) {
  const std::size_t tab = line.find('\t');
  return tab == std::string::npos ? line : line.substr(tab + 1, 255);
}

/// The four bounds of the picture; an empty range gets the width 1.
plot::Interval intervalOf(const ui::Edit& x1, const ui::Edit& x2, const ui::Edit& y1, const ui::Edit& y2) {
  plot::Interval area{base::readNumber(x1), base::readNumber(x2), base::readNumber(y1), base::readNumber(y2)};
  if (!(area.xmax > area.xmin)) area.xmax = area.xmin + 1;
  if (!(area.ymax > area.ymin)) area.ymax = area.ymin + 1;
  return area;
}

}  // namespace

LevelPage::LevelPage(base::PageWindow& window, bool complex)
    : CurvesPage(window, {.axes = true, .millimetre = true}), complex_(complex) {
  onEnter = [this] { d18C(); };
  onRepaint = [this] { d18C(); };
  zoom = [this](double factor) { zoomBy(factor); };
  toggleAxes = [this] { CB1.setChecked(!CB1.checked()); };
  stopComputation = [] {
    if (rechenstopp) return false;
    rechenstopp = true;
    return true;
  };
  window.setOutput(base::outputOf(Pb4));
  LB9.onDoubleClick = [this] {
    LB9Click();
    d18C();
  };
  LB9.setTabStops({200});
  Rx1.setValue(35);
  Rx3.setValue(0);
  if (complex_) {
    RG3.setVisible(false);
    E37.setText("Z*SIN(Z+COS(Z)/5)");
    LB9.setItems(base::textlisteladen("komfkt"));
    Label2.setCaption("Parameter k");
  } else {
    views_.setVisible(false);
    E37.setText("SIN(X)+SIN(Y)");
    library_ =
        base::userListOrDelivered("mdrei", base::kTermLibraryLimits, "Es gilt die mitgelieferte Funktionsbibliothek.");
    std::vector<std::string> names;
    for (const std::string& line : library_) names.push_back(nameOf(line));
    LB9.setItems(std::move(names));
    Label2.setCaption("Parameter Q");
  }
  selectShownExample();
  // The picture grows as soon as the window is there, and again when its size changes, for the axes to fit it.
  firstWork = [this] { d18C(); };
  Pb4.onResize = [this, &window] {
    if (picture_.size() == Pb4.size()) return;
    rechenstopp = true;
    ui::post(window, [this] {
      if (rechenstopp && picture_.size() != Pb4.size()) d18C();
    });
  };
}

std::optional<std::string> LevelPage::exampleTerm(int index) const {
  if (complex_) return termOf(LB9.item(index));
  for (const std::string& line : library_) {
    if (nameOf(line) == LB9.item(index)) return termOf(line);
  }
  return std::nullopt;
}

void LevelPage::selectShownExample() {
  for (int i = 0; i < LB9.count(); ++i) {
    if (exampleTerm(i) == E37.text()) return LB9.setIndex(i);
  }
  if (LB9.count() == 0) return;
  LB9.setIndex(0);
  LB9Click();
}

void LevelPage::LB9Click() {
  if (LB9.index() < 0) return;
  if (const std::optional<std::string> term = exampleTerm(LB9.index())) E37.setText(*term);
}

namespace {

std::optional<std::string> refusalOf(std::string text) {
  return text.empty() ? std::nullopt : std::optional(std::move(text));
}

}  // namespace

ComplexView LevelPage::complexView() const {
  if (R7.checked()) return ComplexView::Modulus;
  if (RB3.checked()) return ComplexView::ImaginaryPart;
  if (R8.checked()) return ComplexView::Phase;
  return ComplexView::RealPart;
}

ColorAt LevelPage::picture() {
  if (complex_) return complexLevelPicture(E37.text(), complexView(), Rx1.value(), RB1.checked(), Rx3.value());
  RealView view = static_cast<RealView>(std::max(0, RG3.index()));
  ColorAt colorAt = realLevelPicture(E37.text(), view, Rx1.value(), equation_);
  RG3.setIndex(static_cast<int>(view));
  return colorAt;
}

void LevelPage::d18C() {
  if (!rechenstopp) {
    rechenstopp = true;
    return;
  }
  // A refused entry leaves no picture of the last one on screen.
  picture_ = ui::Bitmap();
  K17.setCaption("");
  Pb4.invalidate();
  // A term in Z for the complex pictures, else one in X and Y, read as every term field reads it.
  base::throwRefusal(complex_ ? refusalOf(numbers::komplextermfehler(E37.text(), "Term"))
                              : base::termRefusalIn(E37, "XY"));
  const double k = base::readNumber(Edit1);
  area_ = intervalOf(E71, E73, E74, E75);
  numbers::jacobimodul = k;
  numbers::komplexp = {k, 0};
  terms::termspeicher.Q = k;
  rechenstopp = false;
  d18.setCaption("Abbruch");
  try {
    compute();
  } catch (...) {
    rechenstopp = true;
    d18.setCaption("Darstellung");
    throw;
  }
  rechenstopp = true;
  d18.setCaption("Darstellung");
}

void LevelPage::compute() {
  const std::int64_t start = platform::realTicks();
  const int w = Pb4.width(), h = Pb4.height();
  picture_ = ui::Bitmap(std::max(1, w), std::max(1, h));
  if (E37.text().empty() || w <= 0 || h <= 0) {
    Pb4.invalidate();
    return;
  }
  const ColorAt colorAt = picture();
  if (complex_) equation_ = E37.text();
  const plot::Interval area = area_;
  const int rowsPerStep = complex_ ? kComplexRowsPerStep : kRealRowsPerStep;
  for (int i = 0; i < h; ++i) {
    const double y = area.ymin + area.welthoehe() * i / h;
    for (int j = 0; j < w; ++j) picture_.setPixel(j, h - 1 - i, colorAt(area.xmin + area.weltbreite() * j / w, y));
    if (i % rowsPerStep == 0) {
      Pb4.repaint();
      K17.setCaption(base::elapsedTimeText(static_cast<double>(platform::realTicks() - start) / 1000));
      if (!ui::processMessages() || rechenstopp) break;
    }
  }
  Pb4.repaint();
  K17.setCaption(base::elapsedTimeText(static_cast<double>(platform::realTicks() - start) / 1000));
}

void LevelPage::Pb4Paint() {
  ui::Canvas& canvas = Pb4.canvas();
  canvas.clear();
  if (!picture_.empty()) canvas.draw(0, 0, picture_);
  canvas.brush = ui::Brush::clear();
  canvas.font.size = 9;
  if (CB1.checked()) {
    const plot::Interval area = area_;
    plot::intervallsichern();
    const bool grid = plot::options.grid;
    plot::options.grid = false;
    plot::zeichenbereich.interval() = area;
    plot::zeichenbereich.fitTo(canvas.width(), canvas.height());
    if (plot::zeichenbereich.usable()) plot::koordinatensystem(canvas);
    plot::options.grid = grid;
    plot::intervallholen();
  }
  if (CB2.checked() && !equation_.empty()) {
    // On a white ground, so that it can be read on any colour of the picture.
    canvas.font.color = ui::kBlack;
    canvas.brush = ui::Brush(ui::kWhite);
    canvas.textOut(10, 10, " " + equation_ + " ");
  }
}

void LevelPage::zoomBy(double factor) {
  if (factor == 0) {
    E71.setText("-3");
    E73.setText("3");
    const double ratio = Pb4.width() > 0 ? static_cast<double>(Pb4.height()) / Pb4.width() : 1;
    E74.setText(base::zahlzutext(-3 * ratio, 1, 2));
    E75.setText(base::zahlzutext(3 * ratio, 1, 2));
  } else {
    for (ui::Edit* field : {&E71, &E73, &E74, &E75}) {
      field->setText(base::zahlzutext(base::readNumber(*field) / factor, 1, 2));
    }
  }
  rechenstopp = true;
  d18C();
}

void LevelPage::R8Click() {
  const bool phase = R8.checked();
  P33.setVisible(phase);
  Rx1.setEnabled(!phase);
  if (phase) {
    L59.setCaption("-180°");
    L91.setCaption("180°");
    L92.setCaption("0°");
  } else {
    Rx1Change();
    L92.setCaption("0");
  }
  I1.invalidate();
}

void LevelPage::Rx1Change() {
  if (R8.checked()) return;
  L59.setCaption(base::zahlzutext(-Rx1.value(), 1, 0));
  L91.setCaption(base::zahlzutext(Rx1.value(), 1, 0));
}

void LevelPage::drawScale() {
  ui::Canvas& canvas = I1.canvas();
  const int w = canvas.width();
  for (int x = 0; x < w; ++x) {
    const double v = -40 + 80.0 * (x + 0.5) / std::max(1, w);
    canvas.pen = {complex_ ? complexLevelColor(v) : levelColor(v)};
    canvas.line(x, 0, x, canvas.height());
  }
}

const base::PageRegistration<LevelPage> phases(
    {.program = TForm20::kProgram, .page = 7, .title = "Niveauflächen und Phasenplot", .helpContext = 467}, true);
const base::PageRegistration<LevelPage> levels(
    {.program = TForm20::kProgram, .page = 8, .title = "Niveauflächen von Flächenfunktionen", .helpContext = 555},
    false);

}  // namespace topics::functions
