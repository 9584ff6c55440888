#pragma once

#include "astro/earth/places.h"
#include "astro/windows/distances/turn_control.h"
#include "base/page_window.h"
#include "base/tool_window.h"

namespace astro {

/// The world in four projections, with the places that are selected in a list.
class MapPage : public base::Page {
 public:
  MapPage(base::PageWindow& window, int projection);

 private:
  void R2C();        ///< Another projection has been chosen.
  void S2C();        ///< Turns the map upside down.
  void S8Click();    ///< Shows or hides the list.
  void M14Click();   ///< Zooms in on Europe, or out again.
  void S5C();        ///< Selects the places of a file.
  void S6C() const;  ///< Writes the selected places to a file.
  void select(const std::vector<std::string>& lines);
  /// The number from 1 of the place in the list, with the same coordinates and time zone; 0 if the list lacks it.
  int listed(const Place& place) const;
  std::vector<Place> selectedPlaces() const;
  void PaintBox1Paintx(ui::Canvas& canvas) const;

  base::ToolWindow& window_;
  PlaceList places_ = PlaceList::load();

  ui::Menu viewMenu_{window_, "Ansicht"};
  base::Command S11{window_, viewMenu_, base::Glyph::PanelOpen, "Auswahlliste", [this] { S8Click(); }};
  base::Command S2{window_, viewMenu_, base::Glyph::Globe, "Erde drehen", [this] { S2C(); }, "F2"};

  ui::SidePanel P4{*this, ui::dockLeft(200) | ui::padding(8) | ui::spacing(4)};
  ui::Row listHeader_{P4, ui::spacing(2)};
  ui::Heading P9{listHeader_, "Städte", ui::grow()};
  base::ToolButton S5{listHeader_, base::Glyph::LoadData, "Ortsliste laden", [this] { S5C(); }};
  base::ToolButton S6{listHeader_, base::Glyph::SaveData, "Ortsliste speichern", [this] { S6C(); }};
  ui::ListBox LB1{P4, "", places_.names(), [this] { PB1.invalidate(); }, ui::multiSelect() | ui::name("Orte")};

  ui::SidePanel bar_{*this, ui::dockBottom()};
  ui::Row barRow_{bar_, ui::spacing(20)};
  ui::RadioGroup R2{
      barRow_, "", {"Zylinderprojektion", "Mercator-Projektion", "Rechteck-Projektion", "Kugelprojektion"},
      0,       {}, ui::name("Projektion")};
  ui::Column gridChoice_{barRow_, ui::spacing(4)};
  ui::CheckBox C1{gridChoice_, "Längengrade", true, [this] { PB1.invalidate(); }};
  ui::CheckBox C2{gridChoice_, "Breitengrade", true, [this] { PB1.invalidate(); }};
  TurnControl Rx2{barRow_, 0.5, 50, [this] { PB1.invalidate(); }};
  ui::PaintBox PB1{*this, [this] { PaintBox1Paintx(PB1.canvas()); }, ui::dockClient() | ui::smooth()};
};

}  // namespace astro
