#include "numbers/calculators/command_line_window.h"

#include <algorithm>

#include "base/list_loaders.h"
#include "base/number_text.h"
#include "platform/files.h"
#include "platform/format.h"
#include "platform/text.h"

namespace numbers {
namespace {

/// Tells the input lines of the log, and of a saved file, from results and errors.
constexpr char kInputIndent[] = "     ";

const ui::FileDialog kLogDialog{.filter = "Rechnerliste (*.rec)|*.rec", .defaultExtension = "rec"};

}  // namespace

Trkform::Trkform()
    : ToolWindow(
          {.title = "Kommandozeilenrechner", .helpContext = 910, .outputSubject = "Rechnung", .closeCaption = "Ende"}) {
  base::Output output = base::outputOf(Memo1);
  output.save = [this] { save(); };
  setOutput(output);
  setEnterAction([this] { evaluateInput(); });
  base::textlisteinlistbox(lh1, "krechner");
  S11.setCaption("Befehlsliste");
  Memo1.setPlaceholder(
      "Geben Sie unten einen Ausdruck ein und drücken Sie die Eingabetaste. Rechnungen und Ergebnisse werden hier "
      "protokolliert.");
  E1.setPlaceholder("Ausdruck eingeben, zum Beispiel: r = 2.5; pi * r^2");
  onActivate = [this] { E1.setFocus(); };
}

void Trkform::evaluateInput() {
  if (!platform::trim(E1.text()).empty() && evaluate(E1.text())) E1.clear();
  Memo1.scrollToEnd();
  E1.setFocus();
}

bool Trkform::evaluate(const std::string& line) {
  Memo1.add(kInputIndent + line);
  const auto [value, error] = parser_.evaluate(line);
  if (!error.empty()) {
    Memo1.add(error);
    return false;
  }
  // Later lines get the result as it is shown, not with its hidden digits.
  const std::string name = fmt::format("_{}", nextResult_++);
  const std::string text = base::kommazupunkt(toText(value));
  parser_.define(name, {platform::parseReal(text).value_or(value.value)});
  Memo1.add(name + " = " + text);
  return true;
}

void Trkform::load() {
  const std::optional<ui::FileChoice> file = ui::openFileDialog(kLogDialog);
  if (!file) return;
  // A log of a day's work fits many times; a longer line is no expression that anyone typed, and would stall the log.
  constexpr platform::FileLimits kLimits{.bytes = 16 << 20, .lines = 100'000, .lineLength = 10'000, .plainText = true};
  const platform::Lines lines = platform::readLines(file->path, kLimits);
  // Inputs are the lines that begin with a blank; a file without one would only empty the log.
  if (std::ranges::none_of(
          lines, [](const std::string& line) { return line.starts_with(' ') && !platform::trim(line).empty(); })) {
    throw platform::FileError("Die Datei „" + platform::fileName(file->path) + "“ enthält keine Rechnung.");
  }
  Memo1.clear();
  nextResult_ = 1;
  for (const std::string& line : lines) {
    const std::string input = platform::trim(line);
    try {
      if (line.starts_with(' ') && !input.empty()) evaluate(input);
    } catch (const platform::MathError& overflow) {
      ui::showError(overflow.what());  // as when it was typed, and the lines after it still count
    }
  }
  Memo1.scrollToEnd();
}

void Trkform::save() {
  if (const auto file = ui::saveFileDialog(kLogDialog)) platform::writeReadableText(file->path, Memo1.lines());
}

void Trkform::toggleCommandList() {
  P4.setVisible(!P4.visible());
  S11.setGlyph(P4.visible() ? base::Glyph::PanelOpen : base::Glyph::PanelClosed);
}

}  // namespace numbers
