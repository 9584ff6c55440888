#include "shell/settings.h"

#include <climits>
#include <cmath>
#include <variant>

#include "base/folders.h"
#include "base/globals.h"
#include "base/number_text.h"
#include "base/user_files.h"
#include "platform/files.h"
#include "platform/format.h"
#include "platform/ini_file.h"
#include "platform/ui/application.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/printer.h"
#include "plot/mapping.h"
#include "plot/options.h"
#include "topics/analysis/workbench/factorisation.h"
#include "topics/explanations/timeline/timeline.h"

namespace shell {
namespace {

using platform::IniFile;

constexpr std::string_view kSection = "Zorvabuch";
constexpr std::string_view kBookmarkSection = "LZeichen";
constexpr std::string_view kPrinterKey = "Drucker";
constexpr plot::Interval kDefaultInterval;

// Each setting's read() takes the stored value, or its default where the value is missing or unusable, and tells
// whether a stored value was unusable.

/// Names of fonts, places and players; a longer text is none of them, and would cost every label that shows it.
constexpr std::size_t kLongestText = 255;

struct TextSetting {
  std::string& value;
  std::string_view fallback;

  bool read(const IniFile& file, std::string_view key) const {
    const std::string text = file.text(kSection, key);
    const bool usable = platform::characterCount(text) <= kLongestText;
    value = usable && !text.empty() ? text : std::string(fallback);
    return !usable;
  }
  std::string text() const { return value; }
};

struct IntegerSetting {
  int& value;
  int fallback = 0;
  int min = INT_MIN;
  int max = INT_MAX;

  bool read(const IniFile& file, std::string_view key) const {
    const std::string text = file.text(kSection, key);
    const std::optional<int> stored = platform::parseInt(text);
    const bool usable = stored && *stored >= min && *stored <= max;
    value = usable ? *stored : fallback;
    return !usable && !text.empty();
  }
  std::string text() const { return std::to_string(value); }
};

struct RealSetting {
  double& value;
  double fallback;
  double limit;  ///< of the magnitude
  int decimals = 8;

  bool read(const IniFile& file, std::string_view key) const {
    const std::string text = file.text(kSection, key);
    const std::optional<long double> stored = platform::parseReal(text);
    const bool usable = stored && std::abs(*stored) <= limit;
    value = usable ? static_cast<double>(*stored) : fallback;
    return !usable && !text.empty();
  }
  std::string text() const { return base::zahlzutextp(value, 1, decimals); }
};

struct FlagSetting {
  bool& value;
  bool fallback = false;

  bool read(const IniFile& file, std::string_view key) const {
    value = file.text(kSection, key, fallback ? "1" : "0") == "1";
    return false;
  }
  std::string text() const { return value ? "1" : "0"; }
};

struct ColorSetting {
  ui::Color& value;

