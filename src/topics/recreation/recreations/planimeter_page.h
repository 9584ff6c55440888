#pragma once

#include <optional>
#include <vector>

#include "base/page_window.h"
#include "platform/ui/bitmap.h"
#include "platform/ui/controls.h"
#include "topics/recreation/recreations/planimeter.h"

namespace topics::recreation {

/// A polar planimeter whose tracer point the user guides round a figure with the mouse, or a demonstration guides round
/// a square, circle, half circle, cardioid, astroid or coast line; its wheel measures the enclosed area.
class PlanimeterPage : public base::Page {
 public:
  explicit PlanimeterPage(base::PageWindow& window);

 private:
  /// Which part of the instrument the mouse moves.
  enum class Drag { None, Tracer, Pole };

  int dx() const { return (pb13.width() - 780) / 2; }
  void pb13Paintwmf(ui::Canvas& canvas);
  void drawFigure(ui::Canvas& canvas) const;
  void drawArm(ui::Canvas& canvas, ui::Vec2 s, ui::Vec2 e, const std::vector<ui::Vec2>& corners, int dx) const;
  void drawInstrument(ui::Canvas& canvas, int dx) const;
  void showReadouts();
  void pb13MD(const ui::MouseEvent& event);
  void pb13MM(const ui::MouseEvent& event);
  void CB4Change();
  void Rx13Change();
  /// Shortens the preset arms to what the picture's height holds, until the user sets their length.
  void fitPresetArms();
  void D14C();  ///< An own picture to measure.
  void D13C();  ///< Starts or stops a demonstration.
  void runDemonstration();
  /// Moves F to the target in 20 steps; false when the target is out of reach or the run is to stop.
  bool fahrpunktbewegen(ui::Vec2 target);
  bool fahrpunktsetzen(ui::Vec2 start);

  Planimeter instrument_;
  Drag drag_ = Drag::None;
  std::optional<ui::Bitmap> ownPicture_;
  ui::Vec2 previousTarget_;
  bool poleMoved_ = false;
  bool armsPreset_ = true;
  bool fittingArms_ = false;
  bool running_ = false;
  bool stopRequested_ = false;
  platform::Lines coasts_;

  ui::Panel P23{*this, ui::dockBottom(123) | ui::background(ui::Color(240, 240, 240))};
  ui::Row row1_{P23};
  ui::SpinEdit Rx13{row1_, "Stablänge", {200, 600}, [this] { Rx13Change(); }};
  ui::CheckBox CB16{row1_, "Gitter", true, [this] { pb13.invalidate(); }};
  ui::Label L75{row1_, "Scheibendrehung"};
  ui::Label L74{row1_, "0°", ui::width(60) | ui::name("Scheibendrehung =")};
  ui::Label L87{row1_, "Raddrehung"};
  ui::Label L72{row1_, "0", ui::width(55) | ui::name("Raddrehung =")};
  ui::Label L86{row1_, "gemessene Fläche"};
  ui::Label L73{row1_, "0 FE", ui::width(70) | ui::bold() | ui::name("gemessene Fläche =")};
  ui::Row row2_{P23};
  ui::ComboBox CB4{row2_,
                   "Beispiele",
                   {"-", "Quadrat", "Kreis", "Halbkreis", "Kardioide", "Astroide", "Genfer See", "Insel Rügen"},
                   0,
                   [this] { CB4Change(); }};
  ui::Button D13{row2_, "Demonstration", [this] { D13C(); }};
  ui::Button D14{row2_, "Bild laden", [this] { D14C(); }};
  ui::Label L84{row2_, "", ui::bold() | ui::hidden() | ui::name("Fläche in km²")};
  ui::Label L70{P23,
                "Der Pol P und der Fahrpunkt F können mit der linken Maustaste verschoben werden. Die Parameter werden "
                "mit einem rechten Mausklick auf Null gesetzt.",
                ui::textColor(ui::theme::kMutedText)};
  ui::PaintBox pb13{*this, [this] { pb13Paintwmf(pb13.canvas()); }, ui::dockClient() | ui::name("Planimeter")};
};

}  // namespace topics::recreation
