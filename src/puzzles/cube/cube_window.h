#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/tool_window.h"
#include "platform/ui/controls.h"
#include "puzzles/cube/cube_drawing.h"
#include "puzzles/cube/cube_model.h"

namespace puzzles {

/// The twisting puzzles: the cube of three layers, the pocket cube of two, the master cube of four and the cylinder
/// cube. The user turns layers or the whole puzzle, scrambles it, and lets the window turn it back: the move record
/// holds the codes that undo everything since the last start, newest first.
class Trubik : public base::ToolWindow {
 public:
  Trubik();
  ~Trubik() override;

  CubeKind kind() const { return kind_; }
  const CubePuzzle& cube() const { return cube_; }
  /// The codes that lead back to the solved puzzle, the next one first.
  const std::string& moveRecord() const { return record_; }
  int turnCount() const { return turns_; }
  bool solving() const { return solving_; }

 private:
  /// One kind's picture and buttons.
  class KindPanel;

  void R1C();  ///< Kind selection, reset and show: the solved puzzle of the chosen kind.
  void chooseKind();
  void reset();
  void scramble();
  void turnLayer(LayerTurn turn);
  void turnWhole(CubeAxis axis);
  void solve();
  void stopOrClose();
  /// Turns the layer, or all layers with 0, in frames up to a quarter turn; false once the window has been closed.
  bool animate(CubeAxis axis, int layer);
  /// One turn of the solution; false once the window has been closed.
  bool replayTurn(LayerTurn turn);
  void showPuzzle(const CubePuzzle& cube);
  void setSolving(bool solving);
  void showCount();
  KindPanel& shown();
  void paint(CubeKind kind, ui::PaintBox& box);

  ui::SidePanel P3{*this, ui::dockTop()};  // the choice of the kind
  ui::RadioGroup R1{
      P3, "Würfelart", {"Rubik-Würfel", "Pocket-Cube", "Master-Cube", "Walzenwürfel"}, 0, [this] { chooseKind(); }};
  std::vector<std::unique_ptr<KindPanel>> panels_;

  CubeKind kind_ = CubeKind::Rubik;
  CubePuzzle cube_;
  CubePuzzle picture_;  ///< What the paint box shows: the cube, or a frame of a turn.
  CubeDrawOrder order_ = CubeDrawOrder::Whole;
  std::string record_;
  int turns_ = 0;
  bool turning_ = false;
  bool solving_ = false;
};

}  // namespace puzzles