  bool read(const IniFile& file, std::string_view key) const {
    const std::string text = file.text(kSection, key);
    const std::optional<int> stored = platform::parseInt(text);
    if (stored) value = ui::Color::fromBgr(*stored);
    return !stored && !text.empty();
  }
  std::string text() const { return std::to_string(value.bgr()); }
};

struct Setting {
  std::string_view key;
  std::variant<TextSetting, IntegerSetting, RealSetting, FlagSetting, ColorSetting> variable;
};

std::vector<Setting> settingsOf(WindowSettings& window) {
  const auto margin = [](int& millimetres) { return IntegerSetting{millimetres, 25, 0, 50}; };
  const IntegerSetting printFontSize{base::druckschriftgroesse, 9, 5, 16};
  const auto bound = [](double& value, double fallback) { return RealSetting{value, fallback, 1e15}; };
  const auto curveColor = [](int curve) { return ColorSetting{plot::farbtabelle[plot::kUserColorEntries[curve - 1]]}; };
  return {
      {"X1", bound(plot::zeichenbereich.xmin, kDefaultInterval.xmin)},
      {"X2", bound(plot::zeichenbereich.xmax, kDefaultInterval.xmax)},
      {"Y1", bound(plot::zeichenbereich.ymin, kDefaultInterval.ymin)},
      {"Y2", bound(plot::zeichenbereich.ymax, kDefaultInterval.ymax)},
      {"Schrift", TextSetting{base::bildschirmschrift, "Verdana"}},
      {"Druckschrift", TextSetting{base::druckschrift, "Verdana"}},
      {"Lexikonschrift", IntegerSetting{base::lexikonschrift, 10, 5, 72}},
      {"Druckfontsize", printFontSize},
      {"Lexikonseite", IntegerSetting{window.keywordIndex, 0, 0}},
      {"Listboxschrift", IntegerSetting{window.listFontSize, 8, 8, 24}},
      {"Spieler", TextSetting{base::spielername, ""}},
      {"GOrt", TextSetting{base::beobachtungsort, "Berlin, D"}},
      {"GBreite", RealSetting{base::geobreite, 52.52, 90}},
      {"GLaenge", RealSetting{base::geolaenge, 13.405, 360}},
      {"GZeit", RealSetting{base::zeitzone, 1, 24, 4}},
      {"GrGeschw", RealSetting{plot::grafikgeschwindigkeit, 0.01, 1000, 3}},
      {"GrafikSchrift", IntegerSetting{plot::grafikschriftgroesse, 10, 4, 72}},
      {"LinksDruck", margin(base::linksdruck)},
      {"RechtsDruck", margin(base::rechtsdruck)},
      {"ObenDruck", margin(base::obendruck)},
      {"UntenDruck", margin(base::untendruck)},
      {"Druckgroesse", printFontSize},
      {"Zeitstrahl",
       IntegerSetting{base::zeitstrahlstart, 1936, topics::explanations::kFirstYear, topics::explanations::kLastYear}},
      {"Farbe1", curveColor(1)},
      {"Farbe2", curveColor(2)},
      {"Farbe3", curveColor(3)},
      {"Farbe4", curveColor(4)},
      {"Farbe5", curveColor(5)},
      {"FaktorE", IntegerSetting{base::faktore}},
      {"FaktorI", IntegerSetting{base::faktori, 1200, 1, topics::analysis::kMostPollardIterations}},
      {"FaktorS", IntegerSetting{base::faktors, 50, 0, topics::analysis::kMostSieveDigits}},
      {"SucheX", IntegerSetting{base::suchex, 800}},
      {"SucheY", IntegerSetting{base::suchey, 100}},
      {"FDruck", FlagSetting{base::senkrechtdrucken}},
      {"Maxfenster", FlagSetting{window.maximized}},
      {"XYIntervall", FlagSetting{base::xyintervall}},
      {"Querv", FlagSetting{base::querverweise, true}},
      {"Raster", FlagSetting{base::raster}},
      {"Achsenbreit", FlagSetting{base::achsenbreit}},
      {"Komma", FlagSetting{base::dezimalkomma}},
  };
}

void resetEmptyRanges(plot::Interval& interval) {
  if (interval.weltbreite() <= 0)
    interval = {kDefaultInterval.xmin, kDefaultInterval.xmax, interval.ymin, interval.ymax};
  if (interval.welthoehe() <= 0)
    interval = {interval.xmin, interval.xmax, kDefaultInterval.ymin, kDefaultInterval.ymax};
}

IniFile loadOrEmpty(const std::string& path) {
  try {
    return IniFile::load(path);
  } catch (const platform::Error&) {
    return {};
  }
}

/// The user's settings, else those that came with the program. A user's file that cannot be read is reported, and
/// marked to be left alone at close; a damaged one is kept aside, and what can be read of it holds.
IniFile loadSettings(WindowSettings& window) {
  const std::string own = base::userSettingsFile();
  if (platform::pathExists(own)) {
    std::optional<IniFile> file = base::loadUserSettings(
        own,
        {.unreadable = "Es gelten die Voreinstellungen, und beim Beenden werden die Einstellungen nicht gespeichert.",
         .damaged = "Es gelten die lesbaren Einstellungen, für die übrigen die Voreinstellungen."});
    if (file) return std::move(*file);
    window.leaveFileAlone = true;
  }
  return loadOrEmpty(base::programmordner + base::kSettingsFile);
}

}  // namespace

WindowSettings readSettings() {
  WindowSettings window;
  const IniFile file = loadSettings(window);
  std::vector<std::string> unusable;
  for (const Setting& setting : settingsOf(window)) {
    if (std::visit([&](const auto& variable) { return variable.read(file, setting.key); }, setting.variable)) {
      unusable.emplace_back(setting.key);
    }
  }
  base::reportUnusableSettings(base::userSettingsFile(), file, kSection, unusable);
  resetEmptyRanges(plot::zeichenbereich);
  ui::setDecimalComma(base::dezimalkomma);
  if (const std::string printer = file.text(kSection, kPrinterKey); !printer.empty()) ui::printer::select(printer);
  return window;
}

void writeSettings(WindowSettings window) {
  if (window.leaveFileAlone) return;
  IniFile file = IniFile::load(base::settingsFile());
  for (const Setting& setting : settingsOf(window)) {
    file.setText(kSection, setting.key,
                 std::visit([](const auto& variable) { return variable.text(); }, setting.variable));
  }
  file.setText(kSection, kPrinterKey, ui::printer::current());
  file.save(base::userSettingsFile());  // never the one that came with the program
}

std::vector<std::string> readBookmarks() {
  const IniFile file = loadOrEmpty(base::userSettingsFile());
  std::vector<std::string> keywords;
  for (const std::string& key : file.keys(kBookmarkSection)) {
    if (std::string keyword = file.text(kBookmarkSection, key); !keyword.empty())
      keywords.push_back(std::move(keyword));
  }
  return keywords;
}

void writeBookmarks(const std::vector<std::string>& keywords) {
  IniFile file = IniFile::load(base::userSettingsFile());
  file.removeSection(kBookmarkSection);
  for (std::size_t i = 0; i < keywords.size(); ++i) file.setText(kBookmarkSection, fmt::format("L{}", i), keywords[i]);
  // An empty settings file is one cut to nothing, so a file of no bookmarks keeps their heading.
  if (file.lines().empty()) file = IniFile({fmt::format("[{}]", kBookmarkSection)});
  file.save(base::userSettingsFile());
}

}  // namespace shell
