#include "puzzles/equations/brute_window.h"

#include <algorithm>

#include "base/dialogs.h"
#include "base/field_reading.h"
#include "base/folders.h"
#include "base/number_text.h"
#include "base/resources.h"
#include "platform/clock.h"
#include "platform/error.h"
#include "platform/files.h"
#include "platform/format.h"
#include "platform/text.h"
#include "platform/ui/application.h"
#include "platform/ui/clipboard.h"
#include "platform/ui/dialogs.h"

namespace puzzles {
namespace {

constexpr int kHelpContext = 468;
constexpr std::size_t kMostLines = 2000;
constexpr std::string_view kFilter = "Problem (*.prb)|*.prb";
constexpr const char* kOverflowMessage =
    "Überlauf: Beim Prüfen der Gleichungen verlässt ein Wert den Zahlenbereich von −9223372036854775808 bis "
    "9223372036854775807. Die Suche wurde abgebrochen; die Liste zeigt nur die Lösungen, die bis dahin gefunden "
    "wurden.";
/// A problem file holds a few dozen short lines; the limits keep out whatever else is chosen by mistake.
constexpr platform::FileLimits kProblemLimits{.bytes = 64 << 10, .lines = 200, .lineLength = 1000};

/// The message for data outside the sections.
constexpr int kStrayData = 79;

bool opensSection(const std::string& line) { return !line.empty() && static_cast<unsigned char>(line[0]) <= 7; }

/// A file is a problem if it has sections and every other line belongs to one, and holds no other control character.
void checkProblemFile(const std::vector<std::string>& lines, int strayLines) {
  if (std::ranges::none_of(lines, opensSection)) {
    throw platform::Error("Die Datei ist keine Problemdatei: Ihr fehlen die Abschnitte der Zahlen und Gleichungen.");
  }
  if (strayLines > 0) throw platform::Error(base::errorText(kStrayData));
  const auto hasControl = [](const std::string& line) {
    return std::ranges::any_of(line.substr(opensSection(line) ? 1 : 0),
                               [](unsigned char c) { return (c < ' ' && c != '\t') || c == 0x7F; });
  };
  if (const auto bad = std::ranges::find_if(lines, hasControl); bad != lines.end()) {
    throw platform::Error(
        fmt::format("Die Datei ist keine Problemdatei: Zeile {} enthält Steuerzeichen.", bad - lines.begin() + 1));
  }
  // The writer gives every section, and the numbers and both ticks a line after their headings; a file without one
  // was cut short.
  const auto section = [&](char mark) {
    return std::ranges::find_if(lines, [mark](const std::string& line) { return line.starts_with(mark); });
  };
  for (const char mark : {'\3', '\4', '\6', '\7'}) {
    const auto heading = section(mark);
    if (heading == lines.end()) {
      throw platform::Error(
          "Die Datei ist keine Problemdatei: Sie endet vor den Abschnitten der Zahlen, Gleichungen und "
          "Einstellungen.");
    }
    const bool tick = mark == '\6' || mark == '\7';
    const bool valueFollows =
        heading + 1 != lines.end() && !opensSection(heading[1]) && (!tick || heading[1] == "0" || heading[1] == "1");
    if (mark != '\4' && !valueFollows) {
      throw platform::Error(
          fmt::format("Die Datei ist keine Problemdatei: Nach Zeile {} fehlt ein Wert.", heading - lines.begin() + 1));
    }
  }
}

std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::string line;
  for (char c : text) {
    if (c == '\n') {
      lines.push_back(line);
      line.clear();
    } else if (c != '\r') {
      line += c;
    }
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

bool startsWithBracket(const std::string& line) { return !line.empty() && line[0] == '['; }

}  // namespace

TFbrute::TFbrute() : ToolWindow({.title = "Ausschöpfungsverfahren", .helpContext = kHelpContext}) {
  base::Output output = base::textOutput([this] { return outputLines(); });
  output.save = [this] {
    if (base::datenspeicherndialog()) platform::writeReadableText(base::dateiname, LB1.items());
  };
  setOutput(output);
  setEnterAction([this] {
    if (D1.visible()) D1C();  // the default button, hidden while a search runs
  });
  setCloseAction([this] { E1C(); });
  holdsUnsavedWork.add([this] { return bruteProblemLines(problem()) != keptLines_; });
  onCloseQuery = [this] {
    stop_ = true;
    return true;
  };
  Me2.onFocusLost = [this] { E2c(); };
  LB1.setTabWidth(64);
  examples_ = base::textlisteladen("brute");
  std::vector<std::string> names;
  for (const std::string& line : examples_) {
    if (startsWithBracket(line)) break;
    names.push_back(line);
  }
  CB3.setItems(names);
  if (CB3.count() > 0) {
    CB3.setIndex(std::max(CB3.indexOf("SEND+MORE=MONEY"), 0));
    CB3C();
  }
  // A new size, kind or example starts anew, and asks before it replaces a game in progress.
  replaceOnChange(CB3, [this] { CB3C(); });
}

void TFbrute::CB3C() {
  if (searching_ || CB3.index() < 0) return;
  const std::string head = "[" + CB3.item(CB3.index());
  const auto start = std::ranges::find(examples_, head);
  if (start == examples_.end()) return;
  const auto end = std::find_if(start + 1, examples_.end(), startsWithBracket);
  BruteProblem problem;
  int strayLines = 0;  // none in the shipped examples
  readBruteProblem({start + 1, end}, problem, strayLines);
  showProblem(problem);
}

void TFbrute::showProblem(const BruteProblem& problem) {
  set_ = {};
  Me2.setText(platform::join(problem.equations, "\n"));
  E1.setText(problem.values);
  CB2.setChecked(problem.singleLetters);
  CB1.setChecked(problem.valuesMayRepeat);
  LB1.clear();
  LB1.setHeader("");
  L4.setCaption("");
  keptLines_ = bruteProblemLines(this->problem());
}

BruteProblem TFbrute::problem() const { return {E1.text(), linesOf(Me2.text()), CB2.checked(), CB1.checked()}; }

void TFbrute::M5c() {
  if (searching_) return;
  const auto choice = ui::openFileDialog({.title = "Problem laden",
                                          .filter = std::string(kFilter),
                                          .defaultExtension = "prb",
                                          .folder = base::dokumentenordner()});
  if (!choice) return;
  const std::vector<std::string> lines = platform::readLines(choice->path, kProblemLimits);
  // Reading starts from a new problem, but the values stay unless the file sets them.
  BruteProblem loaded{E1.text(), {}, true, false};
  int strayLines = 0;
  readBruteProblem(lines, loaded, strayLines);
  checkProblemFile(lines, strayLines);
  showProblem(loaded);
}

void TFbrute::M6c() {
  const auto choice = ui::saveFileDialog({.title = "Problem speichern",
                                          .filter = "Brute Force Problem (*.prb)|*.prb",
                                          .defaultExtension = "prb",
                                          .folder = base::dokumentenordner()});
  if (!choice) return;
  platform::writeDataLines(choice->path, bruteProblemLines(problem()));
  keptLines_ = bruteProblemLines(problem());
}

void TFbrute::M8c() {
  if (searching_) return;
  Me2.clear();
  E1.clear();
  keptLines_ = bruteProblemLines(problem());  // an empty problem holds nothing to lose
}

void TFbrute::E2c() {
  if (!searching_ && !E1.text().empty()) prepare();
}

bool TFbrute::prepare() {
  std::vector<std::string> errors;
  const bool repeat = CB1.checked();
  std::vector<std::int64_t> values;
  if (!platform::trim(E1.text()).empty()) {
    values = readValues(E1.text(), errors);
    for (std::string& error : errors) error = base::fieldName(E1) + ": " + error;
  }
  Translation translation = translateEquations(linesOf(Me2.text()), CB2.checked());
  errors.insert(errors.end(), translation.errors.begin(), translation.errors.end());
  if (platform::trim(E1.text()).empty()) errors.push_back("Bitte die möglichen Lösungswerte eingeben.");
  if (translation.set.equations.empty() && translation.ok())
    errors.push_back("Bitte mindestens eine Gleichung eingeben.");
  if (errors.empty()) {
    if (const auto tooMany = variableCountError(translation.set, values.size(), repeat)) errors.push_back(*tooMany);
  }
  for (const std::string& error : errors) ui::showMessage(error);
  if (!errors.empty()) return false;
  set_ = std::move(translation.set);
  values_ = std::move(values);
  std::string header;
  for (const std::string& name : set_.variables) header += "\t" + name;
  LB1.setHeader(header);
  return true;
}

void TFbrute::D1C() { runSearch(false); }
void TFbrute::D2C() { runSearch(true); }

void TFbrute::D3C() {
  L4.setCaption("");
  stop_ = true;
}

void TFbrute::E1C() {
  if (!stop_) {
    L4.setCaption("");
    stop_ = true;
    return;
  }
  if (mayClose()) close();
}

void TFbrute::runSearch(bool stepwise) {
  if (searching_) return;
  L4.setCaption("");
  LB1.clear();
  if (!ui::processMessages() || !prepare()) return;
  // The search works on its own copy, so that a translation while it runs changes nothing under it.
  const EquationSet set = set_;
  const std::vector<std::int64_t> values = values_;
  L7.setCaption(stepwise ? "-" : "0 %");
  startTicks_ = platform::ticks();
  elapsed_ = 0;
  searching_ = true;
  stop_ = false;
  D1.setVisible(false);
  D2.setVisible(false);
  D3.setVisible(true);
  bool open = true;
  const BruteCallbacks callbacks{
      .found =
          [&](const std::vector<std::int64_t>& found) {
            return loesungeintragen(found) && (open = ui::processMessages());
          },
      .progress =
          [&](std::int64_t done, std::int64_t total) {
            if (stepwise) {
              L3.setCaption(fmt::format("Lösungssuche {}", done));
            } else {
              L3.setCaption(fmt::format("noch {:8d} Testläufe", total - done));
              L7.setCaption(
                  fmt::format("{} %", std::llround(100.0 * static_cast<double>(done) / static_cast<double>(total))));
            }
            open = ui::processMessages();
            return open && !stop_;
          }};
  bool overflow = false;
  try {
    if (stepwise)
      schrittweisesverfahren(set, values, CB1.checked(), callbacks);
    else
      ausschoepfungsverfahren(set, values, CB1.checked(), callbacks);
  } catch (const platform::MathError&) {
    overflow = true;
  }
  if (!open) return;
  elapsed_ += static_cast<double>(platform::ticks() - startTicks_) / 1000;
  if (overflow) {
    L4.setCaption(fmt::format("Überlauf nach {} Lösungen", LB1.count()));
    ui::showMessage(kOverflowMessage);
  } else {
    if (stepwise || !stop_) {
      L4.setCaption(fmt::format("{} Lösungen ; Laufzeit {:>6} s", LB1.count(), base::fixedDecimals(elapsed_, 2)));
      if (!stepwise) L7.setCaption("");
    }
    if (!stepwise) L3.setCaption("0 mögliche Lösungen verbleiben");
  }
  stop_ = false;
  searching_ = false;
  D3.setVisible(false);
  D1.setVisible(true);
  D2.setVisible(true);
}

bool TFbrute::loesungeintragen(const std::vector<std::int64_t>& values) {
  elapsed_ += static_cast<double>(platform::ticks() - startTicks_) / 1000;
  if (static_cast<std::size_t>(LB1.count()) > kMostLines) {
    ui::showMessage("mehr als 2000 Lösungen gefunden");
    stop_ = true;
    return false;
  }
  std::string line;
  for (std::int64_t value : values) line += "\t" + std::to_string(value);
  if (LB1.indexOf(line) < 0) LB1.add(line);
  startTicks_ = platform::ticks();
  return true;
}

std::vector<std::string> TFbrute::outputLines() const {
  if (LB1.count() == 0) return {};
  std::vector<std::string> lines{LB1.header()};
  for (const std::string& line : LB1.items()) lines.push_back(line);
  return lines;
}

}  // namespace puzzles
