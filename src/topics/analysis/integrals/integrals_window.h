#pragma once

#include <vector>

#include "base/color_grid.h"
#include "base/stoppable_run.h"
#include "base/tool_window.h"
#include "platform/text.h"
#include "platform/ui/controls.h"
#include "topics/analysis/integrals/integration.h"
#include "topics/analysis/integrals/revolution_sketch.h"

namespace topics::analysis {

/// The integrals window: antiderivatives of f and g, their intersection points, the areas, volumes, arc lengths and
/// centroid between them on [a, b], and on a second page a sketch of the solid they form about the x axis, from
/// which the shaded solid opens. f and g come from term slots 1 and 2 and go back there.
class TFintegra : public base::ToolWindow {
 public:
  static constexpr int kProgram = 12;
  static constexpr int kHelpContext = 768;

  TFintegra();

 private:
  struct Bounds {
    double a, b;
  };

  /// What the window shows as it opens: the antiderivatives, the intersection points and the areas between the outer
  /// ones, unless the search for the points was stopped.
  void firstAreas();
  void B1C();  ///< Antiderivatives, then the intersection points.
  void B3C();  ///< The plot.
  void B4C();  ///< The report.
  void S1C();  ///< f and F into the user's library of antiderivatives.
  void S2C();  ///< g and G likewise.
  void S8C();  ///< From one page to the other.
  void D6C();  ///< Opens the shaded solid.
  void readParameters();
  /// Clears the intersection points and the report when what they were computed from changes: beside a new term or
  /// bound they would read as its own.
  void forgetResults();
  /// Clears the report alone, when another bound is chosen from the lists.
  void forgetReport();
  /// Clears the antiderivative that was formed for a term that has changed since, as the other results; one that the
  /// user typed stays.
  void forgetAntiderivative(ui::Edit& antiderivative, const std::string& formed);
  void stammfunktionenbilden();
  void schnittpunktesuchen();
  /// Stores f and g in their slots and returns a ≤ b, from the typed values or the chosen intersection points.
  /// Throws `platform::Error` for a bound that is no number or lies beyond ±1000.
  Bounds grenzenlesen();
  double intervallgrenze(const ui::ListBox& choice, const ui::Edit& typed) const;
  void integralauswertung(const Bounds& bounds);
  platform::Lines ergebnistabelle();
  void storeInLibrary(const ui::Edit& term, const ui::Edit& antiderivative, int termSlot, int antiderivativeSlot);
  void paintSketch();
  void drawSketch(ui::Canvas& canvas);
  void paintAreaIcon(ui::PaintBox& box, bool oriented);
  bool onSketchPage() const { return P5.visible(); }
  void offerOutput();

  std::vector<double> intersections_;  ///< the points behind the entries of LB1 and LB2 after the first
  bool searchStopped_ = false;         ///< the last search for them was stopped before it ended
  std::string formedF_, formedG_;      ///< what `stammfunktionenbilden` wrote into E1 and E2

  // The integration page.
  // The terms may be left empty where they are not needed; the bounds may be terms such as PI/2.
  inline static const ui::Options kTerm = ui::takesTerm() | ui::mayBeEmpty();
  inline static const ui::Options kBound = ui::takesNumber(-kLargestBound, kLargestBound);

  ui::Panel P6{*this, ui::dockClient()};
  ui::SidePanel P9{P6, ui::dockTop()};
  ui::Table terms_{P9, 3};
  ui::Edit E13{terms_, "Funktion f(x) =", "", {}, ui::upperCase() | ui::grow() | ui::name("f(x)") | kTerm};
  ui::Spacer spacer13_{terms_, 0};
  ui::Button D1{terms_, "Stammfunktionen", [this] { B1C(); }, ui::width(170)};
  ui::Edit E1{terms_, "F(x) =", "", {}, ui::upperCase() | ui::grow() | ui::name("F(x)") | kTerm};
  ui::SpeedButton S1{terms_, "Bibliothek", [this] { S1C(); }, ui::hint("Stammfunktion in Bibliothek")};
  ui::DefaultButton D3{terms_, "Funktion darstellen", [this] { B3C(); }, ui::width(170)};
  ui::Edit E14{terms_, "Funktion g(x) =", "", {}, ui::upperCase() | ui::grow() | ui::name("g(x)") | kTerm};
  ui::Spacer spacer14_{terms_, 0};
  ui::Button D4{terms_, "Flächenberechnung", [this] { B4C(); }, ui::width(170)};
  ui::Edit E2{terms_, "G(x) =", "", {}, ui::upperCase() | ui::grow() | ui::name("G(x)") | kTerm};
  ui::SpeedButton S2{terms_, "Bibliothek", [this] { S2C(); }, ui::hint("Stammfunktion in Bibliothek")};
  ui::Button D5{terms_, "Rotationskörper", [this] { S8C(); }, ui::width(170)};

