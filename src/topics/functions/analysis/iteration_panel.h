#pragma once

#include <array>

#include "platform/text.h"
#include "platform/ui/controls.h"
#include "topics/functions/analysis/root_finding.h"

namespace base {
class Page;
}

namespace topics::functions {

/// The panel of the pages on root finding and quadrature (`naeher`): a term and an interval, three methods chosen
/// from a catalogue, each with its list of steps and its result, and a picture of the function.
class IterationPanel : public ui::Panel {
 public:
  struct Captions {
    std::string_view heading, from, to;
    std::string_view catalogue;  ///< the text list of the method names
    std::array<int, 3> methods;  ///< chosen at first
    bool rootFinding = true;     ///< "Faktor C" and "max.Einträge" only then
  };

  IterationPanel(ui::Container& parent, const Captions& captions, ui::Handler calculate, ui::Handler plot);

  /// Clears the results of the last calculation and reads the fields; throws for one that holds no value.
  IterationInput input();
  int method(int k) const { return column(k).method.index(); }
  /// Empties the three lists and sets the results to "-", so that nothing of an earlier calculation answers a new one.
  void clearResults();
  /// Shows the list of method k and its result, or "-" without one.
  void show(int k, MethodResult result, std::string_view prefix);
  /// Term, interval and the three lists, for print and copy.
  platform::Lines protocol() const;
  /// The plot list of the function, with the area over the interval when `area` is set.
  void fillPlotList(bool area) const;
  /// Gives the three method columns a third of the width each, and the picture more room in a tall window.
  void layOut(int windowHeight);
  void setExample(std::string_view term, std::string_view from, std::string_view to);
  void invalidatePicture() { PB8.invalidate(); }
  /// Hooks the page's Enter, repaint, output and resizing to this panel; Enter runs `calculate`.
  void serve(base::Page& page, ui::Handler calculate);

 private:
  struct MethodColumn {
    ui::Column strip;
    ui::ComboBox method;
    ui::ListBox steps;
    MethodColumn(ui::Container& parent, int number, const std::vector<std::string>& names, int index);
    void show(MethodResult result);
  };
  const MethodColumn& column(int k) const { return *columns_[k]; }
  void changed();

  const bool rootFinding_;
  ui::Panel P12{*this, ui::dockTop(340)};
  ui::SidePanel P13{P12, ui::dockLeft(330)};
  ui::Heading L23;
  ui::Edit E33, E34, E35;
  ui::Edit E37{P13, "Faktor C", "0,8", {}, ui::width(60) | ui::takesNumber(-1000, 1000)};
  ui::Edit E38{P13, "max.Einträge", "100", {}, ui::width(60) | ui::takesWholeNumber()};
  ui::SpinEdit rx6{P13, "Genauigkeit", {.min = 2, .max = 8, .value = 6}, {}, ui::readOnly() | ui::width(60)};
  ui::Row buttons_{P13};
  ui::Button D4;
  ui::DefaultButton D3;
  ui::Heading ergebnisse_{P13, "Ergebnisse"};
  ui::Table results_{P13, 2};
  ui::Label L40{results_, "Verfahren 1:"};
  ui::Label K20{results_, "-", ui::name("Ergebnis 1")};
  ui::Label L41{results_, "Verfahren 2:"};
  ui::Label K21{results_, "-", ui::name("Ergebnis 2")};
  ui::Label L42{results_, "Verfahren 3:"};
  ui::Label K22{results_, "-", ui::name("Ergebnis 3")};
  ui::PaintBox PB8;
  ui::Panel methods_{*this, ui::dockClient()};
  std::array<std::unique_ptr<MethodColumn>, 3> columns_;
  std::array<ui::Label*, 3> resultLabels_{&K20, &K21, &K22};
};

}  // namespace topics::functions
