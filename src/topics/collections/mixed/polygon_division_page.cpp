#include "topics/collections/mixed/polygon_division_page.h"

#include <cmath>

#include "base/output.h"
#include "platform/ui/canvas.h"
#include "topics/collections/mixed/mixed_window.h"
#include "topics/collections/mixed/polygon_division.h"

namespace topics::collections {

PolygonDivisionPage::PolygonDivisionPage(base::PageWindow& window)
    : CollectionPage(window, {.zoom = true}), Timer4(window, [this] { Timer4Timer(); }) {
  window.setOutput(base::outputOf(PB7));
  // The ornament cannot grow beyond the size at which it fills the picture.
  onRepaint = [this] {
    if (zoomfaktor < 1) zoomfaktor = 1;
    PB7.invalidate();
  };
  rx8.setStep(2);
  rx9.setStep(0.02);
  rx9.setDecimals(2);
  rx12.setStep(0.01);
  rx12.setDecimals(2);
  df1C();
  stopComputation = [this] {
    if (!Timer4.running()) return false;
    D7C();
    return true;
  };
}

void PolygonDivisionPage::PB7Paintwmf(ui::Canvas& canvas, int width, int height) const {
  const DivisionFrame frame{.n = rx8.value(),
                            .q = rx9.value(),
                            .omega = omega_,
                            .cx = width / 2,
                            .cy = height / 2,
                            .radius = static_cast<int>(std::nearbyint((height - 40) / 2.0 / zoomfaktor))};
  const ui::Color colors[] = {farbe1, farbe2, farbe3, farbe4};
  canvas.clear();
  canvas.pen = ui::Pen(ui::kBlack);
  for (const OrnamentShape& shape : polygonDivision(Rx11.value(), frame)) {
    canvas.brush = ui::Brush(colors[shape.color - 1]);
    canvas.polygon(shape.points);
  }
}

void PolygonDivisionPage::LB1C() {
  rx9.setEnabled(usesRatio(Rx11.value()));
  PB7.invalidate();
}

void PolygonDivisionPage::df1C() {
  farbe1 = df1.color();
  farbe2 = df2.color();
  farbe3 = df3.color();
  farbe4 = df4.color();
  PB7.invalidate();
}

void PolygonDivisionPage::D7C() {
  if (Timer4.running()) {
    Timer4.stop();
    D7.setCaption("Animation");
  } else {
    Timer4.start(10);
    D7.setCaption("Stopp");
  }
}

void PolygonDivisionPage::Timer4Timer() {
  omega_ += rx12.value() / 4;
  PB7.invalidate();
}

const base::PageRegistration<PolygonDivisionPage> registration({.program = Tfsortier::kProgram,
                                                                .page = Tfsortier::kPolygonDivision,
                                                                .title = "Symmetrische Polygonteilung",
                                                                .helpContext = 496});

}  // namespace topics::collections
