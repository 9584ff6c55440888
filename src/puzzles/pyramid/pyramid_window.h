#pragma once

#include <memory>
#include <vector>

#include "base/tool_window.h"
#include "platform/ui/controls.h"
#include "puzzles/pyramid/number_pyramid.h"

namespace puzzles {

/// The number pyramid: every cell is its two lower neighbours added, subtracted or multiplied, a few cells are given,
/// and the player types the others.
class Tpyram : public base::ToolWindow {
 public:
  Tpyram();

  const NumberPyramid& task() const { return task_; }

 private:
  void D1C();  ///< "Neue Aufgabe".
  void E1C();  ///< A cell has changed: marks the right ones and sees whether the pyramid is complete.
  void S1C();  ///< "Lösung zeigen".

  void placeCells();
  ui::Box cellBox(int cell) const;
  PyramidEntries entries() const;
  void paint();
  void paintBackground(ui::Canvas& canvas) const;
  PyramidKind kind() const;

  ui::SidePanel P2{*this, ui::dockBottom()};
  ui::Label L1{P2,
               "Aufgabe: Die leeren Felder sind so auszufüllen, dass ein Feld das Rechenergebnisse der zwei "
               "darunterliegenden Felder ist."};
  ui::Row controls_{P2, ui::spacing(16)};
  ui::Button zD1{controls_, "Neue Aufgabe", replacing([this] { D1C(); })};
  ui::RadioGroup zRG1{controls_,
                      "Aufgabentyp",
                      {"Addition natürlicher Zahlen", "Addition ganzer Zahlen", "Subtraktion", "gemischte Operationen"},
                      0};
  ui::Column checks_{controls_};
  ui::CheckBox zcb1{checks_, "Eingabekontrolle", false, [this] { E1C(); }};
  ui::CheckBox zCB2{checks_, "Hintergrund", true, [this] { PB1.invalidate(); }};
  ui::Panel area_{*this, ui::dockClient()};
  ui::PaintBox PB1{area_, [this] { paint(); }, ui::at(0, 0) | ui::smooth() | ui::name("Pyramide")};
  std::vector<std::unique_ptr<ui::Edit>> cells_;
  ui::MenuItem showSolution_{fileMenu, "Lösung zeigen", [this] { S1C(); }};

  NumberPyramid task_;
  bool announced_ = false;  ///< The end of this task has been congratulated.
  bool filling_ = false;    ///< Cells are being set from code.
};

}  // namespace puzzles
