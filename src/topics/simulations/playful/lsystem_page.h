#pragma once

#include <array>

#include "base/page_window.h"
#include "platform/ui/controls.h"
#include "topics/simulations/playful/lsystem.h"

namespace topics::simulations {

/// A context-free L-system over the letters A to F and a to f: the generations one below the other as rows of cells,
/// after the growth of the bacterium Anabaena catenula.
class LSystemPage : public base::Page {
 public:
  explicit LSystemPage(base::PageWindow& window);

 private:
  void D10C();  ///< The simplified system.
  void D11C();  ///< The realistic system.
  void setRules(const LSystemRules& rules);
  void PB5P(ui::Canvas& canvas) const;

  ui::SidePanel P4{*this, ui::dockRight(209)};
  ui::Label L37{P4, "Kontextfreies L-System", ui::textColor(ui::kNavy) | ui::bold()};
  ui::Label L57{P4, "Beispiel Anabaena Catenula"};
  ui::Edit E4{P4, "Axiom", "A", [this] { PB5.invalidate(); }};
  ui::Label L61{P4, "Regelsystem", ui::bold()};
  /// The rules of a letter and of its lower case side by side.
  std::array<ui::Row, 6> R5{ui::Row{P4}, ui::Row{P4}, ui::Row{P4}, ui::Row{P4}, ui::Row{P4}, ui::Row{P4}};
  std::array<ui::Edit, 12> SG5{{ui::Edit{R5[0], "A →", ""}, ui::Edit{R5[0], "a →", ""}, ui::Edit{R5[1], "B →", ""},
                                ui::Edit{R5[1], "b →", ""}, ui::Edit{R5[2], "C →", ""}, ui::Edit{R5[2], "c →", ""},
                                ui::Edit{R5[3], "D →", ""}, ui::Edit{R5[3], "d →", ""}, ui::Edit{R5[4], "E →", ""},
                                ui::Edit{R5[4], "e →", ""}, ui::Edit{R5[5], "F →", ""}, ui::Edit{R5[5], "f →", ""}}};
  ui::Button D13{P4, "Darstellung", [this] { PB5.invalidate(); }};
  ui::CheckBox CB3{P4, "Bildungsvorschrift", true, [this] { PB5.invalidate(); }};
  ui::CheckBox CB4{P4, "verschiedene Farben", false, [this] { PB5.invalidate(); }};
  ui::Button D10{P4, "vereinfachtes System", [this] { D10C(); }};
  ui::Button D11{P4, "realistisches System", [this] { D11C(); }};
  ui::PaintBox PB5{*this, [this] { PB5P(PB5.canvas()); }, ui::dockClient() | ui::name("Generationen")};
};

}  // namespace topics::simulations
