#include "topics/simulations/nine_topics/clock_page.h"

#include "base/output.h"
#include "platform/clock.h"
#include "topics/simulations/nine_topics/clock.h"
#include "topics/simulations/nine_topics/nine_topics_window.h"

namespace topics::simulations {

ClockPage::ClockPage(base::PageWindow& window) : Page(window) {
  window.setOutput(base::outputOf(PB2));
  const platform::DateTime today = platform::now();
  summerTime_ = sommerzeitaktiv(today.year, today.month, today.day);
}

void ClockPage::muhrpaint() {
  const SecondClock second = RB2.checked()   ? SecondClock::Sidereal
                             : RB3.checked() ? SecondClock::LocalMean
                                             : SecondClock::Universal;
  drawClocks(PB2.canvas(), PB2.width(), PB2.height(), platform::now(), {se_T.value(), se_G.value()}, second,
             se_l.value(), summerTime_);
}

const base::PageRegistration<ClockPage> registration(
    {.program = TFphy::kProgram, .page = TFphy::kClock, .title = "Mathematikeruhr", .helpContext = 239});

}  // namespace topics::simulations
