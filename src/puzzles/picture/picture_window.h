#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "base/globals.h"
#include "base/tool_window.h"
#include "platform/ui/bitmap.h"
#include "platform/ui/controls.h"
#include "platform/ui/paint_box.h"
#include "platform/ui/timer.h"
#include "puzzles/picture/picture_puzzle.h"

namespace puzzles {

/// A 640 × 480 picture cut into square tiles and mixed. As "Puzzle" the player swaps tiles by dragging and turns
/// them with the right button; as "Schiebepuzzle" (`seitenwahl` 1) rows and columns of 4 × 3 tiles shift cyclically
/// by the arrows, and hints undo the mixing step by step.
class Tfhestor : public base::ToolWindow {
 public:
  Tfhestor();

  const PicturePuzzle& puzzle() const { return puzzle_; }
  bool sliding() const { return sliding_; }

 private:
  bool played_ = false;  ///< The user has moved pieces since the game began, was loaded or saved.
  void D1C();            ///< A random picture of the list.
  void L1C();            ///< The chosen picture of the list.
  void D4C();            ///< A picture of the user's.
  void S8C();            ///< Loads a game.
  void S7C();            ///< Saves the game and its picture.
  void D9C();            ///< Hint.
  void D2C();            ///< Shows the whole picture for a moment.
  void D3C();            ///< The high-score list, with the score of a finished game.
  void T1Timer();
  void PB1P();
  void PB1MD(const ui::MouseEvent& mouse);
  void PB1MM(const ui::MouseEvent& mouse);
  void PB1MU(const ui::MouseEvent& mouse);

  void start(const ui::Bitmap& picture, const std::string& game);
  void afterMove();
  std::string gameSuffix() const;
  int slotAt(int x, int y) const;
  /// Pixels of the box for one of the picture, so that the board fills the box.
  double scale() const;
  void drawArrows(ui::Canvas& canvas) const;
  /// An arrow under the point (in pixels of the picture) is pressed; false if there is none.
  bool pressArrow(int x, int y);
  ui::Bitmap tile(int column, int row) const;

  bool sliding_;
  PicturePuzzle puzzle_{1, false};
  ui::Bitmap picture_{640, 480};
  std::map<std::string, std::string> names_;  ///< picture name of each title
  std::int64_t startTicks_ = 0;
  int pendingScore_ = 0;
  bool finished_ = true;
  bool dragging_ = false;
  bool showingSolution_ = false;
  int draggedSlot_ = 0;
  ui::Point grab_{}, offset_{};

  base::Command S8{*this, base::Glyph::LoadData, "Spiel laden", replacing([this] { S8C(); })};
  base::Command S7{*this, base::Glyph::SaveData, "Spiel speichern", [this] { S7C(); }};

  ui::SidePanel p1{*this, ui::dockLeft(230)};
  ui::Button D1{p1, "Zufallsbild laden", replacing([this] { D1C(); })};
  ui::ListBox L1{p1, ui::name("Bilder") | ui::grow()};
  ui::RadioGroup RG1{p1, "Teile", {"12 - leicht", "48 - schwierig", "192 - extrem"}, 1};
  ui::RadioGroup RG2{p1, "Schwierigkeitsgrad", {"ohne Drehung", "mit Drehung"}, 0};
  ui::Button D4{p1, "Eigenes Bild laden", replacing([this] { D4C(); })};
  ui::Label Me1{p1,
                "Ziehen Sie ein Teil mit der linken Maustaste auf ein anderes, um beide zu tauschen. Die rechte "
                "Maustaste dreht ein Teil.",
                ui::textColor(ui::theme::kMutedText)};
  ui::Label Me3{p1, "Die Pfeile verschieben eine Zeile nach links oder eine Spalte nach oben.",
                ui::textColor(ui::theme::kMutedText)};
  ui::Button D9{p1, "Zugvorschlag", [this] { D9C(); }};
  ui::Button D2{p1, "Lösung zeigen", [this] { D2C(); }};
  ui::Row player_{p1};
  ui::Edit E1{player_, "Name", "", [this] { base::spielername = E1.text(); }, ui::width(110) | ui::takesText()};
  ui::Button D3{player_, "Bestenliste", [this] { D3C(); }};

  ui::Column P4{*this, ui::dockClient()};
  /// The board, and in the sliding puzzle the arrows right of the rows and below the columns.
  ui::PaintBox PB1{P4, [this] { PB1P(); }, ui::grow() | ui::name("Puzzle")};
  ui::Row status_{P4, ui::spacing(24)};
  ui::Label L10{status_, "Züge 0", ui::bold() | ui::fontSize(16) | ui::name("Züge")};
  ui::Label L2{status_, "Zeit", ui::bold() | ui::fontSize(16) | ui::name("Zeit")};
  ui::Label L3{status_, "", ui::bold() | ui::fontSize(16) | ui::name("Stand")};
  ui::Timer Timer1{*this, [this] { T1Timer(); }};
  ui::Timer solutionTimer_{*this, [this] {
                             solutionTimer_.stop();
                             showingSolution_ = false;
                             PB1.repaint();
                           }};
};

}  // namespace puzzles
