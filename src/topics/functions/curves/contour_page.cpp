#include "topics/functions/curves/contour_page.h"

#include <cmath>

#include "base/field_reading.h"
#include "base/number_text.h"
#include "base/output.h"
#include "base/term_field.h"
#include "platform/clock.h"
#include "platform/error.h"
#include "platform/text.h"
#include "platform/ui/application.h"
#include "terms/term_state.h"
#include "topics/functions/curves/contour.h"

namespace topics::functions {
namespace {

/// The picture is shown this often while it grows.
constexpr int kShowEveryMs = 500;
/// At most so many levels, so that a tiny step cannot keep the window busy for ever.
constexpr int kMostLevels = 1000;

}  // namespace

ContourPage::ContourPage(base::PageWindow& window) : CurvesPage(window, {.wheelRedraws = false}) {
  zoomfaktor = 1;
  onEnter = [this] { Button1C(); };
  zoom = [this](double factor) {
    zoomfaktor = factor == 0 ? 1 : zoomfaktor / factor;
    konturstopp = true;
    Button1C();
  };
  stopComputation = [this] {
    if (konturstopp) return false;
    konturstopp = true;
    return true;
  };
  window.setOutput(base::outputOf(Paintbox1));
  // An example that shows at once what the page is for: the level 0 of SIN(X)*SIN(Y) is a grid of straight lines.
  Edit2.setText("SIN(X)*SIN(Y)");
  firstWork = [this] { Button1C(); };
  // A new size draws anew, for the lines to fill the picture.
  Paintbox1.onResize = [this, &window] {
    if (picture_.size() == Paintbox1.size()) return;
    konturstopp = true;
    ui::post(window, [this] {
      if (konturstopp && picture_.size() != Paintbox1.size()) Button1C();
    });
  };
}

void ContourPage::Button1C() {
  if (!konturstopp) {
    konturstopp = true;
    Button1.setCaption("Darstellung");
    return;
  }
  konturstopp = false;
  Button1.setCaption("Abbruch");
  try {
    draw();
  } catch (...) {
    konturstopp = true;
    Button1.setCaption("Darstellung");
    throw;
  }
  konturstopp = true;
  Button1.setCaption("Darstellung");
}

void ContourPage::draw() {
  const int w = Paintbox1.width(), h = Paintbox1.height();
  picture_ = ui::Bitmap(std::max(1, w), std::max(1, h));
  Paintbox1.repaint();
  const std::string term = Edit2.text();
  base::throwRefusal(base::termRefusalIn(Edit2, "XY"));  // read as every term field reads its term
  const std::optional<double> from = base::readNumber(Edit3), to = base::readNumber(Edit4);
  double step = base::readNumber(Edit5);
  if (w <= 0 || h <= 0) return;
  // A step below a hundredth becomes a tenth, as the field then shows and says.
  if (step < 0.01) {
    step = 0.1;
    base::showValueUsed(Edit5, base::zahlzutext2(0.1));
  }
  if ((*to - *from) / step >= kMostLevels) {
    throw platform::Error("Das wären mehr als 1000 Kurven. Bitte wählen Sie eine größere Schrittweite.");
  }
  const double xmax = 6 * zoomfaktor;
  const ContourArea area{-xmax, xmax, -xmax * h / w, xmax * h / w, w, h};
  std::int64_t shown = platform::realTicks();
  for (double level = *from; level <= *to; level += step) {
    terms::termspeicher.P = level;
    ContourScan scan(term, level, area);
    while (!scan.done()) {
      const int row = scan.row();
      for (const int column : scan.nextRow()) picture_.setPixel(column, row, ui::kBlue);
      if (!ui::processMessages() || konturstopp) return Paintbox1.repaint();
      if (platform::realTicks() - shown > kShowEveryMs) {
        Paintbox1.repaint();
        shown = platform::realTicks();
      }
    }
  }
  Paintbox1.repaint();
}

void ContourPage::Paintbox1Paint() {
  ui::Canvas& canvas = Paintbox1.canvas();
  canvas.clear();
  if (!picture_.empty()) canvas.draw(0, 0, picture_);
}

const base::PageRegistration<ContourPage> registration(
    {.program = TForm20::kProgram, .page = 10, .title = "Konturkurven von Funktionen f(x,y)", .helpContext = 912});

}  // namespace topics::functions
