#pragma once

#include <optional>

#include "platform/ui/controls.h"
#include "topics/functions/curves/conic.h"
#include "topics/functions/curves/curves_window.h"

namespace topics::functions {

/// A X² + B XY + C Y² + D X + E Y + F = 0: turned into axis-parallel position, classified, described and drawn, in a
/// preview that follows every keystroke and in the plot window.
class ConicPage : public CurvesPage {
 public:
  explicit ConicPage(base::PageWindow& window);

 private:
  /// The coefficients, or nothing after saying in the type label which one is no number.
  std::optional<std::array<double, 6>> coefficients();
  /// "Kegelschnitt analysieren": shows the analysis; false if the coefficients are unusable.
  bool B6C();
  /// The same for a button or Enter, which says in a message box why a field cannot be used.
  void analyse();
  void B5C();  ///< "Kurve darstellen"
  void PB2Paint();
  bool fillPlotList(
      const std::array<double, 6>& c);  ///< false, with the reason in the status line, for a field that holds no number
  std::vector<std::string> report();

  ui::SidePanel kurve2{*this, ui::dockTop()};
  ui::Heading L20{kurve2, "Kegelschnitt in allgemeiner Lage A X² + B XY + C Y² + D X + E Y + F = 0"};
  ui::Row coefficients_{kurve2};
  inline static const ui::Options kCoefficient = ui::takesNumber(-1e12, 1e12) | ui::mayBeEmpty();
  inline static const ui::Options kValue = ui::takesNumber(-1e6, 1e6);
  ui::Edit E15{coefficients_, "A =", "", [this] { PB2.invalidate(); }, ui::width(70) | kCoefficient};
  ui::Edit E16{coefficients_, "B =", "", [this] { PB2.invalidate(); }, ui::width(70) | kCoefficient};
  ui::Edit E17{coefficients_, "C =", "", [this] { PB2.invalidate(); }, ui::width(70) | kCoefficient};
  ui::Edit E18{coefficients_, "D =", "", [this] { PB2.invalidate(); }, ui::width(70) | kCoefficient};
  ui::Edit E19{coefficients_, "E =", "", [this] { PB2.invalidate(); }, ui::width(70) | kCoefficient};
  ui::Edit E20{coefficients_, "F =", "", [this] { PB2.invalidate(); }, ui::width(70) | kCoefficient};
  ui::Label L27{kurve2, "Gleichung in achsenparalleler Lage (transformierte Koordinaten)"};
  ui::Label L28{kurve2, "", ui::bold()};
  ui::Row type_{kurve2};
  ui::Label L29{type_, "Analysierter Kegelschnitt:"};
  ui::Label L30{type_, "", ui::bold() | ui::textColor(ui::kRed)};

  ui::SidePanel side_{*this, ui::dockRight(340)};
  ui::ListBox LB3{side_, "    Ergebnisse", ui::grow() | ui::name("Ergebnisse")};
  ui::Row range_{side_};
  ui::Edit E21{range_, "Der Parameter K;W läuft von", "-PI", ui::width(60) | kValue | ui::messageName("Parameter von")};
  ui::Edit E22{range_, "bis", "PI", ui::width(60) | kValue | ui::messageName("Parameter bis")};
  ui::Row step_{side_};
  ui::Edit E23{step_, "mit Schrittweite", "0,01", ui::width(60) | ui::takesNumberAbove(0, 1e6)};
  ui::Edit E24{step_, "Punktzahl", "10", ui::width(50) | kValue};
  ui::CheckListBox C2{side_,
                      "",
                      {"spezielle Punktbeschriftung", "Punkte markieren", "Hyperbelasymptoten"},
                      [this] { PB2.invalidate(); },
                      ui::height(70)};
  ui::Row buttons_{side_};
  ui::DefaultButton D5{buttons_, "Kegelschnitt analysieren", [this] { analyse(); }};
  ui::Button D6{buttons_, "Kurve darstellen", [this] { B5C(); }};
  ui::PaintBox PB2{*this, [this] { PB2Paint(); }, ui::dockClient() | ui::smooth() | ui::name("Vorschau")};
};

}  // namespace topics::functions
