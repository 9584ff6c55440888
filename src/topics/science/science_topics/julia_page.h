#pragma once

#include <array>

#include "base/page_window.h"
#include "base/tool_button.h"
#include "platform/ui/buttons.h"
#include "platform/ui/fields.h"
#include "platform/ui/grid.h"
#include "platform/ui/paint_box.h"
#include "platform/ui/timer.h"
#include "topics/science/science_topics/fractal_pictures.h"

namespace topics::science {

/// Six Julia sets of z² + c beside the Mandelbrot set, with the six points c as red dots on it: typed into the table,
/// dragged, or one of them sent along a path.
class JuliaPage : public base::Page {
 public:
  explicit JuliaPage(base::PageWindow& window);

 private:
  void B1Cx();            ///< Reads the table and draws all six Julia sets.
  void drawJulia(int i);  ///< Draws the Julia set of point i as it stands now.
  void paintJulia(int i);
  void PB21P();  ///< The overview with the six dots.
  void PB21MD(const ui::MouseEvent& mouse);
  void PB21MM(const ui::MouseEvent& mouse);
  void PB21MU(const ui::MouseEvent& mouse);
  void dragTo(ui::Point pixel);
  void writeRow(int i, int decimals);
  void zoom(double factor);
  void Rx6C();     ///< Another palette.
  void S7Click();  ///< Animation on or off.
  void animationTick();
  void layOut();

  std::array<Complex, 6> juliaparameter_;
  std::array<Complex, 6> drawn_;  ///< the points that the pictures show
  double juliabreite_ = 4;        ///< the width of the plane in each picture
  base::Palette farbpalette_;
  ui::Bitmap overview_;
  bool ziehen_ = false;
  int ziehpunkt_ = 0;
  ui::Timer Timer1;

  /// The Mandelbrot set and the controls.
  ui::ScrollBox P2x{*this, ui::dockLeft(372) | ui::background(ui::theme::kPanel)};  ///< scrolls in a small window
  ui::Row heading_{P2x};
  ui::Label L17{heading_, "Mandelbrotmenge", ui::bold() | ui::grow()};
  base::ToolButton s18{heading_, base::Glyph::ZoomIn, "Vergrößern", [this] { zoom(1 / 1.1); }};
  base::ToolButton s19{heading_, base::Glyph::ZoomOut, "Verkleinern", [this] { zoom(1.1); }};
  ui::PaintBox PB21{P2x, [this] { PB21P(); }, ui::size(329, 321) | ui::name("Mandelbrotmenge")};
  ui::Row animation_{P2x};
  base::ToolButton S7{animation_, base::Glyph::Animation, "Animation", [this] { S7Click(); }};
  ui::Label L97{animation_, "Animation ..."};
  ui::ComboBox CB6{animation_, "", {kAnimationPaths.begin(), kAnimationPaths.end()},
                   0,          {}, ui::grow() | ui::name("Weg")};
  ui::Button D1{P2x, "Juliamengen zeichnen", [this] { B1Cx(); }};
  ui::Grid SG5{P2x,
               {.columns = 3, .rows = 7, .fixedColumns = 1, .fixedRows = 1},
               ui::editable() | ui::height(146) | ui::takesNumber(-1e6, 1e6)};
  ui::CheckBox CB1{P2x, "bei Ziehen sofort zeichnen", true};
  ui::SpinEdit Rx6{P2x, "Farbe", {.min = 1, .max = 4, .value = 1}, [this] { Rx6C(); }, ui::readOnly() | ui::width(60)};
  ui::Label L18{P2x, "Koordinaten in Tabelle eintragen oder rote Punkte\nauf der Mandelbrotmenge verschieben."};

  /// The six Julia sets, in two columns of three.
  ui::Panel P1x{*this, ui::dockClient()};
  std::array<ui::PaintBox, 6> mj{
      ui::PaintBox{P1x, [this] { paintJulia(0); }, ui::at(0, 0, 10, 10) | ui::name("Juliamenge 1")},
      ui::PaintBox{P1x, [this] { paintJulia(1); }, ui::at(0, 0, 10, 10) | ui::name("Juliamenge 2")},
      ui::PaintBox{P1x, [this] { paintJulia(2); }, ui::at(0, 0, 10, 10) | ui::name("Juliamenge 3")},
      ui::PaintBox{P1x, [this] { paintJulia(3); }, ui::at(0, 0, 10, 10) | ui::name("Juliamenge 4")},
      ui::PaintBox{P1x, [this] { paintJulia(4); }, ui::at(0, 0, 10, 10) | ui::name("Juliamenge 5")},
      ui::PaintBox{P1x, [this] { paintJulia(5); }, ui::at(0, 0, 10, 10) | ui::name("Juliamenge 6")}};
};

}  // namespace topics::science
