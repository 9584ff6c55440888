#include "astro/windows/distances/map_page.h"

#include <algorithm>

#include "astro/earth/world_map.h"
#include "astro/windows/distances/distances_window.h"
#include "base/field_reading.h"
#include "base/folders.h"
#include "platform/error.h"
#include "platform/files.h"
#include "platform/format.h"
#include "platform/ui/dialogs.h"

namespace astro {
namespace {

constexpr int kHelpContext = 261;

// Both outlast the window.
bool southUp = false;
bool europe = false;

/// Room for the longest name beside the list's frame, margins and scroll bar, without taking too much of the map's.
int listWidth(const ui::ListBox& list, const std::vector<std::string>& names) {
  constexpr int kBeside = 48, kNarrowest = 200, kWidest = 300;
  int widest = 0;
  for (const std::string& name : names) widest = std::max(widest, ui::textWidth(list.font(), name));
  return std::clamp(widest + kBeside, kNarrowest, kWidest);
}

ui::FileDialog placeFileDialog() {
  return {.filter = "Ortsliste (*.ort)|*.ort", .defaultExtension = "ort", .folder = base::dokumentenordner()};
}

}  // namespace

MapPage::MapPage(base::PageWindow& window, int projection) : Page(window), window_(window) {
  window.setOutput(base::vectorOutput(PB1, [this](ui::Canvas& canvas) { PaintBox1Paintx(canvas); }));
  window.addShortcut("Shift+F12", [this] { M14Click(); });
  P4.setWidth(listWidth(LB1, places_.names()));
  S11.item.setChecked(true);
  S2.setChecked(southUp);
  R2.setColumns(2);
  R2.setIndex(std::min(projection, R2.count() - 1));
  R2.onChange = [this] { R2C(); };
  R2C();
}

void MapPage::R2C() {
  window_.setTitle(R2.item(R2.index()));
  Rx2.stop();
  Rx2.setVisible(canTurn(static_cast<Projection>(R2.index())));
  PB1.invalidate();
}

void MapPage::S2C() {
  southUp = S2.toggle();
  PB1.invalidate();
}

void MapPage::S8Click() {
  P4.setVisible(S11.item.toggle());
  S11.button.setGlyph(P4.visible() ? base::Glyph::PanelOpen : base::Glyph::PanelClosed);
}

void MapPage::M14Click() {
  constexpr double kCentralEurope = -13;
  europe = !europe;
  Rx2.setAngle(europe ? kCentralEurope : 0);
}

void MapPage::S5C() {
  constexpr platform::FileLimits kLimits{
      .bytes = 16 << 20, .lines = kMostPlaces, .lineLength = kLongestPlaceLine, .plainText = true};
  const auto file = ui::openFileDialog(placeFileDialog());
  if (!file) return;
  platform::Lines lines = platform::readLines(file->path, kLimits);
  const auto bad =
      std::ranges::find_if(lines, [](const std::string& line) { return !line.empty() && !isPlaceLine(line); });
  if (bad != lines.end()) {
    throw platform::FileError(
        fmt::format("Die Datei „{}“ ist keine Ortsliste: Zeile {} nennt keinen Ort mit Breite, "
                    "Länge und Zeitzone.",
                    platform::fileName(file->path), bad - lines.begin() + 1));
  }
  // A place is chosen in the list; one that the list lacks, or holds with other coordinates, would be dropped unseen.
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (!lines[i].empty() && !listed(parsePlace(lines[i]))) {
      throw platform::FileError(
          fmt::format("Die Datei „{}“ nennt in Zeile {} einen Ort, den die Ortsliste nicht so "
                      "enthält: {}.",
                      platform::fileName(file->path), i + 1, base::quoted(lines[i])));
    }
  }
  std::erase(lines, "");
  // Saving writes the places chosen; a file without one would only take the choice away.
  if (lines.empty())
    throw platform::FileError("Die Datei „" + platform::fileName(file->path) + "“ enthält keinen Ort.");
  select(lines);
}

int MapPage::listed(const Place& place) const {
  const int index = places_.indexOf(place.name);
  return index >= 0 && platform::equalsIgnoringCase(placeLine(places_[index]), placeLine(place)) ? index + 1 : 0;
}

void MapPage::select(const std::vector<std::string>& lines) {
  for (int i = 0; i < places_.count(); ++i) LB1.setSelected(i, false);
  for (const std::string& line : lines) {
    if (const int number = listed(parsePlace(line))) LB1.setSelected(number - 1, true);
  }
  PB1.invalidate();
}

void MapPage::S6C() const {
  if (const auto file = ui::saveFileDialog(placeFileDialog())) {
    platform::writeDataLines(file->path, PlaceList(selectedPlaces()).lines());
  }
}

std::vector<Place> MapPage::selectedPlaces() const {
  std::vector<Place> selected;
  for (int i = 0; i < places_.count(); ++i) {
    if (LB1.selected(i)) selected.push_back(places_[i]);
  }
  return selected;
}

void MapPage::PaintBox1Paintx(ui::Canvas& canvas) const {
  std::vector<GeoPoint> positions;
  for (const Place& place : selectedPlaces()) positions.push_back(place.position);
  drawWorldMap(canvas, {static_cast<Projection>(R2.index()), Rx2.angle(), southUp, europe, C1.checked(), C2.checked()},
               positions);
}

// Pages 1 to 4 show the projections in the order of `R2`; the page sets its title from there.
const base::PageRegistration<MapPage> cylinder({.program = TForm22::kProgram, .page = 1, .helpContext = kHelpContext},
                                               0);
const base::PageRegistration<MapPage> mercator({.program = TForm22::kProgram, .page = 2, .helpContext = kHelpContext},
                                               1);
const base::PageRegistration<MapPage> rectangle({.program = TForm22::kProgram, .page = 3, .helpContext = kHelpContext},
                                                2);
const base::PageRegistration<MapPage> sphere({.program = TForm22::kProgram, .page = 4, .helpContext = kHelpContext}, 3);

}  // namespace astro
