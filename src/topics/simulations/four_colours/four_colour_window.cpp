#include "topics/simulations/four_colours/four_colour_window.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "base/output.h"
#include "base/pictures.h"
#include "platform/clock.h"
#include "platform/error.h"
#include "platform/files.h"
#include "platform/random.h"
#include "platform/text.h"
#include "platform/ui/canvas.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/image_file.h"

namespace topics::simulations {
namespace {

/// More regions than this make the border search too slow, except on the map that needs them.
constexpr int kMostRegions = 120;
constexpr char kManyRegionsMap[] = "Frankreich";
constexpr int kLargestSide = 1600;
constexpr char kStartMap[] = "Karte2";

struct ExampleMap {
  std::string_view name, about;
};

constexpr std::array<ExampleMap, 11> kExamples = {{
    {"Afrika",
     "Die 48 Staaten des Festlands, Madagaskar und Westsahara, nach Natural Earth; die kleineren "
     "Inselstaaten sind zu klein für die Karte, Somaliland gehört zu Somalia."},
    {"Boxville", "Rechtecke, immer wieder geteilt."},
    {"Boxville2", "Mehr und kleinere Rechtecke."},
    {"Deutschland", "Die 16 Länder Deutschlands und seine Nachbarn, nach Natural Earth."},
    {"Dodekaeder", "Das Netz eines Dodekaeders, durch eine Fläche gesehen: zwölf Flächen."},
    {"Frankreich", "Die 96 Départements des europäischen Frankreichs und seine Nachbarn, nach Natural Earth."},
    {"Karte1", "Zwölf Gebiete um zufällige Punkte: jeder Ort gehört zum nächsten Punkt."},
    {"Karte2", "25 Gebiete um zufällige Punkte."},
    {"Karte3", "40 Gebiete um zufällige Punkte in einem Kreis, dazu das Gebiet um ihn."},
    {"Quervast_Karte", "Ringe mit gegeneinander versetzten Speichen."},
    {"Quervast_Karte2", "Kreise und Geraden, die einander kreuzen."},
}};

std::string elapsedText(double seconds) {
  const int s = std::max(0, int(seconds));
  return fmt::format("{}:{:02}:{:02}", s / 3600, s / 60 % 60, s % 60);
}

}  // namespace

Tfvierfarbe::Tfvierfarbe() : ToolWindow({.title = "Vierfarbenproblem", .helpContext = kHelpContext}) {
  std::vector<std::string> names;
  for (const ExampleMap& map : kExamples) names.emplace_back(map.name);
  LB3.setItems(names);
  LB3.onClick = [this] { LB3C(); };
  setOutput(base::bitmapOutput([this] { return work_; }));
  onCloseQuery = [this] {
    bordersRun_.stop();
    searchRun_.stop();
    return true;
  };
  // A coloured map at once.
  LB3.setIndex(LB3.indexOf(kStartMap));
  LB3C();
  D2C();
  findBorders({});
  D6C();
}

void Tfvierfarbe::LB3C() {
  if (LB3.index() < 0) return;
  const std::string name = LB3.currentItem();
  for (const ExampleMap& map : kExamples)
    if (map.name == name) about_.setCaption(map.about);
  takePicture(base::bildergifladen(name));
}

void Tfvierfarbe::D1C() {
  const auto choice =
      ui::openFileDialog({.title = "Bild laden", .filter = "Abbildung (*.gif)|*.gif", .defaultExtension = "gif"});
  if (!choice || choice->path.size() < 5) return;
  const ui::Bitmap picture = ui::loadImage(choice->path);
  if (picture.width() > kLargestSide || picture.height() > kLargestSide)
    throw platform::Error(
        fmt::format("Das Bild ist {} × {} Bildpunkte groß; mehr als {} in einer Richtung sind zu viel.",
                    picture.width(), picture.height(), kLargestSide));
  if (picture.empty()) throw platform::Error("Das Bild ist leer.");
  about_.setCaption(platform::fileName(choice->path));
  LB3.setIndex(-1);
  takePicture(picture);
}

void Tfvierfarbe::takePicture(const ui::Bitmap& picture) {
  workFile_ = encodeMonochromeBmp(picture);
  datenfreigeben();
  bildladen();
  L1.setCaption("-");
  L2.setCaption("-");
  L5.setCaption("-");
  L7.setCaption("");
  D2.setEnabled(true);
  D5.setEnabled(false);
  D6.setEnabled(false);
  D8.setEnabled(false);
}

void Tfvierfarbe::bildladen() {
  picture_ = decodeMonochromeBmp(workFile_);
  if (!picture_) {
    work_ = ui::Bitmap();
  } else {
    work_ = ui::Bitmap(picture_->width, picture_->height, ui::kWhite);
    for (int y = 0; y < picture_->height; ++y) {
      const std::span<ui::Color> row = work_.row(y);
      for (int x = 0; x < picture_->width; ++x)
        if (picture_->isBlack(x, y)) row[x] = ui::kBlack;
    }
  }
  plaat.invalidate();
}

void Tfvierfarbe::datenfreigeben() {
  regions_.reset();
  borders_.clear();
  neighbours_ = {};
  labels_.clear();
  colours_.clear();
}

void Tfvierfarbe::D2C() {
  L7.setCaption("");
  D5.setEnabled(false);
  D6.setEnabled(false);
  D8.setEnabled(false);
  datenfreigeben();
  bildladen();
  if (!picture_) {
    L2.setCaption("0 Gebiete gefunden");
    throw platform::Error("Das Bild ist keine Schwarz-Weiß-Bitmap mit einem Bit je Bildpunkt.");
  }
  regions_ = traceRegions(*picture_);
  if (!regions_) {
    L2.setCaption("0 Gebiete gefunden");
    throw platform::Error("Das Bild hat keine weißen Gebiete; es ist ganz schwarz.");
  }
  const int count = regions_->regionCount();
  L2.setCaption(fmt::format("{} Gebiete gefunden", count));
  if (count > kMostRegions && (LB3.index() < 0 || LB3.currentItem() != kManyRegionsMap)) {
    regions_.reset();
    throw platform::Error(
        fmt::format("Die Karte hat mehr als {} Gebiete; die Suche nach ihren Grenzen dauerte zu lange.", kMostRegions));
  }
  D5.setEnabled(true);
}

void Tfvierfarbe::D5C() {
  if (bordersRun_.stop() || !regions_) return;
  L7.setCaption("");
  D6.setEnabled(false);
  D8.setEnabled(false);
  lock(true);
  bordersRun_.run([&] {
    findBorders([this](int count) {
      L1.setCaption(fmt::format("{} Grenzen gefunden", count));
      return bordersRun_.poll();
    });
  });
  lock(false);
}

void Tfvierfarbe::findBorders(const std::function<bool(int)>& progress) {
  bildladen();
  std::optional<std::vector<MapBorder>> found = grenzenermitteln(*regions_, *picture_, progress);
  if (!found) {
    L1.setCaption("Grenzsuche abgebrochen");
    return;
  }
  borders_ = std::move(*found);
  L1.setCaption(fmt::format("{} Grenzen gefunden", borders_.size()));
  neighbours_ = gradeordnen(borders_, regions_->contourCount());
  labels_ = gebietspunkteermitteln(*regions_, platform::randomSource());
  D6.setEnabled(true);
  D8.setEnabled(true);
}

void Tfvierfarbe::D6C() {
  if (!regions_ || labels_.empty()) return;
  L7.setCaption("");
  showColouring(faerbungsuchen(neighbours_, *regions_));
}

void Tfvierfarbe::showColouring(const MapColours& colours) {
  colours_ = colours;
  bildladen();
  L5.setCaption(fmt::format("{} Farben verwendet", colourCount(colours_)));
  faerbungzeichnen(work_.canvas(), *regions_, labels_, colours_, paletteOffset_);
  ++paletteOffset_;
  plaat.invalidate();
}

void Tfvierfarbe::D8C() {
  if (searchRun_.stop() || !regions_ || labels_.empty()) return;
  searchStart_ = platform::ticks() / 1000.0;
  L7.setCaption(elapsedText(0));
  Timer1.start(500);
  lock(true);
  MinimalColouring result;
  searchRun_.run(
      [&] { result = minimalfaerbung(borders_, regions_->contourCount(), 1, [this] { return searchRun_.poll(); }); });
  Timer1.stop();
  lock(false);
  switch (result.outcome) {
    case SearchOutcome::Found: {
      // Holes and specks keep their mark; regions without a border keep what they had, or take the first colour.
      MapColours colours = colours_.empty() ? MapColours(regions_->contourCount() + 1, 0) : colours_;
      for (int r = 1; r <= regions_->contourCount(); ++r) {
        if (regions_->notRegion[r])
          colours[r] = kNoRegionColour;
        else if (result.colours[r] != 0)
          colours[r] = result.colours[r];
        else if (colours[r] == 0)
          colours[r] = 1;
      }
      showColouring(colours);
      break;
    }
    case SearchOutcome::Stopped: L5.setCaption("Suche abgebrochen"); break;
    case SearchOutcome::NotFound: L5.setCaption("Keine Färbung mit höchstens vier Farben gefunden"); break;
  }
}

void Tfvierfarbe::Timer1Timer() { L7.setCaption(elapsedText(platform::ticks() / 1000.0 - searchStart_)); }

void Tfvierfarbe::lock(bool running) {
  for (ui::Control* control : std::initializer_list<ui::Control*>{&LB3, &D1, &D2, &D6}) control->setEnabled(!running);
  D5.setEnabled(!running || bordersRun_.running());
  D8.setEnabled(!running ? regions_ && !labels_.empty() : searchRun_.running());
  if (!running) D6.setEnabled(regions_ && !labels_.empty());
}

void Tfvierfarbe::paint() {
  ui::Canvas& canvas = plaat.canvas();
  canvas.clear(ui::kWhite);
  if (work_.empty()) return;
  const ui::Size room = plaat.size();
  // As large as it is, or smaller to fit; never stretched, so that the lines stay sharp.
  const double scale = std::min({1.0, double(room.width) / work_.width(), double(room.height) / work_.height()});
  const double w = work_.width() * scale, h = work_.height() * scale;
  const double left = std::floor((room.width - w) / 2), top = std::floor((room.height - h) / 2);
  canvas.stretchDraw({left, top, left + w, top + h}, work_);
}

}  // namespace topics::simulations
