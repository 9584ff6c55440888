#pragma once

#include "ants/colony.h"
#include "platform/ui/controls.h"

namespace ants {

inline constexpr char kProgramTitle[] = "Formivar";

/// The ant world on the left; on the right what a click does, and the settings.
class TColonyForm : public ui::Form {
 public:
  TColonyForm();

  const Colony& colony() const { return colony_; }

 private:
  void applySettings();
  void advance();

  Colony colony_;

  ui::SidePanel P1{*this, ui::dockRight(kPanelWidth)};
  ui::RadioGroup RG1{P1,
                     "Objekte und Aktionen",
                     {"Hindernis setzen", "Futter festlegen", "Eingang bauen", "Gefahr auslösen", "Objekt entfernen"}};
  ui::GroupBox GB2{P1, "Einstellungen"};
  // A count out of 50 to 5000 and a speed out of 0 to 10 are brought into range, and the field shows it.
  ui::Edit Edit1{GB2, "Ameisenzahl", "2000", ui::takesWholeNumber()};
  static constexpr double kRandomTurn = 0.2;
  ui::Edit Edit3{GB2, "Zufall", "", ui::takesNumber(-1e6, 1e6)};  ///< the width of a random turn, in radians
  ui::Edit Edit4{GB2, "Geschwindigkeit", "1", ui::takesNumber() | ui::mayBeEmpty()};
  ui::DefaultButton D1{GB2, "Anwenden", [this] { applySettings(); }};
  ui::Heading task_{P1, "Aufgabe:"};
  ui::Label L2{P1, "Den Ameisen sind Hindernisse, Futterquellen und Eingänge zu ihren Ameisenbauen zu konstruieren."};
  ui::PaintBox world_{*this, [this] { colony_.draw(world_.canvas()); }, ui::dockClient() | ui::name("Welt")};
  ui::Timer clock_{*this, [this] { advance(); }, kCycleMilliseconds};

  static constexpr int kPanelWidth = 232;
  static constexpr int kCycleMilliseconds = 20;
};

}  // namespace ants
