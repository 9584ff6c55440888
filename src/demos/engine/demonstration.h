#pragma once

#include <optional>
#include <string_view>

#include "demos/engine/catalogue.h"
#include "demos/engine/paint_context.h"
#include "demos/engine/program.h"

namespace demos {

/// A program at work, without a window: it takes the user's actions, applies the program's rules and paints.
/// Whoever passes on an action repaints afterwards. Positions are screen coordinates.
class Demonstration {
 public:
  /// Sets the controls from the catalogue and from the menu caption. `start` has to follow.
  /// Throws `platform::Error` if there is no such program.
  Demonstration(int number, const Catalogue& catalogue, Switches& switches, std::string_view menuCaption = {});
  Demonstration(const Program& program, CatalogueBlock block, const Switches& switches, std::string_view menuCaption);

  const Program& program() const { return program_; }
  const CatalogueBlock& block() const { return block_; }
  Scene& scene() { return scene_; }
  const ControlPanel& controls() const { return scene_.controls_; }
  const ValueTable& table() const { return scene_.table_; }
  const std::vector<std::string>& results() const { return scene_.results_; }
  const std::vector<Vec2>& strayDots() const { return scene_.strayDots(); }
  const std::vector<Vec2>& strayShapes() const { return scene_.strayShapes(); }

  /// Scales the figure to the paint box and puts it into its first state. The controls stay as they are.
  void start(ui::Size box, ui::Size panel);
  /// Takes note of new sizes without disturbing the figure.
  void resize(ui::Size box, ui::Size panel);
  void paint(ui::Canvas& canvas);

  // The mouse

  /// The point that a press here would catch. Handles come first, then the highest number.
  std::optional<int> pointAt(Vec2 position) const;
  bool dragging() const { return fangpunkt_.has_value(); }
  /// Catches a point, or else clicks on the free place.
  void press(Vec2 position);
  void moveTo(Vec2 position);
  void release() { fangpunkt_.reset(); }
  void rightClick(Vec2 position);

  // The controls

  void setSlider(int number, int position);
  void setCheck(int number, bool checked);
  void selectRadio(int number);
  void setField(int number, std::string text);
  void choose(int index);
  void showTable(bool shown) { scene_.controls_.tableShown = shown; }
  void zoom(double factor);
  /// Starts or stops the experiment, or does what else the program wants.
  void pressButton();

  struct TypedCell {
    int column;
    int row;
    std::optional<double> value;  ///< nothing for a cell that was emptied
  };
  /// Takes over those of the cells that are coloured. The window has read them by the table's bounds
  /// (`ValueTable::kLargestInput`).
  void readCells(const std::vector<TypedCell>& cells);

  // Time

  void startSimulation();
  void stopSimulation() { scene_.simulationlaeuft = false; }
  /// One step, if the simulation runs.
  void step();

  bool experimentRuns() const { return !experimentabbruch_; }
  /// One frame's share, if the experiment runs.
  void advanceExperiment();
  void finishExperiment();

 private:
  /// Puts the slider where its label shows the value, if it can show it.
  void showOnSlider(int number, int value);
  void run(const Action& action);
  void drawBackdrop();
  void drawFigure();
  void punkthinzufuegen(Vec2 point);
  void punktentfernen(int index);
  void readCell(const ValueTable::Cell& cell, std::optional<double> value);
  void relabelSliders();
  void startExperiment();
  void outdateExperiment();

  const Program& program_;
  CatalogueBlock block_;
  const Switches& switches_;
  TZeichenkontext scene_;
  std::optional<int> fangpunkt_;
  bool experimentabbruch_ = true;
};

}  // namespace demos
