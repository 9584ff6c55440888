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
#include "platform/ui/clipboard.h"
#include "platform/ui/list_box.h"
#include "platform/ui/printer.h"

namespace base {
namespace {

constexpr int kColumnGap = 10;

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

/// The stops of `tabs` for the canvas's font, which may be larger or smaller than the list's.
std::vector<int> scaledStops(const ui::Canvas& canvas, const TabLayout& tabs) {
  if (tabs.stops.empty()) return {};
  constexpr std::string_view kSample = "0123456789 abcdefghijklmnopqrstuvwxyz ABCDEFGHIJKLMNOPQRSTUVWXYZ";
  const double scale = static_cast<double>(canvas.textWidth(kSample)) / std::max(ui::textWidth(tabs.font, kSample), 1);
  std::vector<int> stops;
  for (const int stop : tabs.stops) stops.push_back(std::max(1, static_cast<int>(std::lround(stop * scale))));
  return stops;
}

/// Where the fields of the lines start on the page: in fitted columns, or at the list's stops.
struct Placement {
  std::vector<int> columns;
  std::vector<int> stops;
};

void printLine(ui::Canvas& canvas, ui::Point start, std::string_view line, const Placement& placement) {
  const std::vector<std::string_view> fields = printedFields(line);
  const auto widthOf = [&](std::string_view field) { return canvas.textWidth(field); };
  const std::vector<int> starts =
      placement.stops.empty() ? placement.columns : startsAtStops(fields, placement.stops, widthOf);
  for (std::size_t i = 0; i < fields.size(); ++i) canvas.textOut(start.x + starts[i], start.y, fields[i]);
}

/// What the fields of the lines with several need, at the canvas's font.
struct Widths {
  std::vector<int> columns;  ///< each with the gap after it
  std::vector<int> last;     ///< by column: the widest field that ends a line there
};

/// Nothing if the print is stopped meanwhile.
std::optional<Widths> measure(const ui::Canvas& canvas, const std::vector<std::string>& lines,
                              PrintProgress& progress) {
  constexpr int kLinesPerStep = 200;
  Widths widths{.columns = std::vector<int>(1), .last = std::vector<int>(1)};
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const int done = static_cast<int>(i);
    if (i % kLinesPerStep == 0 && !progress.advance("Vorbereitung: Zeile", done, std::ssize(lines)))
      return std::nullopt;
    const std::vector<std::string_view> fields = printedFields(lines[i]);
    if (fields.size() < 2) continue;
    widths.columns.resize(std::max(widths.columns.size(), fields.size()));
    widths.last.resize(widths.columns.size());
    for (std::size_t k = 0; k < fields.size(); ++k) {
      const int width = canvas.textWidth(fields[k]);
      widths.columns[k] = std::max(widths.columns[k], width + kColumnGap);
      if (k + 1 == fields.size()) widths.last[k] = std::max(widths.last[k], width);
    }
  }
  return widths;
}

/// How wide the lines are at the stops, or nothing if the print is stopped meanwhile.
std::optional<int> widthAtStops(const ui::Canvas& canvas, const std::vector<std::string>& lines,
                                const std::vector<int>& stops, PrintProgress& progress) {
  constexpr int kLinesPerStep = 200;
  const auto widthOf = [&](std::string_view field) { return canvas.textWidth(field); };
  int needed = 0;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i % kLinesPerStep == 0 && !progress.advance("Vorbereitung: Zeile", static_cast<int>(i), std::ssize(lines)))
      return std::nullopt;
    const std::vector<std::string_view> fields = printedFields(lines[i]);
    if (fields.size() < 2) continue;
    needed = std::max(needed, startsAtStops(fields, stops, widthOf).back() + widthOf(fields.back()));
  }
  return needed;
}

/// Where the fields go, or nothing if the print is stopped. If the table is wider than `room`, the canvas's
/// font is made smaller to fit it: text widths scale with the font, so one measurement tells the size to try next.
std::optional<Placement> fitColumns(ui::Canvas& canvas, const std::vector<std::string>& lines, const TabLayout& tabs,
                                    int room, PrintProgress& progress) {
  constexpr double kSmallestFont = 5, kFontStep = 0.5;
  for (;;) {
    Placement placement{.stops = scaledStops(canvas, tabs)};
    int needed = 0;
    if (placement.stops.empty()) {
      const std::optional<Widths> widths = measure(canvas, lines, progress);
      if (!widths) return std::nullopt;
      placement.columns.resize(widths->columns.size());
      std::exclusive_scan(widths->columns.begin(), widths->columns.end(), placement.columns.begin(), 0);
      for (std::size_t k = 1; k < placement.columns.size(); ++k)
        needed = std::max(needed, placement.columns[k] + widths->last[k]);
    } else {
      const std::optional<int> width = widthAtStops(canvas, lines, placement.stops, progress);
      if (!width) return std::nullopt;
      needed = *width;
    }
    if (needed <= room || canvas.font.size <= kSmallestFont) return placement;
    const double scaled = std::floor(canvas.font.size * room / needed / kFontStep) * kFontStep;
    canvas.font.size = std::max(kSmallestFont, std::min(scaled, canvas.font.size - kFontStep));
  }
}

/// Prints the lines in `blocks` blocks side by side on each page.
void printLines(const std::vector<std::string>& lines, const TabLayout& tabs, int blocks) {
  const int count = static_cast<int>(lines.size());
  const auto pages = ui::printer::printDialog(count / (blocks * PageLayout().rows()) + 1);
  if (!pages) return;

  const PageLayout layout;  // the dialog may have chosen another printer
  const int rows = layout.rows();
  const int blockWidth = (layout.page.printable.width - layout.area.left) / blocks;
  ui::PrintJob job(kProductTitle);
  ui::Canvas& canvas = job.canvas();
  canvas.font = {.name = druckschrift, .size = static_cast<double>(druckschriftgroesse)};
  canvas.brush = ui::Brush::clear();
  PrintProgress progress(count);
  const std::optional<Placement> placement = fitColumns(canvas, lines, tabs, blockWidth, progress);
  if (!placement) return job.abort();

  for (int page = pages->first; page <= pages->last; ++page) {
    const int first = (page - 1) * blocks * rows;
    if (!progress.advance("Seite", page - pages->first, pages->last - pages->first + 1)) return job.abort();
    if (page > pages->first) job.newPage();
    for (int i = 0; i < std::min(blocks * rows, count - first); ++i) {
      const ui::Point offset{i / rows * blockWidth, i % rows * layout.lineHeight};
      printLine(canvas, layout.area.topLeft() + offset, lines[first + i], *placement);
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

void textlistedrucken(const std::vector<std::string>& lines, const TabLayout& tabs) { printLines(lines, tabs, 1); }

void textlistequerdrucken(const std::vector<std::string>& lines, const TabLayout& tabs) {
  const LandscapeScope landscape;
  printLines(lines, tabs, 2);
}

void listboxdrucken(const ui::ListBox& list) { textlistedrucken(linesWithHeader(list), tabLayoutOf(list)); }

void copyLines(const std::vector<std::string>& lines) { ui::clipboard::setText(platform::joinLines(lines)); }

void listekopieren(const ui::ListBox& list) { copyLines(linesWithHeader(list)); }

void saveLines(const std::vector<std::string>& lines) {
  if (datenspeicherndialog()) platform::writeReadableText(dateiname, lines);
}

std::vector<std::string> linesWithHeader(const ui::ListBox& list) {
  std::vector<std::string> lines = list.items();
  if (!list.header().empty()) lines.insert(lines.begin(), list.header());
  return lines;
}

}  // namespace base
