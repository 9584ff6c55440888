#pragma once

#include <array>
#include <optional>
#include <string>

#include "base/page_window.h"
#include "platform/ui/buttons.h"
#include "platform/ui/controls.h"
#include "platform/ui/grid.h"
#include "topics/simulations/mixed_topics/mental_arithmetic.h"

namespace topics::simulations {

/// The rule of three with direct and inverse proportion, and with three quantities: the one empty cell of a table is
/// computed from the others.
class RuleOfThreePage : public base::Page {
 public:
  explicit RuleOfThreePage(base::PageWindow& window);

 private:
  /// The value of a cell: a number or a term; none for an empty cell or 0, and a refusal for text that is neither.
  static std::optional<double> zellelesen(const ui::Grid& grid, int column, int row);
  /// The caption of a result: the cell that `rule` computes, or why there is none.
  template <std::size_t N>
  static std::string ergebnis(std::optional<double> (*rule)(const std::array<std::optional<double>, N>&),
                              const std::array<std::optional<double>, N>& cells);
  void B10C();
  void B11C();
  void B12C();

  ui::Table columns_{*this, 3, ui::dockClient() | ui::padding(8)};
  ui::Column P64{columns_, ui::grow()};
  ui::Label k64_{P64, "mit geradem Verhältnis", ui::bold()};
  ui::Grid SG1{
      P64,
      {.columns = 2, .rows = 3},
      ui::editable() | ui::height(112) | ui::name("gerades Verhältnis") | ui::takesNumber() | ui::mayBeEmpty()};
  ui::Button B10{P64, "Berechnen", [this] { B10C(); }, ui::name("Berechnen gerade")};
  ui::Label L101{P64, "Ergebnis = ", ui::bold() | ui::fontSize(12) | ui::name("Ergebnis gerade")};
  ui::Label Me5{P64,
                "Es liegt eine Gesetzmäßigkeit der Art\n  „Je mehr A, umso mehr B.“\nvor (direkte Proportionalität).",
                ui::textColor(ui::theme::kMutedText)};
  ui::Column P86{columns_, ui::grow()};
  ui::Label k86_{P86, "verallgemeinerter Dreisatz", ui::bold()};
  ui::Grid SG2{
      P86,
      {.columns = 3, .rows = 3},
      ui::editable() | ui::height(112) | ui::name("verallgemeinerter Dreisatz") | ui::takesNumber() | ui::mayBeEmpty()};
  ui::Button B11{P86, "Berechnen", [this] { B11C(); }, ui::name("Berechnen verallgemeinert")};
  ui::Label L105{P86, "Ergebnis = ", ui::bold() | ui::fontSize(12) | ui::name("Ergebnis verallgemeinert")};
  ui::Label Me6{P86, "Drei Größen A, B, C sind direkt proportional miteinander verbunden.",
                ui::textColor(ui::theme::kMutedText)};
  ui::Column P79{columns_, ui::grow()};
  ui::Label k79_{P79, "mit umgekehrtem Verhältnis", ui::bold()};
  ui::Grid SG3{
      P79,
      {.columns = 2, .rows = 3},
      ui::editable() | ui::height(112) | ui::name("umgekehrtes Verhältnis") | ui::takesNumber() | ui::mayBeEmpty()};
  ui::Button B12{P79, "Berechnen", [this] { B12C(); }, ui::name("Berechnen umgekehrt")};
  ui::Label L106{P79, "Ergebnis = ", ui::bold() | ui::fontSize(12) | ui::name("Ergebnis umgekehrt")};
  ui::Label Me7{P79,
                "Es liegt eine Gesetzmäßigkeit der Art\n  „Je weniger A, umso mehr B.“\nvor (indirekte "
                "Proportionalität).",
                ui::textColor(ui::theme::kMutedText)};
};

}  // namespace topics::simulations
