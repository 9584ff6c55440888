#include "base/text_output.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <optional>

#include "base/dialogs.h"
#include "base/globals.h"
#include "base/picture_output.h"
#include "base/print_progress.h"
#include "platform/files.h"
#include "platform/text.h"
#include "platform/ui/clipboard.h"
#include "platform/ui/list_box.h"
#include "platform/ui/printer.h"

namespace base {
namespace {

constexpr int kColumnGap = 10;

/// The room between two columns, which shrinks with the font, so that a table that a smaller font fits into the page
/// keeps its columns apart there.
int columnGap(const ui::Font& font) { return std::max(3, static_cast<int>(std::lround(font.size * kColumnGap / 9))); }

/// How lines of the print font fill a page of the current printer.
struct PageLayout {
  ui::PageMetrics page = ui::printer::pageMetrics();
  ui::Rect area = printArea(page);
  int lineHeight = std::max(2 * druckschriftgroesse - 1, 1);

  int rows() const {
    constexpr int kRowsWithoutRoom = 60;
    const int fitting = area.height() / lineHeight - 1;
    return fitting > 0 ? fitting : kRowsWithoutRoom;
  }
};

/// Sets the printer's orientation while it lives, and portrait afterwards.
struct LandscapeScope {
  LandscapeScope() { ui::printer::setOrientation(ui::PageOrientation::Landscape); }
  ~LandscapeScope() { ui::printer::setOrientation(ui::PageOrientation::Portrait); }
};

/// Where the fields of a line start at the stops of a list: the next stop behind the field before, as the list on
/// the screen places them.
std::vector<int> startsAtStops(const std::vector<std::string_view>& fields, const std::vector<int>& stops,
                               const std::function<int(std::string_view)>& widthOf) {
  std::vector<int> starts{0};
  for (std::size_t i = 1; i < fields.size(); ++i) {
    const std::string_view before = fields[i - 1];
    starts.push_back(ui::nextTabStop(stops, starts.back() + widthOf(before) + (before.empty() ? 0 : 2)));
  }
  return starts;
}

/// The stops of `tabs` for the print font, which may be larger or smaller than the list's.
std::vector<int> scaledStops(const ui::Font& font, const TabLayout& tabs) {
  if (tabs.stops.empty()) return {};
  constexpr std::string_view kSample = "0123456789 abcdefghijklmnopqrstuvwxyz ABCDEFGHIJKLMNOPQRSTUVWXYZ";
  const double scale =
      static_cast<double>(ui::textWidth(font, kSample)) / std::max(ui::textWidth(tabs.font, kSample), 1);
  std::vector<int> stops;
  for (const int stop : tabs.stops) stops.push_back(std::max(1, static_cast<int>(std::lround(stop * scale))));
  return stops;
}

/// Where the fields of the lines start on the page: in fitted columns, or at the list's stops.
struct Placement {
  std::vector<int> columns;
  std::vector<int> stops;
};

/// What the fields of the lines with several need, at the canvas's font.
struct Widths {
  std::vector<int> columns;  ///< each with the gap after it
  std::vector<int> last;     ///< by column: the widest field that ends a line there
};

/// Nothing if the print is stopped meanwhile.
std::optional<Widths> measure(const ui::Font& font, const std::vector<std::string>& lines, PrintProgress& progress) {
  Widths widths{.columns = std::vector<int>(1), .last = std::vector<int>(1)};
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const int done = static_cast<int>(i);
    if (!progress.advance("Vorbereitung: Zeile", done, std::ssize(lines))) return std::nullopt;
    const std::vector<std::string_view> fields = printedFields(lines[i]);
    if (fields.size() < 2) continue;
    widths.columns.resize(std::max(widths.columns.size(), fields.size()));
    widths.last.resize(widths.columns.size());
    for (std::size_t k = 0; k < fields.size(); ++k) {
      const int width = ui::textWidth(font, fields[k]);
      widths.columns[k] = std::max(widths.columns[k], width + columnGap(font));
      if (k + 1 == fields.size()) widths.last[k] = std::max(widths.last[k], width);
    }
  }
  return widths;
}

/// How wide the lines are at the stops, or nothing if the print is stopped meanwhile.
std::optional<int> widthAtStops(const ui::Font& font, const std::vector<std::string>& lines,
                                const std::vector<int>& stops, PrintProgress& progress) {
  const auto widthOf = [&](std::string_view field) { return ui::textWidth(font, field); };
  int needed = 0;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (!progress.advance("Vorbereitung: Zeile", static_cast<int>(i), std::ssize(lines))) return std::nullopt;
    const std::vector<std::string_view> fields = printedFields(lines[i]);
    if (fields.size() < 2) continue;
    needed = std::max(needed, startsAtStops(fields, stops, widthOf).back() + widthOf(fields.back()));
  }
  return needed;
}

