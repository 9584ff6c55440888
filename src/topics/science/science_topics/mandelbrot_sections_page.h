#pragma once

#include <array>

#include "base/page_window.h"
#include "platform/ui/buttons.h"
#include "platform/ui/fields.h"
#include "platform/ui/grid.h"
#include "platform/ui/paint_box.h"
#include "platform/ui/timer.h"
#include "topics/science/science_topics/fractal_pictures.h"

namespace topics::science {

/// Six sections of the Mandelbrot set around one target point, each magnified by its own factor, with a colour
/// rotation of the finished pictures.
class MandelbrotSectionsPage : public base::Page {
 public:
  explicit MandelbrotSectionsPage(base::PageWindow& window);

 private:
  void D2C();                  ///< Computes the six sections, or stops the computation that runs.
  bool computeSection(int i);  ///< Returns false when it was stopped.
  Section sectionOf(int i) const;
  void paintSection(int i);
  void clearSections();
  void PB14P();  ///< The overview with the target point.
  void PB14MD(const ui::MouseEvent& mouse);
  void PB14MM(const ui::MouseEvent& mouse);
  void PB14MU(const ui::MouseEvent& mouse);
  void superMousedown(int i, const ui::MouseEvent& mouse);  ///< A new target at the clicked pixel.
  void showTarget(int decimals);
  /// The target point and the six factors; throws platform::ConversionError before anything changes.
  void readSections();
  void B1C();  ///< Colour rotation on or off.
  void Timer2Timer();
  void Rx7C();
  void layOut();

  Complex zielpunkt_{-1.41, 0};
  std::array<double, 6> faktoren_{10,  100, 1e3,
                                  1e4, 1e5, 1e6};  ///< the enlargements as "Vergrößerungen zeichnen" took them
  std::array<base::IndexField, 6> farbindex_;
  std::array<ui::Bitmap, 6> bilder_;  ///< what each picture shows, also while the rotation runs
  int farbphase_ = 0;
  bool gestoppt_ = true;  ///< true while nothing is computed, and when a stop has been asked for
  bool rechnet_ = false;
  bool ziehen_ = false;
  base::Palette farbpalette_;
  ui::Bitmap overview_;
  ui::Timer Timer2;

  /// The Mandelbrot set and the controls.
  ui::ScrollBox P4x{*this, ui::dockLeft(372) | ui::background(ui::theme::kPanel)};  ///< scrolls in a small window
  ui::Label L19{P4x, "Mandelbrotmenge", ui::bold()};
  ui::PaintBox PB14{P4x, [this] { PB14P(); }, ui::size(329, 321) | ui::name("Mandelbrotmenge")};
  ui::Label L99{P4x,
                "Koordinaten in Zeilen eintragen, Zielpunkt auf der\nMandelbrotmenge verschieben oder auf den\n"
                "Einzelbildern anklicken."};
  ui::Table target_{P4x, 2};
  ui::Label L96{target_, "Zielpunkt  x1"};
  ui::Edit E51{target_, "", "", ui::name("x1") | ui::width(200) | ui::takesNumber(-100, 100) | ui::messageName("x1")};
  ui::Label L98{target_, "y1"};
  ui::Edit E50{target_, "", "", ui::name("y1") | ui::width(200) | ui::takesNumber(-100, 100) | ui::messageName("y1")};
  ui::Grid SG6{P4x, {.columns = 2, .rows = 7, .fixedColumns = 1, .fixedRows = 1}, ui::editable() | ui::height(146)};
  ui::Row buttons_{P4x};
  ui::Button D2{buttons_, "Vergrößerungen zeichnen", [this] { D2C(); }};
  ui::Button B1{buttons_, "Farbanimation", [this] { B1C(); }};
  ui::SpinEdit Rx7{P4x, "Farbe", {.min = 1, .max = 4, .value = 1}, [this] { Rx7C(); }, ui::readOnly() | ui::width(60)};

  /// The six sections, in two columns of three.
  ui::Panel manaus{*this, ui::dockClient()};
  std::array<ui::PaintBox, 6> ma{
      ui::PaintBox{manaus, [this] { paintSection(0); }, ui::at(0, 0, 10, 10) | ui::name("Bild 1")},
      ui::PaintBox{manaus, [this] { paintSection(1); }, ui::at(0, 0, 10, 10) | ui::name("Bild 2")},
      ui::PaintBox{manaus, [this] { paintSection(2); }, ui::at(0, 0, 10, 10) | ui::name("Bild 3")},
      ui::PaintBox{manaus, [this] { paintSection(3); }, ui::at(0, 0, 10, 10) | ui::name("Bild 4")},
      ui::PaintBox{manaus, [this] { paintSection(4); }, ui::at(0, 0, 10, 10) | ui::name("Bild 5")},
      ui::PaintBox{manaus, [this] { paintSection(5); }, ui::at(0, 0, 10, 10) | ui::name("Bild 6")}};
};

}  // namespace topics::science
