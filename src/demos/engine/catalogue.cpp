#include "demos/engine/catalogue.h"

#include <algorithm>
#include <span>

#include "base/number_text.h"
#include "base/resources.h"
#include "platform/error.h"

namespace demos {
namespace {

/// A directive that concerns the control with this number.
struct Numbered {
  std::string_view word;
  int number;
};

constexpr Numbered kSliderRanges[] = {{"#1", 1}, {"#2", 2}, {"#3", 3}, {"#4", 4}, {"#10", 6}, {"#12", 7}, {"#15", 8}};
constexpr Numbered kSliderTexts[] = {{"#L1", 1}, {"#L2", 2}, {"#L3", 3}, {"#L4", 4},
                                     {"#L5", 6}, {"#L6", 7}, {"#12S", 7}};
constexpr Numbered kCheckCaptions[] = {{"#5", 1}, {"#6", 2}, {"#7", 3}, {"#8", 4}, {"#8b", 5}, {"#8c", 6}};
constexpr Numbered kTicks[] = {{"#C1", 1}, {"#C2", 2},  {"#C3", 3}, {"#C4", 4},
                               {"#C4", 5}, {"#C4a", 4}, {"#C5", 5}, {"#C6", 6}};
constexpr Numbered kUnticks[] = {{"#C1a", 1}, {"#C2a", 2}, {"#C4b", 4}};
constexpr Numbered kRadioCaptions[] = {{"#R6", 6}, {"#R7", 7}};
constexpr Numbered kSelections[] = {{"#R1", 1}, {"#R2", 2}};

/// Places in the flags line, counted from 1.
enum Flag {
  kSlider1 = 2,
  kSlider2 = 3,
  kFields = 4,
  kButton = 5,
  kSimulation = 6,
  kResults = 7,
  kSlider3 = 9,
  kMoreSliders = 10,
  kChecks = 11,
  kRadios = 12,
  kTableSwitch = 13
};

/// Reads one block. Panels are as large as their content, so the heights and widths it names are skipped.
class BlockReader {
 public:
  BlockReader(const platform::Lines& katalog, std::size_t start, Switches& switches)
      : katalog_(katalog), katalogzeile_(start), switches_(switches) {}

  CatalogueBlock read() {
    const std::string flags = katalogtext();
    select(1);
    for (word_ = katalogtext(); word_ != "["; word_ = katalogtext()) {
      readSliders();
      readOptions();
      readPanels();
      readSwitches();
    }
    for (std::string line = katalogtext(); !line.starts_with('['); line = katalogtext()) {
      block_.description.push_back(line.empty() ? " " : line);
    }
    showControls(flags);
    return std::move(block_);
  }

 private:
  const std::string& katalogtext() {
    if (katalogzeile_ >= katalog_.size()) throw platform::Error("Der Katalog der Programme ist unvollständig.");
    return katalog_[katalogzeile_++];
  }

  int katalogzahl() { return base::textzuganz(katalogtext()); }

  template <typename Apply>
  void forMatch(std::span<const Numbered> directives, Apply apply) {
    for (const Numbered& directive : directives) {
      if (directive.word == word_) apply(directive.number);
    }
  }

  void readSliders() {
    if (word_ == "#4") katalogzahl();
    forMatch(kSliderRanges, [&](int number) {
      Slider& slider = controls_.sliders[number];
      slider.max = katalogzahl();
      slider.min = std::min(katalogzahl(), slider.max);
      slider.frequency = katalogzahl();
      slider.position = std::clamp(katalogzahl(), slider.min, slider.max);
      slider.caption = katalogtext();
    });
    forMatch(kSliderTexts, [&](int number) { controls_.sliders[number].text = katalogtext(); });
  }

  void readOptions() {
    forMatch(kCheckCaptions, [&](int number) { controls_.checks[number].caption = katalogtext(); });
    forMatch(kTicks, [&](int number) { controls_.checks[number].checked = true; });
    forMatch(kUnticks, [&](int number) { controls_.checks[number].checked = false; });
    if (word_ == "#5" || word_ == "#RX") katalogzahl();
    if (word_ == "#R" || word_ == "#RX") {
      for (int number = 1; number <= 5; ++number) controls_.radios[number].caption = katalogtext();
    }
    forMatch(kRadioCaptions, [&](int number) { controls_.radios[number].caption = katalogtext(); });
    forMatch(kSelections, [&](int number) { select(number); });
    if (word_ == "#RN") select(katalogzahl());
  }

