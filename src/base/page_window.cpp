#include "base/page_window.h"

#include <algorithm>
#include <limits>
#include <map>
#include <stdexcept>

#include "base/field_reading.h"
#include "base/globals.h"
#include "base/number_text.h"
#include "base/text_output.h"
#include "platform/error.h"
#include "platform/files.h"
#include "platform/format.h"
#include "platform/ui/dialogs.h"

namespace base {
namespace {

std::map<std::pair<int, int>, PageEntry>& registry() {
  static std::map<std::pair<int, int>, PageEntry> pages;
  return pages;
}

const PageEntry& pageToOpen(int program) {
  if (const PageEntry* chosen = findPage(program, seitenwahl)) return *chosen;
  const auto lowest = registry().lower_bound({program, std::numeric_limits<int>::min()});
  if (lowest == registry().end() || lowest->first.first != program) {
    throw std::logic_error("program " + std::to_string(program) + " has no pages");
  }
  return lowest->second;
}

/// The page's own kind is offered first unless the window's kinds name it, and is the one chosen.
ui::FileDialog dialogFor(const DataFile& file, std::vector<DataFileKind> kinds, std::string_view title) {
  const auto own = std::find_if(kinds.begin(), kinds.end(),
                                [&](const DataFileKind& kind) { return kind.extension == file.extension; });
  const int chosen = own == kinds.end() ? 0 : static_cast<int>(own - kinds.begin());
  if (own == kinds.end()) kinds.insert(kinds.begin(), {file.description, file.extension});
  std::string filter;
  for (const DataFileKind& kind : kinds) {
    const std::string extension(kind.extension);
    if (!filter.empty()) filter += '|';
    filter += std::string(kind.description) + " (*." + extension + ")|*." + extension;
  }
  return {.title = std::string(title),
          .filter = std::move(filter),
          .defaultExtension = std::string(file.extension),
          .filterIndex = chosen};
}

}  // namespace

Page::Page(PageWindow& window) : Panel(window, ui::dockClient()), window_(window) {}

void registerPage(PageEntry entry) {
  const std::pair key{entry.program, entry.page};
  if (entry.program <= 0 || !entry.create || !registry().emplace(key, std::move(entry)).second) {
    throw std::logic_error("page " + std::to_string(key.second) + " of program " + std::to_string(key.first) +
                           " is incomplete or registered twice");
  }
}

const PageEntry* findPage(int program, int page) {
  const auto found = registry().find({program, page});
  return found == registry().end() ? nullptr : &found->second;
}

bool hasPages(int program) { return !pageNumbers(program).empty(); }

std::vector<int> pageNumbers(int program) {
  std::vector<int> numbers;
  for (const auto& [key, entry] : registry()) {
    if (key.first == program) numbers.push_back(key.second);
  }
  return numbers;
}

PageWindow::PageWindow(int program, const Frame& frame) : ToolWindow(frame), program_(program) {
  load_.setVisible(false);
  save_.setVisible(false);
}

void PageWindow::openPage() {
  entry_ = &pageToOpen(program_);
  if (!entry_->title.empty()) setTitle(entry_->title);
  setHelpContext(entry_->helpContext);
  page_ = entry_->create(*this);
  offerHooks();
}

void PageWindow::offerHooks() {
  if (page_->onEnter) setEnterAction([this] { page_->onEnter(); });
  if (!hasOutput()) {
    if (const auto lines = page_->protocolText ? page_->protocolText : page_->resultText) setOutput(textOutput(lines));
  }
  const DataFile& file = page_->dataFile;
  load_.setVisible(file.load != nullptr);
  save_.setVisible(file.save != nullptr);
  if (page_->firstWork) setFirstWork([this] { page_->firstWork(); });
  if (page_->stopComputation) {
    setCloseAction([this] {
      if (!stopPage() && mayClose()) close(ui::ModalResult::Cancel);
    });
    onCloseQuery = [this] {
      stopPage();
      return true;
    };
  }
}

void PageWindow::repaintPage() const {
  if (page_ && page_->onRepaint) page_->onRepaint();
}

bool PageWindow::stopPage() const { return page_->stopComputation && page_->stopComputation(); }

void PageWindow::loadData() {
  const DataFile& file = page_->dataFile;
  if (stopPage() || !mayReplaceWork()) return;
  if (const auto choice = ui::openFileDialog(dialogFor(file, dataFileKinds_, "Daten laden"))) {
    file.load(platform::readLines(choice->path, file.limits));
    if (file.stored) file.stored();
  }
}

void PageWindow::saveData() {
  const DataFile& file = page_->dataFile;
  if (stopPage()) return;
  if (const auto choice = ui::saveFileDialog(dialogFor(file, dataFileKinds_, "Daten speichern"))) {
    platform::writeDataLines(choice->path, file.save());
    if (file.stored) file.stored();
  }
}

platform::FileLimits cellFileLimits(std::size_t lines) {
  return {.bytes = 256 << 10, .lines = lines, .fewestLines = 1, .lineLength = 4096, .plainText = true};
}

void checkNumberLines(const Lines& lines) {
  checkNumberLines(lines, [](std::string_view text) { return feldzahlgeprueft(text).has_value(); });
}

void checkNumberLines(const Lines& lines, const std::function<bool(std::string_view)>& isNumber, std::size_t first) {
  for (std::size_t i = first; i < lines.size(); ++i) {
    const std::string text = platform::trim(lines[i]);
    if (text.empty() || isNumber(text)) continue;
    const std::size_t shown = platform::characterCount(text) > 40 ? 40 : std::string::npos;
    throw platform::Error(fmt::format("Zeile {} der Datei ist keine Zahl: „{}{}“.", i + 1,
                                      platform::characters(text, 0, shown), shown == std::string::npos ? "" : "…"));
  }
}

void checkStoredValue(const Lines& lines, std::size_t index, const ui::FieldRule& rule, std::string_view caption) {
  const std::string text = platform::trim(lineOf(lines, index));
  if (text.empty() || !rule.takesNumber()) return;
  const FieldReading reading = readStoredNumber(text, rule, caption);
  if (!reading.taken()) throw platform::Error(fmt::format("Zeile {} der Datei: {}", index + 1, reading.refusal));
}

void checkStoredCell(const Lines& lines, std::size_t index, const ui::Grid& grid, int column, int row) {
  checkStoredValue(lines, index, grid.columnRule(column), cellName(grid, column, row));
}

void checkEndOfData(const Lines& lines, std::size_t end) {
  for (std::size_t i = end; i < lines.size(); ++i) {
    if (platform::trim(lines[i]).empty()) continue;
    throw platform::Error(fmt::format("Zeile {} der Datei folgt auf das Ende der Daten: {}.", i + 1,
                                      base::quoted(platform::trim(lines[i]))));
  }
}

}  // namespace base
