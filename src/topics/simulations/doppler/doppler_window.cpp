#include "topics/simulations/doppler/doppler_window.h"

#include "topics/simulations/doppler/doppler_spectrum.h"

namespace topics::simulations {

TDoppler::TDoppler()
    : ToolWindow({.title = "Optischer Dopplereffekt", .helpContext = kHelpContext, .outputMenu = "Abbildung"}) {
  rx1.setSuffix(" km/s");
  rx1.setStep(1000);
  setOutput(base::outputOf(pbSpectrum));
  setEnterAction([this] { pbSpectrum.invalidate(); });
}

void TDoppler::pbS() {
  drawDopplerSpectra(pbSpectrum.canvas(),
                     {.speed = double(rx1.value()), .values = ck1.checked(), .frequencies = ck2.checked()});
}

void TDoppler::ck1C() {
  ck2.setEnabled(ck1.checked());
  pbSpectrum.invalidate();
}

}  // namespace topics::simulations