  void readPanels() {
    if (word_ == "#13") {
      katalogzahl();
      for (int number = 1; number <= 3; ++number) readField(number);
    } else if (word_ == "#14") {
      readField(4);
    } else if (word_ == "#11") {
      controls_.buttonCaption = katalogtext();
      katalogzahl();
    } else if (word_ == "#9") {
      controls_.resultsHeight = katalogzahl();
    } else if (word_ == "#L21a" || word_ == "#L21b") {
      controls_.tableShown = word_ == "#L21b";
    } else if (word_ == "#L22") {
      for (std::string& title : block_.tableHeader) title = katalogtext();
    } else if (word_ == "#1S") {
      block_.schrittgrenze = katalogzahl();
    } else if (word_ == "#H") {
      block_.helpContext = katalogzahl();
    }
  }

  void readSwitches() {
    if (word_ == "#G" || word_ == "#U") {
      switches_.gitteran = word_ == "#G";
      switches_.millimetergitteran = false;
    } else if (word_ == "#M") {
      switches_.millimetergitteran = true;
    } else if (word_ == "#Sa" || word_ == "#Sb") {
      controls_.hasAxesSwitch = true;
      switches_.achsenschalter = word_ == "#Sa";
    } else if (word_ == "#D10") {
      controls_.hasGridSwitch = switches_.gitteran = false;
    } else if (word_ == "#D16") {
      controls_.hasMillimetreSwitch = switches_.millimetergitteran = false;
    }
  }

  void readField(int number) {
    controls_.fields[number].caption = katalogtext();
    controls_.fields[number].text = base::defaultNumberShown(katalogtext());
  }

  void select(int radio) {
    for (int number = 1; number <= kRadioCount; ++number) controls_.radios[number].checked = number == radio;
  }

  /// A control appears if its panel is switched on and it has a caption.
  void showControls(std::string_view flags) {
    const auto on = [&](Flag flag) { return std::ssize(flags) >= flag && flags[flag - 1] == '1'; };
    const auto show = [&](auto& control, Flag flag) { control.visible = on(flag) && !control.caption.empty(); };
    for (Slider& slider : controls_.sliders) show(slider, kMoreSliders);
    show(controls_.sliders[1], kSlider1);
    show(controls_.sliders[2], kSlider2);
    show(controls_.sliders[3], kSlider3);
    for (Option& check : controls_.checks) show(check, kChecks);
    for (Option& radio : controls_.radios) show(radio, kRadios);
    for (Field& field : controls_.fields) show(field, kFields);
    controls_.hasButton = on(kButton);
    controls_.hasSimulation = on(kSimulation);
    controls_.hasResults = on(kResults);
    controls_.hasTableSwitch = on(kTableSwitch);
  }

  const platform::Lines& katalog_;
  std::size_t katalogzeile_;
  Switches& switches_;
  std::string word_;
  CatalogueBlock block_;
  ControlPanel& controls_ = block_.controls;
};

}  // namespace

Catalogue::Catalogue() : Catalogue(base::textlisteladen("aktiv")) {}

std::size_t Catalogue::blockStart(int number) const {
  return std::ranges::find(katalog_, "[" + std::to_string(number)) - katalog_.begin() + 1;
}

bool Catalogue::has(int number) const {
  const auto firstBlock = std::ranges::find_if(katalog_, [](const std::string& line) { return line.starts_with('['); });
  return number >= 0 && number + 1 < firstBlock - katalog_.begin() && blockStart(number) < katalog_.size();
}

CatalogueBlock Catalogue::block(int number, Switches& switches) const {
  if (!has(number)) throw platform::Error("Das Programm " + std::to_string(number) + " fehlt im Katalog.");
  CatalogueBlock block = BlockReader(katalog_, blockStart(number), switches).read();
  block.name = name(number);
  return block;
}

}  // namespace demos
