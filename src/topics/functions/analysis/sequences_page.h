#pragma once

#include "base/stoppable_run.h"
#include "platform/ui/controls.h"
#include "topics/functions/analysis/analysis_page.h"
#include "topics/functions/analysis/sequences.h"

namespace topics::functions {

/// A sequence A(K), explicit or recursive, and a second explicit one B(K): their limits, partial sums and a table of
/// members, drawn with the ε-neighbourhood of the limit.
class SequencesPage : public AnalysisPage {
 public:
  explicit SequencesPage(base::PageWindow& window);

 private:
  /// What the fields say; a field that holds no number of its kind throws a `platform::ConversionError`.
  struct Input {
    SequenceStart start;
    std::int64_t from = 1, to = 100, last = 500;
    double epsilon = 0.1;
  };
  Input input();
  void B5C();  ///< Computes, or stops the running computation.
  void B6C();  ///< Computes and shows the members in the plot window.
  void calculate();
  void showLimit(ui::Label& label, std::string_view term, const SequenceStart& start, bool ofA);
  void fillPlotList(const SequenceStart& start) const;
  void PB6Paint();
  platform::Lines texts() const;

  double grenzwert_ = 0;
  double umgebung_ = 0;   ///< ε of the neighbourhood; -1 without a limit, 0 for none drawn
  double epsilon_ = 0.1;  ///< as the field said at the last calculation

  ui::Panel P55{*this, ui::dockRight(550)};
  ui::Row header_{P55, ui::dockTop() | ui::background(ui::theme::kPanel) | ui::padding(4) | ui::spacing(0)};
  // Above the columns of the list, as wide as they are (`fitColumns`).
  ui::Label L45{header_, "Index", ui::bold()};
  ui::Label glied_{header_, "Glied", ui::bold()};
  ui::Label partialsumme_{header_, "Partialsumme", ui::bold()};
  ui::ListBox LB5{P55, ui::dockClient() | ui::name("Glieder")};

  ui::SidePanel P57{*this, ui::dockTop()};
  ui::Heading L43{P57, "Zahlenfolgen"};
  ui::Row termA_{P57};
  // A start value stays within what a term may hold; the numbers of members within 10^15.
  inline static const ui::Options kStart = ui::takesNumber(-1e10, 1e10);
  inline static const ui::Options kIndex = ui::takesWholeNumber(-999999999999999, 999999999999999);
  ui::Edit E39{termA_, "A(K) =", "", [this] { pb6.invalidate(); }, ui::upperCase() | ui::grow() | ui::takesTerm()};
  ui::Row termB_{P57};
  ui::Edit E40{termB_, "B(K) =", "", [this] { pb6.invalidate(); },
               ui::upperCase() | ui::grow() | ui::takesTerm() | ui::mayBeEmpty()};
  ui::Row startValues_{P57};
  ui::Edit E41{startValues_, "rekursive Startwerte A(K-1) =", "0", [this] { pb6.invalidate(); },
               ui::width(70) | kStart | ui::messageName("Startwert A(K-1)")};
  ui::Edit E42{startValues_, "A(K-2) =", "0", [this] { pb6.invalidate(); },
               ui::width(70) | kStart | ui::messageName("Startwert A(K-2)")};
  ui::Row firstIndex_{P57};
  ui::Edit E43{firstIndex_, "Nummer des 1.Gliedes", "1", [this] { pb6.invalidate(); }, ui::width(70) | kIndex};
  ui::CheckBox CB4{firstIndex_, "", true};
  ui::Edit E44{firstIndex_, "ε-Umgebung", "0,1", {}, ui::width(70) | ui::takesNumberAbove(0, 1e10)};
  ui::Row sums_{P57};
  ui::Edit E45{sums_, "Summation von", "1", {}, ui::width(70) | kIndex};
  ui::Edit E46{sums_, "bis", "100", {}, ui::width(100) | kIndex | ui::messageName("Summation bis")};
  ui::Edit E47{sums_, "Tabelleneinträge", "500", {}, ui::width(70) | kIndex};
  ui::Table results_{P57, 3};
  ui::Label corner_{results_};
  ui::Label L48{results_, "Grenzwert k → ∞", ui::bold()};
  ui::Label L49{results_, "Partialsumme", ui::bold()};
  ui::Label nameA_{results_, "A(K)"};
  ui::Label L46{results_, "-", ui::name("Grenzwert A")};
  ui::Label L47{results_, "-", ui::name("Partialsumme A")};
  ui::Label nameB_{results_, "B(K)"};
  ui::Label K7{results_, "-", ui::name("Grenzwert B")};
  ui::Label K8{results_, "-", ui::name("Partialsumme B")};
  ui::Row buttons_{P57};
  ui::Button D6{buttons_, "Darstellung", [this] { B6C(); }, ui::width(113)};
  ui::DefaultButton D5{buttons_, "Berechnung", [this] { B5C(); }, ui::width(113)};
  ui::Label progress_{buttons_, "", ui::textColor(ui::theme::kMutedText) | ui::name("Fortschritt")};

  ui::PaintBox pb6{*this, [this] { PB6Paint(); }, ui::dockClient() | ui::smooth() | ui::name("Folge")};
  base::StoppableRun computation_{D5, progress_};
};

}  // namespace topics::functions
