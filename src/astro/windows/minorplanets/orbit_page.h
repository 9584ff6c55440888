#pragma once

#include "astro/planets/orbit_determination.h"
#include "astro/windows/minorplanets/tool_page.h"
#include "base/typed_work.h"
#include "platform/text.h"
#include "platform/ui/grid.h"

namespace astro {

/// The orbit of a minor planet or comet from three observations.
class OrbitPage : public ToolPage {
 public:
  explicit OrbitPage(base::PageWindow& window);

 private:
  /// The texts of the three columns and of the two equinoxes, as an observation file holds them.
  platform::Lines inputs() const;
  /// How a message names input number `input` of inputs().
  std::string inputName(std::size_t input) const;
  void setInputs(const platform::Lines& inputs);
  Observation observation(int column) const;
  platform::Lines exportText() const;

  void S1C(int example);
  void S3C();  ///< Loads observations.
  void S4C();  ///< Saves them.
  void D2C();  ///< Determines the orbit.

  ui::SidePanel inputs_{*this, ui::dockTop()};
  ui::Heading L10{inputs_, "Bahnbestimmung aus drei Beobachtungen nach der Gauß-Methode"};
  ui::Row columns_{inputs_, ui::spacing(18)};
  /// A column is one observation, and its rows take whole numbers, decimal hours or angles in "h m s" and "° m s";
  /// the page reads each cell by its row.
  ui::Grid SG1{columns_,
               {.columns = 4, .rows = 7, .fixedColumns = 1},
               ui::editable() | ui::takesText() | ui::size(620, 172) | ui::grow() | ui::name("Beobachtungen")};
  base::TypedWork typed_{window(), {&SG1}};
  ui::Column settings_{columns_};
  ui::Edit E6{settings_, "Äquinoktium der Koordinaten", "2000", ui::width(64)};
  ui::Edit E7{settings_, "gewünschtes Äquinoktium", "2000", ui::width(64)};
  ui::CheckBox CB1{settings_, "Iteration anzeigen"};
  ui::Row dataButtons_{settings_};
  base::ToolButton S3{dataButtons_, base::Glyph::LoadData, "Beobachtungen laden",
                      [this] { typed_.replace(SG1, [this] { S3C(); }); }};
  base::ToolButton S4{dataButtons_, base::Glyph::SaveData, "Beobachtungen speichern", [this] { S4C(); }};
  base::ToolButton S1{dataButtons_, base::Glyph::Example, "Beispiel von 1805",
                      [this] { typed_.replace(SG1, [this] { S1C(0); }); }};
  base::ToolButton S8{dataButtons_, base::Glyph::Example, "Beispiel von 2003",
                      [this] { typed_.replace(SG1, [this] { S1C(1); }); }};
  ui::DefaultButton D2{settings_, "Berechnung", [this] { D2C(); }};
  ui::ListBox LB3{*this, ui::dockClient() | ui::borderless() | ui::name("Protokoll")};
};

}  // namespace astro
