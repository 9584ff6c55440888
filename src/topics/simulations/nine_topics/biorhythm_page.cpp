#include "topics/simulations/nine_topics/biorhythm_page.h"

#include <optional>
#include <string>

#include "base/field_reading.h"
#include "base/number_text.h"
#include "base/output.h"
#include "base/picture_note.h"
#include "platform/error.h"
#include "platform/ui/canvas.h"
#include "topics/simulations/nine_topics/biorhythm.h"
#include "topics/simulations/nine_topics/nine_topics_window.h"

namespace topics::simulations {

BiorhythmPage::BiorhythmPage(base::PageWindow& window) : Page(window) {
  window.setOutput(base::outputOf(PB3));
  onEnter = [this] { D20C(); };
  showLivedDays();
}

std::array<ui::Date, 2> BiorhythmPage::typedBirthdays() const {
  const auto date = [](const ui::Edit& day, const ui::Edit& month, const ui::Edit& year) {
    return calendarDate(static_cast<int>(base::readWholeNumber(day)), static_cast<int>(base::readWholeNumber(month)),
                        static_cast<int>(base::readWholeNumber(year)));
  };
  const std::optional<ui::Date> first = date(E45, E46, E47);
  const std::optional<ui::Date> second = date(E28, E29, E30);
  if (!first || !second) {
    throw platform::ConversionError(std::string("Der Geburtstag der ") + (first ? "2." : "1.") +
                                    " Person ist kein Kalenderdatum: Der Monat hat nicht so viele Tage.");
  }
  return {*first, *second};
}

void BiorhythmPage::D20C() {
  try {
    birthdays_ = typedBirthdays();
    refusal_.clear();
  } catch (const platform::ConversionError& error) {
    // The curves of the last birthdays would pass for those of the refused one.
    refusal_ = error.what();
    showLivedDays();
    PB3.invalidate();
    throw;
  }
  showLivedDays();
  PB3.invalidate();
}

void BiorhythmPage::showLivedDays() {
  const auto lived = [&](const ui::Date& birthday) {
    return refusal_.empty() ? base::zahlzutextp(livedDays(birthday, de1.date()), 7, 0) : std::string("-");
  };
  L106.setCaption("Lebenstage " + lived(birthdays_[0]));
  L28.setCaption("Lebenstage " + lived(birthdays_[1]));
}

void BiorhythmPage::PB3P() {
  showLivedDays();
  if (!refusal_.empty()) {
    ui::Canvas& canvas = PB3.canvas();
    canvas.clear();
    canvas.font.color = ui::kRed;
    base::writeNote(canvas, 10, 10, PB3.width() - 20, refusal_);
    return;
  }
  drawBiorhythm(PB3.canvas(), PB3.width(), PB3.height(), birthdays_, de1.date(), CB4.checked());
}

const base::PageRegistration<BiorhythmPage> registration(
    {.program = TFphy::kProgram, .page = TFphy::kBiorhythm, .title = "Biorhythmus", .helpContext = 586});

}  // namespace topics::simulations
