#include "shell/windows/formula_calculator.h"

#include <algorithm>
#include <cmath>

#include "base/field_reading.h"
#include "base/launch.h"
#include "base/number_text.h"
#include "platform/ui/application.h"

namespace shell {
namespace {

constexpr int kWidth = 310;
constexpr int kFrameHeight = 40;
constexpr int kHelpContext = 707;

}  // namespace

TFo3::TFo3(std::string_view formelname, ui::Point formelposition)
    : Form("Berechnungen im Lexikon"), formula_(findFormula(formelname)) {
  std::size_t row = 0;
  for (ui::Edit* edit : {&E1, &E2, &E3, &E4}) {
    edit->setVisible(row < formula_.inputs.size());
    if (edit->visible()) edit->setCaption(formula_.inputs[row++]);
  }
  addShortcut("Esc", [this] { close(); });
  addShortcut("F1", [] { base::hilfeaufrufen(kHelpContext); });
  setWidth(kWidth);
  const ui::Size screen = ui::screenSize();
  moveTo({std::min(formelposition.x, screen.width - kWidth),
          std::min(formelposition.y, screen.height - height() - kFrameHeight)});
  onShow = [this] { E1.setFocus(); };
}

void TFo3::calculate() {
  L6.setCaption("");  // a refused entry leaves no result of the last one
  std::array<double, 4> inputs{};
  for (std::size_t i = 0; const ui::Edit* edit : {&E1, &E2, &E3, &E4}) {
    if (edit->visible()) inputs[i] = base::readNumber(*edit);
    ++i;
  }
  const std::optional<double> value = evaluateFormula(formula_.term, inputs);
  L6.setCaption(value ? base::zahlzutext(*value, 1, std::abs(*value) > 0.01 ? 5 : 8) : "Fehler");
}

}  // namespace shell
