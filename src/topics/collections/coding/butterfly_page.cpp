#include "topics/collections/coding/butterfly_page.h"

#include <algorithm>
#include <limits>
#include <string>

#include "base/field_reading.h"
#include "base/picture_note.h"
#include "platform/checked.h"
#include "platform/error.h"
#include "platform/ui/canvas.h"
#include "topics/collections/coding/coding_window.h"

namespace topics::collections {
namespace {

constexpr int kTopic = 14;
constexpr int kTickMs = 10;
constexpr int kLastIteration = 10000;
constexpr int kFirstFrame = 600;            // both paths have gone round the two wings a few times, still side by side
constexpr double kDepth = 0.1767766952966;  // the receding axis, drawn at 45° and shortened to a quarter of √2
const ui::Color kPath = ui::Color::fromBgr(0xFF8080);
const ui::Color kHead = ui::Color::fromBgr(0x00FFFF);

}  // namespace

ButterflyPage::ButterflyPage(base::PageWindow& window) : Page(window) {
  window.setOutput(base::outputOf(PB6));
  onRepaint = [this] { PB6.invalidate(); };
  onEnter = [this] { B5Click(); };
  stopComputation = [this] { return stopAnimation(); };
  // The attractor reaches about 24 units above its centre at seven eighths of the height: as large as fits, at most
  // the 18 pixels a unit of the standard window, whenever the window changes its size.
  PB6.onResize = [this] { Rx8.setValue(std::clamp((7 * PB6.height() / 8 - 10) / 25, 4, 18)); };
  frame_ = kFirstFrame;
  B5Click();  // the two paths part before the user's eyes
}

void ButterflyPage::B5Click() {
  if (stopAnimation()) return;
  parameters();  // a field that holds no number is named before anything moves
  B5.setCaption("Abbruch");
  Timer4.start(kTickMs);
}

bool ButterflyPage::stopAnimation() {
  if (!Timer4.running()) return false;
  Timer4.setInterval(0);
  B5.setCaption("Animation");
  return true;
}

void ButterflyPage::B6Click() {
  PB6.invalidate();
  parameters();
  frame_ = 1;
}

LorenzParameters ButterflyPage::parameters() const {
  return {base::readNumber(E23), base::readNumber(E27), base::readNumber(E25)};
}

void ButterflyPage::Timer4Timer() {
  ++frame_;
  PB6.invalidate();
}

ui::Vec2 ButterflyPage::drawPath(ui::Canvas& canvas, const LorenzParameters& parameters, LorenzState start,
                                 ui::Vec2 centre, int steps) const {
  const double scale = Rx8.value();
  const double limit = std::numeric_limits<int>::max() / (2 * scale);  // keeps both pixel coordinates in range
  const int n = Rx5.value();
  const std::vector<LorenzState> path = lorenzPath(start, parameters, steps, limit);
  ui::Vec2 last = centre;
  for (std::size_t k = 0; k < path.size(); ++k) {
    const LorenzState& s = path[k];
    last = {static_cast<double>(platform::roundClamped(centre.x + scale * (s.x + kDepth * s.y))),
            static_cast<double>(platform::roundClamped(centre.y - scale * (s.z + kDepth * s.y)))};
    if (static_cast<int>(k) < n) {
      canvas.moveTo(last);
    } else {
      canvas.lineTo(last);
    }
  }
  return last;
}

void ButterflyPage::PB6Paint() {
  ui::Canvas& canvas = PB6.canvas();
  const int width = PB6.width();
  const int height = PB6.height();
  const int steps = Rx5.value() * (frame_ + 1);
  canvas.brush = ui::Brush::clear();
  canvas.font.size = 14;
  LorenzParameters lorenz;
  try {
    lorenz = parameters();
  } catch (const platform::ConversionError& refusal) {
    // No paths for parameters nobody typed; the sentence says which field to mend.
    stopAnimation();
    base::writeNote(canvas, 10, height / 2.0, width - 20, refusal.what());
    return;
  }
  canvas.pen = {kPath};
  const ui::Vec2 left = drawPath(canvas, lorenz, {1, 1, 1}, {width / 4.0, 7 * height / 8.0}, steps);
  const ui::Vec2 right = drawPath(canvas, lorenz, {1.0001, 1, 1}, {35 * width / 48.0, 7 * height / 8.0}, steps);
  canvas.pen = {ui::kBlack};
  canvas.brush = ui::Brush(kHead);
  for (const ui::Vec2 head : {left, right}) canvas.ellipse(head.x - 4, head.y - 4, head.x + 5, head.y + 5);
  canvas.brush = ui::Brush::clear();
  canvas.font.size = 14;
  canvas.textOut(width / 2.0, height - 38, std::to_string(steps) + " Iterationen", ui::Anchor::Top);
  if (steps >= kLastIteration) stopAnimation();
}

const base::PageRegistration<ButterflyPage> registration(
    {.program = Tfnform::kProgram, .page = kTopic, .title = kTopicTitles[kTopic], .helpContext = 878});

}  // namespace topics::collections
