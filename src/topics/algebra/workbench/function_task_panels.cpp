#include "topics/algebra/workbench/function_task_panels.h"

#include <algorithm>
#include <cctype>

#include "base/field_reading.h"
#include "base/number_text.h"
#include "base/plot_list.h"
#include "pages/figure.h"
#include "pages/formula.h"
#include "pages/formula_layout.h"
#include "platform/error.h"
#include "plot/programs.h"
#include "terms/term_state.h"
#include "topics/algebra/workbench/algebra_page.h"
#include "topics/algebra/workbench/linear_equation.h"

namespace topics::algebra {
namespace {

constexpr double kIndent = 16, kFormulaIndent = 40, kGap = 6;
constexpr ui::Color kSentence{0, 0, 128}, kWarning{255, 0, 0};

/// W of the plot terms: the sign always, up to four decimals, a point.
std::string signedTerm(double v) { return base::zahlmitvorzeichenp(v, 1, 4); }

}  // namespace

SolutionView::SolutionView(ui::Container& parent, std::function<Solution()> solve)
    : PaintBox(
          parent, [this] { paint(); }, ui::dockClient() | ui::smooth() | ui::name("Lösungsweg")),
      solve_(std::move(solve)) {}

namespace {

/// The lines of a solution laid out at a scale of the standard font sizes, and the room they take.
struct SolutionLayout {
  struct Item {
    std::string text;  ///< a sentence, or
    bool warning = false;
    pages::Figure figure;
    double top = 0;
  };
  std::vector<Item> items;
  double width = 0, height = 0;
};

SolutionLayout layOut(const Solution& solution, double scale) {
  const ui::Font sentence{.size = 11 * scale, .color = kSentence}, formula{.size = 12 * scale};
  SolutionLayout layout;
  double top = kGap;
  for (const SolutionLine& line : solution) {
    if (!line.text.empty()) {
      layout.items.push_back({line.text, line.warning, {}, top});
      layout.width = std::max(layout.width, kIndent + ui::textWidth(sentence, line.text));
      top += ui::textHeight(sentence) + kGap / 2;
    }
    if (!line.formula.empty()) {
      pages::Figure figure =
          pages::layOutFormula(pages::parseFormula(line.formula), formula, pages::FormulaStyle::Display);
      layout.width = std::max(layout.width, kFormulaIndent + figure.width);
      const double height = figure.height();
      layout.items.push_back({"", false, std::move(figure), top});
      top += height + kGap;
    }
  }
  layout.height = top;
  return layout;
}

}  // namespace

void SolutionView::paint() {
  constexpr double kSmallestScale = 0.6;
  ui::Canvas& canvas = this->canvas();
  canvas.clear();
  canvas.brush = ui::Brush::clear();
  Solution solution;
  try {
    solution = solve_();
  } catch (const platform::Error& error) {
    solution = {{error.what(), "", true}};
  }
  // A solution that does not fit is drawn smaller; formulas shrink a little less than their fonts.
  SolutionLayout layout = layOut(solution, 1);
  double scale = 1;
  for (int attempt = 0; attempt < 4; ++attempt) {
    const double fit =
        std::min(canvas.width() / std::max(layout.width + kGap, 1.0), canvas.height() / std::max(layout.height, 1.0));
    if (fit >= 1 || scale <= kSmallestScale) break;
    scale = std::max(kSmallestScale, scale * fit * 0.98);
    layout = layOut(solution, scale);
  }
  canvas.font = {.size = 11 * scale, .color = kSentence};
  for (const SolutionLayout::Item& item : layout.items) {
    if (!item.text.empty()) {
      canvas.font.color = item.warning ? kWarning : kSentence;
      canvas.textOut(kIndent, item.top, item.text);
    } else {
      item.figure.draw(canvas, {kFormulaIndent, item.top + item.figure.ascent});
    }
  }
}

FunctionTaskPanel::FunctionTaskPanel(ui::Container& parent, std::string_view given)
    : TaskPanel(parent, ui::dockClient()), givenLabel_(given_, given) {}

void FunctionTaskPanel::plotFunction() const {
  const std::string function = term();
  base::zeichenlisteleeren();
  base::zeichenlistefunktion(" ");
  terms::termspeicher.terme[1] = function;
  base::zeichenlistefunktion(function);
  plot::showPlotWindow();
}

LinearFunctionTask::LinearFunctionTask(ui::Container& parent)
    : FunctionTaskPanel(parent, "Gegeben ist eine lineare Funktion   y =") {
  E62.setMaxLength(100);
  LB15.setTabWidth(100);
  setSolver([this] { return linearFunctionSolution(fieldNumber(E7), fieldNumber(E8), fieldNumber(E9)); });
  D38C();
}

std::string LinearFunctionTask::term() const {
  return base::zahlzutextp(fieldNumber(E7), 1, 4) + "*X" + signedTerm(fieldNumber(E8));
}

void LinearFunctionTask::D38C() { LB15.setItems(linearEquationSteps(base::readText(E62))); }

QuadraticFormulaTask::QuadraticFormulaTask(ui::Container& parent)
    : FunctionTaskPanel(parent, "Gegeben ist eine quadratische Funktion   y = x² +") {
  setSolver(
      [this] { return quadraticFormulaSolution(fieldNumber(E4), fieldNumber(E5), fieldNumber(E6), Rx6.value()); });
}

std::string QuadraticFormulaTask::term() const {
  return "X^2" + signedTerm(fieldNumber(E4)) + "*X" + signedTerm(fieldNumber(E5));
}

ExponentialEquationTask::ExponentialEquationTask(ui::Container& parent)
    : FunctionTaskPanel(parent, "Gegeben ist die Exponentialfunktion   f(x) = y =") {
  E1.setMaxLength(3);
  E2.setMaxLength(5);
  E3.setMaxLength(2);
  setSolver([this] {
    return exponentialSolution({E1.text(), E2.text(), E3.text(), fieldNumber(E1), fieldNumber(E2), fieldNumber(E3)});
  });
}

std::string ExponentialEquationTask::term() const {
  fieldNumber(E1);  // the base as typed, refused where the field does not take it
  return "(" + E1.text() + ")^X";
}

CompletingTheSquareTask::CompletingTheSquareTask(ui::Container& parent)
    : FunctionTaskPanel(parent, "Gegeben ist eine quadratische Funktion   y = x² +") {
  for (ui::Edit* edit : {&E53, &E54, &E55}) edit->setMaxLength(3);
  setSolver([this] {
    return completingTheSquareSolution(base::readInteger(E53, -999, 999), base::readInteger(E54, -999, 999),
                                       base::readInteger(E55, -999, 999));
  });
}

std::string CompletingTheSquareTask::term() const {
  return "X^2" + signedTerm(base::readInteger(E53, -999, 999)) + "*X" + signedTerm(base::readInteger(E54, -999, 999));
}

void CompletingTheSquareTask::ziffernfilter(ui::Edit& edit) {
  std::string text = edit.text();
  std::erase_if(text, [](char c) { return !std::isdigit(static_cast<unsigned char>(c)) && c != '+' && c != '-'; });
  if (text != edit.text()) edit.setText(text);
  recompute();
}

}  // namespace topics::algebra
