#pragma once

#include <optional>
#include <string>

#include "platform/ui/bitmap.h"
#include "platform/ui/controls.h"
#include "plot/mapping.h"
#include "topics/functions/curves/curves_window.h"
#include "topics/functions/curves/level_picture.h"

namespace topics::functions {

/// Every pixel of a rectangle coloured by the value of a function there: a real f(x,y), its derivative, modulus or
/// reciprocal, or the real part, modulus, imaginary part or phase of a complex F(Z). The picture grows row by row,
/// can be stopped, and is kept, so that a repaint only shows it again.
class LevelPage : public CurvesPage {
 public:
  LevelPage(base::PageWindow& window, bool complex);

 private:
  void LB9Click();  ///< Takes the chosen example.
  /// The term of the example in that line of the list, if the library has it.
  std::optional<std::string> exampleTerm(int index) const;
  /// Opens the list on the example whose term the field shows, or else takes the first.
  void selectShownExample();
  void d18C();  ///< "Darstellung", or "Abbruch" while a picture grows.
  void compute();
  void Pb4Paint();
  void zoomBy(double factor);
  void R8Click();  ///< Shows the phase options and the scale of the chosen view.
  void Rx1Change();
  ColorAt picture();
  ComplexView complexView() const;

  const bool complex_;
  ui::Bitmap picture_;                       ///< the last computed picture, without axes and equation
  plot::Interval area_{-3, 3, -2.72, 2.72};  ///< what it shows
  std::string equation_;                     ///< what "Gleichung" writes on the picture
  std::vector<std::string> library_;

  ui::ScrollBox phasenplot{*this, ui::dockLeft(310) | ui::background(ui::theme::kPanel)};
  ui::Heading examples_{phasenplot, "Funktionsbeispiele "};
  ui::ListBox LB9{phasenplot, "", {}, [this] { LB9Click(); }, ui::sorted() | ui::height(150) | ui::name("Beispiele")};
  inline static const ui::Options kBound = ui::takesNumber(-1e6, 1e6);
  ui::Edit E37{phasenplot, "Term", "", ui::upperCase() | ui::takesTerm()};
  ui::Heading intervalHeading_{phasenplot, "Darstellungsintervall"};
  ui::Row xRange_{phasenplot};
  ui::Edit E71{xRange_, "x von", "-3", ui::width(60) | kBound};
  ui::Edit E73{xRange_, "bis", "3", ui::width(60) | kBound | ui::messageName("x bis")};
  ui::Row yRange_{phasenplot};
  ui::Edit E74{yRange_, "y von", "-2,72", ui::width(60) | kBound};
  ui::Edit E75{yRange_, "bis", "2,72", ui::width(60) | kBound | ui::messageName("y bis")};
  ui::RadioGroup RG3{phasenplot, "", {"f(x,y)", "df/dx", "df/dy", "|f(x,y)|", "1/f(x,y)"}, 0};
  ui::Column views_{phasenplot};
  ui::RadioButton R6{views_, "Realteil des Funktionswertes", true, [this] { R8Click(); }};
  ui::RadioButton R7{views_, "Betrag des Funktionswertes", false, [this] { R8Click(); }};
  ui::RadioButton RB3{views_, "Imaginärteil des Funktionswertes", false, [this] { R8Click(); }};
  ui::RadioButton R8{views_, "Phasenplot", false, [this] { R8Click(); }};
  ui::Panel P33{phasenplot, ui::hidden()};
  ui::Row scheme_{P33};
  ui::RadioButton RB1{scheme_, "Maxwell-Farbkreis"};
  ui::RadioButton RB2{scheme_, "Spektralfarben", true};
  ui::SpinEdit Rx3{P33, "Helligkeit nach Betrag", {0, 10}};
  ui::SpinEdit Rx1{phasenplot, "Darstellungsbereich", {1, 200}, [this] { Rx1Change(); }, ui::readOnly()};
  ui::Row scale_{phasenplot};
  ui::Label L59{scale_, "-35", ui::width(40)};
  ui::PaintBox I1{scale_, [this] { drawScale(); }, ui::size(150, 16) | ui::name("Farbskala")};
  ui::Label L92{scale_, "0"};
  ui::Label L91{scale_, "35"};
  ui::Row options_{phasenplot};
  ui::CheckBox CB1{options_, "Achsen", true, [this] { Pb4.invalidate(); }};
  ui::CheckBox CB2{options_, "Gleichung", true, [this] { Pb4.invalidate(); }};
  ui::Row parameter_{phasenplot};
  ui::Label Label2{parameter_, "Parameter Q"};
  ui::Edit Edit1{parameter_, "", "0,2", ui::width(60) | ui::name("Parameter") | kBound | ui::messageName("Parameter")};
  ui::DefaultButton d18{phasenplot, "Darstellung", [this] { d18C(); }};
  ui::Label K17{phasenplot, "", ui::name("Rechenzeit")};
  ui::PaintBox Pb4{*this, [this] { Pb4Paint(); }, ui::dockClient() | ui::name("Bild")};

  void drawScale();
};

}  // namespace topics::functions