  ui::SidePanel P2{P6, ui::dockLeft(300)};
  ui::Heading intervalHeading_{P2, "Integrationsgrenzen"};
  ui::Row bounds_{P2, ui::grow()};
  ui::Column lower_{bounds_, ui::grow()};
  ui::Edit E17{lower_, "von a =", "-5", {}, ui::width(70) | kBound | ui::messageName("Grenze a")};
  ui::ListBox LB1{lower_, "", {"von a ="}, {}, ui::name("Grenze a") | ui::grow()};
  ui::Column upper_{bounds_, ui::grow()};
  ui::Edit E18{upper_, "bis b =", "5", {}, ui::width(70) | kBound | ui::messageName("Grenze b")};
  ui::ListBox LB2{upper_, "", {"bis b ="}, {}, ui::name("Grenze b") | ui::grow()};
  /// Below the bounds where the search for meeting points could not decide every place.
  ui::Label missingPoints_{P2, "", ui::textColor(ui::kRed) | ui::name("Schnittpunkte unvollständig")};
  /// The search for meeting points, which its button "Stammfunktionen" (saying "Abbruch" meanwhile), Esc and closing
  /// the window stop; the label above shows how far it has got.
  base::StoppableRun search_{D1, missingPoints_};
  ui::Row parameters_{P2};
  ui::Edit E7{parameters_, "p =", "1", {}, ui::width(60) | ui::takesNumber(-1e15, 1e15)};
  ui::Edit E8{parameters_, "q =", "2", {}, ui::width(60) | ui::takesNumber(-1e15, 1e15)};
  ui::CheckListBox CL1{P2,
                       "Darstellung von ...",
                       {"Funktion f(x)", "Funktion g(x)", "Stammfunktion F(x)", "Stammfunktion G(x)", "Fläche füllen",
                        "Schnittpunkte", "Fläche bzgl. y-Achse", "g(x) bzgl. x-Achse", "Fläche unter f(x) und g(x)"},
                       {},
                       ui::grow(2)};

  ui::Panel results_{P6, ui::dockClient()};
  ui::Table areas_{results_, 3};
  ui::PaintBox I1{areas_, [this] { paintAreaIcon(I1, false); }, ui::size(48, 32) | ui::grow(0)};
  ui::Label absoluteCaption_{areas_, "Absolute Fläche"};
  ui::Label L6{areas_, "", ui::bold() | ui::name("Fläche absolut")};
  ui::PaintBox I2{areas_, [this] { paintAreaIcon(I2, true); }, ui::size(48, 32) | ui::grow(0)};
  ui::Label orientedCaption_{areas_, "Orientierte Fläche"};
  ui::Label L7{areas_, "", ui::bold() | ui::name("Fläche orientiert")};
  ui::ListBox LB3{results_, "Ergebnisse", ui::name("Ergebnisse")};

  // The sketch page.
  ui::Panel P5{*this, ui::dockClient() | ui::hidden()};
  ui::SidePanel P3{P5, ui::dockBottom()};
  ui::Row sketchControls_{P3};
  ui::Column sketchButtons_{sketchControls_};
  ui::Button D2{sketchButtons_, "Körper zeichnen", [this] { PB1.invalidate(); }, ui::width(190)};
  ui::Button D6{sketchButtons_, "Körper rendern", [this] { D6C(); }, ui::width(190)};
  ui::Button D7{sketchButtons_, "zurück zur Integration", [this] { S8C(); }, ui::width(190)};
  ui::RadioGroup R1{sketchControls_, "Darstellung von ...", sketchSolidCaptions(), 0, [this] { PB1.invalidate(); }};
  ui::Column sketchOptions_{sketchControls_};
  ui::CheckBox C1{sketchOptions_, "farbige Darstellung", true, [this] { PB1.invalidate(); }};
  ui::CheckBox C2{sketchOptions_, "Seitenflächen", true, [this] { PB1.invalidate(); }};
  ui::RealSpinEdit Rx1{sketchOptions_,
                       "Streckung",
                       {.min = 0, .max = 2, .value = 1, .step = 0.02, .decimals = 2},
                       [this] { PB1.invalidate(); },
                       ui::width(80)};
  base::ColorGrid Co1{sketchControls_, "Farbe", 11, [this] { PB1.invalidate(); }};
  ui::PaintBox PB1{P5, [this] { paintSketch(); }, ui::dockClient() | ui::name("Skizze")};
};

}  // namespace topics::analysis
