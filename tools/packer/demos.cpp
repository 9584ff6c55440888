#include "packer/demos.h"

#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <utility>

#include "platform/format.h"

namespace tools {
namespace {

using platform::Lines;

constexpr int kProgramCount = 256;
constexpr int kTableColumns = 9;
constexpr int kOptionHeight = 18;
constexpr int kFieldHeight = 26;
constexpr int kButtonWidth = 151;
constexpr int kResultsHeight = 150;

/// The flags line has a '1' at these places, counted from 1, for the panels that a program shows.
enum Flag { kFields = 4, kButton = 5, kSimulation = 6, kResults = 7, kChecks = 11, kRadios = 12, kTableSwitch = 13 };

struct SliderSlot {
  int number;
  const char* directive;
  int flag;
};
constexpr SliderSlot kSliders[] = {{1, "#1", 2},   {2, "#2", 3},   {3, "#3", 9},  {4, "#4", 10},
                                   {6, "#10", 10}, {7, "#12", 10}, {8, "#15", 10}};
constexpr const char* kCheckCaptions[] = {"#5", "#6", "#7", "#8", "#8b", "#8c"};
constexpr const char* kCheckTicks[] = {"#C1", "#C2", "#C3", "#C4a", "#C5", "#C6"};

/// Translates one source file into a block of the catalogue.
class BlockWriter {
 public:
  explicit BlockWriter(const Source& source) : source_(source) {
    for (; line_ < source.lines.size() && !platform::trim(source.lines[line_]).empty(); ++line_) {
      rest_ = platform::trim(source.lines[line_]);
      if (!rest_.starts_with('#')) readSetting(word());
    }
    readDescription();
    if (name_.empty()) source.refuse(0, "the name is missing");
  }

  const std::string& name() const { return name_; }

  Lines block() const {
    Lines lines{flags_};
    const auto append = [&](const Lines& more) { lines.insert(lines.end(), more.begin(), more.end()); };
    append(directives_);
    if (!seen_.contains("grid")) append({"#D10", "#D16"});
    if (shows(kRadios)) {
      append({"#RX", std::to_string(kOptionHeight * countOf("radio")), radios_[0], radios_[1], radios_[2], radios_[3],
              radios_[4], "#R6", radios_[5], "#R7", radios_[6]});
    }
    if (shows(kFields)) {
      append({"#13", std::to_string(kFieldHeight * countOf("field")), fields_[0], fields_[1], fields_[2], fields_[3],
              fields_[4], fields_[5], "#14", fields_[6], fields_[7]});
    }
    append({"["});
    append(description_);
    return lines;
  }

 private:
  void readSetting(const std::string& key) {
    using Reader = void (BlockWriter::*)();
    static const std::map<std::string, Reader> readers{
        {"name", &BlockWriter::readName},       {"slider", &BlockWriter::readSlider},
        {"check", &BlockWriter::readCheck},     {"radio", &BlockWriter::readRadio},
        {"field", &BlockWriter::readField},     {"button", &BlockWriter::readButton},
        {"results", &BlockWriter::readResults}, {"simulation", &BlockWriter::readSimulation},
        {"table", &BlockWriter::readTable},     {"grid", &BlockWriter::readGrid},
        {"axes", &BlockWriter::readAxes}};
    const auto reader = readers.find(key);
    if (reader == readers.end()) refuse("unknown setting \"" + key + "\"; an empty line must precede the description");
    key_ = key;
    (this->*reader->second)();
    if (!rest_.empty()) refuse("unexpected \"" + rest_ + "\"");
    if (!seen_.insert(key_).second) refuse(key_ + " is set twice");
  }

  void readName() {
    name_ = caption();
    if (name_.starts_with('[')) refuse("a name must not begin with [");
  }

  void readSlider() {
    const auto slot = std::ranges::find(kSliders, controlNumber(8), &SliderSlot::number);
    if (slot == std::end(kSliders)) refuse("there is no slider 5");
    const std::string range = word();
    const std::size_t dots = range.find("..");
    if (dots == std::string::npos) refuse("expected a range such as 1..100");
    const int min = number(range.substr(0, dots));
    const int max = number(range.substr(dots + 2));
    const int start = number(word());
    if (start < min || start > max) refuse("the start position lies outside the range");
    show(slot->flag);
    emit({slot->directive});
    if (slot->number == 4) emit({"4"});
    emit({std::to_string(max), std::to_string(min), std::to_string((max - min) / 10 + 1), std::to_string(start),
          caption()});
  }

  void readCheck() {
    const int index = controlNumber(std::size(kCheckCaptions)) - 1;
    show(kChecks);
    if (isOn()) emit({kCheckTicks[index]});
    emit({kCheckCaptions[index], caption()});
    if (index == 0) emit({std::to_string(kOptionHeight * std::size(kCheckCaptions))});
  }

  void readRadio() {
    const int radio = controlNumber(radios_.size());
    show(kRadios);
    if (isOn()) emit({"#RN", std::to_string(radio)});
    radios_[radio - 1] = caption();
  }

