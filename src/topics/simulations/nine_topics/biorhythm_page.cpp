#include "topics/simulations/nine_topics/biorhythm_page.h"

#include <optional>
#include <string>

#include "base/field_reading.h"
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
  const auto date = [](const ui::Edit& day, const ui::Edit& month, const ui::Edit& year) {
    return calendarDate(static_cast<int>(base::readWholeNumber(day)), static_cast<int>(base::readWholeNumber(month)),
                        static_cast<int>(base::readWholeNumber(year)));
  };
  const std::optional<ui::Date> first = date(E45, E46, E47);
  const std::optional<ui::Date> second = date(E28, E29, E30);
  if (!first || !second) {
    ui::showMessage(std::string("Der Geburtstag der ") + (first ? "2." : "1.") +
                    " Person ist kein Kalenderdatum: Der Monat hat nicht so viele Tage.");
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
