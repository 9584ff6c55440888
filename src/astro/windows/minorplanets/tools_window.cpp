#include "astro/windows/minorplanets/tools_window.h"

#include <algorithm>

#include "astro/windows/minorplanets/disc_page.h"
#include "astro/windows/minorplanets/minor_planet_page.h"
#include "astro/windows/minorplanets/orbit_page.h"
#include "astro/windows/minorplanets/planet_calendar_page.h"
#include "astro/windows/minorplanets/town_page.h"
#include "astro/windows/minorplanets/work_day_page.h"
#include "astro/windows/workbench/workbench_window.h"
#include "base/globals.h"

namespace astro {
namespace {

struct Tool {
  std::string_view title;
  int helpContext;
  std::unique_ptr<ToolPage> (*make)(base::ToolWindow&);
};

template <class Page, auto... arguments>
std::unique_ptr<ToolPage> make(base::ToolWindow& window) {
  return std::make_unique<Page>(window, arguments...);
}

constexpr char kTownsTitle[] = "Orte in Deutschland, Österreich und der Schweiz";

/// In the order of `TastroF37::Page`.
constexpr Tool kTools[] = {
    {"Rechenscheibe", 174, make<DiscPage>},
    {"Planetoidenephemeriden", 320, make<MinorPlanetPage>},
    {"Bahnbestimmung nach dem Gaußschen Verfahren", 321, make<OrbitPage>},
    {"", 22001, make<ToolPage>},
    {kTownsTitle, 322, make<TownPage, TownPage::kAlps>},
    {kTownsTitle, 322, make<TownPage, TownPage::kGermany>},
    {"Planetenkalender", 426, make<PlanetCalendarPage>},
    {"Arbeits- und Feiertage", 874, make<WorkDayPage>},
};

}  // namespace

TastroF37::TastroF37() : ToolWindow(base::Frame{}) {
  const int page = std::clamp<int>(base::seitenwahl, kDisc, kWorkDays);
  setTitle(kTools[page].title);
  setHelpContext(kTools[page].helpContext);
  S6.setVisible(page != kDisc);
  if (page == kWorkDays) S6.button.setVisible(false);
  page_ = kTools[page].make(*this);
}

void TastroF37::S6C() {
  chooseObserver();
  page_->observerChanged();
}

}  // namespace astro
