#pragma once

#include "base/page_window.h"
#include "base/typed_work.h"
#include "platform/ui/bitmap.h"
#include "platform/ui/buttons.h"
#include "platform/ui/controls.h"
#include "platform/ui/fields.h"
#include "platform/ui/paint_box.h"

namespace topics::simulations {

/// Hides a text in a copy of a picture, one bit a pixel, and reads it back by comparing the two pictures.
class SteganographyPage : public base::Page {
 public:
  explicit SteganographyPage(base::PageWindow& window);

  const ui::Bitmap& source() const { return source_; }
  const ui::Bitmap& coded() const { return coded_; }

 private:
  void S13C();  ///< Load the source picture.
  void S10C();  ///< Load the coded picture.
  void savePicture(const ui::Bitmap& picture);
  void S17Click();
  void S15Click();
  void S16Click();
  void D17C();  ///< Code.
  void D21C();  ///< Decode.
  void CB5C();
  /// Shows the stop button in place of the two others while a computation runs.
  void setRunning(bool running);
  void showProgress(double fraction);

  ui::Bitmap source_, coded_, delta_;
  bool abbruch = true;  ///< true while nothing runs, or when a running computation is to stop

  ui::SidePanel text_{*this, ui::dockBottom()};
  ui::Row textBar_{text_};
  ui::Label L81{textBar_, "Text", ui::bold()};
  ui::Button S15{textBar_, "Text laden", [this] { typed_.replace(M2, [this] { S15Click(); }); }};
  ui::Button S16{textBar_, "Text speichern", [this] { S16Click(); }};
  ui::Label L82{textBar_, "Text verarbeiten"};
  ui::Button D17{textBar_, "Kodieren", [this] { D17C(); }};
  ui::Button D21{textBar_, "Dekodieren", [this] { typed_.replace(M2, [this] { D21C(); }); }};
  ui::Button D22{textBar_, "Abbruch", [this] { abbruch = true; }, ui::hidden()};
  ui::Label L83{textBar_, "", ui::width(60) | ui::name("Fortschritt")};
  ui::Memo M2{text_, ui::height(130) | ui::name("Text")};
  base::TypedWork typed_{window(), {&M2}};

  ui::Row pictures_{*this, ui::dockClient()};
  ui::Column left_{pictures_, ui::grow()};
  ui::Row leftBar_{left_};
  ui::Heading leftTitle_{leftBar_, "    Originalbild"};
  ui::Button S13{leftBar_, "Laden", [this] { S13C(); }, ui::name("Originalbild laden")};
  ui::Button S14{leftBar_, "Speichern", [this] { savePicture(source_); }, ui::name("Originalbild speichern")};
  ui::Button S17{leftBar_, "B", [this] { S17Click(); }, ui::hint("Beispieldaten")};
  ui::Image I10{left_, ui::ImageFit::Center, ui::grow() | ui::name("Originalbild")};
  ui::Column right_{pictures_, ui::grow()};
  ui::Row rightBar_{right_};
  ui::Heading rightTitle_{rightBar_, "    Kodiertes Bild"};
  ui::Button S10{rightBar_, "Laden", [this] { S10C(); }, ui::name("Kodiertes Bild laden")};
  ui::Button S12{rightBar_, "Speichern", [this] { savePicture(coded_); }, ui::name("Kodiertes Bild speichern")};
  ui::CheckBox CB5{rightBar_, "Änderungen zeigen", false, [this] { CB5C(); }};
  ui::Image I8{right_, ui::ImageFit::Center, ui::grow() | ui::name("Kodiertes Bild")};
};

}  // namespace topics::simulations
