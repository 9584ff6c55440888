#include "topics/simulations/playful/numbers_game_page.h"

#include <string>

#include "base/dialogs.h"
#include "base/field_reading.h"
#include "base/number_text.h"
#include "base/output.h"
#include "platform/clock.h"
#include "platform/random.h"
#include "platform/text.h"
#include "platform/ui/dialogs.h"
#include "topics/simulations/playful/playful_window.h"

namespace topics::simulations {
namespace {

constexpr ui::Color kGrey{128, 128, 128};
constexpr int kWidestRange = 100000;

ui::Font operandFont(const ui::Font& base, bool found) {
  ui::Font font = base;
  font.bold = found;
  font.strikeOut = !found;
  font.color = found ? ui::kBlack : kGrey;
  return font;
}

}  // namespace

NumbersGamePage::StepFields::StepFields(ui::Container& parent, int number)
    : row(parent),
      label(row, std::to_string(number) + ".", ui::width(24)),
      // A step is checked as it is typed: an operand that is no given number or earlier result is struck out.
      first(row, "", "", ui::width(80) | ui::name("Schritt " + std::to_string(number) + " a") | ui::takesText()),
      op(row, "", "",
         ui::width(36) | ui::name("Schritt " + std::to_string(number) + " Rechenzeichen") | ui::takesText()),
      second(row, "", "", ui::width(80) | ui::name("Schritt " + std::to_string(number) + " b") | ui::takesText()),
      result(row, "=", "",
             ui::width(110) | ui::readOnly() | ui::borderless() | ui::bold() |
                 ui::name("Schritt " + std::to_string(number) + " Ergebnis")) {}

NumbersGamePage::NumbersGamePage(base::PageWindow& window) : Page(window) {
  base::Output output = base::outputOf(LB6);
  guardOutput(output.print);
  guardOutput(output.copy);
  guardOutput(output.save);
  window.setOutput(output);
  onEnter = [this] { D6C(); };
  stopComputation = [this] { return solveRun_.stop() || targetRun_.stop() || allRun_.stop(); };
  CL1.setColumns(2);
  CL1.setChecked(0, true);
  CL1.setChecked(1, true);
  CL1.setChecked(2, true);
  for (StepFields& step : steps_) {
    for (ui::Edit* field : {&step.first, &step.op, &step.second}) field->onChange = [this] { E46Change(); };
  }
  T4C();
  // The page opens on a problem solved, so that the checked steps show how the game goes.
  solve();
}

void NumbersGamePage::guardOutput(ui::Handler& handler) {
  handler = [this, give = std::move(handler)] {
    if (LB6.count() == 0) {
      base::fehlermeldung(83);
    } else {
      give();
    }
  };
}

void NumbersGamePage::T4C() {
  const int k = anzahl();
  for (int i = 4; i < 8; ++i) E19[i].setVisible(k > i);
  for (int s = 3; s < 7; ++s) steps_[s].row.setVisible(k > s + 1);
  for (int s = 0; s < 7; ++s) steps_[s].result.setTextColor(s == k - 2 ? ui::kRed : ui::kBlack);
  D5C();
}

void NumbersGamePage::D5C() {
  platform::Random& random = platform::randomSource();
  for (ui::Edit& number : E19) number.setText(std::to_string(random.between(1, 20)));
  E27.setText(std::to_string(random.between(40, 279)));
  clearSteps();
  E46Change();
}

void NumbersGamePage::clearSteps() {
  filling_ = true;
  for (StepFields& step : steps_) {
    for (ui::Edit* field : {&step.first, &step.op, &step.second, &step.result}) field->clear();
  }
  filling_ = false;
}

void NumbersGamePage::E46Change() {
  if (filling_) return;
  const int k = anzahl();
  std::vector<int> given;
  for (int i = 0; i < k; ++i) {
    const base::FieldReading number = base::readFieldText(E19[i].text(), E19[i].fieldRule(), {});
    if (!number.taken()) {
      // Steps are checked only against numbers that were given; the buttons name the field that is wrong.
      for (StepFields& step : steps_) step.result.clear();
      return;
    }
    given.push_back(static_cast<int>(number.whole));
  }
  std::vector<StepRow> rows;
  for (int s = 0; s < k - 1; ++s)
    rows.push_back({steps_[s].first.text(), steps_[s].op.text(), steps_[s].second.text()});
  const std::vector<CheckedRow> checked = checkSteps(given, rows);
  for (std::size_t s = 0; s < checked.size(); ++s) {
    StepFields& step = steps_[s];
    step.first.setFont(operandFont(step.first.font(), checked[s].firstFound));
    step.second.setFont(operandFont(step.second.font(), checked[s].secondFound));
    step.result.setText(checked[s].result);
  }
}

Operations NumbersGamePage::allowed() const {
  return {.add = CL1.checked(0), .multiply = CL1.checked(1), .subtract = CL1.checked(2), .divide = CL1.checked(3)};
}

void NumbersGamePage::readProblem(std::vector<int>& numbers, int& target, bool withTarget) {
  numbers.clear();
  for (int i = 0; i < anzahl(); ++i) numbers.push_back(static_cast<int>(base::readWholeNumber(E19[i])));
  if (withTarget) target = static_cast<int>(base::readWholeNumber(E27));
}

bool NumbersGamePage::searching() const { return solveRun_.running() || targetRun_.running() || allRun_.running(); }

void NumbersGamePage::D6C() {
  if (!solveRun_.stop() && !searching()) solve();
}

void NumbersGamePage::solve() {
  std::vector<int> numbers;
  int target = 0;
  // A refused problem leaves no solution of the last one.
  LB6.clear();
  clearSteps();
  readProblem(numbers, target, true);
  P26.setCaption("         Alle Lösungen");
  L13.setCaption("0 %");
  std::optional<std::vector<Step>> solution;
  solveRun_.run([&] {
    solution = solveNumbers(numbers, target, allowed(), [this](const SearchProgress& progress) {
      L13.setCaption(std::to_string(progress.percent) + " %");
      return solveRun_.poll();
    });
  });
  if (solution) showSolution(*solution);
  L13.setCaption("");
  D8.setVisible(true);
}

void NumbersGamePage::showSolution(const std::vector<Step>& solution) {
  filling_ = true;
  for (std::size_t s = 0; s < solution.size() && s < steps_.size(); ++s) {
    const Step& step = solution[s];
    steps_[s].first.setText(std::to_string(step.a));
    steps_[s].op.setText(std::string(1, step.op));
    steps_[s].second.setText(std::to_string(step.b));
  }
  filling_ = false;
  E46Change();
}

void NumbersGamePage::showSearching(ui::Button& running, bool searching) {
  for (ui::Button* button : {&D6, &D8, &D23}) {
    if (button != &running) button->setVisible(!searching);
  }
}

void NumbersGamePage::showTime(double seconds) {
  if (seconds < 1) {
    L11.setCaption("Zeit " + base::significantText(1000 * seconds, 4) + " ms");
  } else {
    L11.setCaption("Zeit " + base::significantText(seconds, 4) + " s");
  }
}

void NumbersGamePage::D8C() {
  if (!targetRun_.stop() && !searching()) searchTargets();
}

void NumbersGamePage::searchTargets() {
  std::vector<int> numbers;
  int target = 0;
  LB6.clear();
  readProblem(numbers, target, false);
  const std::int64_t from = base::readWholeNumber(E5), to = base::readWholeNumber(E6);
  // The targets begin at 0 and span at most kWidestRange; a field brought into that range says what is searched.
  const int von = static_cast<int>(std::max<std::int64_t>(from, 0));
  const int bis = static_cast<int>(std::min<std::int64_t>(to, static_cast<std::int64_t>(von) + kWidestRange));
  if (von != from) base::showValueUsed(E5, std::to_string(von));
  if (bis != to) base::showValueUsed(E6, std::to_string(bis));
  LB6.setSorted(true);
  P26.setCaption("Alle Lösungen");
  L12.setCaption("-");
  showSearching(D8, true);
  const std::int64_t start = platform::ticks();
  TargetSearch found;
  targetRun_.run([&] {
    found = topics::simulations::searchTargets(numbers, allowed(), von, bis, [this](const SearchProgress& progress) {
      L18.setCaption(std::to_string(progress.remaining));
      return targetRun_.poll();
    });
  });
  LB6.setItems(std::move(found.lines));
  P26.setCaption(std::to_string(LB6.count()) + " Einträge");
  showSearching(D8, false);
  showTime(static_cast<double>(platform::ticks() - start) / 1000);
  L18.setCaption(std::to_string(found.remaining) + " ohne Lösung");
}

void NumbersGamePage::D23C() {
  if (!allRun_.stop() && !searching()) searchAllSolutions();
}

void NumbersGamePage::searchAllSolutions() {
  std::vector<int> numbers;
  int target = 0;
  LB6.clear();
  readProblem(numbers, target, true);
  const std::int64_t start = platform::ticks();
  LB6.setSorted(true);
  showSearching(D23, true);
  P26.setCaption("Alle Lösungen");
  SolutionSearch found;
  allRun_.run([&] {
    found = allSolutions(numbers, target, allowed(), [this](const SearchProgress& progress) {
      L12.setCaption(std::to_string(progress.tests));
      return allRun_.poll();
    });
  });
  LB6.setItems(std::move(found.lines));
  P26.setCaption(std::to_string(LB6.count()) + " Lösungen");
  showSearching(D23, false);
  showTime(static_cast<double>(platform::ticks() - start) / 1000);
  L12.setCaption(std::to_string(found.tests) + " Tests");
}

const base::PageRegistration<NumbersGamePage> registration(
    {.program = TForm10::kProgram, .page = 5, .title = "\"Vantrelo\"", .helpContext = 222});

}  // namespace topics::simulations