/// Where the fields go, or nothing if the print is stopped. If the table is wider than `room`, the font is made
/// smaller to fit it: text widths scale with the font, so one measurement tells the size to try next.
std::optional<Placement> fitColumns(ui::Font& font, const std::vector<std::string>& lines, const TabLayout& tabs,
                                    int room, PrintProgress& progress) {
  constexpr double kSmallestFont = 5, kFontStep = 0.5;
  for (;;) {
    Placement placement{.stops = scaledStops(font, tabs)};
    int needed = 0;
    if (placement.stops.empty()) {
      const std::optional<Widths> widths = measure(font, lines, progress);
      if (!widths) return std::nullopt;
      placement.columns.resize(widths->columns.size());
      std::exclusive_scan(widths->columns.begin(), widths->columns.end(), placement.columns.begin(), 0);
      for (std::size_t k = 1; k < placement.columns.size(); ++k)
        needed = std::max(needed, placement.columns[k] + widths->last[k]);
    } else {
      const std::optional<int> width = widthAtStops(font, lines, placement.stops, progress);
      if (!width) return std::nullopt;
      needed = *width;
    }
    if (needed <= room || font.size <= kSmallestFont) return placement;
    const double scaled = std::floor(font.size * room / needed / kFontStep) * kFontStep;
    font.size = std::max(kSmallestFont, std::min(scaled, font.size - kFontStep));
  }
}

/// A rule drawn with one character, as "-----" under a table head.
bool isRule(std::string_view line) {
  return line.size() >= 3 && line.find_first_not_of(line.front()) == std::string_view::npos &&
         std::string_view("-_=*.").find(line.front()) != std::string_view::npos;
}

/// How many characters of `text` fit into `room`, at least one: up to the last blank that fits, or as many as fit
/// where none does.
std::size_t fittingCharacters(const ui::Font& font, std::u32string_view text, int room) {
  const auto fits = [&](std::size_t count) {
    return ui::textWidth(font, platform::toUtf8(text.substr(0, count))) <= room;
  };
  if (fits(text.size())) return text.size();
  std::size_t low = 1, high = text.size();  // fits(low) is taken, fits(high) is false
  while (high - low > 1) {
    const std::size_t middle = low + (high - low) / 2;
    (fits(middle) ? low : high) = middle;
  }
  const std::size_t blank = text.substr(0, low + 1).find_last_of(U' ');
  return blank == std::u32string_view::npos || blank == 0 ? low : blank + 1;
}

/// A line as wide as the page or less; a rule is shortened, other text goes on in the following rows.
std::vector<PrintedRow> wrapped(const ui::Font& font, std::string_view line, int room) {
  std::vector<PrintedRow> rows;
  std::u32string rest = platform::toUtf32(line);
  while (!rest.empty()) {
    const std::size_t count = fittingCharacters(font, rest, room);
    std::u32string_view piece = std::u32string_view(rest).substr(0, count);
    while (piece.size() > 1 && piece.back() == U' ') piece.remove_suffix(1);  // the blank at a break takes no room
    rows.push_back({{0, platform::toUtf8(piece)}});
    if (isRule(line)) break;
    rest.erase(0, count);
  }
  return rows;
}

/// The rows of one line: its fields where the placement puts them, or, where they would run past `room`, the
/// whole line broken into rows with a blank between its fields.
std::vector<PrintedRow> rowsOf(const ui::Font& font, std::string_view line, const Placement& placement, int room) {
  const std::vector<std::string_view> fields = printedFields(line);
  const auto widthOf = [&](std::string_view field) { return ui::textWidth(font, field); };
  const std::vector<int> starts = placement.stops.empty() || fields.size() < 2
                                      ? placement.columns
                                      : startsAtStops(fields, placement.stops, widthOf);
  PrintedRow row;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    const int x = i < starts.size() ? starts[i] : 0;
    if (x + widthOf(fields[i]) > room) {
      std::string joined;
      for (const std::string_view field : fields) joined += (joined.empty() ? "" : " ") + std::string(field);
      return wrapped(font, fields.size() < 2 ? line : std::string_view(joined), room);
    }
    if (!fields[i].empty()) row.push_back({x, std::string(fields[i])});
  }
  return {row};
}

std::optional<PrintedText> layOut(const std::vector<std::string>& lines, const TabLayout& tabs, ui::Font font, int room,
                                  PrintProgress& progress) {
  const std::optional<Placement> placement = fitColumns(font, lines, tabs, room, progress);
  if (!placement) return std::nullopt;
  PrintedText text{.lines = lines, .font = font, .room = room};
  for (const std::string& line : lines) {
    for (PrintedRow& row : rowsOf(font, line, *placement, room)) text.rows.push_back(std::move(row));
  }
  return text;
}

std::optional<PrintedText> lastPrint;

