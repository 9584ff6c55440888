#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/calculation_panel.h"

/// The handles by which the probe and the tests drive the program as a user would.
namespace shell {

class TForm1;

/// One line pair of the caption table.
struct CaptionEntry {
  std::string caption;
  int program = 0;
  int page = 0;
  int subIndex = 0;
  bool isMenuItem = false;  ///< false for a synonym
};

/// A lexicon page that carries a calculator.
struct CalculatorPage {
  int number = 0;
  std::string keyword;
  std::vector<std::string> example;     ///< inputs of the page's worked example
  std::array<std::string, 2> captions;  ///< of the first two inputs, as the page gives them
};

/// Names by which the driver finds the controls of the calculation panel.
namespace panel_names {
inline constexpr auto& kInputs = base::CalculationPanel::kInputNames;
inline constexpr std::string_view kRun = base::CalculationPanel::kRun;
inline constexpr std::string_view kStop = base::CalculationPanel::kStop;  ///< the same button while a calculation runs
inline constexpr std::string_view kResults = base::CalculationPanel::kResults;
}  // namespace panel_names

/// The caption table, in its order. Needs no window.
std::vector<CaptionEntry> captionTable();

/// The program numbers that have a window in this program, ascending. Sibling programs are not among them.
std::vector<int> windowPrograms();

/// The lexicon's keywords in the order of the keyword list. Needs no window.
std::vector<std::string> lexiconKeywords();

/// The pages that carry a calculator, by ascending number. Needs no window.
std::vector<CalculatorPage> calculatorPages();

/// The running program: construction does all that a start does and shows the main window, destruction saves the
/// settings. The toolkit must be up for the whole lifetime.
class Workbench {
 public:
  Workbench();
  ~Workbench();

  /// Opens a topic as its menu item does, so a modal window keeps this call from returning until it closes.
  /// False if the caption table lacks the caption.
  bool openTopic(std::string_view caption);

  /// Shows a lexicon page; false if there is no such keyword.
  bool showPage(std::string_view keyword);

  TForm1& mainWindow() { return *window_; }

 private:
  std::unique_ptr<TForm1> window_;
};

}  // namespace shell
