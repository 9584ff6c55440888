#include "topics/collections/mixed/kaleidocycle_page.h"

#include <numbers>

#include "base/output.h"
#include "platform/ui/canvas.h"
#include "topics/collections/mixed/kaleidocycle.h"
#include "topics/collections/mixed/mixed_window.h"

namespace topics::collections {

KaleidocyclePage::KaleidocyclePage(base::PageWindow& window)
    : CollectionPage(window, {.zoom = true}), Timer6(window, [this] { Timer6Timer(); }) {
  window.setOutput(base::outputOf(pb16));
  onRepaint = [this] { pb16.invalidate(); };
  rx5.setStep(2);
  rx14.setStep(2);
  // Turned a little, so that the ring shows at once that its tetrahedra are tilted against each other.
  rx7.setValue(30);
  stopComputation = [this] {
    if (!Timer6.running()) return false;
    D29C();
    return true;
  };
}

void KaleidocyclePage::pb16Paintwmf(ui::Canvas& canvas, int width, int height) const {
  constexpr double kDegree = std::numbers::pi / 180;
  const Kaleidocycle ring = kaleidocycle(rx5.value(), rx14.value(), rx7.value() * kDegree);
  canvas.clear();
  canvas.pen = ui::Pen(ui::Color(0, 0, 128));
  for (const ShadedFace& face : visibleFaces(ring, rx6.value() * kDegree, zoomfaktor, width / 2, height / 2)) {
    canvas.brush = ui::Brush(ui::Color(face.shade, face.shade, 255));
    canvas.polygon(face.corners);
  }
}

void KaleidocyclePage::D29C() {
  if (Timer6.running()) {
    Timer6.stop();
    D29.setCaption("Animation");
  } else {
    Timer6.start(10);
    D29.setCaption("Abbruch");
  }
}

void KaleidocyclePage::Timer6Timer() {
  int v = rx7.value();
  if (!CB11.checked()) {
    if (--v < 0) v = 359;
  } else if (++v > rx7.max()) {
    v = 1;
  }
  rx7.setValue(v);
}

const base::PageRegistration<KaleidocyclePage> registration(
    {.program = Tfsortier::kProgram, .page = Tfsortier::kKaleidocycle, .title = "Kaleidozyklus", .helpContext = 834});

}  // namespace topics::collections
