#include "base/text_output.h"

#include <algorithm>
#include <numeric>

#include "base/dialogs.h"
#include "base/globals.h"
#include "base/picture_output.h"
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

void printLine(ui::Canvas& canvas, ui::Point start, std::string_view line, const std::vector<int>& columns) {
  auto column = columns.begin();
  for (const std::string_view field : printedFields(line)) canvas.textOut(start.x + *column++, start.y, field);
}

/// The positions of the columns. If the table is wider than `room`, the canvas's font is made smaller to fit it.
std::vector<int> fitColumns(ui::Canvas& canvas, const std::vector<std::string>& lines, int room) {
  constexpr double kSmallestFont = 5, kFontStep = 0.5;
  const auto widthOf = [&](std::string_view field) { return canvas.textWidth(field); };
  for (;; canvas.font.size -= kFontStep) {
    const std::vector<int> columns = columnPositions(lines, kColumnGap, widthOf);
    const auto fits = [&](const std::string& line) {
      const std::vector<std::string_view> fields = printedFields(line);
      return fields.size() < 2 || columns[fields.size() - 1] + widthOf(fields.back()) <= room;
    };
    if (canvas.font.size <= kSmallestFont || std::ranges::all_of(lines, fits)) return columns;
  }
}

/// Prints the lines in `blocks` blocks side by side on each page.
void printLines(const std::vector<std::string>& lines, int blocks) {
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
  const std::vector<int> columns = fitColumns(canvas, lines, blockWidth);

  for (int page = pages->first; page <= pages->last; ++page) {
    if (page > pages->first) job.newPage();
    const int first = (page - 1) * blocks * rows;
    for (int i = 0; i < std::min(blocks * rows, count - first); ++i) {
      const ui::Point offset{i / rows * blockWidth, i % rows * layout.lineHeight};
      printLine(canvas, layout.area.topLeft() + offset, lines[first + i], columns);
    }
  }
}

}  // namespace

std::vector<std::string_view> printedFields(std::string_view line) {
  std::vector<std::string_view> fields;
  for (std::size_t tab = line.find('\t'); tab != std::string_view::npos; tab = line.find('\t')) {
    fields.push_back(line.substr(0, tab));
    line.remove_prefix(std::min(line.find_first_not_of('\t', tab), line.size()));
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

void textlistedrucken(const std::vector<std::string>& lines) { printLines(lines, 1); }

void textlistequerdrucken(const std::vector<std::string>& lines) {
  const LandscapeScope landscape;
  printLines(lines, 2);
}

void listboxdrucken(const ui::ListBox& list) { textlistedrucken(linesWithHeader(list)); }

void copyLines(const std::vector<std::string>& lines) { ui::clipboard::setText(platform::joinLines(lines)); }

void listekopieren(const ui::ListBox& list) { copyLines(linesWithHeader(list)); }

void saveLines(const std::vector<std::string>& lines) {
  if (datenspeicherndialog()) platform::writeLines(dateiname, lines);
}

std::vector<std::string> linesWithHeader(const ui::ListBox& list) {
  std::vector<std::string> lines = list.items();
  if (!list.header().empty()) lines.insert(lines.begin(), list.header());
  return lines;
}

}  // namespace base
