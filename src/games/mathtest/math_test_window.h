#pragma once

#include <array>
#include <memory>
#include <string>

#include "base/tool_window.h"
#include "games/mathtest/math_test.h"
#include "platform/ui/buttons.h"
#include "platform/ui/fields.h"
#include "platform/ui/list_box.h"
#include "platform/ui/panels.h"

namespace games {

/// Written tests of 16 questions with three answers each: once all are answered, the test is graded, right answers
/// blue, wrong ones red with the right answer marked, and a school grade from 1+ to 6.
class TMatestform : public base::ToolWindow {
 public:
  TMatestform();

 private:
  void D1C();  ///< Loads the chosen test with its answers mixed.
  void r1C();  ///< A click on a question: grades once all are answered.
  void D2Click();
  void S1C();  ///< Prints the chosen test as a question sheet.

  TestCatalogue catalogue_;
  std::vector<TestQuestion> questions_;
  bool armed_ = false;

  ui::SidePanel P2{*this, ui::dockLeft(250)};
  ui::Heading title_{P2, "Mathematik-Test"};
  ui::ListBox LB1{P2, ui::height(130) | ui::sorted() | ui::name("Tests")};
  ui::DefaultButton D1{P2, "Test laden", replacing([this] { D1C(); })};
  ui::Label L2{P2, "Note", ui::bold() | ui::fontSize(20) | ui::textColor({255, 0, 0}) | ui::name("Note")};
  ui::Label L3{P2, "0 Richtige", ui::name("Richtige")};
  ui::Memo M5{P2, ui::readOnly() | ui::grow()};
  ui::ScrollBox P3{*this, ui::dockClient() | ui::padding(6) | ui::spacing(2)};
  std::array<std::unique_ptr<ui::RadioGroup>, TestCatalogue::kQuestions> groups_;
};

}  // namespace games
