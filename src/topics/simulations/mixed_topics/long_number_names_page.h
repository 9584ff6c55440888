#pragma once

#include "base/page_window.h"
#include "base/typed_work.h"
#include "platform/ui/buttons.h"
#include "platform/ui/controls.h"
#include "platform/ui/fields.h"
#include "platform/ui/panels.h"

namespace topics::simulations {

/// A number of up to 300 digits in German words, with the German or the US-American names of large numbers.
class LongNumberNamesPage : public base::Page {
 public:
  explicit LongNumberNamesPage(base::PageWindow& window);

 private:
  /// Writes the number in words; a text that is not a number of up to 300 digits is named and changes nothing.
  void zD1C();
  /// A random number of up to 300 digits.
  void zS1C();

  ui::SidePanel P46{*this, ui::dockTop()};
  ui::Memo zMe2{P46, "Zahl", "1234567890123456789012", ui::height(80) | ui::wrapAnywhere()};
  ui::SidePanel P47{*this, ui::dockBottom()};
  ui::Row row_{P47};
  ui::DefaultButton zD1{row_, "Umwandeln", [this] { zD1C(); }};
  ui::SpeedButton zS1{row_, "B", [this] { typed_.replace(zMe2, [this] { zS1C(); }); },
                      ui::hint("Beispieldaten") | ui::bold() | ui::italic()};
  ui::CheckBox zCB1{row_, "Ziffern nicht ausschreiben", false, [this] { zD1C(); }};
  ui::CheckBox CheckBox1{row_, "US-amerikanische Zahlbezeichnung", false, [this] { zD1C(); }};
  ui::Label zL1{P47, "", ui::textColor(ui::Color{192, 0, 0}) | ui::name("Hinweis")};
  ui::Panel P48{*this, ui::dockClient()};
  ui::Memo zMe1{P48, "Wort", ui::grow() | ui::readOnly()};
  /// A number typed there is kept in no file: an example asks before it takes its place.
  base::TypedWork typed_{window(), {&zMe2}};
};

}  // namespace topics::simulations
