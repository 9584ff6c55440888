#pragma once

#include <cstdint>
#include <string>

#include "base/tool_window.h"
#include "numbers/factoring/driver.h"
#include "platform/ui/fields.h"
#include "platform/ui/timer.h"

namespace numbers {

/// A number handed to `Tfaktform`, which factors it as soon as it opens and leaves the factors here.
inline std::string zahltext;
/// Makes `Tfaktform` close again when that is done.
inline bool vonaussen = false;
/// Only one factorisation runs at a time.
inline bool rechnunglaeuft = false;
/// Asks the running one to stop.
inline bool abbruchwunsch = false;

/// Replaces a decimal number by its factors, as `FactorizeDriver` writes them, while the windows stay alive. The text
/// stays if it is a prime or below 2, or if the run is stopped. Called during a run, it only stops that run.
void zahlzerlegen(std::string& text);

/// A duration as "0.250 s", "2min 3.5000s", "1h 0min 7.0000s" or "mehr als 1 Tag".
std::string zeittext(std::int64_t milliseconds);

/// Factors a long number by trial division and the quadratic sieve.
class Tfaktform : public base::ToolWindow {
 public:
  Tfaktform();

 private:
  void E1C();  ///< The number has been edited.
  void d1C();  ///< Starts or stops a run.
  void d2C();  ///< Enters a random odd number.
  void activated();

  void factorAndReport(const TVarInt& number);
  /// Writes the factors of a composite number and the time taken. Returns them, or nothing after a stop.
  std::string reportFactors(const TVarInt& number, const Poll& poll);
  FactoringDisplay display();
  void addLine(const std::string& line);

  ui::SidePanel P5{*this, ui::dockTop()};
  ui::Row numberRow_{P5};
  /// A whole number of any length, cleaned of everything else as it is typed.
  ui::Edit E1{numberRow_, "Zahl", "", [this] { E1C(); }, ui::grow() | ui::takesLongWholeNumber()};
  base::ToolButton S8{numberRow_, base::Glyph::Delete, "Zahl löschen", [this] { E1.clear(); }};
  ui::Row commandRow_{P5};
  ui::Label L3{commandRow_, "Ziffern: 0 ", ui::width(110)};
  ui::Label L2{commandRow_, "Bit: 0 "};
  ui::Spacer beforeButtons_{commandRow_};
  ui::Button d2{commandRow_, "Zufallszahl", [this] { d2C(); }, ui::width(136)};
  ui::DefaultButton d1{commandRow_, "Faktorisieren", [this] { d1C(); }, ui::width(136)};
  ui::Row progressRow_{P5, ui::textColor(ui::theme::kMutedText) | ui::spacing(24)};
  ui::Label L4{progressRow_, "-"};  ///< progress
  ui::Label L6{progressRow_};       ///< time left

  ui::Panel P2{*this, ui::dockClient() | ui::padding(12)};
  ui::Memo Me1{P2, ui::dockClient() | ui::readOnly() | ui::borderless() | ui::name("Ergebnisse")};

  ui::Timer Timer1{*this, [this] { close(); }};
};

}  // namespace numbers
