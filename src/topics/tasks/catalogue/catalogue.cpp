#include "topics/tasks/catalogue/catalogue.h"

#include <charconv>
#include <string_view>

#include "platform/error.h"

namespace topics::tasks {
namespace {

bool startsSection(const std::string& line) { return !line.empty() && line[0] == '['; }

/// Reads the lines of one section in turn.
class SectionReader {
 public:
  SectionReader(const platform::Lines& lines, std::size_t start, int task) : lines_(lines), at_(start), task_(task) {}

  /// The current line after moving on by one.
  const std::string& next() {
    if (++at_ >= lines_.size()) fail();
    return lines_[at_];
  }
  const std::string& current() const { return lines_[at_]; }
  std::size_t position() const { return at_; }
  int number() {
    const std::string& text = next();
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty())
      throw platform::ConversionError("Im Aufgabenkatalog steht bei Aufgabe " + std::to_string(task_) + " \"" + text +
                                      "\", wo eine Zahl stehen sollte.");
    return value;
  }
  [[noreturn]] void fail() const {
    throw platform::ConversionError("Der Abschnitt der Aufgabe " + std::to_string(task_) +
                                    " im Aufgabenkatalog ist unvollständig.");
  }

 private:
  const platform::Lines& lines_;
  std::size_t at_;
  int task_;
};

/// One pass over the keywords, in their fixed order. A directive with arguments leaves its last argument as the
/// current line, which the later keywords of the same pass see.
void applyDirectives(SectionReader& reader, TaskSection& section) {
  using Year = TaskSection::Year;
  const auto is = [&](std::string_view keyword) { return reader.current() == keyword; };
  if (is("#1")) section.descriptionHeight = reader.number();
  if (is("#2")) {
    section.parameterHeight = reader.number();
    std::array<std::string, 10> parameters;
    for (std::string& text : parameters) text = reader.next();
    section.parameters = parameters;
  }
  if (is("#3")) {
    section.checkHeight = reader.number();
    section.checkCaptions[0] = reader.next();
  }
  if (is("#C1")) section.checkedBoxes.push_back(1);
  if (is("#C2")) section.checkedBoxes.push_back(2);
  if (is("#Ca")) section.checkedBoxes.insert(section.checkedBoxes.end(), {1, 2, 3});
  if (is("#AJ")) section.years.push_back(Year::FirstField);
  if (is("#AJ2")) section.years.push_back(Year::SecondField);
  if (is("#AJX")) section.years.push_back(Year::Century);
  if (is("#AJJ")) section.years.push_back(Year::Decade);
  const char* const boxes[] = {"#4", "#5", "#6", "#6b"};
  for (int box = 0; box < 4; ++box)
    if (is(boxes[box])) section.checkCaptions[box + 1] = reader.next();
  if (is("#8")) {
    section.header = reader.next();
    section.tabWidth = reader.number();
  }
  if (is("#9")) section.wideFields = true;
  if (is("#Rx")) section.firstChoice = true;
  if (is("#R1")) {
    section.choiceHeight = reader.number();
    std::array<std::string, 5> captions;
    for (std::string& caption : captions) caption = reader.next();
    section.choiceCaptions = captions;
  }
  if (is("#H")) section.helpContext = reader.number();
}

}  // namespace

Catalogue::Catalogue(platform::Lines lines) : lines_(std::move(lines)) {
  for (std::size_t i = 1; i < lines_.size() && !startsSection(lines_[i]); ++i)
    names_.push_back(lines_[i].empty() ? " " : lines_[i]);
}

int Catalogue::taskOf(const std::string& name) const {
  for (std::size_t i = 0; i < names_.size(); ++i)
    if (names_[i] == name) return static_cast<int>(i);
  return -1;
}

TaskSection Catalogue::section(int task) const {
  const std::string header = "[" + std::to_string(task);
  std::size_t start = 0;
  while (start < lines_.size() && lines_[start] != header) ++start;
  SectionReader reader(lines_, start, task);
  if (start == lines_.size()) reader.fail();

  TaskSection section;
  const std::string& flags = reader.next();
  if (flags.size() < 6) reader.fail();
  for (int panel = 0; panel < 6; ++panel) section.panels[panel] = flags[panel] == '1';
  do {
    reader.next();
    applyDirectives(reader, section);
  } while (reader.current() != "[");
  for (std::size_t i = reader.position() + 1; i < lines_.size() && !startsSection(lines_[i]); ++i)
    section.description.push_back(lines_[i].empty() ? " " : lines_[i]);
  return section;
}

}  // namespace topics::tasks
