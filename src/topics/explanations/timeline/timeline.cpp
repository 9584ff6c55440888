#include "topics/explanations/timeline/timeline.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "base/number_text.h"
#include "platform/format.h"

namespace topics::explanations {
namespace {

constexpr std::string_view kClickable = "#";
constexpr std::string_view kNotClickable = "§";
constexpr std::string_view kEpochMark = "…";

std::optional<int> yearOf(std::string_view text) {
  const auto value = base::ganzzahlgeprueft(platform::trim(text));
  if (!value || *value < -9999 || *value > 9999) return std::nullopt;
  return static_cast<int>(*value);
}

std::optional<LifeSpan> parseLifeSpan(std::string_view line) {
  LifeSpan span;
  if (line.starts_with(kClickable)) {
    span.clickable = true;
    line.remove_prefix(kClickable.size());
  } else if (line.starts_with(kNotClickable)) {
    line.remove_prefix(kNotClickable.size());
  } else {
    return std::nullopt;
  }
  if (line.size() < 10) return std::nullopt;
  const auto born = yearOf(line.substr(0, 4));
  const auto died = yearOf(line.substr(5, 4));
  const auto blank = line.find(' ', 10);
  if (!born || !died || *died < *born || blank == std::string_view::npos) return std::nullopt;
  const auto row = base::ganzzahlgeprueft(line.substr(9, blank - 9));
  const std::string_view rest = line.substr(blank + 1);
  if (!row || *row < -100 || *row > 100 || rest.size() < 5) return std::nullopt;
  span.born = *born;
  span.died = *died;
  span.row = static_cast<int>(*row);
  span.code = std::string(rest.substr(0, 3));
  span.name = std::string(rest.substr(4));
  return span;
}

}  // namespace

std::vector<TimelineEntry> parseTimeline(const platform::Lines& lines) {
  std::vector<TimelineEntry> entries;
  for (const std::string& line : lines) {
    if (line.starts_with(kClickable) || line.starts_with(kNotClickable)) {
      if (auto span = parseLifeSpan(line)) entries.emplace_back(*std::move(span));
      continue;
    }
    Event event{.mathematics = line.starts_with('m')};
    event.text = event.mathematics ? line.substr(1) : line;
    if (const auto year = yearOf(std::string_view(event.text).substr(0, 4))) {
      event.year = *year;
      entries.emplace_back(std::move(event));
    }
  }
  return entries;
}

std::string lifeSpanLine(const LifeSpan& span) {
  return fmt::format("{}{:>4} {:>4} {} {:3.3} {}", span.clickable ? kClickable : kNotClickable, span.born, span.died,
                     span.row, span.code, span.name);
}

Epoch parseEpoch(std::string_view line) {
  Epoch epoch;
  const auto first = line.find(kEpochMark);
  epoch.name = std::string(platform::trim(line.substr(0, first)));
  if (first == std::string_view::npos) return epoch;
  const std::string_view years = line.substr(first + kEpochMark.size());
  const auto second = years.find(kEpochMark);
  epoch.first = yearOf(years.substr(0, second));
  if (second != std::string_view::npos) epoch.last = yearOf(years.substr(second + kEpochMark.size()));
  return epoch;
}

std::optional<int> epochCentre(const Epoch& epoch) {
  if (!epoch.first) return std::nullopt;
  if (!epoch.last) return 1936;
  return (*epoch.first + *epoch.last) / 2;
}

int rowSpacing(int boxHeight) { return base::rundenbegrenzt((boxHeight - 320) * 30.0 / 373) + 1; }

int rowY(int row, int spacing) {
  if (row >= 0) return (row - 4) * spacing + 110;
  return std::abs((std::abs(row) - 4) * spacing + 120) - 20;
}

int firstYearShown(int year, int boxWidth) { return base::rundenbegrenzt(year - (boxWidth / 2) * 100.0 / 600); }

std::vector<int> assignRows(const std::vector<LifeSpan>& spans, int (*nameWidth)(std::string_view)) {
  // What a life span covers, in years, row by row: its own row from the dates left of the birth to the end of the line
  // or of the name, the row above where its name plate reaches the texts, and the row below that its second date
  // reaches.
  struct Cover {
    int row;  // relative to the span's own
    double from, to;
  };
  const auto coversOf = [&](const LifeSpan& span) {
    const bool single = span.born == span.died;
    const double textEnd = span.born + ((single ? 10.0 + 50 : 120.0) + nameWidth(span.name)) / kPixelsPerYear;
    const double plateLeft = span.born + (single ? 10.0 : 25.0) / kPixelsPerYear;
    std::vector<Cover> covers{{0, span.born - 12.0 / kPixelsPerYear, std::max<double>(span.died, textEnd) + 2},
                              {-1, plateLeft, plateLeft + double(kPlateWidth) / kPixelsPerYear}};
    if (!single) covers.push_back({1, span.born - 12.0 / kPixelsPerYear, span.born + 30.0 / kPixelsPerYear});
    return covers;
  };
  struct Placed {
    int row;
    std::vector<Cover> covers;
  };
  std::vector<Placed> placed;
  std::vector<int> result;
  for (const LifeSpan& span : spans) {
    const auto covers = coversOf(span);
    const auto clashes = [&](int row) {
      for (const Placed& other : placed)
        for (const Cover& mine : covers)
          for (const Cover& theirs : other.covers)
            if (row + mine.row == other.row + theirs.row && mine.from < theirs.to && theirs.from < mine.to) return true;
      return false;
    };
    int row = 4;
    while (clashes(row)) ++row;
    placed.push_back({row, covers});
    result.push_back(row);
  }
  return result;
}

}  // namespace topics::explanations
