#pragma once

#include "base/page_window.h"
#include "base/tool_window.h"
#include "platform/ui/bitmap.h"
#include "platform/ui/controls.h"
#include "platform/ui/font.h"

namespace topics::simulations {

/// Visual cryptography: a typed text hidden in two shares of random-looking blocks, which show it only when laid on
/// top of each other. The second share can be dragged over the first, loaded and saved.
class VisualCryptographyPage : public base::Page {
 public:
  explicit VisualCryptographyPage(base::PageWindow& window);

 private:
  void PaintBox2Paint();  ///< The secret picture and the second share made afresh from the text.
  void PB7P(ui::Canvas& canvas) const;
  void D4C();      ///< Chooses the font of the secret picture.
  void S8Click();  ///< Loads a second share.
  void S9Click();  ///< Saves the second share.
  void S5C();      ///< The prepared example.
  void useSecondShare(ui::Bitmap share);
  void I2MD(const ui::MouseEvent& event);
  void I2MM(const ui::MouseEvent& event);
  void I2U(const ui::MouseEvent& event);
  void placePicture();

  ui::Font geheimschrift_;      ///< the font of the secret picture: Verdana 11, bold at first
  ui::Bitmap share1_, share2_;  ///< drawn with white left out
  ui::Bitmap original_;         ///< the secret picture, as "Original"
  int schiebeposition_ = 320;   ///< the top of the second share on the picture
  int mausy_ = 0;
  bool ziehen_ = false;

  ui::Row P24{*this, ui::dockTop()};
  ui::Edit E7{P24, "Text", "A mathematician is a machine for turning coffee into theorems.",
              [this] { PaintBox2Paint(); }, ui::width(420)};
  ui::Button D4{P24, "Schriftart", [this] { D4C(); }};
  ui::CheckBox CB6{P24, "entschlüsseltes Bild anzeigen", false, [this] { PB7.invalidate(); }};
  ui::ScrollBox area_{*this, ui::dockClient() | ui::background(ui::kWhite)};
  ui::PaintBox PB7{area_, [this] { PB7P(PB7.canvas()); }, ui::name("Geheimbilder")};
  base::Command S1{window(), base::Glyph::LoadData, "Geheimbild 2 laden", [this] { S8Click(); }};
  base::Command S2{window(), base::Glyph::SaveData, "Geheimbild 2 speichern", [this] { S9Click(); }};
  base::Command S5{window(), base::Glyph::Example, "Beispiel", [this] { S5C(); }};
};

}  // namespace topics::simulations
