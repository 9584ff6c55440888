// The list "zeitst0" of the time line from the hand-made "zeitdaten": the life spans with the rows that keep them
// apart, and the events. The life spans are placed in the order of the source, so the first get the upper rows; one
// that finds no room is an error, to be mended by leaving someone out.

#include "base/packed_file.h"
#include "generators/generator.h"
#include "platform/error.h"
#include "platform/format.h"
#include "platform/ui/font.h"
#include "topics/explanations/timeline/timeline.h"

namespace tools {
namespace {

using topics::explanations::LifeSpan;

/// The rows below leave no room for the events at the bottom of a window of the first size.
constexpr int kLowestRow = 14;

int nameWidth(std::string_view name) { return ui::textWidth(ui::Font{.name = "Verdana", .size = 10}, name); }

}  // namespace

void generate(const Output& output) {
  const platform::Lines data = base::stringsverpacktladen(output.path("000/zulamp/zeitdaten"));
  std::vector<LifeSpan> spans;
  platform::Lines events;
  for (const std::string& line : data) {
    const auto fields = platform::split(line, '\t');
    if (fields.size() == 4 && (fields[0] == "P" || fields[0] == "N")) {
      spans.push_back({.born = std::stoi(fields[1]),
                       .died = std::stoi(fields[2]),
                       .code = fmt::format("{:03}", spans.size() + 1),
                       .name = fields[3],
                       .clickable = fields[0] == "P"});
    } else if (fields.size() == 3 && (fields[0] == "M" || fields[0] == "E")) {
      events.push_back(fmt::format("{}{:>4} {}", fields[0] == "M" ? "m" : "", std::stoi(fields[1]), fields[2]));
    } else {
      throw platform::Error(fmt::format("zeitdaten: Zeile „{}“ ist weder Lebenslauf noch Ereignis", line));
    }
  }
  const std::vector<int> rows = topics::explanations::assignRows(spans, nameWidth);
  platform::Lines list;
  for (size_t i = 0; i < spans.size(); ++i) {
    if (rows[i] > kLowestRow)
      throw platform::Error(fmt::format("zeitdaten: für {} ist unter den anderen kein Platz mehr", spans[i].name));
    spans[i].row = rows[i];
    list.push_back(topics::explanations::lifeSpanLine(spans[i]));
  }
  list.insert(list.end(), events.begin(), events.end());
  output.writeList("000/zulamp/zeitst0", list);
}

}  // namespace tools