/// Prints the lines in `blocks` blocks side by side on each page.
void printLines(const std::vector<std::string>& lines, const TabLayout& tabs, int blocks) {
  const int count = static_cast<int>(lines.size());
  const int offered = count / (blocks * PageLayout().rows()) + 1;
  std::optional<ui::PageRange> pages = ui::printer::printDialog(offered);
  if (!pages) return;

  const PageLayout layout;  // the dialog may have chosen another printer
  const int rows = layout.rows();
  const int blockWidth = layout.area.width() / blocks;
  ui::PrintJob job(kProductTitle);
  ui::Canvas& canvas = job.canvas();
  canvas.brush = ui::Brush::clear();
  PrintProgress progress;
  const ui::Font font{.name = druckschrift, .size = static_cast<double>(druckschriftgroesse)};
  const std::optional<PrintedText> text = layOut(lines, tabs, font, blockWidth - kColumnGap, progress);
  if (!text) return job.abort();
  lastPrint = text;
  canvas.font = text->font;

  // Broken lines may need more pages than were offered; "all pages" are all of them.
  const int total = static_cast<int>(text->rows.size()) / (blocks * rows) + 1;
  if (pages->last >= offered) pages->last = total;
  pages->last = std::min(pages->last, total);
  for (int page = pages->first; page <= pages->last; ++page) {
    const int first = (page - 1) * blocks * rows;
    if (!progress.advance("Seite", page - pages->first, pages->last - pages->first + 1)) return job.abort();
    if (page > pages->first) job.newPage();
    for (int i = 0; i < std::min(blocks * rows, static_cast<int>(text->rows.size()) - first); ++i) {
      const ui::Point start = layout.area.topLeft() + ui::Point{i / rows * blockWidth, i % rows * layout.lineHeight};
      for (const PrintedField& field : text->rows[static_cast<std::size_t>(first + i)])
        canvas.textOut(start.x + field.x, start.y, field.text);
    }
  }
}

}  // namespace

std::vector<std::string_view> printedFields(std::string_view line) {
  std::vector<std::string_view> fields;
  for (std::size_t tab = line.find('\t'); tab != std::string_view::npos; tab = line.find('\t')) {
    fields.push_back(line.substr(0, tab));
    line.remove_prefix(tab + 1);
  }
  fields.push_back(line);
  return fields;
}

std::vector<int> columnPositions(std::span<const std::string> lines, int gap,
                                 const std::function<int(std::string_view)>& widthOf) {
  std::vector<int> widths(1);
  for (const std::string& line : lines) {
    const std::vector<std::string_view> fields = printedFields(line);
    if (fields.size() < 2) continue;
    widths.resize(std::max(widths.size(), fields.size()));
    for (std::size_t i = 0; i < fields.size(); ++i) widths[i] = std::max(widths[i], widthOf(fields[i]) + gap);
  }
  std::vector<int> positions(widths.size());
  std::exclusive_scan(widths.begin(), widths.end(), positions.begin(), 0);
  return positions;
}

std::vector<std::vector<int>> fieldStarts(std::span<const std::string> lines, const std::vector<int>& stops, int gap,
                                          const std::function<int(std::string_view)>& widthOf) {
  const std::vector<int> columns = stops.empty() ? columnPositions(lines, gap, widthOf) : std::vector<int>();
  std::vector<std::vector<int>> starts;
  for (const std::string& line : lines) {
    const std::vector<std::string_view> fields = printedFields(line);
    starts.push_back(stops.empty() ? std::vector<int>(columns.begin(), columns.begin() + std::ssize(fields))
                                   : startsAtStops(fields, stops, widthOf));
  }
  return starts;
}

TabLayout tabLayoutOf(const ui::ListBox& list) { return {.stops = list.tabStops(), .font = list.font()}; }

std::optional<PrintedText> layOutPrintedText(const std::vector<std::string>& lines, const TabLayout& tabs,
                                             const ui::Font& font, int room) {
  PrintProgress progress;
  return layOut(lines, tabs, font, room, progress);
}

const std::optional<PrintedText>& lastPrintedText() { return lastPrint; }

void textlistedrucken(const std::vector<std::string>& lines, const TabLayout& tabs) { printLines(lines, tabs, 1); }

void textlistequerdrucken(const std::vector<std::string>& lines, const TabLayout& tabs) {
  const LandscapeScope landscape;
  printLines(lines, tabs, 2);
}

void listboxdrucken(const ui::ListBox& list) { textlistedrucken(linesWithHeader(list), tabLayoutOf(list)); }

void copyLines(const std::vector<std::string>& lines) { ui::clipboard::setText(platform::joinLines(lines)); }

void listekopieren(const ui::ListBox& list) { copyLines(linesWithHeader(list)); }

bool saveLines(const std::vector<std::string>& lines) {
  if (!datenspeicherndialog()) return false;
  platform::writeReadableText(dateiname, lines);
  return true;
}

std::vector<std::string> linesWithHeader(const ui::ListBox& list) {
  std::vector<std::string> lines = list.items();
  if (!list.header().empty()) lines.insert(lines.begin(), list.header());
  return lines;
}

}  // namespace base
