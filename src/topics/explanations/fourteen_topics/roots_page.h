#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>

#include "platform/ui/buttons.h"
#include "platform/ui/fields.h"
#include "platform/ui/list_box.h"
#include "platform/ui/paint_box.h"
#include "platform/ui/panels.h"
#include "platform/ui/timer.h"
#include "topics/explanations/fourteen_topics/polynomial_roots.h"
#include "topics/explanations/fourteen_topics/topic_window.h"

namespace topics::explanations {

/// The complex roots of an equation of degree up to 10 in the complex plane, with the roots of the derivative and
/// their convex hull; one coefficient can run up and down while the roots move.
class RootsPage : public TopicPage {
 public:
  explicit RootsPage(base::PageWindow& window);

 private:
  /// The message for the first coefficient field that holds no number; an empty one stands for 0.
  std::optional<std::string> coefficientRefusal() const;
  Coefficients coefficients() const;
  void calculate();  ///< "Berechnung" and Enter: a new picture, and a message for a wrong coefficient.
  void D7Click();    ///< Finds and lists the roots.
  void D8C();        ///< The polynomial in the plot window.
  void D9C();        ///< Starts or stops the coefficient's run.
  void simulationStep();
  void PB1Paintx(ui::Canvas& canvas);

  PolynomialRoots roots_;
  PolynomialRoots derivativeRoots_;

  ui::SidePanel P8{*this, ui::dockLeft(241)};
  ui::Heading heading_{P8, "Koeffizienten der Gleichung"};
  ui::Table fields_{P8, 4};  // two columns of fields and powers
  /// A coefficient's field and the power it multiplies.
  struct CoefficientField {
    ui::Edit edit;
    ui::Label power;
  };
  std::array<std::unique_ptr<CoefficientField>, 11> E;  ///< E[k] holds the coefficient of x^k.
  ui::Row buttons_{P8};
  ui::Button D7{buttons_, "Berechnung", [this] { calculate(); }};
  ui::Button D8{buttons_, "Funktion darstellen", [this] { D8C(); }};
  ui::Row chosen_{P8};
  ui::Button D9{chosen_, "Simulation", [this] { D9C(); }};
  ui::SpinEdit Rx1{chosen_,
                   "Δa",
                   {0, 10},
                   {},
                   ui::readOnly() | ui::hint("Exponent des Koeffizienten, der sich in der Simulation ändert")};
  ui::CheckBox CB11{P8, "Ableitungsnullstellen zeigen", false, [this] { calculate(); }};
  ui::CheckBox CB12{P8, "konvexe Hülle darstellen", false, [this] { calculate(); }};
  ui::Label nullstellen_{P8, "Nullstellen"};
  ui::ListBox LB1{P8, ui::sorted() | ui::grow() | ui::name("Nullstellen")};
  ui::Label L1{P8, "", ui::textColor(ui::kRed)};
  ui::PaintBox PB1{*this, [this] { PB1Paintx(PB1.canvas()); }, ui::dockClient() | ui::name("Komplexe Ebene")};
  ui::Timer Timer1;
};

}  // namespace topics::explanations
