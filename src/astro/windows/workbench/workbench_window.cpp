#include "astro/windows/workbench/workbench_window.h"

#include <algorithm>

#include "astro/windows/workbench/clock_pages.h"
#include "astro/windows/workbench/coordinate_page.h"
#include "astro/windows/workbench/eclipse_page.h"
#include "astro/windows/workbench/moon_page.h"
#include "astro/windows/workbench/place_page.h"
#include "astro/windows/workbench/planet_page.h"
#include "base/globals.h"

namespace astro {
namespace {

struct Topic {
  std::string_view name;
  int helpContext;
  std::unique_ptr<ui::Panel> (*create)(base::ToolWindow&);
};

template <class Page>
std::unique_ptr<ui::Panel> create(base::ToolWindow& window) {
  return std::make_unique<Page>(window);
}

/// In the order of `TForm37::Page`.
constexpr Topic TopicList[] = {
    {"Planetenephemeride", 298, create<PlanetPage>},
    {"Ortsbibliothek", 299, create<PlacePage>},
    {"Sternzeit", 267, create<SiderealTimePage>},
    {"Zentrallinie einer Sonnenfinsternis", 297, create<EclipsePage>},
    {"Weltzeituhr", 296, create<WorldClockPage>},
    {"Astronomische Koordinaten", 301, create<CoordinatePage>},
    {"-", 22001, create<ui::Panel>},
    {"Mond", 300, create<MoonPage>},
};

}  // namespace

TForm37::TForm37() : ToolWindow(base::Frame{}) {
  const Topic& topic = TopicList[std::clamp<int>(base::seitenwahl, kPlanets, kMoon)];
  setTitle(topic.name);
  setHelpContext(topic.helpContext);
  page_ = topic.create(*this);
}

void chooseObserver() {
  base::seitenwahl = TForm37::kPlaceLibrary;
  TForm37().showModal();
}

}  // namespace astro
