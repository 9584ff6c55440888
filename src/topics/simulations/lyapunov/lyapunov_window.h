#pragma once

#include <map>
#include <memory>

#include "base/tool_window.h"
#include "platform/ui/controls.h"
#include "platform/ui/timer.h"
#include "topics/simulations/lyapunov/lyapunov_map.h"

namespace topics::simulations {

/// "Ljapunow-Diagramm": Lyapunov fractals of a sequence of a and b over chosen ranges, computed with pause and
/// continue, and coloured on a second page.
class TFLyapunov : public base::ToolWindow {
 public:
  static constexpr int kProgram = 88;
  static constexpr int kHelpContext = 492;

  TFLyapunov();

 private:
  void neuekarte();          ///< A new, black map of the fields' sequence and ranges.
  void CBSC();               ///< Takes a preset.
  void D3C();                ///< Start or continue.
  void D1C();                ///< Pause.
  void Timer1Timer();        ///< Elapsed and remaining time.
  void farbenuebernehmen();  ///< Colours the exponents.
  void lock(bool running);
  void chooseColour(ui::PaintBox& square);
  void paintSquare(ui::PaintBox& square);
  void stretch(bool on);

  std::unique_ptr<LyapunovMap> karte;
  std::map<const ui::PaintBox*, ui::Color> squareColours_;
  bool laeuft = false;
  int bisherigesekunden = 0;
  double rechenstart = 0;

  ui::Tabs pc1{*this, ui::dockClient() | ui::name("Seiten")};
  ui::TabPage Tb2{pc1, "Ljapunow-Parameter berechnen"};
  ui::TabPage Tb1{pc1, "Ljapunow-Diagramm"};

  ui::SidePanel P3{Tb2, ui::dockLeft(250)};
  ui::Edit Ed3{P3, "Folge", "bbbbbbaaaaaa", ui::name("Folge") | ui::takesText()};
  ui::ComboBox CBS{P3, "Parameter", {}, 0, [this] { CBSC(); }, ui::name("Parameter")};
  ui::ComboBox CB1{P3, "Abbildungsgröße", {}, 1, [this] { neuekarte(); }, ui::name("Abbildungsgröße")};
  ui::CheckBox C2{P3, "Bild strecken", true, [this] { stretch(C2.checked()); }};
  ui::Row aRow_{P3};
  ui::Edit Ed6{aRow_, "a", {}, ui::width(80) | ui::name("a von") | ui::takesNumber() | ui::messageName("a von")};
  ui::Edit Ed5{aRow_, "bis", {}, ui::width(80) | ui::name("a bis") | ui::takesNumber() | ui::messageName("a bis")};
  ui::Row bRow_{P3};
  ui::Edit Ed9{bRow_, "b", {}, ui::width(80) | ui::name("b von") | ui::takesNumber() | ui::messageName("b von")};
  ui::Edit Ed7{bRow_, "bis", {}, ui::width(80) | ui::name("b bis") | ui::takesNumber() | ui::messageName("b bis")};
  ui::Row buttons_{P3};
  ui::Button D3{buttons_, "Start", [this] { D3C(); }};
  ui::Button D1{buttons_, "Pause", [this] { D1C(); }};
  ui::Button D2{P3, "Zurücksetzen", [this] { neuekarte(); }};
  ui::Table times_{P3, 3};
  ui::Label L11{times_, "Zeit"};
  ui::Label L12{times_, "0", ui::width(60) | ui::alignRight() | ui::name("Zeit")};
  ui::Label seconds1_{times_, "s"};
  ui::Label L14{times_, "Noch zu rechnen"};
  ui::Label L13{times_, "?", ui::width(60) | ui::alignRight() | ui::name("Noch zu rechnen")};
  ui::Label seconds2_{times_, "s"};
  ui::Image IM2{Tb2, ui::ImageFit::Contain, ui::dockClient() | ui::name("Berechnung")};

  ui::SidePanel P5{Tb1, ui::dockLeft(250)};
  ui::CheckBox C1{P5, "Abbildung strecken", true, [this] { stretch(C1.checked()); }};
  ui::RadioGroup orderModes_{P5,
                             "Farbauswahl: Ordnung",
                             {"Einzelfarbe", "Gradient", "Umgekehrter Gradient", "Regenbogen", "Inverser Regenbogen"},
                             1,
                             [this] { farbenuebernehmen(); }};
  ui::Row orderSquares_{P5};
  ui::PaintBox SH1{orderSquares_, [this] { paintSquare(SH1); }, ui::size(28, 28) | ui::name("Einzelfarbe Ordnung")};
  ui::PaintBox Sh5{orderSquares_, [this] { paintSquare(Sh5); }, ui::size(28, 28) | ui::name("Ordnung von")};
  ui::Label orderTo_{orderSquares_, "bis"};
  ui::PaintBox Sh6{orderSquares_, [this] { paintSquare(Sh6); }, ui::size(28, 28) | ui::name("Ordnung bis")};
  ui::RadioGroup chaosModes_{P5,
                             "Farbauswahl: Chaos",
                             {"Einzelfarbe", "Gradient", "Umgekehrter Gradient", "Regenbogen", "Inverser Regenbogen"},
                             0,
                             [this] { farbenuebernehmen(); }};
  ui::Row chaosSquares_{P5};
  ui::PaintBox Sh4{chaosSquares_, [this] { paintSquare(Sh4); }, ui::size(28, 28) | ui::name("Einzelfarbe Chaos")};
  ui::PaintBox SH2{chaosSquares_, [this] { paintSquare(SH2); }, ui::size(28, 28) | ui::name("Chaos von")};
  ui::Label chaosTo_{chaosSquares_, "bis"};
  ui::PaintBox Sh3{chaosSquares_, [this] { paintSquare(Sh3); }, ui::size(28, 28) | ui::name("Chaos bis")};
  ui::Image Im1{Tb1, ui::ImageFit::Contain, ui::dockClient() | ui::name("Diagramm")};

  ui::Timer Timer1{*this, [this] { Timer1Timer(); }};
  ui::Timer firstStart_{*this, [this] {
                          firstStart_.stop();
                          D3C();
                        }};
};

}  // namespace topics::simulations
