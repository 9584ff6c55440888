#pragma once

#include "base/page_window.h"
#include "base/tool_button.h"
#include "base/typed_work.h"
#include "platform/ui/buttons.h"
#include "platform/ui/controls.h"
#include "platform/ui/fields.h"

namespace topics::collections {

/// Two book ciphers that need a second text: the Augustus method, which takes its key letters from it, and the
/// Bacon cipher, which hides the bits of each letter in the case of its letters.
class BookCipherPage : public base::Page {
 public:
  explicit BookCipherPage(base::PageWindow& window);

 private:
  void D18C();       ///< "Verschlüsseln".
  void D19C();       ///< "Entschlüsseln".
  void CB2Change();  ///< A sample cover text.
  bool bacon() const { return R2.checked(); }

  ui::Column P1{*this, ui::dockClient() | ui::padding(6)};
  ui::Row R1{P1};
  ui::Label L1{R1, "Originaltext", ui::bold()};
  base::ToolButton sb1{R1, base::Glyph::LoadData};
  base::ToolButton sa4{R1, base::Glyph::SaveData};
  base::ToolButton S11{R1, base::Glyph::Example};
  ui::Button D18{R1, "Verschlüsseln", [this] { typed_.replace(aom3, [this] { D18C(); }); }};
  ui::Label L2{R1, "  Verfahren"};
  ui::RadioButton R4{R1, "Augustus-Verfahren", true};
  ui::RadioButton R2{R1, "Bacon-Chiffre", false};
  ui::Memo aom1{P1, ui::grow() | ui::name("Originaltext") | ui::takesText()};
  ui::Row R5{P1};
  ui::Label L3{R5, "Codetext", ui::bold()};
  base::ToolButton sb2{R5, base::Glyph::LoadData};
  base::ToolButton sa5{R5, base::Glyph::SaveData};
  ui::ComboBox CB2{
      R5,
      "Beispieltexte",
      {"-", "Deutschland ein Wintermärchen, H. Heine", "Erlkönig, J. W. von Goethe", "Der Handschuh, F. Schiller",
       "König Drosselbart", "Max und Moritz, W. Busch", "Nachtgedanken, H. Heine", "Osterspaziergang, J. W. von Goethe",
       "Das Lied von der Glocke, F. Schiller"},
      0,
      [this] { CB2Change(); },
      ui::width(300)};
  ui::Memo aom2{P1, ui::grow() | ui::name("Codetext") | ui::takesText()};
  ui::Row R6{P1};
  ui::Label L4{R6, "Verschlüsselter Text", ui::bold()};
  base::ToolButton sb3{R6, base::Glyph::LoadData};
  base::ToolButton sa6{R6, base::Glyph::SaveData};
  ui::Button D19{R6, "Entschlüsseln", [this] { typed_.replace(aom1, [this] { D19C(); }); }};
  ui::Memo aom3{P1, ui::grow() | ui::name("Verschlüsselter Text") | ui::takesText()};
  base::TypedWork typed_{window(), {&aom1, &aom2, &aom3}};
};

}  // namespace topics::collections
