#pragma once

#include "base/page_window.h"
#include "base/tool_button.h"
#include "base/typed_work.h"
#include "platform/ui/buttons.h"
#include "platform/ui/controls.h"
#include "platform/ui/fields.h"
#include "platform/ui/paint_box.h"

namespace topics::collections {

/// The Pollux cipher: the text in Morse code, and each dot, dash and gap replaced by a digit or letter of its group,
/// drawn at random.
class PolluxPage : public base::Page {
 public:
  explicit PolluxPage(base::PageWindow& window);

 private:
  void D16C();     ///< "Verschlüsseln".
  void D17C();     ///< "Entschlüsseln".
  void I2Paint();  ///< The Morse alphabet.
  void I3Paint();  ///< The groups of the two Pollux codes.

  ui::Column P70{*this, ui::dockLeft(300) | ui::padding(6) | ui::background(ui::Color::fromBgr(15790320))};
  ui::Label L35{P70, "Morsekode", ui::bold()};
  ui::PaintBox I2{P70, [this] { I2Paint(); }, ui::height(230) | ui::name("Morsekode")};
  ui::Label L34{P70, "Pollux-Kode", ui::bold()};
  ui::PaintBox I3{P70, [this] { I3Paint(); }, ui::height(110) | ui::name("Pollux-Kode")};
  ui::Button D16{P70, "Verschlüsseln", [this] { typed_.replace({&pom2, &pom3}, [this] { D16C(); }); }, ui::width(200)};
  ui::Button D17{P70, "Entschlüsseln", [this] { typed_.replace({&pom1, &pom2}, [this] { D17C(); }); }, ui::width(200)};
  /// Side by side, so that both show in the smallest window.
  ui::Row codes_{P70};
  ui::RadioButton RB4{codes_, "Zahlenkode", true};
  ui::RadioButton RB5{codes_, "Buchstabenkode", false};
  ui::Column P71{*this, ui::dockClient() | ui::padding(6)};
  ui::Row R1{P71};
  ui::Label L1{R1, "Originaltext", ui::bold()};
  base::ToolButton sm1{R1, base::Glyph::LoadData};
  base::ToolButton sm4{R1, base::Glyph::SaveData};
  base::ToolButton S10{R1, base::Glyph::Example};
  ui::Memo pom1{P71, ui::grow() | ui::name("Originaltext") | ui::takesText()};
  ui::Row R2{P71};
  ui::Label L2{R2, "Morse-Kode", ui::bold()};
  base::ToolButton sm2{R2, base::Glyph::LoadData};
  base::ToolButton sm5{R2, base::Glyph::SaveData};
  ui::Memo pom2{P71, ui::grow() | ui::monospace() | ui::fontSize(12) | ui::name("Morse-Kode") | ui::takesText()};
  ui::Row R3{P71};
  ui::Label L3{R3, "Verschlüsselter Text", ui::bold()};
  base::ToolButton sm3{R3, base::Glyph::LoadData};
  base::ToolButton sm6{R3, base::Glyph::SaveData};
  ui::Memo pom3{P71, ui::grow() | ui::name("Verschlüsselter Text") | ui::takesText()};
  base::TypedWork typed_{window(), {&pom1, &pom2, &pom3}};
};

}  // namespace topics::collections
