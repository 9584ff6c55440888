#pragma once

#include <optional>

#include "platform/ui/controls.h"
#include "topics/functions/curves/curves_window.h"
#include "topics/functions/curves/line_family.h"

namespace topics::functions {

/// A family of straight lines X = S(P) + t·R(P) in an oblique view of space, with pieces of the coordinate planes
/// behind which the lines pass grey or not at all.
class LineFamilyPage : public CurvesPage {
 public:
  explicit LineFamilyPage(base::PageWindow& window);

 private:
  std::optional<LineFamily> family() const;  ///< nothing while a bound or the step holds no number
  void D15C();                               ///< "Schar darstellen": draws, and names a field that holds no number
  void draw(ui::Canvas& canvas) const;
  void Tr1Change();

  ui::SidePanel gschar{*this, ui::dockLeft(330)};
  ui::Heading heading_{gschar, "Geradenschar"};
  // Both vectors stand in brackets, as they are written on paper.
  ui::Row vectors_{gschar};
  ui::Label open1_{vectors_, "(", ui::fontSize(44) | ui::textColor(ui::theme::kMutedText)};
  ui::Column support_{vectors_};
  ui::Label supportLabel_{support_, "Stützvektor"};
  ui::Edit E53{
      support_, "", "3", [this] { PB1.invalidate(); },
      ui::width(86) | ui::upperCase() | ui::name("Sx") | ui::takesTerm() | ui::messageName("x des Stützvektors")};
  ui::Edit E54{
      support_, "", "2", [this] { PB1.invalidate(); },
      ui::width(86) | ui::upperCase() | ui::name("Sy") | ui::takesTerm() | ui::messageName("y des Stützvektors")};
  ui::Edit E55{
      support_, "", "4", [this] { PB1.invalidate(); },
      ui::width(86) | ui::upperCase() | ui::name("Sz") | ui::takesTerm() | ui::messageName("z des Stützvektors")};
  ui::Label close1_{vectors_, ")", ui::fontSize(44) | ui::textColor(ui::theme::kMutedText)};
  ui::Label open2_{vectors_, "(", ui::fontSize(44) | ui::textColor(ui::theme::kMutedText)};
  ui::Column direction_{vectors_};
  ui::Label directionLabel_{direction_, "Richtungsvektor"};
  ui::Edit E56{
      direction_, "", "P", [this] { PB1.invalidate(); },
      ui::width(86) | ui::upperCase() | ui::name("Rx") | ui::takesTerm() | ui::messageName("x des Richtungsvektors")};
  ui::Edit E57{
      direction_, "", "2-P", [this] { PB1.invalidate(); },
      ui::width(86) | ui::upperCase() | ui::name("Ry") | ui::takesTerm() | ui::messageName("y des Richtungsvektors")};
  ui::Edit E58{
      direction_, "", "1", [this] { PB1.invalidate(); },
      ui::width(86) | ui::upperCase() | ui::name("Rz") | ui::takesTerm() | ui::messageName("z des Richtungsvektors")};
  ui::Label close2_{vectors_, ")", ui::fontSize(44) | ui::textColor(ui::theme::kMutedText)};
  ui::Label hint_{gschar, "Hinweis: als Parameter P verwenden!", ui::textColor(ui::theme::kMutedText)};
  ui::Label runs_{gschar, "Parameter P läuft ..."};
  ui::Row range_{gschar};
  inline static const ui::Options kValue = ui::takesNumber(-1e6, 1e6);
  ui::Edit E59{range_, "von", "0", [this] { PB1.invalidate(); },
               ui::width(55) | kValue | ui::messageName("Parameter von")};
  ui::Edit E60{range_, "bis", "2", [this] { PB1.invalidate(); },
               ui::width(55) | kValue | ui::messageName("Parameter bis")};
  ui::Edit E61{gschar, "in Schritten von", "0,2", [this] { PB1.invalidate(); },
               ui::width(55) | kValue | ui::messageName("Schrittweite")};
  ui::SpinEdit Tr1{gschar, "° Alpha", {0, 360}, [this] { Tr1Change(); }};
  ui::RadioGroup G2{gschar,
                    "Ebenen ...",
                    {"keine Ebene", "x-z-Ebene", "x-y-Ebene", "y-z-Ebene", "1.Quadrant (Alpha < 45°)"},
                    4,
                    [this] { PB1.invalidate(); }};
  ui::CheckBox CB3{gschar, "verdeckte Strecken grau", true, [this] { PB1.invalidate(); }};
  ui::DefaultButton D15{gschar, "Schar darstellen", [this] { D15C(); }};
  ui::PaintBox PB1{*this, [this] { draw(PB1.canvas()); }, ui::dockClient() | ui::name("Geradenschar")};
};

}  // namespace topics::functions
