#pragma once

#include <functional>
#include <optional>

#include "platform/ui/controls.h"
#include "topics/functions/curves/curve_table.h"
#include "topics/functions/curves/curves_window.h"

namespace topics::functions {

/// A plane curve in parameter form or polar coordinates: a live preview, the plot window with families, derivative
/// and mirror images, a value table, and the user's curve library. Page 0 starts with the preview, page 1 with the
/// table.
class CurvePage : public CurvesPage {
 public:
  CurvePage(base::PageWindow& window, bool startWithTable);

 private:
  PlaneCurve curve() const;
  void LB1Click();  ///< Loads the chosen curve of the library.
  void B2C();       ///< "Kurve aufnehmen"
  void B3C();       ///< "Kurve löschen"
  void B1C();       ///< "Kurve darstellen"
  void B4C();       ///< "Berechnung" of the value table
  void RG1Click();  ///< Switches between picture and table.
  void PB3Paint();
  /// Fills the plot command list; the preview leaves out the mirror image in x.
  /// How a field is read: by the one reader for a button, or leniently for the preview.
  using FieldValue = std::function<std::optional<double>(const ui::Edit&)>;
  /// False, with no curve in the list, where a field holds no number or the steps are too many.
  bool fillPlotList(bool withXMirror, const FieldValue& value);
  bool termsReadable(bool withMessage) const;
  std::vector<std::string> report() const;
  std::vector<LibraryCurve> library() const;
  void saveLibrary(const std::vector<LibraryCurve>& curves) const;
  void loadLibraryNames();

  ui::SidePanel kurvdef{*this, ui::dockTop()};
  ui::Row form_{kurvdef};
  ui::RadioButton R1{form_, "Parameterform", true, [this] { PB3.invalidate(); }};
  ui::RadioButton R2{form_, "Polarkoordinaten", false, [this] { PB3.invalidate(); }};
  ui::Edit E1{kurvdef, "X = f(K) =", "", [this] { PB3.invalidate(); },
              ui::upperCase() | ui::takesTerm() | ui::mayBeEmpty()};
  ui::Edit E2{kurvdef, "Y = f(K) =", "", [this] { PB3.invalidate(); },
              ui::upperCase() | ui::takesTerm() | ui::mayBeEmpty()};
  ui::Edit E4{kurvdef, "R = f(P;W) =", "", [this] { PB3.invalidate(); },
              ui::upperCase() | ui::takesTerm() | ui::mayBeEmpty()};
  ui::Row range_{kurvdef};
  inline static const ui::Options kValue = ui::takesNumber(-1e6, 1e6);
  ui::Edit E5{range_, "Der Parameter K;W läuft von", "-PI", [this] { PB3.invalidate(); },
              ui::width(70) | kValue | ui::messageName("Parameter von")};
  ui::Edit E6{range_, "bis", "PI", [this] { PB3.invalidate(); },
              ui::width(70) | kValue | ui::messageName("Parameter bis")};
  ui::Edit E7{range_, "mit Schrittweite", "0,01", [this] { PB3.invalidate(); },
              ui::width(60) | ui::takesNumberAbove(0, 1e6)};
  ui::Row family_{kurvdef};
  ui::Edit E8{family_, "Kurvenschar: Parameter P von", "1", ui::width(50) | kValue | ui::messageName("Parameter P")};
  ui::Edit E9{family_, "bis Q", "2", ui::width(50) | kValue};
  ui::Edit E10{family_, "mit Schrittweite", "0,2",
               ui::width(50) | ui::takesNumberAbove(0, 1e6) | ui::messageName("Schrittweite R")};
  ui::Edit E3{family_, "Kurvenname", "", ui::width(180)};

  ui::ScrollBox side_{*this, ui::dockRight(290) | ui::background(ui::theme::kPanel)};
  ui::CheckListBox C1{side_,
                      "Darstellung",
                      {"Kurvenschar darstellen", "Ableitung zeichnen", "spezielle Punktbeschriftung",
                       "Punkte markieren", "± Kurve darstellen", "x = ± f(k) darstellen"},
                      [this] { PB3.invalidate(); },
                      ui::height(130)};
  ui::Edit E11{side_, "Punktzahl", "10", ui::width(60) | ui::takesWholeNumber(1, 1000)};
  ui::DefaultButton D1{side_, "Kurve darstellen", [this] { B1C(); }};
  ui::Heading libraryHeading_{side_, "Kurvenbibliothek"};
  ui::ListBox LB1{side_, "", {}, [this] { LB1Click(); }, ui::sorted() | ui::height(200) | ui::name("Kurvenbibliothek")};
  ui::Row libraryButtons_{side_};
  ui::Button D2{libraryButtons_, "Kurve aufnehmen", [this] { B2C(); }};
  ui::Button D3{libraryButtons_, "Kurve löschen", [this] { B3C(); }};

  ui::Row view_{*this, ui::dockTop()};
  ui::RadioButton R10{view_, "Kurvendarstellung", true, [this] { RG1Click(); }};
  ui::RadioButton R11{view_, "Wertetabelle", false, [this] { RG1Click(); }};
  ui::PaintBox PB3{*this, [this] { PB3Paint(); }, ui::dockClient() | ui::smooth() | ui::name("Vorschau")};
  ui::Panel kurvwert{*this, ui::dockClient() | ui::hidden()};
  ui::Row tableRange_{kurvwert};
  ui::Edit E12{tableRange_, "Startwert von", "1", ui::width(70) | kValue};
  ui::Edit E13{tableRange_, "bis", "2", ui::width(70) | kValue | ui::messageName("Endwert")};
  ui::Edit E14{tableRange_, "mit Schrittweite", "0,2",
               ui::width(60) | ui::takesNumberAbove(0, 1e6) | ui::messageName("Schrittweite der Tabelle")};
  ui::Button D4{tableRange_, "Berechnung", [this] { B4C(); }};
  ui::ListBox LB2{kurvwert, "", ui::grow() | ui::name("Wertetabelle")};
};

}  // namespace topics::functions
