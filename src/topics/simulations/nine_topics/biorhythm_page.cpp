#include "topics/simulations/nine_topics/biorhythm_page.h"

#include <optional>
#include <string>

#include "base/number_text.h"
#include "base/output.h"
#include "platform/ui/dialogs.h"
#include "topics/simulations/nine_topics/biorhythm.h"
#include "topics/simulations/nine_topics/nine_topics_window.h"

namespace topics::simulations {

BiorhythmPage::BiorhythmPage(base::PageWindow& window) : Page(window) {
  window.setOutput(base::outputOf(PB3));
  onEnter = [this] { D20C(); };
  showLivedDays();
}

void BiorhythmPage::D20C() {
  const std::optional<ui::Date> first =
      calendarDate(base::feldganzzahl(E45), base::feldganzzahl(E46), base::feldganzzahl(E47));
  const std::optional<ui::Date> second =
      calendarDate(base::feldganzzahl(E28), base::feldganzzahl(E29), base::feldganzzahl(E30));
  if (!first || !second) {
    ui::showMessage(std::string("Der Geburtstag der ") + (first ? "2." : "1.") +
                    "Person ist kein Kalenderdatum. Tag, Monat und Jahr (100 bis 9999) bitte als Zahlen eingeben.");
    return;
  }
  birthdays_ = {*first, *second};
  showLivedDays();
  PB3.invalidate();
}

void BiorhythmPage::showLivedDays() {
  L106.setCaption("Lebenstage " + base::zahlzutextp(livedDays(birthdays_[0], de1.date()), 7, 0));
  L28.setCaption("Lebenstage " + base::zahlzutextp(livedDays(birthdays_[1], de1.date()), 7, 0));
}

void BiorhythmPage::PB3P() {
  showLivedDays();
  drawBiorhythm(PB3.canvas(), PB3.width(), PB3.height(), birthdays_, de1.date(), CB4.checked());
}

const base::PageRegistration<BiorhythmPage> registration(
    {.program = TFphy::kProgram, .page = TFphy::kBiorhythm, .title = "Biorhythmus", .helpContext = 586});

}  // namespace topics::simulations
