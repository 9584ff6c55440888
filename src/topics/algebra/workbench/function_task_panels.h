#pragma once

#include <functional>
#include <string>

#include "platform/ui/controls.h"
#include "topics/algebra/workbench/function_tasks.h"
#include "topics/algebra/workbench/task_panel.h"

namespace topics::algebra {

/// A worked solution, sentence by sentence and formula by formula, from a function that computes it afresh.
class SolutionView : public ui::PaintBox {
 public:
  SolutionView(ui::Container& parent, std::function<Solution()> solve);

 private:
  void paint();
  std::function<Solution()> solve_;
};

/// The frame of a task: "Aufgabe" with the given function and its inputs, "Lösung" with the worked solution, and
/// the button that shows the function in the plot window.
class FunctionTaskPanel : public TaskPanel {
 public:
  FunctionTaskPanel(ui::Container& parent, std::string_view given);
  void repaint() override { recompute(); }

 protected:
  /// The term of the function for the plot window.
  virtual std::string term() const = 0;
  void plotFunction() const;
  void recompute() { solution_.invalidate(); }
  /// Set by the task before its first paint.
  void setSolver(std::function<Solution()> solve) { solve_ = std::move(solve); }

  ui::SidePanel task_{*this, ui::dockTop()};
  ui::Heading aufgabe_{task_, "Aufgabe"};
  ui::Row given_{task_};
  ui::Label givenLabel_;
  ui::Row question_{task_};
  ui::Button plot_{task_, "grafische Darstellung", [this] { plotFunction(); }};
  ui::Panel solutionHead_{*this, ui::dockTop()};
  ui::Heading loesung_{solutionHead_, "Lösung"};
  std::function<Solution()> solve_;
  SolutionView solution_{*this, [this] { return solve_ ? solve_() : Solution{}; }};
};

/// y = m·x + n.
class LinearFunctionTask : public FunctionTaskPanel {
 public:
  explicit LinearFunctionTask(ui::Container& parent);

 private:
  std::string term() const override;
  void D38C();  ///< Solves the equation below.

  ui::Edit E7{given_, "", "5", [this] { recompute(); }, ui::width(60) | ui::name("m") | ui::messageName("m")};
  ui::Label x_{given_, "x +"};
  ui::Edit E8{given_, "", "4", [this] { recompute(); }, ui::width(60) | ui::name("n") | ui::messageName("n")};
  ui::Label question1_{question_, "Für welches Argument x nimmt die Funktion f(x) den y-Wert"};
  ui::Edit E9{question_, "", "0", [this] { recompute(); }, ui::width(60) | ui::name("y") | ui::messageName("y")};
  ui::Label question2_{question_, "an ?"};
  ui::SidePanel equation_{*this, ui::dockBottom(260)};
  ui::Heading gleichung_{equation_, "Gleichung"};
  ui::Row equationRow_{equation_};
  ui::Edit E62{equationRow_, "", "5x-13=-2x+123-4x+1", ui::width(489) | ui::name("Gleichung")};
  ui::Button D38{equationRow_, "Gleichung lösen", [this] { D38C(); }};
  ui::ListBox LB15{equation_, ui::height(170) | ui::borderless() | ui::name("Umformungen")};
};

/// y = x² + p·x + q by the p-q formula, step by step.
class QuadraticFormulaTask : public FunctionTaskPanel {
 public:
  explicit QuadraticFormulaTask(ui::Container& parent);

 private:
  std::string term() const override;

  ui::Edit E4{given_, "", "5", [this] { recompute(); }, ui::width(60) | ui::name("p") | ui::messageName("p")};
  ui::Label x_{given_, "x +"};
  ui::Edit E5{given_, "", "4", [this] { recompute(); }, ui::width(60) | ui::name("q") | ui::messageName("q")};
  ui::Label question1_{question_, "Für welches Argument x nimmt die Funktion f(x) den y-Wert"};
  ui::Edit E6{question_, "", "0", [this] { recompute(); }, ui::width(60) | ui::name("y") | ui::messageName("y")};
  ui::Label question2_{question_, "an ?"};
  ui::SpinEdit Rx6{task_, "Lösungsschritte", {0, 6, 6}, [this] { recompute(); }, ui::name("Lösungsschritte")};
};

/// y = b^x by logarithms to a base c.
class ExponentialEquationTask : public FunctionTaskPanel {
 public:
  explicit ExponentialEquationTask(ui::Container& parent);

 private:
  std::string term() const override;

  ui::Edit E1{given_, "", "2", [this] { recompute(); },
              ui::width(50) | ui::name("b") | ui::messageName("b") | ui::textColor({255, 0, 0})};
  ui::Label x_{given_, "^x     Basis b eingeben!"};
  ui::Label question1_{question_, "Für welches Argument x nimmt die Funktion f(x) den y-Wert"};
  ui::Edit E2{question_, "", "4", [this] { recompute(); },
              ui::width(60) | ui::name("y") | ui::messageName("y") | ui::textColor({0, 0, 128})};
  ui::Label question2_{question_, "an ?"};
  ui::Row base_{task_};
  ui::Label baseLabel_{base_, "Basis des Logarithmus c ="};
  ui::Edit E3{base_, "", "10", [this] { recompute(); },
              ui::width(40) | ui::name("c") | ui::messageName("c") | ui::textColor({128, 0, 128})};
  ui::Label baseHint_{base_, "eine beliebige Basis > 0, verschieden 1"};
};

/// y = x² + p·x + q for integers, by completing the square.
class CompletingTheSquareTask : public FunctionTaskPanel {
 public:
  explicit CompletingTheSquareTask(ui::Container& parent);

 private:
  std::string term() const override;
  /// Keeps only digits and signs in the field.
  void ziffernfilter(ui::Edit& edit);

  ui::Edit E53{given_, "", "5", [this] { ziffernfilter(E53); },
               ui::width(50) | ui::name("p") | ui::takesWholeNumber(-999, 999) | ui::messageName("p") |
                   ui::textColor({255, 0, 0})};
  ui::Label x_{given_, "x +"};
  ui::Edit E54{given_, "", "4", [this] { ziffernfilter(E54); },
               ui::width(50) | ui::name("q") | ui::takesWholeNumber(-999, 999) | ui::messageName("q") |
                   ui::textColor({0, 128, 0})};
  ui::Label question1_{question_, "Für welches Argument x nimmt die Funktion f(x) den y-Wert"};
  ui::Edit E55{question_, "", "0", [this] { ziffernfilter(E55); },
               ui::width(50) | ui::name("y") | ui::takesWholeNumber(-999, 999) | ui::messageName("y") |
                   ui::textColor({0, 0, 128})};
  ui::Label question2_{question_, "an ?"};
};

}  // namespace topics::algebra
