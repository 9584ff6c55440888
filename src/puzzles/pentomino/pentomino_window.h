#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/globals.h"
#include "base/tool_window.h"
#include "platform/ui/controls.h"
#include "platform/ui/menu.h"
#include "platform/ui/paint_box.h"
#include "platform/ui/timer.h"
#include "puzzles/pentomino/pentomino.h"

namespace puzzles {

/// The first covering of a region as a picture, with a popup menu to copy, print and save it.
class Tzusatzbild2 : public ui::Form {
 public:
  explicit Tzusatzbild2(const std::string& zusatzbildname);

 private:
  ui::PopupMenu PM1{*this};
  ui::Image I1{*this, ui::ImageFit::Center, ui::dockClient() | ui::name("Bild")};
};

/// Pentominoes: the twelve pieces are dragged onto a grey region until it is covered; a right click turns a piece,
/// with Ctrl it mirrors it. The time until the region is covered gives the score.
class Tpentoform : public base::ToolWindow {
 public:
  Tpentoform();

  const std::vector<PentominoPiece>& pieces() const { return pieces_; }
  /// The cell size in pixels and the top-left corner of the region's first row and column, in pixels.
  int cellSize() const { return cs_; }
  ui::Point regionOrigin() const;
  bool solved() const { return solved_; }

 private:
  bool played_ = false;  ///< The user has played since the game or task began.
  void D1C();            ///< Starts the chosen task anew.
  void D2C();            ///< The high-score list.
  void D3C();            ///< The solution picture, for a penalty.
  void T1Timer();
  void PB1P();
  void PB1MD(const ui::MouseEvent& mouse);
  void PB1MM(const ui::MouseEvent& mouse);
  void PB1MU(const ui::MouseEvent& mouse);

  const PentominoTask& task() const;
  void drawPiece(ui::Canvas& canvas, const PentominoPiece& piece) const;
  bool regionCovered(const ui::Canvas& canvas) const;
  std::string gameName() const;

  platform::Lines pento_;  ///< the list of pieces
  std::vector<PentominoTask> tasks_;
  platform::Lines counts_;
  std::vector<PentominoPiece> pieces_;
  std::vector<int> order_;  ///< drawing order; the last piece lies on top
  int cs_ = 27;
  int selected_ = -1;
  double grabX_ = 0, grabY_ = 0;
  bool dragging_ = false;
  bool solved_ = false;
  bool scored_ = false;  ///< the game has ended and counts no more
  std::int64_t startTicks_ = 0;

  ui::PaintBox PB1{*this, [this] { PB1P(); }, ui::dockClient() | ui::name("Brett")};
  ui::SidePanel P4{*this, ui::dockBottom()};
  ui::Row P4row_{P4, ui::spacing(16)};
  ui::Column buttons_{P4row_};
  ui::DefaultButton D1{buttons_, "Zurücksetzen", replacing([this] { D1C(); })};
  ui::Button D2{buttons_, "Bestenliste", [this] { D2C(); }};
  ui::Button D3{buttons_, "Lösung", [this] { D3C(); }};
  ui::Column list_{P4row_};
  ui::ListBox LB1{list_, ui::name("Aufgaben") | ui::width(300) | ui::height(96)};
  ui::Label L1{list_, "...", ui::name("Anzahl")};
  ui::Column texts_{P4row_, ui::grow()};
  ui::Label L2{texts_,
               "Der grau dargestellte Bereich ist mit den Pentominos lückenlos zu überdecken.\n"
               "Mit der linken Maustaste werden die Teile bewegt.\n"
               "Ein einfacher Klick mit der rechten Maustaste dreht das Pentomino.\n"
               "Ein rechter Mausklick bei Festhalten der Strg-Taste spiegelt den Baustein."};
  ui::Row status_{texts_, ui::spacing(16)};
  ui::Label L3{status_, "0:00:00", ui::bold() | ui::name("Zeit")};
  ui::Label L4{status_, "", ui::name("Lösungen")};
  ui::Edit E4{status_, "Spielername", "", [this] { base::spielername = E4.text(); }, ui::width(160) | ui::takesText()};
  ui::Timer Timer1{*this, [this] { T1Timer(); }};
};

}  // namespace puzzles
