#pragma once

#include <cstdint>
#include <optional>

#include "base/tool_window.h"
#include "numbers/calculators/prime_patterns.h"
#include "platform/ui/fields.h"

namespace numbers {

/// Searches for primes and patterns of primes from a start value of any length.
class Tlangrechner : public base::ToolWindow {
 public:
  Tlangrechner();

 private:
  void B24C();  ///< Starts or stops a search.
  void E1Change();
  void taskChanged();
  PrimePattern task() const { return static_cast<PrimePattern>(CB1.index()); }
  PatternRequest readRequest();
  void search(const PatternRequest& request);
  void showProgress(std::int64_t steps, std::int64_t milliseconds);

  bool searching_ = false;
  bool stopRequested_ = false;

  ui::SidePanel P9{*this, ui::dockTop()};
  ui::ComboBox CB1{P9, "Aufgabe", primePatternCaptions(), 0, [this] { taskChanged(); }};
  /// A whole number of any length.
  ui::Edit E1{P9, "Startwert", "", [this] { E1Change(); }, ui::takesLongWholeNumber()};

  ui::SidePanel settings_{*this, ui::dockRight(220)};
  ui::Heading settingsHeading_{settings_, "Einstellungen"};
  ui::Label L4{settings_};  ///< length of the start value
  ui::Edit E4{settings_, "Anzahl", "1", {}, ui::takesWholeNumber() | ui::mayBeEmpty()};
  ui::GroupBox factorRange_{settings_, "Teiler"};
  // Empty takes the preset, and a number out of range is brought into it; both show in the field.
  ui::Edit E3{factorRange_, "min", "3", {}, ui::takesWholeNumber() | ui::mayBeEmpty()};
  ui::Edit E2{factorRange_, "max", "10000", {}, ui::takesWholeNumber() | ui::mayBeEmpty()};
  ui::DefaultButton B1{settings_, "Berechnung", [this] { B24C(); }};
  ui::Button Button1{settings_, "Löschen", [this] { Me1.clear(); }};
  ui::Separator aboveProgress_{settings_};
  ui::Table progress_{settings_, 2};
  ui::Label stepsCaption_{progress_, "Schritte"};
  ui::Label L12{progress_, "0", ui::grow() | ui::alignRight()};
  ui::Label timeCaption_{progress_, "Zeit"};
  ui::Label L11{progress_, "0 s ", ui::grow() | ui::alignRight()};

  ui::Panel results_{*this, ui::dockClient() | ui::padding(12)};
  ui::Memo Me1{results_, ui::dockClient() | ui::readOnly() | ui::borderless() | ui::name("Ergebnisse")};
};

}  // namespace numbers
