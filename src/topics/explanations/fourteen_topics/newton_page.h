#pragma once

#include <optional>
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
  /// The term typed, without blanks, or nothing where the field refuses it (the picture then says why).
  std::optional<std::string> typedTerm() const;
  /// The term, the half-width of the picture and P: what the roots depend on.
  using SearchKey = std::tuple<std::string, double, double>;
  static SearchKey keyOf(const std::string& term);
  /// Searches the roots of the function in the picture, where the term, the scale or P has changed since the last
  /// search, and then draws them.
  void searchRoots();
  bool nearArrow(int column) const { return std::abs(column - startspalte) < 10; }

  int startspalte = 0;
  bool pfeilziehen = false;
  SearchKey searched_;  ///< what `roots_` belong to
  NewtonRoots roots_;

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
  /// The search for the roots: its progress stands in the list of roots; its button, Esc and closing stop it.
  base::StoppableRun search_{D17};
  ui::CheckBox CB10{functionRow_, "Iteration darstellen", false, [this] { PB9.invalidate(); }};
  ui::Label L68{functionRow_, "Startwert der Iteration am Pfeil verschieben"};
  ui::Row rootsRow_{P17};
  ui::Label L66{rootsRow_, "Nullstellen"};
  ui::Memo Memo4{rootsRow_, ui::readOnly() | ui::size(440, 48) | ui::name("Nullstellen")};
};

}  // namespace topics::explanations
