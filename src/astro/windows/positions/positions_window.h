#pragma once

#include "astro/sky/zodiac_chart.h"
#include "astro/windows/date_fields.h"
#include "base/confirmed_entry.h"
#include "base/tool_window.h"
#include "platform/ui/controls.h"
#include "platform/ui/grid.h"

namespace astro {

/// Where the planets, the Sun and the Moon stand in the zodiac, as a chart and as a table.
class TForm26 : public base::ToolWindow {
 public:
  TForm26();

 private:
  void b1C();  ///< Draws the chart and fills the table.
  void fillRow(SkyBody body);
  void B2C();               ///< Takes the typed date.
  void S3C(int direction);  ///< One step by hand.
  void advance(int direction);
  void T1C(int change);  ///< Changes the speed.
  void B1X();            ///< Starts or stops the simulation.
  void C1C(const ui::CheckBox& changed, ui::CheckBox& other);

  ZodiacChart chart_;
  int speed_ = 4;

  ui::SidePanel side_{*this, ui::dockLeft(336)};
  ui::Row dateRow_{side_};
  ui::Edit E1{dateRow_, "Datum", "", ui::width(40) | ui::hint("Tag") | ui::messageName("Tag")};
  ui::Edit E2{dateRow_, "", "", ui::width(40) | ui::hint("Monat")};
  ui::Edit E3{dateRow_, "", "", ui::width(58) | ui::hint("Jahr")};
  ui::SpinButton Rx2{dateRow_, [this](int direction) { S3C(direction); }, ui::hint("Datum verändern")};
  ui::DefaultButton D1{side_, "Datum übernehmen", [this] { entry_.apply(); }};
  ui::Row speedRow_{side_};
  ui::Label L7{speedRow_, "Geschwindigkeit"};
  ui::SpinButton Rx1{speedRow_, [this](int change) { T1C(change); }, ui::hint("Schrittweite")};
  ui::Heading L2{speedRow_, ""};
  ui::Row runRow_{side_};
  base::ToolButton S1{runRow_, base::Glyph::Left, "rückwärts"};
  base::ToolButton S2{runRow_, base::Glyph::Right, "vorwärts"};
  ui::Button b1{runRow_, "Simulation", [this] { B1X(); }, ui::grow()};
  ui::CheckListBox CL1{side_, "", bodyNames(kPluto), [this] { PB1.invalidate(); },
                       ui::height(112) | ui::grow(0) | ui::name("Auswahl")};
  ui::CheckBox C1{side_, "Planetenspur zeichnen", false, [this] { C1C(C1, C2); }};
  ui::CheckBox C2{side_, "Unsichtbarkeitsbereich zeichnen", false, [this] { C1C(C2, C1); }};
  ui::Heading L4{side_, "Äquatorsystem"};
  ui::Row instantRow_{side_};
  ui::Label L5{instantRow_, "", ui::grow() | ui::name("gezeigtes Datum")};
  ui::Label L6{instantRow_, "", ui::textColor(ui::theme::kMutedText) | ui::name("JD")};
  ui::Grid G1{side_, {.columns = 4, .rows = 10, .fixedColumns = 1}, ui::name("Positionen")};

  ui::PaintBox PB1{*this, [this] { b1C(); }, ui::dockClient() | ui::smooth() | ui::name("Tierkreis")};
  ui::Timer Timer1{*this, [this] { advance(S1.down() ? -1 : 1); }};
  DateFields date_{E1, E2, E3};
  base::ConfirmedEntry entry_{{&E1, &E2, &E3}, [this] { B2C(); }};
};

}  // namespace astro
