#include "games/mathtest/math_test_window.h"

#include <algorithm>

#include "base/resources.h"
#include "base/text_output.h"
#include "platform/error.h"
#include "platform/format.h"
#include "platform/random.h"
#include "platform/ui/dialogs.h"

namespace games {
namespace {

constexpr int kHelpContext = 787;
constexpr ui::Color kRightColor{0, 0, 255};
constexpr ui::Color kWrongColor{255, 0, 0};
/// The questions from top to bottom, as the form has always placed them.
constexpr std::array<int, TestCatalogue::kQuestions> kPlaces{16, 12, 10, 8, 6, 1, 2, 3, 4, 5, 14, 15, 13, 11, 9, 7};

constexpr std::string_view kInstructions =
    "Wählen Sie links einen Test und klicken Sie auf „Test laden“. Kreuzen Sie bei jeder der 16 Fragen eine der drei "
    "Antworten an. Sobald alle beantwortet sind, wird der Test bewertet: Richtige Antworten werden blau, falsche rot, "
    "und die richtige Antwort steht zwischen Sternen. Jedes Laden mischt die Antworten neu.";

}  // namespace

TMatestform::TMatestform()
    : ToolWindow({.title = "Zorvanix", .helpContext = kHelpContext, .closeCaption = "Programm beenden"}),
      catalogue_(base::textlisteladen("matest")) {
  // Created in the order of their places, so that question i goes into the group at place i.
  for (const int question : kPlaces) {
    groups_[question - 1] = std::make_unique<ui::RadioGroup>(
        P3, fmt::format("Frage {}", question), std::vector<std::string>{"A", "B", "C"}, -1, [this] { r1C(); },
        ui::height(42) | ui::grow());
    groups_[question - 1]->setColumns(3);
  }
  M5.setText(kInstructions);
  for (const std::string& entry : catalogue_.entries()) LB1.add(entry);
  LB1.setIndex(0);
  base::Output output;
  output.print = [this] { S1C(); };
  setOutput(output);
  setEnterAction(replacing([this] { D1C(); }));
  // Answers ticked in a test that is not yet graded.
  holdsUnsavedWork.add(
      [this] { return armed_ && std::ranges::any_of(groups_, [](const auto& group) { return group->index() >= 0; }); });
  D1C();
}

void TMatestform::D1C() {
  if (LB1.index() < 0) return;
  try {
    questions_ = catalogue_.test(LB1.item(LB1.index()));
  } catch (const platform::Error& error) {
    ui::showMessage(error.what());
    return;
  }
  armed_ = true;
  for (int i = 0; i < TestCatalogue::kQuestions; ++i) {
    shuffleAnswers(questions_[i], platform::randomSource());
    ui::RadioGroup& group = *groups_[i];
    group.setCaption(questions_[i].text);
    group.setItems({questions_[i].answers.begin(), questions_[i].answers.end()});
    group.setIndex(-1);
    group.setTextColor(ui::kBlack);
  }
  L2.setCaption("Note");
  L3.setCaption("0 Richtige");
  L2.setEnabled(false);
  L3.setEnabled(false);
}

void TMatestform::r1C() {
  if (!armed_) return;
  const bool all = std::ranges::all_of(groups_, [](const auto& group) { return group->index() >= 0; });
  if (!all) return;
  armed_ = false;
  L2.setEnabled(true);
  L3.setEnabled(true);
  D2Click();
}

void TMatestform::D2Click() {
  if (questions_.size() < TestCatalogue::kQuestions) return;
  int right = 0;
  for (int i = 0; i < TestCatalogue::kQuestions; ++i) {
    ui::RadioGroup& group = *groups_[i];
    const int k = questions_[i].right;
    if (group.index() == k) {
      group.setTextColor(kRightColor);
      ++right;
      continue;
    }
    group.setTextColor(kWrongColor);
    std::vector<std::string> items{questions_[i].answers.begin(), questions_[i].answers.end()};
    items[k] = "*** " + items[k] + " ***";
    group.setItems(items);
  }
  L3.setCaption(fmt::format("{} Richtige", right));
  L2.setCaption(fmt::format("Note {}", testGrade(right)));
}

void TMatestform::S1C() {
  if (LB1.index() < 0) return;
  try {
    base::textlistedrucken(catalogue_.sheet(LB1.item(LB1.index())));
  } catch (const platform::Error& error) {
    ui::showMessage(error.what());
  }
}

}  // namespace games
