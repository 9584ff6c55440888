#include "topics/simulations/mixed_topics/redshift_page.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "base/number_text.h"
#include "base/output.h"
#include "base/resources.h"
#include "platform/ui/canvas.h"
#include "topics/simulations/mixed_topics/mixed_window.h"
#include "topics/simulations/mixed_topics/redshift.h"

namespace topics::simulations {

RedshiftPage::RedshiftPage(base::PageWindow& window) : Page(window) {
  for (const std::string& line : base::textlisteladen("splinien"))
    if (const std::optional<double> value = base::feldzahlgeprueft(line)) lines_.push_back(*value);
  window.setOutput(base::outputOf(pb6));
  onRepaint = [this] { pb6.invalidate(); };
}

void RedshiftPage::linieimbild(ui::Canvas& canvas, double x1, double y1, double x2, double y2) const {
  if (x1 + shift_ > -100 && x2 + shift_ < pb6.width() + 100) canvas.line(x1 + shift_, y1, x2 + shift_, y2);
}

void RedshiftPage::pb6P() {
  const double z = Rx8.value();
  ui::Canvas& canvas = pb6.canvas();
  shift_ = (pb6.width() - 620) / 2;
  canvas.font = ui::Font{.name = "Verdana", .size = 10};
  const double y1 = pb6.height() / 9;
  // Bands of 200 pixels, lower where the picture is small, so that both fit with their scales.
  band_ = std::clamp((pb6.height() - 2 * y1 - 60) / 2, 50.0, 200.0);
  const double y2 = pb6.height() - y1 - band_;
  spektrumzeichnen(canvas, y1, false, z, y2);
  spektrumzeichnen(canvas, y2, true, z, y2);
  showResults(z);
}

void RedshiftPage::spektrumzeichnen(ui::Canvas& canvas, double y, bool moving, double z, double lowerBand) {
  const double w = pb6.width();
  canvas.pen = ui::Pen{ui::Color::gray(128)};
  canvas.brush = ui::Brush(ui::Color{255, 176, 176});
  canvas.rectangle(-1, y, w + 1, y + band_);
  for (int i = 0; i < 196; ++i) {
    canvas.pen = ui::Pen{spectrumColour(i)};
    for (int d = 0; d < 3; ++d) linieimbild(canvas, 18 + 3 * i + d, y, 18 + 3 * i + d, y + band_);
  }
  canvas.brush = ui::Brush(ui::kWhite);
  for (std::size_t j = 0; j < lines_.size(); ++j) {
    const double lambda = lines_[j];
    const double shifted = lambda * (1 + z);
    const double x = spectrumX(10 * (moving ? shifted : lambda));
    canvas.pen = ui::Pen{ui::kBlack};
    linieimbild(canvas, x, y, x, y + band_);
    if (moving || (j != 0 && j != 2)) continue;
    const double target = spectrumX(10 * shifted);
    if (shift_ + target > -100) {
      canvas.pen = ui::Pen{ui::kBlack, 1, ui::PenStyle::Dot};
      canvas.line(shift_ + x, y + band_, shift_ + target, lowerBand);
    }
    (j == 0 ? L61 : L49).setCaption(base::zahlzutext(10 * shifted, 1, 2) + " nm");
    canvas.brush = ui::Brush::clear();
    canvas.textOut(shift_ + x - 5, y - 20, j == 0 ? "Ca" : "H+");
    canvas.brush = ui::Brush(ui::kWhite);
  }
  canvas.brush = ui::Brush::clear();
  canvas.font = ui::Font{.name = "Verdana", .size = 10};
  canvas.textOut(32, y - 21, moving ? "Spektrum des bewegten Objekts" : "Kontinuierliches Spektrum");
  const struct {
    int offset;
    const char* text;
  } kMarks[] = {{0, "700 nm"}, {136, "600 nm"}, {296, "500 nm"}, {456, "400 nm"}};
  for (const auto& mark : kMarks) canvas.textOut(shift_ + mark.offset, y + band_ + 2, mark.text);
  // In a narrow picture the names are smaller and stand inside it, at its edges.
  const bool narrow = shift_ < 134;
  const double size = narrow ? 12 : 20;
  const int top = y + band_ / 2 - (narrow ? 10 : 20);
  canvas.font = ui::Font{.name = "Verdana", .size = size, .color = ui::Color{255, 0, 0}};
  canvas.textOut(std::max(shift_ - 130, 4), top, "Infrarot");
  canvas.font = ui::Font{.name = "Verdana", .size = size, .color = ui::Color{0, 0, 128}};
  const int right = pb6.width() - canvas.textWidth("Ultraviolett") - 4;
  canvas.textOut(std::min(shift_ + 642, right), top, "Ultraviolett");
  canvas.font = ui::Font{.name = "Verdana", .size = 10};
}

void RedshiftPage::showResults(double z) {
  const std::optional<double> classical = classicalVelocity(z);
  L46.setCaption(classical ? base::zahlzutext(*classical, 1, 0) + " km/s" : "-");
  L47.setCaption(base::zahlzutext(relativisticVelocity(z), 1, 0) + " km/s");
  const std::optional<double> distance = gravitationalDistance(z);
  L50.setCaption(distance ? "Analoge gravitative Rotverschiebung im Abstand des " + base::zahlzutext(*distance, 1, 3) +
                                "fachen Schwarzschildradius"
                          : "");
}

const base::PageRegistration<RedshiftPage> registration({.program = Tpformx11::kProgram,
                                                         .page = Tpformx11::kRedshift,
                                                         .title = "Kosmologische Rotverschiebung",
                                                         .helpContext = 234});

}  // namespace topics::simulations
