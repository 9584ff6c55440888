#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/tool_window.h"
#include "platform/files.h"
#include "platform/text.h"
#include "platform/ui/grid.h"
#include "platform/ui/panels.h"

namespace base {

class PageWindow;

using Lines = platform::Lines;

/// The data files of a page: "Daten laden" and "Daten speichern" in the menu "Datei" and the tool bar. While a
/// computation runs, either command only stops it, as Esc does; the next click opens the dialog.
struct DataFile {
  std::string_view description;  ///< "Gleichungssysteme"
  std::string_view extension;    ///< "gle", without the dot
  /// Takes the lines of a file. It throws a `platform::Error` for a file that it cannot use, before it changes
  /// anything, and the frame shows that text.
  std::function<void(const Lines&)> load;
  std::function<Lines()> save;
  /// What the frame reads at most; a file beyond the limits is refused before `load` sees it. No page saves an empty
  /// file, so an empty one is refused too.
  platform::FileLimits limits = {
      .bytes = 1 << 20, .fewestLines = 1, .lineLength = platform::kLongestShownLine, .plainText = true};
  /// Runs once a file has been loaded or written: what the page holds is on file now (`TypedWork::keepAll`).
  ui::Handler stored = {};
};

/// The limits of a data file of at most `lines` lines, each a cell or field as typed: not empty, plain text, and no
/// line longer than a typed value could reasonably be.
platform::FileLimits cellFileLimits(std::size_t lines);
/// Refuses lines that are neither empty nor a number as a field takes it, naming the first, so that a file is checked
/// whole before any of it is shown.
void checkNumberLines(const Lines& lines);
/// The same with the page's own reader of its cells; `first` is the index of the first line that holds a cell.
void checkNumberLines(const Lines& lines, const std::function<bool(std::string_view)>& isNumber, std::size_t first = 0);
/// Refuses a data file whose data end before its last line that is not blank, naming the first line after them, so
/// that a file of another kind, or two files run together, is not taken in part. Blank lines after the end are none.
void checkEndOfData(const Lines& lines, std::size_t end);
/// Refuses a data file whose line `index`, the cell of `grid` at `column` and `row`, holds what the cell's column would
/// refuse if it were typed there, naming the line and the cell. An empty line is an empty cell, which grids keep.
void checkStoredCell(const Lines& lines, std::size_t index, const ui::Grid& grid, int column, int row);
/// The same for a field that takes what `rule` allows and that a message names by `caption`.
void checkStoredValue(const Lines& lines, std::size_t index, const ui::FieldRule& rule, std::string_view caption);
/// Line `index`, or an empty one beyond the end, for files whose trailing empty cells may be left out.
inline std::string lineOf(const Lines& lines, std::size_t index) {
  return index < lines.size() ? lines[index] : std::string();
}

/// A kind of data file that the dialogs of a window offer: "Messwertreihe", "wrt".
struct DataFileKind {
  std::string_view description;
  std::string_view extension;  ///< without the dot
};

/// One page of a `PageWindow`: a panel that fills the window below its tool bar. The constructor sets the page up and
/// fills in the hooks below, which the frame reads when the constructor has returned; a hook left empty is not
/// offered. A picture is offered for output as in any window, by `window.setOutput(base::outputOf(box))` there.
class Page : public ui::Panel {
 public:
  explicit Page(PageWindow& window);

  /// Enter and the hidden menu item "Ausführen": the page's main action. Without it, Enter presses the default button.
  ui::Handler onEnter;
  /// Something outside the page has changed what it shows: a setting, the observer, the zoom of the window.
  ui::Handler onRepaint;
  /// The results as lines with tabs between the columns. Unless the page has set an output of its own, the frame
  /// prints, copies and saves them as text.
  std::function<Lines()> resultText;
  /// The input restated and the results listed, as lines. Where it is set, output gives it in place of `resultText`.
  std::function<Lines()> protocolText;
  /// Loading and saving the page's data; no commands without `load` and `save`.
  DataFile dataFile;
  /// What the page computes as it opens, from its example or the shared term slots. The frame runs it once the window
  /// has shown, so that a long computation shows its progress and can be stopped like any other.
  ui::Handler firstWork;
  /// Asks a running computation to stop and returns whether one was running. "Beenden" and Esc then leave the
  /// window open; closing it in another way stops the computation first.
  std::function<bool()> stopComputation;

 protected:
  PageWindow& window() const { return window_; }

 private:
  PageWindow& window_;
};

/// What a page registers: its window's program number, its page number, and what the tool bar and F1 show.
struct PageEntry {
  int program = 0;
  int page = 0;
  std::string_view title = {};  ///< The heading in the tool bar; empty where the page sets it itself.
  int helpContext = 0;
  std::function<std::unique_ptr<Page>(PageWindow&)> create = {};
};

/// Makes a page known to its window, with its number beside it, in the page's own file:
///
///   const base::PageRegistration<MoonPage> registration({.program = 43, .page = 7, .title = "Mond", .helpContext =
///   300});
///
/// Further arguments go to the page's constructor after the window, so that one class can serve several pages:
///
///   const base::PageRegistration<TownPage> alps({.program = 45, .page = 4, .title = kTowns}, TownPage::kAlps);
template <class ThePage>
struct PageRegistration {
  template <class... Arguments>
  explicit PageRegistration(PageEntry entry, Arguments... arguments);
};

/// Throws if a page has no program or `create`, or has been registered twice.
void registerPage(PageEntry entry);
/// The page that this program and page number name, or null.
const PageEntry* findPage(int program, int page);
/// Whether the program is a window with pages.
bool hasPages(int program);
/// The pages of a program, in ascending order.
std::vector<int> pageNumbers(int program);

/// A window that shows one page for its whole life: the one that `seitenwahl` names, or the lowest page of its program
/// if `seitenwahl` names none. The frame of `ToolWindow` comes with it.
///
///   class TForm37 : public base::PageWindow {
///    public:
///     TForm37() : PageWindow(43) { openPage(); }
///   };
///
/// Members of the window that its pages share are declared in the derived class, so the constructor ends with
/// `openPage()`, after they exist. A page that needs them takes the derived window from `window()`.
class PageWindow : public ToolWindow {
 public:
  explicit PageWindow(int program, const Frame& frame = {});

  int program() const { return program_; }
  /// The page shown; -1 before `openPage`.
  int pageNumber() const { return entry_ ? entry_->page : -1; }
  Page& page() const { return *page_; }

  /// Runs the page's `onRepaint`, if it has one.
  void repaintPage() const;

 protected:
  /// Makes the page and offers what it has hooked: Enter, output, data files and stopping.
  void openPage();
  /// Lets the file dialogs of all pages offer these kinds, the page's own chosen; without it each offers its own alone.
  void setDataFileKinds(std::vector<DataFileKind> kinds) { dataFileKinds_ = std::move(kinds); }

 private:
  void offerHooks();
  void loadData();
  void saveData();
  bool stopPage() const;

  int program_;
  const PageEntry* entry_ = nullptr;
  std::unique_ptr<Page> page_;
  std::vector<DataFileKind> dataFileKinds_;
  Command load_{*this, Glyph::LoadData, "Daten laden", [this] { loadData(); }};
  Command save_{*this, Glyph::SaveData, "Daten speichern", [this] { saveData(); }};
};

template <class ThePage>
template <class... Arguments>
PageRegistration<ThePage>::PageRegistration(PageEntry entry, Arguments... arguments) {
  entry.create = [=](PageWindow& window) { return std::make_unique<ThePage>(window, arguments...); };
  registerPage(std::move(entry));
}

}  // namespace base
