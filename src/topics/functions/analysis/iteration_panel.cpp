#include "topics/functions/analysis/iteration_panel.h"

#include "base/field_reading.h"
#include "base/menu_choice.h"
#include "base/number_text.h"
#include "base/plot_list.h"
#include "base/resources.h"
#include "platform/error.h"
#include "platform/format.h"
#include "topics/functions/analysis/analysis_page.h"

namespace topics::functions {
namespace {

constexpr int kTabWidth = 50;

/// An end of the interval may be a term such as PI/2; beyond this the function values are clipped anyway.
constexpr double kLargestBound = 1e12;
/// The fewest and the most steps a method lists.
constexpr int kFewestEntries = 20, kMostEntries = 100000;
/// The upper part with the fields and the picture grows in a tall window.
constexpr int kTallWindow = 850;

}  // namespace

IterationPanel::MethodColumn::MethodColumn(ui::Container& parent, int number, const std::vector<std::string>& names,
                                           int index)
    : strip(parent, (number < 3 ? ui::dockLeft(300) : ui::dockClient()) | ui::background(ui::theme::kPanel)),
      method(strip, "", names, index, {}, ui::name(fmt::format("Verfahren {}", number))),
      steps(strip, "", ui::borderless() | ui::name(fmt::format("Schritte {}", number))) {
  steps.setTabWidth(kTabWidth);
}

void IterationPanel::MethodColumn::show(MethodResult result) { steps.setItems(std::move(result.lines)); }

IterationPanel::IterationPanel(ui::Container& parent, const Captions& captions, ui::Handler calculate, ui::Handler plot)
    : Panel(parent, ui::dockClient()),
      rootFinding_(captions.rootFinding),
      L23(P13, captions.heading),
      E33(
          P13, "Funktion Y =", "", [this] { changed(); }, ui::upperCase() | ui::width(200) | ui::takesTerm()),
      E34(
          P13, captions.from, "", [this] { changed(); },
          ui::width(100) | ui::takesNumber(-kLargestBound, kLargestBound)),
      E35(
          P13, captions.to, "", [this] { changed(); }, ui::width(100) | ui::takesNumber(-kLargestBound, kLargestBound)),
      D4(buttons_, "Darstellung", std::move(plot), ui::width(113)),
      D3(buttons_, "Berechnung", std::move(calculate), ui::width(113)),
      PB8(
          P12, [this] { drawPlotPreview(PB8.canvas(), 6, 8); },
          ui::dockClient() | ui::smooth() | ui::name("Vorschau")) {
  E37.setVisible(captions.rootFinding);
  E38.setVisible(captions.rootFinding);
  const std::vector<std::string> names = base::textlisteladen(captions.catalogue);
  for (int k = 0; k < 3; ++k) {
    columns_[k] = std::make_unique<MethodColumn>(methods_, k + 1, names, captions.methods[k]);
  }
  // A caption that names a method, "Brent-Verfahren", puts it first.
  base::selectMenuItem(columns_[0]->method);
}

IterationInput IterationPanel::input() {
  // A refused entry leaves no steps or results of the last one on screen.
  for (int k = 0; k < 3; ++k) show(k, {}, "");
  IterationInput input{.term = base::readTerm(E33), .a = base::readNumber(E34), .b = base::readNumber(E35)};
  input.decimals = rx6.value();
  if (rootFinding_) {
    input.factorC = base::readNumber(E37);
    input.maxEntries = base::readClampedInteger(E38, kFewestEntries, kMostEntries);
  }
  return input;
}

void IterationPanel::clearResults() {
  for (int k = 0; k < 3; ++k) show(k, {}, "");
}

void IterationPanel::show(int k, MethodResult result, std::string_view prefix) {
  resultLabels_[k]->setCaption(result.value ? std::string(prefix) + base::zahlzutext(*result.value, 1, rx6.value())
                                            : "-");
  columns_[k]->show(std::move(result));
}

void IterationPanel::serve(base::Page& page, ui::Handler calculate) {
  page.onResize = [this] { layOut(form().height()); };
  page.onEnter = std::move(calculate);
  page.onRepaint = [this] { invalidatePicture(); };
  page.resultText = [this] { return protocol(); };
}

platform::Lines IterationPanel::protocol() const {
  platform::Lines lines{E33.text(), "von " + E34.text(), "bis " + E35.text()};
  for (const auto& column : columns_) {
    lines.push_back(column->method.text());
    for (std::string& line : column->steps.items()) lines.push_back(std::move(line));
  }
  return lines;
}

void IterationPanel::fillPlotList(bool area) const {
  base::zeichenlisteleeren();
  base::zeichenlistefunktion(" ");
  // While a bound is being typed the picture shows the function alone.
  const base::FieldReading a = base::readFieldText(E34.text(), E34.fieldRule(), {});
  const base::FieldReading b = base::readFieldText(E35.text(), E35.fieldRule(), {});
  if (area && a.taken() && b.taken()) {
    base::zeichenlistetext("#V");
    base::zeichenlistetext(E33.text());
    base::zeichenlistetext("0");
    base::zeichenlistezahl(a.value);
    base::zeichenlistezahl(b.value);
  }
  base::zeichenlistefunktion(E33.text());
}

void IterationPanel::setExample(std::string_view term, std::string_view from, std::string_view to) {
  E33.setText(term);
  E34.setText(from);
  E35.setText(to);
  changed();
}

void IterationPanel::changed() {
  fillPlotList(!rootFinding_);
  PB8.invalidate();
}

void IterationPanel::layOut(int windowHeight) {
  P12.setHeight(windowHeight > kTallWindow ? 460 : 340);
  const int third = width() / 3;
  columns_[0]->strip.setWidth(third);
  columns_[1]->strip.setWidth(third);
}

}  // namespace topics::functions
