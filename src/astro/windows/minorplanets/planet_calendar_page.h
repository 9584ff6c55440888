#pragma once

#include "astro/windows/minorplanets/tool_page.h"
#include "platform/ui/bitmap.h"
#include "platform/ui/calendar.h"

namespace astro {

/// A person's age in the years and days of each planet, and the next birthday there.
class PlanetCalendarPage : public ToolPage {
 public:
  explicit PlanetCalendarPage(base::PageWindow& window);

 private:
  void PB3P();

  std::vector<ui::Bitmap> portraits_;

  ui::SidePanel inputs_{*this, ui::dockTop()};
  ui::Row row_{inputs_, ui::spacing(18)};
  ui::DatePicker mc1{row_, "Geburtsdatum", [this] { PB3.invalidate(); }};
  ui::DatePicker mc2{row_, "Zieldatum", [this] { PB3.invalidate(); }};
  ui::Spacer beforeNote_{row_};
  ui::Label note_{row_, "Berechnung des „Alters“ in Planetenjahren \nund -tagen auf einem der 8 Planeten.",
                  ui::textColor(ui::theme::kMutedText)};
  ui::PaintBox PB3{*this, [this] { PB3P(); }, ui::dockClient() | ui::smooth() | ui::name("Planeten")};
};

}  // namespace astro
