#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/text.h"

namespace topics::explanations {

// The list "zeitst0" has a line for each life span and each event. A life span is "#" (a person whose lexicon page a
// click opens) or "§", the birth and death year in four characters each, each followed by one separator, the row, a
// blank, a three-character portrait code, a separator and the name: "#1707 1783 5 E01 Euler". Equal years mark a
// single dated item. Any other line is an event, its year in the first four characters; a leading "m" marks an event
// of mathematics, which is written in navy.

struct LifeSpan {
  int born = 0;
  int died = 0;
  int row = 0;
  std::string code;
  std::string name;
  bool clickable = false;

  friend bool operator==(const LifeSpan&, const LifeSpan&) = default;
};

struct Event {
  int year = 0;
  std::string text;  ///< with its year
  bool mathematics = false;

  friend bool operator==(const Event&, const Event&) = default;
};

using TimelineEntry = std::variant<LifeSpan, Event>;

/// Lines that are neither a life span nor an event with a year are left out.
std::vector<TimelineEntry> parseTimeline(const platform::Lines& lines);
std::string lifeSpanLine(const LifeSpan& span);

/// A line of "zeitst1": "Name…first…last"; the first line of the list is a heading, not an epoch.
struct Epoch {
  std::string name;
  std::optional<int> first;
  std::optional<int> last;  ///< none: to the present
};
Epoch parseEpoch(std::string_view line);
/// The year in the middle of the epoch, 1936 when it has no last year; none when it has no first year.
std::optional<int> epochCentre(const Epoch& epoch);

// The geometry of the picture, in the coordinates of a picture 14 pixels higher than the box, whose first 14 rows
// lie above it.
inline constexpr int kFirstYear = -520;
inline constexpr int kLastYear = 1940;
inline constexpr int kPixelsPerYear = 6;
inline constexpr int kHiddenRows = 14;
inline constexpr int kMostTargets = 26;
/// The name plate that stands on a life line in place of a portrait.
inline constexpr int kPlateWidth = 44;
inline constexpr int kPlateHeight = 22;

/// The distance of the rows of life spans for a box of this height.
int rowSpacing(int boxHeight);
int rowY(int row, int spacing);
/// The first year of a box of this width that shows `year` in its middle.
int firstYearShown(int year, int boxWidth);
inline int xOfYear(int year, int start) { return (year - start) * kPixelsPerYear; }
/// Only life spans that lie wholly within a stretch around the box are drawn, and events within it.
inline bool lifeSpanShown(const LifeSpan& span, int start) {
  return span.died <= start + 300 && span.born >= start - 100;
}
inline bool eventShown(const Event& event, int start) { return start < event.year && event.year < start + 300; }
/// Two pixels of dragging move a year; dragging to the right goes back in time.
inline int draggedYear(int yearAtStart, int xAtStart, int x) { return yearAtStart + (xAtStart - x) / 2; }

/// The rows 4 and up for life spans in the order given, so that no two lines, dates or names of one stretch of years
/// cover each other; `nameWidth` gives the width of a name in pixels.
std::vector<int> assignRows(const std::vector<LifeSpan>& spans, int (*nameWidth)(std::string_view));

}  // namespace topics::explanations
