#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/section_list.h"
#include "platform/ui/buttons.h"
#include "platform/ui/fields.h"
#include "platform/ui/list_box.h"
#include "platform/ui/paint_box.h"
#include "platform/ui/panels.h"
#include "topics/explanations/fourteen_topics/physics_diagrams.h"
#include "topics/explanations/fourteen_topics/topic_window.h"

namespace topics::explanations {

/// Four diagrams of physics: the speeds of gas molecules, the isotherms of a real gas, the radiation of a black body
/// and the electrons of an element by shells, levels and orbitals.
class PhysicsPage : public TopicPage {
 public:
  explicit PhysicsPage(base::PageWindow& window);

  /// The picture of the chosen diagram at the size of the canvas.
  void PB7Paintwmf(ui::Canvas& canvas);

 private:
  void RG3C();  ///< Another diagram: its scale, its panel, its first gas or element.
  void LB12C();
  void LB5C();
  void D1C();  ///< The intensity table of the first temperature.
  /// The message for the first temperature field that holds no number.
  std::optional<std::string> temperatureRefusal() const;
  void CB7C();
  int chosenElement() const;
  void molekulzeichnen(ui::Canvas& canvas);
  void realgaszeichnen(ui::Canvas& canvas);
  void planckzeichnen(ui::Canvas& canvas);
  void elektronzeichnen(ui::Canvas& canvas);
  void schalenzeichnen(ui::Canvas& canvas, const SubshellCounts& counts);
  void orbitalzeichnen(ui::Canvas& canvas, const SubshellCounts* counts);
  void paulizeichnen(ui::Canvas& canvas, const SubshellCounts& counts);
  void drawKey();

  base::SectionList mchem_;
  std::vector<std::string> elements_;  ///< "element": the names by atomic number
  int gaskonstante = 0;
  VanDerWaals vdw_;

  ui::ScrollBox P13{*this, ui::dockRight(249) | ui::background(ui::theme::kPanel)};
  ui::RadioGroup RG3{P13,
                     "Diagramm",
                     {"Molekülgeschwindigkeit", "Reales Gas", "Plancksches Strahlungsgesetz", "Elektronenbelegung"},
                     0,
                     [this] { RG3C(); }};
  ui::Column molekul{P13};
  ui::Heading gas1_{molekul, "Gas"};
  ui::ListBox LB12{molekul, ui::sorted() | ui::height(200) | ui::grow(0) | ui::name("Gas")};
  ui::Label L21{molekul, ""};
  ui::Label L22{molekul, "Geschwindigkeiten ..."};
  ui::Label L23{molekul, ""};
  ui::Label L24{molekul, ""};
  ui::Label L25{molekul, ""};
  ui::Column realgas{P13, ui::hidden()};
  ui::Heading gas2_{realgas, "Gas"};
  ui::ListBox LB5{realgas, ui::sorted() | ui::height(200) | ui::grow(0) | ui::name("Reales Gas")};
  ui::Memo Me2{realgas, "", ui::readOnly() | ui::height(120) | ui::name("Kritische Daten")};
  ui::Column planck{P13, ui::hidden()};
  ui::Heading temperaturen_{planck, "Temperatur/K   max.Wellenlänge"};
  ui::Row temperatureRow_{planck};
  ui::PaintBox I4{temperatureRow_, ui::size(16, 116) | ui::name("Farben der Kurven")};
  ui::Table temperatureFields_{temperatureRow_, 2};
  ui::Edit Edit1{temperatureFields_, "", "4500",
                 ui::width(70) | ui::name("Temperatur 1") | ui::takesNumber() | ui::messageName("Temperatur 1")};
  ui::Label L45{temperatureFields_, ""};
  ui::Edit E2{temperatureFields_, "", "4000",
              ui::width(70) | ui::name("Temperatur 2") | ui::takesNumber() | ui::messageName("Temperatur 2")};
  ui::Label L47{temperatureFields_, ""};
  ui::Edit E3{temperatureFields_, "", "3500",
              ui::width(70) | ui::name("Temperatur 3") | ui::takesNumber() | ui::messageName("Temperatur 3")};
  ui::Label L48{temperatureFields_, ""};
  ui::Edit E4{temperatureFields_, "", "3000",
              ui::width(70) | ui::name("Temperatur 4") | ui::takesNumber() | ui::messageName("Temperatur 4")};
  ui::Label L49{temperatureFields_, ""};
  ui::Heading intensitaet_{planck, "Wellenlänge       Intensität"};
  ui::ListBox LB13{planck, ui::height(150) | ui::grow(0) | ui::name("Intensität")};
  ui::Button D1{planck, "Berechnung", [this] { D1C(); }};
  ui::Label Me3{planck, "Die Berechnung erfolgt für einen\ntheoretischen, schwarzen\nKörper."};
  ui::Column elektron{P13, ui::hidden()};
  ui::Heading elemente_{elektron, "Elemente"};
  ui::ListBox LB4{elektron, ui::height(200) | ui::grow(0) | ui::name("Elemente")};
  ui::CheckBox CB7{elektron, "alphabetisch sortiert", false, [this] { CB7C(); }};
  ui::Heading anzeige_{elektron, "Anzeige der ..."};
  ui::RadioButton R1{elektron, "Schalenbelegung", true, [this] { PB7.invalidate(); }};
  ui::RadioButton R2{elektron, "Orbitalbelegung", false, [this] { PB7.invalidate(); }};
  ui::RadioButton R3{elektron, "Pauli-Regel", false, [this] { PB7.invalidate(); }};
  ui::PaintBox PB7{*this, [this] { PB7Paintwmf(PB7.canvas()); }, ui::dockClient() | ui::name("Diagramm")};
};

}  // namespace topics::explanations
