#pragma once

#include "base/number_text.h"
#include "base/tool_button.h"
#include "base/typed_work.h"
#include "platform/ui/list_box.h"
#include "topics/algebra/workbench/algebra_page.h"
#include "topics/algebra/workbench/fractions.h"

namespace topics::algebra {

/// A rational number as common fraction, periodic decimal, continued fraction and positional fraction in a base
/// from 2 to 36; below it the exact continued fraction of a decimal number of any length.
class FractionPage : public AlgebraPage {
 public:
  explicit FractionPage(base::PageWindow& window);

 private:
  void aD1C();  ///< Reduces the common fraction.
  void D2xC();  ///< Converts from the chosen notation into the others.
  /// The same, once the user lets a continued fraction typed there go, where another notation is the source.
  void convert();
  void fromCommonFraction();
  void fromDecimal();
  void fromContinuedFraction();
  /// Shows the fraction in the common, decimal and continued notation, the last unless it is the source.
  void showFraction(Fraction fraction, bool continued);
  void padischeentwicklung();
  void D32C();  ///< The continued fraction of the decimal number.
  void S11a();  ///< That table to the clipboard.
  platform::Lines protocol() const;

  ui::Panel gebroch{*this, ui::dockClient()};
  ui::SidePanel P32{gebroch, ui::dockTop()};
  ui::Row sources_{P32};
  ui::Heading heading_{sources_, "Umwandlung von"};
  ui::RadioButton R7{sources_, "Gemeiner Bruch", true};
  ui::RadioButton R8{sources_, "Dezimalbruch"};
  ui::RadioButton R9{sources_, "Kettenbruch"};
  ui::Button D2x{sources_, "Berechnung", [this] { convert(); }};
  ui::Table fields_{P32, 2};
  ui::Label commonLabel_{fields_, "Gemeiner Bruch", ui::bold()};
  ui::Row common_{fields_};
  // "Bruch kürzen" writes the reduced fraction into these fields.
  ui::Edit E1x{common_, "Zähler", "",
               ui::width(150) | ui::name("Zähler") | ui::takesWholeNumber() | ui::rewrittenByPress()};
  ui::Edit E2x{common_, "Nenner", "",
               ui::width(150) | ui::name("Nenner") | ui::takesWholeNumber() | ui::rewrittenByPress()};
  ui::Button D33{common_, "Bruch kürzen", [this] { aD1C(); }};
  ui::Label decimalLabel_{fields_, "Dezimalbruch", ui::bold()};
  ui::Row decimal_{fields_};
  ui::Edit E3x{decimal_, "Vorperiode", "", ui::width(150) | ui::name("Vorperiode") | ui::takesText()};
  ui::Edit E4x{decimal_, "Periode", "", ui::width(150) | ui::name("Periode") | ui::takesText()};
  ui::Column digitsColumn_{fields_};
  ui::Label digitsLabel_{digitsColumn_, "Ziffernfolge"};
  ui::Label K6x{digitsColumn_, "Periodenlänge", ui::name("Periodenlänge")};
  ui::Memo Me1x{fields_, "",
                ui::height(54) | ui::readOnly() | ui::wrapAnywhere() | ui::grow() | ui::name("Ziffernfolge")};
  ui::Label continuedLabel_{fields_, "Kettenbruch", ui::bold()};
  ui::Memo Me2x{fields_, "", ui::height(40) | ui::wrapAnywhere() | ui::grow() | ui::name("Teilnenner")};
  ui::Label padicLabel_{fields_, "p-adischer Bruch", ui::bold()};
  ui::Row padic_{fields_};
  ui::Edit E56{padic_, "Basis", "2", ui::width(50) | ui::name("Basis") | ui::takesWholeNumber()};
  ui::Memo K3{padic_, "",
              ui::height(54) | ui::readOnly() | ui::wrapAnywhere() | ui::grow() | ui::name("p-adischer Bruch")};

  ui::Panel kebruch{gebroch, ui::dockClient()};
  ui::SidePanel P38{kebruch, ui::dockTop()};
  ui::Heading kebruchHeading_{P38, "Kettenbruch eines Dezimalbruchs"};
  ui::Row decimalRow_{P38};
  ui::Edit E61{decimalRow_, "Dezimalbruch", base::defaultNumberShown("3,14159265358979323846"),
               ui::width(420) | ui::name("Dezimalzahl")};
  ui::Button D32{decimalRow_, "Bruch umwandeln", [this] { D32C(); }};
  base::ToolButton s11{decimalRow_, base::Glyph::Copy, "Kopieren", [this] { S11a(); }, ui::name("Tabelle kopieren")};
  ui::ListBox LB14{kebruch, ui::dockClient() | ui::name("Näherungsbrüche")};
  base::TypedWork typed_{window(), {&Me2x}};
};

}  // namespace topics::algebra
