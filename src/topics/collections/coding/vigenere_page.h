#pragma once

#include <optional>
#include <string>

#include "base/page_window.h"
#include "platform/ui/controls.h"
#include "platform/ui/grid.h"
#include "platform/ui/panels.h"
#include "topics/collections/coding/vigenere.h"

namespace topics::collections {

/// The Vigenère topic: a plain text and a code word, and two tables that show letter by letter how the text is
/// enciphered and deciphered again, by Vigenère with A = 1 or A = 0, by a Caesar shift, or by an exclusive or.
class VigenerePage : public base::Page {
 public:
  explicit VigenerePage(base::PageWindow& window);

 private:
  void D3C();       ///< Fills both tables from the fields and the method, or clears them for a refused code number.
  void encipher();  ///< The same for the button and Enter, which also show the refusal in a message.
  /// The code word, or for the Caesar method the code number read as the field reads it; nothing where that is refused,
  /// which the line below the fields then says.
  std::optional<std::string> key();
  void CB1Click();  ///< Another method: the caption of the key, then the tables.
  VigenereMethod method() const;
  void fitRows();                ///< Rows as high as the room lets them be, up to 32 pixels.
  int characterColumns() const;  ///< As many characters as the grids show without clipping.
  void fill(ui::Grid& grid, const VigenereTable& table) const;
  platform::Lines tableLines() const;

  /// What the key field held for the other kind of key: the code number while a code word is shown, and the other way
  /// round, so that switching the method loses neither.
  std::string otherKey_ = "3";
  bool caesarShown_ = false;

  ui::Panel P68{*this, ui::dockTop() | ui::background(ui::Color::fromBgr(15790320))};
  ui::Row R1{P68};
  ui::Edit E15{R1, "Klartext", kVigenerePlainText, [this] { D3C(); },
               ui::upperCase() | ui::width(280) | ui::takesText()};
  ui::Edit E16{R1, "Codewort", "DORVAN", [this] { D3C(); }, ui::upperCase() | ui::width(200)};
  ui::DefaultButton D3{R1, "Verschlüsseln", [this] { encipher(); }};
  ui::Row R2{P68};
  ui::RadioButton RB1{R2, "Vigenère (A=1, B=2, ...)", true, [this] { CB1Click(); }};
  ui::RadioButton RB2{R2, "Vigenère (A=0, B=1, ...)", false, [this] { CB1Click(); }};
  ui::RadioButton RB7{R2, "Cäsar-Verfahren (Codezahl 1...26)", false, [this] { CB1Click(); }};
  ui::RadioButton RB3{R2, "Binäres Verschlüsseln", false, [this] { CB1Click(); }};
  ui::Row R3{P68};
  ui::Label keyRefusal_{R3, "", ui::textColor(ui::theme::kAlert) | ui::name("Codezahl abgelehnt")};
  ui::Column P67{*this, ui::dockClient() | ui::background(ui::kWhite) | ui::padding(16)};
  ui::Grid SG1{P67,
               {.columns = 21, .rows = 8, .fixedColumns = 1, .fixedRows = 0},
               ui::height(262) | ui::fontSize(12) | ui::name("Verschlüsselung")};
  ui::Grid SG2{P67,
               {.columns = 21, .rows = 8, .fixedColumns = 1, .fixedRows = 0},
               ui::height(262) | ui::fontSize(12) | ui::name("Entschlüsselung")};
};

}  // namespace topics::collections
