#pragma once

#include "base/number_text.h"
#include "base/page_window.h"
#include "platform/ui/controls.h"
#include "topics/analysis/curve_sketching/curve_discussion.h"
#include "topics/analysis/curve_sketching/drawing_options.h"
#include "topics/analysis/curve_sketching/plot_commands.h"

namespace topics::analysis {

/// What the pages of the curve discussion and of the tangents share: the function with its derivatives and
/// parameters, the interval and the decimals, and the drawing of the function with what the page has found.
class EquationPage : public base::Page {
 protected:
  EquationPage(base::PageWindow& window, DrawingOptions::Points points, std::string_view runCaption);

  /// The page's computation (`D4`).
  virtual void B4C() = 0;
  /// What the page adds to the drawing of the function.
  virtual void addToPlot(DiscussedPlot& plot) const = 0;

  /// Reads P, Q, R and D; each may be a term in the ones before.
  Parameters readParameters() const;
  /// The derivatives as the boxes ask, shown in their fields (`ablbest`).
  Derivatives ablbest();
  /// The interval as the discussion takes it (`discussionInterval`); an end that it replaces is marked with the value
  /// taken.
  std::pair<double, double> interval();
  int decimals() const { return R4.value(); }
  /// The function, its derivatives, parameters and interval, as the head of a report (`disvorx`).
  platform::Lines reportHead() const;
  void B3C();  ///< Draws the function with its derivatives and the page's results.
  void SpeedButton2Click();

  DrawingOptions options_;
  ui::Panel P8{*this, ui::dockTop()};
  ui::Heading heading_{P8, "Funktionsgleichung"};
  ui::Row function_{P8};
  ui::Edit E13{function_, "Funktion y =", "", {}, ui::upperCase() | ui::takesTerm() | ui::mayBeEmpty() | ui::grow()};
  ui::SpeedButton SpeedButton2{function_, "×", [this] { SpeedButton2Click(); },
                               ui::hint("Eingabe löschen") | ui::width(40)};
  ui::Row first_{P8};
  ui::Edit E14{first_, "1.Ableitung y' =", "", {}, ui::upperCase() | ui::takesTerm() | ui::mayBeEmpty() | ui::grow()};
  /// While ticked, the derivative is formed and shown in its field, which then takes no typing.
  ui::CheckBox CB25{first_, "bestimmen", true, [this] { E14.setReadOnly(CB25.checked()); },
                    ui::hint("Ableitung bestimmen abschalten")};
  ui::Row second_{P8};
  ui::Edit E15{second_, "2.Ableitung y'' =", "", {}, ui::upperCase() | ui::takesTerm() | ui::mayBeEmpty() | ui::grow()};
  ui::CheckBox CB26{second_, "bestimmen", true, [this] { E15.setReadOnly(CB26.checked()); },
                    ui::hint("Ableitung bestimmen abschalten")};
  ui::Row parameters_{P8};
  ui::Edit E16{parameters_, "Parameter P =", "1", {}, ui::width(70)};
  ui::Edit E23{parameters_, "Q =", "2", {}, ui::width(70)};
  ui::Edit E25{parameters_, "R =", base::defaultNumberShown("0,5"), {}, ui::width(70)};
  ui::Edit E27{parameters_, "D =", base::defaultNumberShown("0,5"), {}, ui::width(70)};
  ui::Row range_{P8};
  ui::Edit E17{range_, "Diskussion von", "-10", {}, ui::width(70)};
  ui::Edit E18{range_, "bis", "10", {}, ui::width(70)};
  ui::SpinEdit R4{range_, "Dezimalziffern", {.min = 2, .max = 6, .value = 4}, {}, ui::readOnly()};
  ui::Row buttons_{P8};
  ui::DefaultButton D4;
  ui::Button D3{buttons_, "Funktion darstellen", [this] { B3C(); }};
};

}  // namespace topics::analysis
