#pragma once

#include "astro/windows/minorplanets/tool_page.h"
#include "base/resources.h"
#include "platform/text.h"
#include "platform/ui/calendar.h"

namespace astro {

/// The working days of 43 regions in a range of dates, and the holidays of the chosen one.
class WorkDayPage : public ToolPage {
 public:
  explicit WorkDayPage(base::PageWindow& window);

 private:
  void B3C();    ///< Counts.
  void LB10C();  ///< Lists the holidays of the chosen region.
  platform::Lines exportText() const;

  platform::Lines regions_ = base::textlisteladen("laender2");
  platform::Lines holidayNames_ = base::textlisteladen("laender3");

  ui::SidePanel inputs_{*this, ui::dockTop()};
  ui::Heading heading_{inputs_, "Berechnung von Arbeits- und Feiertagen"};
  ui::Row range_{inputs_};
  ui::DatePicker DP3{range_, "ab"};
  ui::DatePicker DP2{range_, "bis"};
  ui::DefaultButton B3{range_, "Berechnen", [this] { B3C(); }};
  ui::Panel left_{*this, ui::dockLeft(440)};
  ui::ListBox LB10{left_, "", {}, [this] { LB10C(); }, ui::name("Arbeitstage")};
  ui::Label note_{left_, "Zur Anzeige der Feiertage einen Eintrag auswählen.", ui::textColor(ui::theme::kMutedText)};
  ui::Panel right_{*this, ui::dockClient()};
  ui::Heading L49{right_, "Feiertage:"};
  ui::ListBox LB9{right_, ui::name("Liste der Feiertage")};
};

}  // namespace astro
