#pragma once

#include <functional>

#include "base/page_window.h"
#include "platform/ui/controls.h"
#include "platform/ui/timer.h"
#include "topics/recreation/recreations/pascaline.h"

namespace topics::recreation {

/// An animated Pascaline with three places: each place a digit dial above a train of gears, and the carry made by a
/// wheel with a single tooth that turns the next train along while the lower place passes from 9 to 0.
class PascalinePage : public base::Page {
 public:
  explicit PascalinePage(base::PageWindow& window);

 private:
  /// Runs one or more animated steps, unless one runs already; stops the continuous counting first.
  void runSteps(const std::function<void()>& steps);
  /// The repaint and pause after each sub-step of a manual step.
  void showSubstep(int delayMs);
  void dp5C();  ///< Back to 0, at once.
  void D7C();   ///< Continuous counting on and off.
  void D16C();  ///< Sets the typed value.
  void D17C();  ///< Adds the typed value.
  void Timer2Timer();
  void stopCounting();
  void rx9Change();
  int delayMs() const { return 5 * rx9.value(); }
  void PB3Paintwmf(ui::Canvas& canvas) const;
  void drawPicture(ui::Canvas& canvas) const;  ///< The little machine of the side panel.

  Pascaline machine_;
  bool pascalbeschaeftigt = false;  ///< an animated step runs
  bool stopped_ = false;            ///< the steps are to end: Esc, or the window has been closed
  int continuousPhase_ = 0;         ///< the fifth of a digit that the continuous counting has turned

  ui::Timer Timer2{form(), [this] { Timer2Timer(); }};
  ui::SidePanel P5{*this, ui::dockRight(260)};
  ui::Heading L66{P5, "Pascaline"};
  ui::PaintBox I3{P5, [this] { drawPicture(I3.canvas()); }, ui::height(90) | ui::name("Bild der Pascaline")};
  ui::Heading L51{P5, "Steuerung"};
  ui::Row up_{P5};
  ui::Button dp1{up_, "1 addieren",
                 [this] { runSteps([this] { machine_.stepUp(25, [this] { showSubstep(delayMs()); }); }); }};
  ui::Button dp2{up_, "10 addieren", [this] {
                   runSteps([this] {
                     for (int i = 0; i < 10 && !stopped_; ++i) machine_.stepUp(25, [this] { showSubstep(delayMs()); });
                   });
                 }};
  ui::Row down_{P5};
  ui::Button dp3{down_, "1 subtrahieren",
                 [this] { runSteps([this] { machine_.stepDown(25, [this] { showSubstep(delayMs()); }); }); }};
  ui::Button dp4{down_, "10 subtrahieren", [this] {
                   runSteps([this] {
                     for (int i = 0; i < 10 && !stopped_; ++i)
                       machine_.stepDown(25, [this] { showSubstep(delayMs()); });
                   });
                 }};
  ui::Button D7{P5, "Kontinuierlich 1 addieren", [this] { D7C(); }};
  ui::Button dp5{P5, "Pascaline auf 0 setzen", [this] { dp5C(); }};
  ui::Row set_{P5};
  ui::Edit E5{set_, "", "42", {}, ui::width(40) | ui::name("Wert") | ui::takesWholeNumber() | ui::messageName("Wert")};
  ui::Button D16{set_, "Wert einstellen", [this] { D16C(); }};
  ui::Row add_{P5};
  ui::Edit E6{
      add_, "", "19", {}, ui::width(40) | ui::name("Summand") | ui::takesWholeNumber() | ui::messageName("Summand")};
  ui::Button D17{add_, "Wert addieren", [this] { D17C(); }};
  ui::SpinEdit rx9{P5, "Verzögerung", {0, 10}, [this] { rx9Change(); }};
  ui::Label L54{P5,
                "Blaise Pascal baute 1642 eine Rechenmaschine, die sechsstellige Zahlen addieren und subtrahieren "
                "konnte. Jede Stelle hat ein Zahnrad mit zehn Stufen; dreht sich eine Stelle von 9 auf 0, nimmt ein "
                "Stift das Rad der nächsten Stelle um eine Stufe mit: der Zehnerübertrag.",
                ui::textColor(ui::theme::kMutedText)};
  ui::PaintBox PB3{*this, [this] { PB3Paintwmf(PB3.canvas()); }, ui::dockClient() | ui::name("Pascaline")};
};

}  // namespace topics::recreation
