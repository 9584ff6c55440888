#include "topics/simulations/landscapes/landscape_window.h"

#include "platform/random.h"
#include "topics/simulations/landscapes/landscape_drawing.h"

namespace topics::simulations {

TFLand::TFLand()
    : ToolWindow({.title = "Fraktale Landschaften", .helpContext = kHelpContext, .outputMenu = "Abbildung"}) {
  setOutput(base::outputOf(Im));
  setEnterAction([this] { d1c(); });
  d1c();
}

void TFLand::d1c() {
  landscape_.create(rx2.value(), platform::randomSource());
  Im.invalidate();
}

void TFLand::paint() {
  drawLandscape(Im.canvas(), landscape_,
                {.depth = rx1.value(), .mode = static_cast<LandscapeMode>(std::max(RG1.index(), 0))});
}

}  // namespace topics::simulations
