#pragma once

#include <string>
#include <tuple>

#include "base/stoppable_run.h"
#include "platform/ui/buttons.h"
#include "platform/ui/fields.h"
#include "platform/ui/paint_box.h"
#include "platform/ui/panels.h"
#include "topics/explanations/fourteen_topics/newton_diagram.h"
#include "topics/explanations/fourteen_topics/topic_window.h"

namespace topics::explanations {

/// A function, its roots, and for every start value on the x axis the number of Newton steps to a root, coloured by
/// the root reached; the iteration from a start value that the user drags is drawn into the graph.
class NewtonPage : public TopicPage {
 public:
  explicit NewtonPage(base::PageWindow& window);

 private:
  /// "Auswertung" and Enter: a function that is no readable term is refused with a message before it is drawn.
  void evaluate();
  void PB9Paintwmf(ui::Canvas& canvas);
  /// The roots of the function in the picture, searched again only where the term, the scale or P has changed.
  const NewtonRoots& rootsFor(const NewtonFunction& function, double half);
  bool nearArrow(int column) const { return std::abs(column - startspalte) < 10; }

  int startspalte = 0;
  bool pfeilziehen = false;
  std::tuple<std::string, double, double> searched_;  ///< the term, half-width and P of `roots_`
  NewtonRoots roots_;
  /// The search for the roots, in the paint: its progress stands in the list of roots, and Esc stops it.
  base::StoppableRun search_;

  ui::PaintBox PB9{*this, [this] { PB9Paintwmf(PB9.canvas()); }, ui::name("Newton-Diagramm")};
  ui::Panel P17{*this, ui::dockBottom(ui::kAuto)};
  ui::Row functionRow_{P17};
  ui::Label L67{functionRow_, "Funktion Y =", ui::bold() | ui::textColor(ui::kNavy)};
  ui::Edit E16{functionRow_,
               "",
               "X*SIN(2*X-1)",
               {},
               ui::upperCase() | ui::width(260) | ui::name("Funktion") | ui::takesTerm() | ui::messageName("Funktion")};
  ui::Button D17{functionRow_, "Auswertung", [this] { evaluate(); }};
  ui::CheckBox CB10{functionRow_, "Iteration darstellen", false, [this] { PB9.invalidate(); }};
  ui::Label L68{functionRow_, "Startwert der Iteration am Pfeil verschieben"};
  ui::Row rootsRow_{P17};
  ui::Label L66{rootsRow_, "Nullstellen"};
  ui::Memo Memo4{rootsRow_, ui::readOnly() | ui::size(440, 48) | ui::name("Nullstellen")};
};

}  // namespace topics::explanations
