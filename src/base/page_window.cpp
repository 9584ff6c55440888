#include "base/page_window.h"

#include <limits>
#include <map>
#include <stdexcept>

#include "base/globals.h"
#include "base/text_output.h"
#include "platform/files.h"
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

ui::FileDialog dialogFor(const DataFile& file, std::string_view title) {
  const std::string extension(file.extension);
  return {.title = std::string(title),
          .filter = std::string(file.description) + " (*." + extension + ")|*." + extension,
          .defaultExtension = extension};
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
  if (page_->stopComputation) {
    setCloseAction([this] {
      if (!stopPage()) close(ui::ModalResult::Cancel);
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
  stopPage();
  if (const auto choice = ui::openFileDialog(dialogFor(file, "Daten laden")))
    file.load(platform::readLines(choice->path));
}

void PageWindow::saveData() {
  const DataFile& file = page_->dataFile;
  stopPage();
  if (const auto choice = ui::saveFileDialog(dialogFor(file, "Daten speichern"))) {
    platform::writeLines(choice->path, file.save());
  }
}

}  // namespace base
