#pragma once

#include "base/page_window.h"
#include "platform/ui/bitmap.h"
#include "platform/ui/controls.h"
#include "topics/science/physics/interference.h"

namespace topics::science {

/// Grey pictures of water waves: two circular waves overlapping, or a plane wave behind a double or single slit.
class InterferencePage : public base::Page {
 public:
  explicit InterferencePage(base::PageWindow& window);

 private:
  WaveSettings settings() const;
  void b4C();  ///< Computes the picture anew.
  void PB4P();
  void T11C();
  void Ra1C();  ///< Two sources.
  void Ra2C();  ///< A slit.
  void B1C();   ///< Phases running on or off.
  bool stopPhases();
  void Timer1Timer();

  /// Kept from one opening of the window to the next.
  static inline double phase1 = 0, phase2 = 0;
  ui::Bitmap interferenzbild_;
  bool neuzeichnen_ = true;

  ui::SidePanel P8{*this, ui::dockBottom()};
  ui::Heading h1_{P8, "Parameter"};
  ui::Row row_{P8, ui::spacing(16)};
  ui::Column modes_{row_};
  ui::RadioButton Ra1{modes_, "Interferenz von Wellen", true, [this] { Ra1C(); }};
  ui::RadioButton Ra2{modes_, "Beugung von Wellen", false, [this] { Ra2C(); }};
  ui::Column first_{row_};
  ui::SpinEdit T11{first_, "Frequenz", {1, 250, 50}, [this] { T11C(); }};
  ui::Label L33{first_, "Wellenlänge 200 mm", ui::name("Wellenlänge")};
  ui::Column second_{row_};
  ui::SpinEdit T12{second_, "Frequenz", {1, 250, 50}, [this] { T11C(); }, ui::name("2.Frequenz")};
  ui::Label L34{second_, "2.Wellenlänge 200 mm", ui::name("2.Wellenlänge")};
  ui::Column third_{row_};
  ui::Label L35{third_, "Abstand"};
  ui::RealSpinEdit T13{
      third_, "", {0, 25, 10, 0.1, 1}, [this] { Ra2.checked() ? Ra2C() : void(); }, ui::name("Abstand")};
  ui::SpinEdit T14{third_, "Intensität 10:", {1, 100, 10}};
  ui::RadioGroup G1{row_, "Hindernis", {"Doppelspalt", "Spalt"}, 0, [this] { Ra2C(); }, ui::hidden()};
  ui::Column buttons_{row_};
  ui::Button b4{buttons_, "Bild zeichnen", [this] { b4C(); }};
  ui::Button D10{buttons_, "Phase ändern", [this] { B1C(); }};
  ui::PaintBox PB4{*this, [this] { PB4P(); }, ui::dockClient() | ui::name("Interferenzbild")};
  ui::Timer Timer1;
};

}  // namespace topics::science
