#pragma once

#include <cstdint>
#include <memory>

#include "base/tool_window.h"
#include "demos/engine/demonstration.h"
#include "demos/engine/window/control_column.h"
#include "demos/engine/window/table_panel.h"
#include "platform/ui/paint_box.h"
#include "platform/ui/timer.h"

namespace demos {

/// The window of all demonstrations. It opens on the program `unterwahl`.
class TFInter : public base::ToolWindow {
 public:
  TFInter();

 private:
  void listeerstellen();
  void connect();
  /// Shows a program, or puts the one shown back into its first state.
  void Neuwert(int programmnummer, std::string_view menuCaption = {});
  void showCommands();
  void Co1Change();  ///< Shows the program picked in the list.
  void M1Click();    ///< Shows or hides the program list.
  void S3Click();    ///< Shows or hides the control column.

  /// Asks for a repaint.
  void Darstellung() { PaintBox1.invalidate(); }
  /// Paints the picture on any canvas.
  void Darstellungx(ui::Canvas& canvas);
  void paint();
  /// Brings everything around the picture up to date.
  void update();

  void S4C();      ///< Switches the grid, which hides the millimetre paper.
  void miC();      ///< Switches the millimetre paper, which hides the grid.
  void ksclick();  ///< Switches the axes.
  void zoom(double factor);

  /// A press in the picture: takes over typed cells, then grabs a point (left) or hands the click to the program
  /// (right).
  void PB1MD(const ui::MouseEvent& event);
  /// Drags the grabbed point, or shows a hand above one that can be dragged.
  void PB1MM(const ui::MouseEvent& event);

  /// Starts or stops the simulation.
  void S2C();
  void Timer1Timer();  ///< Takes as many simulation steps as the clock asks for, and repaints.
  void experimentFrame();
  void updateTimers();

  const Catalogue katalog_;
  std::vector<int> programmliste_;  ///< The numbers of the programs, in the order of their names.
  std::unique_ptr<Demonstration> demonstration_;
  ui::Size setUpSize_;         ///< Of the picture panel, when the figure was scaled to it.
  std::int64_t lastStep_ = 0;  ///< When the last step of the simulation was due.

  ui::MenuItem calculator_;
  ui::Menu settings_{*this, "Einstellungen"};
  base::Command S10{*this, settings_, base::Glyph::Grid, "Gitter", [this] { S4C(); }};
  base::Command S16{*this, settings_, base::Glyph::FineGrid, "Millimetergitter", [this] { miC(); }};
  base::Command S14{*this, settings_, base::Glyph::Axes, "Koordinatenachsen", [this] { ksclick(); }};
  base::ToolButton stb81{toolBar, base::Glyph::ZoomOut};
  base::ToolButton stb82{toolBar, base::Glyph::ZoomIn};
  base::ToolButton S11{toolBar, base::Glyph::PanelOpen, "Einstellungen", [this] { S3Click(); }, ui::dockRight()};
  ui::ComboBox Co1{
      toolBar, "", {}, -1, [this] { Co1Change(); }, ui::dockRight(272) | ui::hidden() | ui::hint("Programmliste")};
  ui::MenuItem panelItem_{settings_, "Steuerungsfenster", [this] { S3Click(); }};
  ui::MenuItem listItem_{settings_, "Programmliste", [this] { M1Click(); }, "F3"};
  ui::MenuSeparator separator_{settings_};
  ui::MenuItem simulationItem_{settings_, "Simulation", [this] { S2C(); }, "F2"};
  ui::MenuItem faster_{settings_, "Geschwindigkeit erhöhen", [this] { P17.changeStepSize(1); }};
  ui::MenuItem slower_{settings_, "Geschwindigkeit verringern", [this] { P17.changeStepSize(-1); }};

  ControlColumn P17{*this};
  ui::SidePanel P9{*this, ui::dockTop() | ui::padding(5) | ui::hidden()};  // a program's own choice
  ui::ComboBox Co2{P9, "", {}, -1, {}, ui::width(320)};
  ui::Panel P12{*this, ui::dockClient()};  // the picture with its table
  TablePanel P18{P12};
  ui::PaintBox PaintBox1{P12, [this] { paint(); }, ui::dockClient() | ui::name("Bild")};

  ui::Timer Timer1{*this, [this] { Timer1Timer(); }};
  ui::Timer experimentTimer_{*this, [this] { experimentFrame(); }};
};

}  // namespace demos
