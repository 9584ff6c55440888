#pragma once

#include <string>
#include <vector>

#include "base/tool_window.h"
#include "platform/ui/controls.h"
#include "topics/science/periodic/element_info.h"
#include "topics/science/periodic/element_table.h"

namespace topics::science {

/// The periodic table, its cells coloured by one of twenty properties, with filters by class and by the year of
/// discovery; a click on an element lists its data and draws its isotopes.
class TForm28 : public base::ToolWindow {
 public:
  static constexpr int kProgram = 50;

  TForm28();

  /// Draws the table with its legend and group labels at the size of the canvas.
  void paintTable(ui::Canvas& canvas);
  /// Fills the information area with the data of element z.
  void showElement(int z);
  int cellWidth() const { return zellbreite; }

 private:
  void RG1C();
  void CL1C();
  void PB1M(const ui::MouseEvent& event);
  /// The title, the named classes of the property, and a white box for cells without a value where there are any.
  void paintLegend(ui::Canvas& canvas, int offset, bool unknownShown);
  void paintGroupLabels(ui::Canvas& canvas);
  void paintCell(ui::Canvas& canvas, int z, std::optional<int> colour, bool shown);
  void paintIsotopes();

  ui::ScrollBox P5{*this, ui::dockRight(262) | ui::background(ui::theme::kPanel)};
  ui::Heading darstellung_{P5, "Darstellungsoptionen"};
  ui::CheckListBox CL1{P5,
                       "",
                       {"Leichtmetalle", "Metalle", "Nichtmetalle", "Halogene", "Edelgase", "Hauptgruppen",
                        "Nebengruppen", "Lanthanide", "Aktinide", "Geschichte"},
                       [this] { CL1C(); },
                       ui::height(112) | ui::grow(0) | ui::name("Klassen")};
  ui::RadioGroup RG1{P5,
                     "Eigenschaften",
                     {"Oxideigenschaft",         "Haupt-, Nebengruppen", "Metalle, Nichtmetalle",
                      "Elektronegativität",      "Entdeckungszeit",      "Dichte",
                      "Schmelztemperatur",       "Siedetemperatur",      "Ionenradius",
                      "Ionisierungsspannung",    "Vorkommen Erdrinde",   "Atomradius",
                      "Bildungsenthalpie",       "Hauptwertigkeit",      "2.Ionisierungspotential",
                      "3.Ionisierungspotential", "Kristallstruktur",     "Aggregatzustand",
                      "Spezifische Wärme",       "ohne Färbung"},
                     0,
                     [this] { RG1C(); }};
  ui::Row years_{P5};
  ui::SpinEdit tb1{years_, "Jahr", {1500, 2020}, [this] { PB1.invalidate(); }, ui::width(70)};
  ui::SpinEdit tb2{years_, "Aggregatzustand bei ...", {-273, 1000}, [this] { PB1.invalidate(); }, ui::width(80)};
  ui::Label hinweis_{P5, "Für Informationen auf\nElementsymbol klicken", ui::textColor(ui::theme::kMutedText)};

  ui::Panel P6{*this, ui::dockClient()};
  ui::PaintBox PB1{P6, [this] { paintTable(PB1.canvas()); }, ui::dockTop(410) | ui::name("Periodensystem")};
  ui::Panel P12{P6, "",
                ui::dockTop(33) | ui::alignLeft() | ui::bold() | ui::italic() | ui::fontSize(12) |
                    ui::textColor(ui::theme::kHeading)};
  ui::Panel P13{P6, ui::dockLeft(121)};
  ui::PaintBox PB2{P13, ui::size(105, 126) | ui::name("Isotope")};
  ui::ListBox LB2{P6, ui::dockClient() | ui::borderless() | ui::name("Elementdaten")};

  ChemistryData mchem;
  ElementNames chemie2;
  std::vector<std::string> chemie1;
  std::vector<std::string> stabil;
  int zellbreite = 38;
  /// The element whose data are shown, 0 before the first click.
  int gewaehlt = 0;
};

}  // namespace topics::science
