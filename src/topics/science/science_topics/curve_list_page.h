#pragma once

#include <array>

#include "base/page_window.h"
#include "platform/ui/buttons.h"
#include "platform/ui/fields.h"
#include "platform/ui/list_box.h"
#include "topics/science/science_topics/curve_list.h"

namespace topics::science {

/// A library of named plane curves: a chosen one is copied into one of four curve definitions, and the checked
/// curves, with two functions f(x) and g(x), are shown in the plot window.
class CurveListPage : public base::Page {
 public:
  explicit CurveListPage(base::PageWindow& window);

 private:
  /// One of the four curve definitions: parameter form or polar, its terms and its parameter run.
  struct Definition {
    Definition(ui::Container& parent, int number);
    PlaneCurve curve() const;
    /// Refuses a term of the chosen form that the plot cannot read, and an empty one beside a given one.
    void checkTerms() const;
    void show(const PlaneCurve& curve);
    /// The parameter run as typed; an empty field takes -π, π or 0.01, and a step of 0 or less 0.01, which the
    /// field then shows. Throws platform::ConversionError for a field that holds no number.
    ParameterRun run();

    ui::GroupBox box;
    ui::Row form;  ///< the two forms and the parameter run
    ui::RadioButton parametric;
    ui::RadioButton polar;
    ui::Edit from, to, step;
    ui::Row coordinates;
    ui::Edit x, y;
    ui::Edit r;
  };

  void kurvenlisteladen();
  void LB1Click();  ///< Copies the chosen curve into the definition chosen in RG2.
  void D3p();       ///< "Kurven darstellen"

  std::vector<NamedCurve> library_;

  ui::ScrollBox P16{*this, ui::dockLeft(260) | ui::background(ui::theme::kPanel)};
  ui::Heading libraryHeading_{P16, "Kurvenbibliothek"};
  ui::ListBox LB1{P16, "", {}, [this] { LB1Click(); }, ui::sorted() | ui::height(230) | ui::name("Kurvenbibliothek")};
  ui::RadioGroup RG2{P16, "gewählte Kurve eintragen als ...", {"Kurve 1", "Kurve 2", "Kurve 3", "Kurve 4"}, 0};
  ui::Row parameters_{P16};
  ui::Edit E8{parameters_, "Parameter P =", "1", ui::width(45) | ui::takesNumber(-1e6, 1e6)};
  ui::Edit E9{parameters_, "Q =", "2", ui::width(45) | ui::upperCase() | ui::takesNumber(-1e6, 1e6)};
  ui::CheckListBox CL1{P16,
                       "Darstellung von ...",
                       {"Kurve 1", "Kurve 2", "Kurve 3", "Kurve 4", "Funktion f(x)", "Funktion g(x)"},
                       {},
                       ui::height(130)};
  ui::DefaultButton D4{P16, "Kurven darstellen", [this] { D3p(); }};

  ui::ScrollBox P17{*this, ui::dockClient()};
  Definition kurvdef{P17, 1}, P11{P17, 2}, P12{P17, 3}, P14{P17, 4};
  const std::array<Definition*, 4> definitions_{&kurvdef, &P11, &P12, &P14};
  ui::GroupBox P28{P17, "Funktion"};
  ui::Row functions_{P28};
  ui::Edit E41{functions_, "y = f(x) =", "", ui::upperCase() | ui::grow() | ui::takesTerm() | ui::mayBeEmpty()};
  ui::Edit E33{functions_, "y = g(x) =", "", ui::upperCase() | ui::grow() | ui::takesTerm() | ui::mayBeEmpty()};
};

}  // namespace topics::science
