#pragma once

#include <cstdint>

#include "base/tool_button.h"
#include "platform/ui/controls.h"
#include "topics/analysis/workbench/factorisation.h"
#include "topics/analysis/workbench/workbench_window.h"

namespace topics::analysis {

/// The factorisation of a number of up to 100 digits, with a protocol of its steps.
class FactorisationPage : public WorkbenchPage {
 public:
  explicit FactorisationPage(base::PageWindow& window);

 private:
  /// How the running factorisation is to end.
  enum class Stop { None, Search, Everything };

  void d26C();  ///< Starts a run, or asks the running one to stop searching.
  void run(const numbers::mp_int& n, FactorisationSettings settings, bool pump);
  FactorisationSettings readSettings() const;
  void E16Change();  ///< Keeps the two limits for the next window.
  void E8Change();
  void D9C();   ///< Pastes the clipboard's text into the number field.
  void D10C();  ///< Opens the long-number calculator.
  bool pumpAndAsk(Stop level);
  void showTime();

  ui::SidePanel P9{*this, ui::dockTop()};
  ui::Row numberRow_{P9};
  ui::Edit E8{numberRow_, "Zahl", "M(67)", [this] { E8Change(); },
              ui::grow() | ui::upperCase() | ui::takesWholeNumberOrFormula()};
  base::ToolButton SpeedButton1{numberRow_, base::Glyph::Delete, "Zahl löschen", [this] { E8.clear(); }};
  ui::Button D9{numberRow_, "Einfügen", [this] { D9C(); }};
  ui::Label L47{numberRow_, "-", ui::width(90)};
  ui::Row runRow_{P9};
  ui::DefaultButton d26{runRow_, "Faktorisieren", [this] { d26C(); }, ui::width(130)};
  ui::Label L43{runRow_, "Iterationen"};
  ui::Label L6{runRow_, "0", ui::width(80) | ui::name("Iterationen")};
  ui::Label L44{runRow_, "Zeit"};
  ui::Label L45{runRow_, "00:00:00", ui::width(80) | ui::name("Zeit")};
  ui::Spacer gap_{runRow_};
  ui::Button D10{runRow_, "Langarithmetik", [this] { D10C(); }};
  ui::Row pollardRow_{P9};
  ui::Label L16{pollardRow_, "Faktorisieren mit elliptischen Kurven nach"};
  ui::Edit E15{pollardRow_, "", "", [this] { E16Change(); },
               ui::width(70) | ui::name("Pollard-Iterationen") | ui::messageName("Pollard-Iterationen")};
  ui::Label L46{pollardRow_, "Pollard-Iterationen"};
  ui::Row sieveRow_{P9};
  ui::CheckBox Cb14{sieveRow_, "MPQS-Faktorisierung sofort bei weniger als", true};
  ui::Edit E11{sieveRow_, "", "", [this] { E16Change(); },
               ui::width(50) | ui::name("MPQS-Stellen") | ui::messageName("MPQS-Stellen")};
  ui::Label stellen_{sieveRow_, "Stellen"};
  ui::Row outputRow_{P9};
  ui::CheckBox CB9{outputRow_, "nur Faktoren ausgeben", false};
  base::ToolButton S13{window().toolBar, base::Glyph::Delete, "Löschen", [this] { LB6.clear(); }};
  ui::Memo LB6{*this, ui::dockClient() | ui::readOnly() | ui::name("Protokoll")};

  bool running_ = false;
  Stop stop_ = Stop::None;
  std::int64_t startTicks_ = 0;
};

}  // namespace topics::analysis
