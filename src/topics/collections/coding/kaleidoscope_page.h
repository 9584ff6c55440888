#pragma once

#include <map>
#include <string>

#include "base/page_window.h"
#include "platform/ui/buttons.h"
#include "platform/ui/controls.h"
#include "platform/ui/fields.h"
#include "platform/ui/list_box.h"
#include "platform/ui/paint_box.h"
#include "topics/collections/coding/kaleidoscope.h"

namespace topics::collections {

/// A picture and what is made of it: the kaleidoscope, which repeats a square moved over the picture by turns and
/// mirrorings, or the Riemann projection of the whole picture onto a sphere.
class KaleidoscopePage : public base::Page {
 public:
  enum class Topic { Kaleidoscope, Projection };
  KaleidoscopePage(base::PageWindow& window, Topic topic);

 private:
  void LB7C();  ///< A sample picture.
  void D20C();  ///< "Abbildung laden": a picture file of the user's.
  void show(ui::Bitmap picture);
  void PB3Paint();  ///< The picture with the square in red.
  void PB2Paint();  ///< The kaleidoscope.
  void B7Click();   ///< "Bild projizieren".
  void PB8Paint();
  void PB3MDown(const ui::MouseEvent& event);
  void PB3MMove(const ui::MouseEvent& event);
  /// Where the 480 x 360 view of the picture stands in `PB3`, shrunk to fit a small window.
  double viewScale() const;
  ui::Point viewOrigin() const;
  ui::Point inView(const ui::MouseEvent& event) const;

  Topic topic_;
  std::map<std::string, std::string> samples_;  ///< the sample pictures' names by caption
  ui::Bitmap picture_;                          ///< I4: the picture stretched to 480 x 360
  ui::Bitmap projection_;
  ui::Point square_{0, 0};
  bool dragging_ = false;
  ui::Point grab_{0, 0};

  ui::Panel P51{*this, ui::dockBottom() | ui::padding(6) | ui::background(ui::Color::fromBgr(15790320))};
  ui::Row R1{P51};
  ui::Column C1{R1};
  ui::Label L54{C1, "Beispielbilder"};
  ui::ListBox LB7{C1, "", {}, [this] { LB7C(); }, ui::size(200, 96) | ui::sorted() | ui::name("Beispielbilder")};
  ui::Button D20{C1, "Abbildung laden", [this] { D20C(); }, ui::width(200)};
  ui::Column P7{R1};
  ui::Label L70{P7, "Ausschnitt mit der Maus verschieben", ui::textColor(ui::theme::kMutedText)};
  ui::Row R2{P7};
  ui::RadioGroup RG2{R2,
                     "Transformationsverfahren",
                     {"Quadrat - Drehung", "Quadrat - Drehung II", "Quadrat - Spiegelung ", "Quadrat - Spiegelung II",
                      "Dreieck - Spiegelung", "Dreieck - Drehung"},
                     3,
                     [this] { PB2.invalidate(); }};
  ui::RadioGroup Rg3{R2, "Größe", {"16 Felder", "36 Felder"}, 0, [this] { PB2.invalidate(); }};
  ui::Column C3{R1};
  ui::Button B7{C3, "Bild projizieren", [this] { B7Click(); }, ui::width(180)};
  ui::SpinEdit Rx12{C3,
                    "waagerechte Verschiebung",
                    {.min = -150, .max = 150, .value = 0, .step = 5},
                    [this] { B7Click(); },
                    ui::width(80)};
  ui::SpinEdit Rx13{C3,
                    "senkrechte Verschiebung",
                    {.min = -150, .max = 150, .value = 0, .step = 5},
                    [this] { B7Click(); },
                    ui::width(80)};

  ui::Column P53{*this, ui::dockRight(500) | ui::padding(6)};
  ui::Label H1{P53, "Originalbild", ui::bold()};
  ui::PaintBox PB3{P53, [this] { PB3Paint(); }, ui::grow() | ui::name("Originalbild")};
  ui::Column P54{*this, ui::dockClient() | ui::padding(6)};
  ui::Label H2{P54, "Kaleidoskopbild", ui::bold()};
  ui::PaintBox PB2{P54, [this] { PB2Paint(); }, ui::grow() | ui::name("Kaleidoskopbild")};
  ui::PaintBox PB8{P54, [this] { PB8Paint(); }, ui::grow() | ui::hidden() | ui::name("Riemann-Projektion")};
};

}  // namespace topics::collections
