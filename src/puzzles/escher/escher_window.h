#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/tool_button.h"
#include "base/tool_window.h"
#include "platform/ui/controls.h"
#include "puzzles/escher/escher_task.h"

namespace puzzles {

/// Rows of the lattice on the board's height; they outlive the window for the rest of the run.
inline int escherzeilen = 20;

/// Escher block figures: pieces of blocks on an isometric lattice are dragged together into the figure shown on the
/// right. A piece is picked by the colour under the pointer, which is its face colour plus its number.
class Tfescher : public base::ToolWindow {
 public:
  Tfescher();

  const EscherTask& task() const { return task_; }
  int scheme() const { return scheme_; }
  /// The face colours of a scheme 1 … 3: left, right, top.
  static std::array<ui::Color, 3> faceColours(int scheme);
  /// Where the anchor of a piece lies in the paint box.
  ui::Vec2 anchorPoint(int column, int row) const;
  double rowHeight() const;
  double columnWidth() const;

 private:
  void D1C();  ///< "Zurücksetzen", and a click on the list: the task again.
  void press(const ui::MouseEvent& mouse);
  void carry(const ui::MouseEvent& mouse);
  void release(const ui::MouseEvent& mouse);
  void zoom(int rows);
  void paint();
  void drawElement(ui::Canvas& canvas, ui::Vec2 at, Faces faces, int offset) const;
  /// The even shift of columns and the shift of rows that centre a layout of 36 columns and 18 rows.
  std::array<int, 2> shifts() const;

  base::ToolButton S8{toolBar, base::Glyph::ZoomIn, "Vergrößern", [this] { zoom(-1); }};
  base::ToolButton S9{toolBar, base::Glyph::ZoomOut, "Verkleinern", [this] { zoom(1); }};
  ui::SidePanel P7{*this, ui::dockBottom()};
  ui::Row row_{P7};
  ui::ListBox LB1{row_, "Aufgaben", {}, {}, ui::size(220, 110)};
  ui::Column column_{row_};
  ui::Label L1{column_,
               "Verschieben Sie die einzelnen Teile auf der linken Seite so, dass die rechts gezeigte Figur "
               "entsteht.",
               ui::textColor(ui::theme::kMutedText)};
  ui::Button D1{column_, "Zurücksetzen", replacing([this] { D1C(); })};
  ui::PaintBox PB1{*this, [this] { paint(); }, ui::dockClient() | ui::name("Brett")};

  std::vector<std::string> list_;
  EscherTask task_;
  std::vector<Placed> startPieces_;  ///< The pieces where the task puts them.
  std::vector<int> order_;           ///< Piece indices, the front one first.
  std::optional<int> dragged_;
  ui::Point start_;
  ui::Point offset_;
  int scheme_ = 1;
};

}  // namespace puzzles
