#pragma once

#include <string>
#include <vector>

#include "base/tool_button.h"
#include "platform/ui/controls.h"
#include "topics/analysis/workbench/net_construction.h"
#include "topics/analysis/workbench/workbench_window.h"

namespace topics::analysis {

/// The net of a polyhedron built from tiles that are dragged, turned and snapped together with the mouse.
class NetConstructionPage : public WorkbenchPage {
 public:
  explicit NetConstructionPage(base::PageWindow& window);

 private:
  void f3Click(TileKind kind, int corners, double startAngle);  ///< Adds a tile.
  /// The number in a field, or `fallback` where it lies outside [lo, hi], which the field then shows.
  static double numberOrDefault(ui::Edit& field, double lo, double hi, double fallback);
  /// The same for a whole number; text that is no whole number is refused.
  static int wholeNumberOrDefault(ui::Edit& field, int lo, int hi, int fallback);
  void addSpecialFace();
  void PB5Paintx(ui::Canvas& canvas) const;
  void drawGrid(ui::Canvas& canvas) const;
  void S18Click();               ///< Clears the construction after asking.
  void S19Click();               ///< Grid on and off.
  void S14Click();               ///< Loads a `.pko` file.
  void S15Cla();                 ///< Saves a `.pko` file.
  void S40Click(double factor);  ///< Zoom; 0 goes back to 50 pixels to the unit.
  void Co2Change();              ///< An example of the list "konetz".
  void replace(NetConstruction net);
  void PB5MD(const ui::MouseEvent& event);
  void PB5MM(const ui::MouseEvent& event);
  void PB5MU(const ui::MouseEvent& event);

  ui::Vec2 screen(ui::Vec2 world) const;
  ui::Vec2 world(int x, int y) const;
  bool hit(int point, int x, int y) const;
  double screenAngle(ui::Vec2 from, ui::Vec2 to) const;
  void followMouse(int x, int y);

  ui::ScrollBox P34{*this, ui::dockLeft(226) | ui::background(ui::theme::kPanel)};
  ui::Table tiles_{P34, 2};
  ui::Button f3{tiles_, "Dreieck", [this] { f3Click(TileKind::Regular, 3, kPi / 6); }};
  ui::Button f4{tiles_, "Quadrat", [this] { f3Click(TileKind::Regular, 4, kPi / 4); }};
  ui::Button f5{tiles_, "Fünfeck", [this] { f3Click(TileKind::Regular, 5, 0); }};
  ui::Button f6{tiles_, "Sechseck", [this] { f3Click(TileKind::Regular, 6, 0); }};
  ui::Button f8{tiles_, "Achteck", [this] { f3Click(TileKind::Regular, 8, 0); }};
  ui::Button f10{tiles_, "Zehneck", [this] { f3Click(TileKind::Regular, 10, 0); }};
  ui::Row polygonRow_{P34};
  ui::Button f12{polygonRow_, "Polygon", [this] { f3Click(TileKind::Regular, 0, 0); }};
  ui::Edit E7{polygonRow_, "Seiten", "12", {}, ui::width(40) | ui::takesWholeNumber()};
  ui::Button f7{P34, "gleichschenkliges Dreieck", [this] { f3Click(TileKind::Isosceles, 3, 0); }};
  ui::Edit E12{P34, "mit 2.Seite", "2", {}, ui::width(40) | ui::takesNumber()};
  ui::Row rhombusRow_{P34};
  ui::Button f9{rhombusRow_, "Rhombus", [this] { f3Click(TileKind::Rhombus, 4, 0); }};
  ui::Edit E13{rhombusRow_, "Innenwinkel", "60", {}, ui::width(40) | ui::takesNumber()};
  ui::Button f11{P34, "Sonderflächen", [this] { addSpecialFace(); }};
  ui::ComboBox Co1{P34,
                   "",
                   {"Rechteck SFaktor : 1", "Deltoid-24-Drachen", "Deltoid-60-Drachen", "Trapez 2-1 Höhe 2",
                    "Pentagon-24-Fläche", "Pentagon-60-Fläche"},
                   0,
                   {},
                   ui::name("Sonderfläche")};
  ui::Edit E14{P34, "Skalierungsfaktor", "1", {}, ui::width(60) | ui::takesNumber()};
  ui::CheckBox c4{P34, "Punkte anzeigen", true, [this] { PB5.invalidate(); }};
  ui::CheckBox c3{P34, "Punkte beschriften", false, [this] { PB5.invalidate(); }};
  ui::Label L50{P34,
                "Vieleck an einem blauen Punkt verschieben. Wird ein Punkt auf einem anderen platziert, wird er gelb "
                "und fixiert. Um fixierten Punkt kann das Vieleck gedreht werden. Liegt ein blauer Punkt auf einem "
                "anderen korrekt, muss er dennoch gedreht und fixiert werden. Ein rechter Maustastenklick löscht "
                "das Vieleck.",
                ui::textColor(ui::theme::kMutedText)};
  base::ToolButton S18{window().toolBar, base::Glyph::Delete, "Löschen", [this] { S18Click(); }};
  base::ToolButton S19{window().toolBar, base::Glyph::Grid, "Gitternetz", [this] { S19Click(); }};
  base::ToolButton S14{window().toolBar, base::Glyph::LoadData, "Daten,Text,Abbildung laden",
                       window().replacing([this] { S14Click(); })};
  base::ToolButton S15{window().toolBar, base::Glyph::SaveData, "Daten,Text,Abbildung speichern", [this] { S15Cla(); }};
  base::ToolButton S40{window().toolBar, base::Glyph::ZoomIn, "Vergrößern", [this] { S40Click(1.1); }};
  base::ToolButton S41{window().toolBar, base::Glyph::ZoomOut, "Verkleinern", [this] { S40Click(1 / 1.1); }};
  base::ToolButton S42{window().toolBar, base::Glyph::Reset, "Grundeinstellung", [this] { S40Click(0); }};
  ui::ComboBox Co2{window().toolBar, "", {"-"}, 0, [this] { Co2Change(); }, ui::name("Beispiel") | ui::width(180)};
  ui::PaintBox PB5{*this, [this] { PB5Paintx(PB5.canvas()); }, ui::dockClient() | ui::name("Konstruktion")};

  static constexpr double kPi = 3.14159265358979323846;
  static constexpr double kStartScale = 50;
  std::vector<std::string> examples_;  ///< The list "konetz" as loaded.
  NetConstruction net_;
  std::vector<std::string> keptLines_;  ///< The net as an example or a file gave it, or as it was last saved.
  TileDrag drag_;
  double scale_ = kStartScale;
  bool grid_ = false;
};

}  // namespace topics::analysis
