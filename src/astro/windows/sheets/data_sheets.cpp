#include "astro/windows/sheets/data_sheets.h"

#include <algorithm>

#include "astro/algorithms/civil_time.h"
#include "astro/earth/night_theme.h"
#include "astro/windows/sheets/sheet_texts.h"
#include "astro/windows/time_text.h"
#include "base/pictures.h"
#include "base/resources.h"
#include "platform/ui/application.h"
#include "platform/ui/screen_position.h"

namespace astro {
namespace {

/// The pictures count the Earth among the planets.
std::string pictureOf(SkyBody body) {
  const int number = body == kSun ? 10 : body == kMoon ? 9 : body + (body < kMars ? 1 : 2);
  return "pl" + std::to_string(number);
}

/// A message that opens beside the star it speaks of.
class StarInfoBox : public ui::Form {
 public:
  StarInfoBox(const Star& star, ui::Point starOnScreen) : Form("Information") {
    const std::string text = sterninfotext(star);
    const std::size_t lineEnd = std::min(text.find('\n'), text.size() - 1);
    designation_.setCaption(platform::trim(text.substr(0, lineEnd + 1)));
    facts_.setCaption(text.substr(lineEnd + 1));
    addShortcut("Esc", [this] { close(); });

    constexpr int kGap = 20;
    const ui::Size screen = ui::screenSize();
    const bool fitsRight = starOnScreen.x + kGap + width() <= screen.width;
    moveTo({starOnScreen.x + (fitsRight ? kGap : -kGap - width()),
            std::min(starOnScreen.y, screen.height - height() - 2 * kGap)});
  }

 private:
  ui::Heading designation_{*this, "", ui::noWrap()};
  ui::Label facts_{*this, "", ui::noWrap()};
  ui::DefaultButton ok_{*this, "OK", [this] { close(ui::ModalResult::Ok); }};
};

}  // namespace

DataSheet::DataSheet(std::string_view caption, SkyBody body, const platform::Lines& description, platform::Lines values)
    : Form(caption) {
  setSize(body == kSun || body == kMoon ? 680 : 800, body == kMoon ? 510 : 420);
  addShortcut("Esc", [this] { close(); });
  portrait_.setBackground(night::kZenith);
  base::nivratjpegladen(pictureOf(body), I1);
  L1.setCaption(nameOf(body));
  L1.setTextColor(night::kGold);
  Me2.setCaption(platform::join(description, "\n"));
  Me2.setTextColor(night::kText);
  Me1.setItems(std::move(values));
}

Tuplanet::Tuplanet(SkyBody infoplanet, TDateTime clockTime, const Place& place)
    : DataSheet("Planeteninformationen", infoplanet, planetDescription(nameOf(infoplanet)),
                planetentext(nameOf(infoplanet), clockTime, place)) {}

Tumond::Tumond(TDateTime aktzeitpunkt, const Place& place)
    : DataSheet("Aktuelle Mondparameter", kMoon, base::textlisteladen("minfo"), moonSheetText(aktzeitpunkt, place)) {}

Tusonne::Tusonne(TDateTime aktzeitpunkt, const Place& place)
    : DataSheet("Aktuelle Sonnenparameter", kSun, base::textlisteladen("sinfo"), sunSheetText(aktzeitpunkt, place)) {}

Place observerOnTheClock(TDateTime clockTime) {
  Place place = observer();
  place.zone = clockZone(place.zone, dateOfDay(dayNumberOfDate(clockTime)));
  return place;
}

bool showObjectAt(const ui::Control& map, ui::Point click, const DrawnObjects& drawn, TDateTime clockTime,
                  const Place& place) {
  const std::optional<SkyBody> body = drawn.bodies.objectAt(click);
  const std::optional<const Star*> star = drawn.stars.objectAt(click);
  if (body == kMoon) {
    Tumond(clockTime, place).showModal();
  } else if (body == kSun) {
    Tusonne(clockTime, place).showModal();
  } else if (body) {
    Tuplanet(*body, clockTime, place).showModal();
  } else if (star) {
    StarInfoBox(**star, ui::toScreen(map, click)).showModal();
  }
  return body || star;
}

}  // namespace astro
