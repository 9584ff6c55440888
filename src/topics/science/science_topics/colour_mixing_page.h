#pragma once

#include <array>

#include "base/page_window.h"
#include "platform/ui/bitmap.h"
#include "platform/ui/buttons.h"
#include "platform/ui/fields.h"
#include "platform/ui/paint_box.h"

namespace topics::science {

/// Three colours mixed additively and subtractively in two diagrams of overlapping circles, and a colour ring that
/// reads out the colour under the mouse and shows the shades of a clicked hue.
class ColourMixingPage : public base::Page {
 public:
  explicit ColourMixingPage(base::PageWindow& window);

 private:
  ui::Color colour(int i) const;  ///< colour 1, 2 or 3 from its spin edits
  ui::Bitmap mixingDiagrams() const;
  void px6Paint();
  void D9C(int i);  ///< The colour dialog into the spin edits of colour i.
  void ring();
  void square(const ui::MouseEvent& mouse);
  void PB17MM(const ui::MouseEvent& mouse);
  void xP2R();

  /// The colours and the read-out.
  ui::SidePanel P13{*this, ui::dockRight(250)};
  ui::Table colours_{P13, 4};
  ui::Label corner_{colours_, ""};
  ui::Label L1{colours_, "Farbe 1", ui::bold()};
  ui::Label L2{colours_, "Farbe 2", ui::bold()};
  ui::Label L3{colours_, "Farbe 3", ui::bold()};
  ui::Label red_{colours_, "Rot"};
  ui::SpinEdit R7{colours_, "", {.min = 0, .max = 255, .value = 255}, [this] { px6.invalidate(); }, ui::name("Rot 1")};
  ui::SpinEdit r10{colours_, "", {.min = 0, .max = 255, .value = 0}, [this] { px6.invalidate(); }, ui::name("Rot 2")};
  ui::SpinEdit r13{colours_, "", {.min = 0, .max = 255, .value = 0}, [this] { px6.invalidate(); }, ui::name("Rot 3")};
  ui::Label green_{colours_, "Grün"};
  ui::SpinEdit r8{colours_, "", {.min = 0, .max = 255, .value = 0}, [this] { px6.invalidate(); }, ui::name("Grün 1")};
  ui::SpinEdit r11{
      colours_, "", {.min = 0, .max = 255, .value = 255}, [this] { px6.invalidate(); }, ui::name("Grün 2")};
  ui::SpinEdit r14{colours_, "", {.min = 0, .max = 255, .value = 0}, [this] { px6.invalidate(); }, ui::name("Grün 3")};
  ui::Label blue_{colours_, "Blau"};
  ui::SpinEdit r9{colours_, "", {.min = 0, .max = 255, .value = 0}, [this] { px6.invalidate(); }, ui::name("Blau 1")};
  ui::SpinEdit r12{colours_, "", {.min = 0, .max = 255, .value = 0}, [this] { px6.invalidate(); }, ui::name("Blau 2")};
  ui::SpinEdit r15{
      colours_, "", {.min = 0, .max = 255, .value = 255}, [this] { px6.invalidate(); }, ui::name("Blau 3")};
  ui::Row dialogs_{P13};
  ui::Button D9{dialogs_, "Farbe 1", [this] { D9C(1); }};
  ui::Button D10{dialogs_, "Farbe 2", [this] { D9C(2); }};
  ui::Button D11{dialogs_, "Farbe 3", [this] { D9C(3); }};
  ui::Label L77{P13,
                "Eine Farbe kann aus den\nGrundfarben Rot, Grün und\nBlau zusammengesetzt\nwerden.\nRot, Grün und "
                "Blau können\nWerte von 0 bis 255\nannehmen."};
  ui::Label L75{P13, "HSB-Farbring", ui::bold()};
  ui::Label L76{P13, "Farbwert"};
  ui::Label L74{P13, "(R,G,B) = (0, 0, 0)", ui::name("RGB")};
  ui::Label L104{P13, "(H,S,V) = (0, 0, 0)", ui::name("HSV")};

  /// The diagrams above, the ring below.
  ui::Panel xP2{*this, ui::dockClient() | ui::background(ui::kWhite)};
  ui::Panel xP3{xP2, ui::dockTop(300)};
  ui::PaintBox px6{xP3, [this] { px6Paint(); }, ui::dockClient() | ui::name("Farbmischung")};
  ui::Panel xP6{xP2, ui::dockClient()};
  ui::PaintBox PB17{xP6, [this] { ring(); }, ui::dockClient() | ui::name("Farbring")};

  std::array<ui::SpinEdit*, 9> channels_{&R7, &r8, &r9, &r10, &r11, &r12, &r13, &r14, &r15};
  bool ringgeklickt_ = false;
  ui::Point ringklick_;
  ui::Color ringfarbe_ = ui::kWhite;  ///< the colour shown where the ring was clicked
};

}  // namespace topics::science