  void readField() {
    const int index = controlNumber(fields_.size() / 2) - 1;
    const std::size_t bar = rest_.find('|');
    if (bar == std::string::npos || bar == 0) refuse("expected caption | text");
    show(kFields);
    fields_[2 * index] = platform::trim(rest_.substr(0, bar));
    fields_[2 * index + 1] = platform::trim(caption().substr(bar + 1));
  }

  void readButton() {
    show(kButton);
    if (!rest_.empty()) emit({"#11", caption(), std::to_string(kButtonWidth)});
  }

  void readSimulation() { show(kSimulation); }

  void readResults() {
    show(kResults);
    emit({"#9", std::to_string(rest_.empty() ? kResultsHeight : number(word()))});
  }

  void readTable() {
    show(kTableSwitch);
    emit({isOn() ? "#L21b" : "#L21a", "#L22"});
    Lines titles = platform::split(caption(), '|');
    if (titles.size() > kTableColumns) refuse("the table has nine columns");
    titles.resize(kTableColumns);
    for (const std::string& title : titles) emit({platform::trim(title)});
  }

  void readGrid() {
    if (rest_ == "millimetre") {
      word();
      emit({"#U", "#M"});
    } else {
      emit({isOn() ? "#G" : "#U"});
    }
  }

  void readAxes() { emit({isOn() ? "#Sa" : "#Sb"}); }

  /// Joins the lines of each paragraph, because the window wraps them anew.
  void readDescription() {
    bool newParagraph = true;
    for (; line_ < source_.lines.size(); ++line_) {
      const std::string text = platform::trim(source_.lines[line_]);
      if (!text.empty() && newParagraph) {
        if (text.starts_with('[')) refuse("a paragraph must not begin with [");
        if (!description_.empty()) description_.emplace_back();
        description_.push_back(text);
      } else if (!text.empty()) {
        description_.back() += " " + text;
      }
      newParagraph = text.empty();
    }
    if (description_.empty()) source_.refuse(0, "the description is missing");
  }

  // Taking the current line apart

  std::string word() {
    const std::size_t end = std::min(rest_.find_first_of(" \t"), rest_.size());
    const std::string first = rest_.substr(0, end);
    rest_ = platform::trim(rest_.substr(end));
    return first;
  }

  std::string caption() {
    if (rest_.empty()) refuse("the caption is missing");
    return std::exchange(rest_, {});
  }

  int number(const std::string& text) const {
    const auto value = platform::parseInt(text);
    if (!value) refuse("\"" + text + "\" is no whole number");
    return *value;
  }

  int controlNumber(std::size_t count) {
    const int value = number(word());
    key_ += " " + std::to_string(value);
    if (value < 1 || value > static_cast<int>(count)) refuse("there is no " + key_);
    return value;
  }

  bool isOn() {
    const std::string state = word();
    if (state != "on" && state != "off") refuse("expected on or off");
    return state == "on";
  }

  [[noreturn]] void refuse(const std::string& problem) const { source_.refuse(line_, problem); }

  void emit(const Lines& lines) { directives_.insert(directives_.end(), lines.begin(), lines.end()); }
  void show(int flag) { flags_[flag - 1] = '1'; }
  bool shows(int flag) const { return flags_[flag - 1] == '1'; }
  long countOf(std::string_view kind) const {
    return std::ranges::count_if(seen_, [&](const std::string& key) { return key.starts_with(kind); });
  }

  const Source& source_;
  std::size_t line_ = 0;
  std::string rest_;  ///< What is left of the current line.
  std::string key_;   ///< What the current line sets: "grid", "slider 2".
  std::set<std::string> seen_;

  std::string name_;
  std::string flags_ = std::string(kTableSwitch, '0');
  Lines directives_;
  std::array<std::string, 7> radios_;
  std::array<std::string, 8> fields_;  ///< Caption and text in turn.
  Lines description_;
};

int programNumber(const Source& source) {
  const std::string file = source.path.substr(source.path.rfind('/') + 1);
  const auto number = platform::parseInt(file.substr(0, file.find('-')));
  if (!number || *number < 0 || *number >= kProgramCount) source.refuse(0, "the file name must be <0..255>-<name>.txt");
  return *number;
}

}  // namespace

Lines demoCatalogue(const std::vector<Source>& sources) {
  const std::string unused = "-";
  Lines catalogue(1 + kProgramCount, unused);
  catalogue[0] = "Interaktive Programme";
  std::set<std::string> names;
  for (const Source& source : sources) {
    const int number = programNumber(source);
    const BlockWriter writer(source);
    if (catalogue[number + 1] != unused) source.refuse(0, fmt::format("program {} has two files", number));
    if (!names.insert(platform::toLower(writer.name())).second) source.refuse(0, "another program has this name");
    catalogue[number + 1] = writer.name();
    catalogue.push_back(fmt::format("[{}", number));
    std::ranges::move(writer.block(), std::back_inserter(catalogue));
  }
  catalogue.emplace_back("[");
  return catalogue;
}

void packDemos(const std::string& data, const Output& output) {
  output.writeList("000/zulamp/aktiv", demoCatalogue(readSources(platform::joinPath(data, "demos"), ".txt")));
}

}  // namespace tools
