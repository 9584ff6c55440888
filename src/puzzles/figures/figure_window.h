#pragma once

#include <optional>

#include "base/tool_window.h"
#include "platform/ui/controls.h"
#include "puzzles/figures/figure_game.h"

namespace puzzles {

/// "Figuren setzen": random figures of up to eight cells go onto a 9 × 9 board; when the next one fits nowhere,
/// the cells left free are blocked and the filled ones free again, until a level cannot even begin.
class Tffigur : public base::ToolWindow {
 public:
  static constexpr int kPitch = 60;  ///< Board cell (i, j) begins at (60 i, 60 j) and is 50 pixels wide.

  Tffigur();

  const FigureBoard& board() const { return board_; }
  const Figure& figure() const { return figure_; }
  /// Where the middle of a board cell appears in the paint box.
  ui::Point cellMiddle(int column, int row) const;
  /// For tests: the figure to place next.
  void setFigure(const Figure& figure);

 private:
  bool played_ = false;  ///< The user has played since the game or task began.
  void D0C();            ///< "neues Spiel"
  void D9C();            ///< "nächstes Level"
  void D1C();            ///< "Figur drehen"
  void press(const ui::MouseEvent& mouse);
  void hover(const ui::MouseEvent& mouse);
  void nextFigure();
  void nameChanged();
  /// Counts and shows the placements of the figure; returns the count.
  int figurtest();
  void paintBoard();
  void paintFigure();
  std::optional<ui::Point> cellAt(ui::Point screen) const;
  double scale() const;
  ui::Point origin() const;

  ui::SidePanel P4{*this, ui::dockLeft(260)};
  ui::Label L1{P4, "Nächste Figur", ui::bold()};
  ui::Label L2{P4, "Stufe 1"};
  ui::PaintBox Q{P4, [this] { paintFigure(); }, ui::size(150, 150) | ui::name("Figur")};
  ui::CheckBox CB9{P4, "Zugmöglichkeit anzeigen", false, [this] {
                     hover_.reset();
                     PB2.invalidate();
                   }};
  ui::Label L3{P4, "mögliche Züge: 0", ui::name("Züge")};
  ui::Button D9{P4, "nächstes Level", [this] { D9C(); }};
  ui::Button D11{P4, "Figur drehen", [this] { D1C(); }};
  ui::Button D10{P4, "neues Spiel", replacing([this] { D0C(); })};
  ui::Edit E1{P4, "Spielername", "", [this] { nameChanged(); }, ui::takesText()};
  ui::Memo Me2{P4, "", ui::readOnly() | ui::grow() | ui::name("Regeln")};
  ui::PaintBox PB2{*this, [this] { paintBoard(); }, ui::dockClient() | ui::name("Brett")};

  FigureBoard board_;
  Figure figure_;
  std::optional<ui::Point> hover_;
};

}  // namespace puzzles
