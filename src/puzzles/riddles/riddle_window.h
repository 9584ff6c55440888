#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "base/tool_window.h"
#include "platform/ui/bitmap.h"
#include "platform/ui/controls.h"
#include "platform/ui/timer.h"
#include "puzzles/riddles/number_riddle.h"

namespace puzzles {

/// Ten additions and subtractions whose digits are symbols: the player finds the digit of each symbol in a grid of
/// symbols against digits. Errors and time cost points, found digits earn them.
class Tfzahlr : public base::ToolWindow {
 public:
  Tfzahlr();

 private:
  void D1C();  ///< A new set of tasks.
  void D2C();  ///< The high-score list.
  void S6C();  ///< The next example.
  void S1C();  ///< Loads a task file.
  void S2C();  ///< Saves the tasks.
  void R3C();
  void T1Timer();
  void PB2MD(const ui::MouseEvent& mouse);
  void leftPress(int row, int column);
  void rightPress(int row, int column);
  void endTest();
  /// Shows a set: new symbols for the digits, every digit offered again.
  void beginSet(const RiddleSet& set);
  void showPoints();
  void PB1P();
  void PB2P();
  void drawPicture(ui::Canvas& canvas, int number, double x, double y) const;
  void drawNumber(ui::Canvas& canvas, int number, const std::vector<double>& places, double y) const;
  double scaleOf(const ui::PaintBox& box, ui::Size needed) const;

  std::array<ui::Bitmap, 100> pictures_;  ///< "r30" to "r69" and "r99" by their numbers
  std::vector<std::string> examples_;     ///< the list "zahlr"
  RiddleSet set_;
  std::array<int, 10> symbolvon_{};  ///< the symbol of each digit
  std::array<bool, 10> gefunden_{};
  std::array<std::array<bool, 11>, 10> kandidaten_{};  ///< per symbol row: the digits still offered, and the hint
  int fehler_ = 0;
  int punkte_ = 0;
  int uebertrag_ = 0;  ///< points carried from a set solved without error
  int bildbasis_ = 30;
  int beispiel_ = 0;
  bool solved_ = false;
  bool pressed_ = false;  ///< The player has chosen a digit in this set.
  std::int64_t startTicks_ = 0;
  std::int64_t pausedAt_ = 0;  ///< when the close question opened

  base::ToolButton S6{toolBar, base::Glyph::Book, replacing([this] { S6C(); })};
  base::Command S1{*this, base::Glyph::LoadData, "Aufgabe laden", replacing([this] { S1C(); })};
  base::Command S2{*this, base::Glyph::SaveData, "Aufgabe speichern", [this] { S2C(); }};

  ui::SidePanel P2{*this, ui::dockBottom()};  ///< the controls
  ui::Row controls_{P2, ui::spacing(16)};
  ui::Column counts_{controls_};
  ui::Label L1{counts_, "Fehler 0", ui::bold() | ui::fontSize(12) | ui::name("Fehler")};
  ui::Label L2{counts_, "Punkte 0", ui::bold() | ui::fontSize(12) | ui::name("Punkte")};
  ui::Label L3{counts_, "00:00", ui::fontSize(12) | ui::name("Uhr")};
  ui::Column buttons_{controls_};
  ui::DefaultButton D1{buttons_, "Neue Aufgaben", replacing([this] { D1C(); })};
  ui::Button D2{buttons_, "Bestenliste", [this] { D2C(); }};
  ui::RadioGroup R1{controls_, "Ziffern 1.Operator", {"1", "2"}, 0};
  ui::RadioGroup R2{controls_, "Ziffern 2.Operator", {"1", "2"}, 0};
  ui::RadioGroup R3{controls_, "Bilder", {"Essen und Trinken", "Symbole", "Symbole 2"}, 2, [this] { R3C(); }};
  ui::Label Me1{P2,
                "Jedes Symbol stellt eine Ziffer von 0 bis 9 dar. Durch Anklicken der zu dem Symbol gehörenden Ziffer "
                "auf der rechten Seite ist die Aufgabe zu lösen."};

  ui::Row area_{*this, ui::dockClient()};
  ui::Column tasks_{area_, ui::grow(48)};
  ui::Heading tasksHeading_{tasks_, "Aufgaben"};
  ui::PaintBox PB1{tasks_, [this] { PB1P(); }, ui::grow() | ui::smooth() | ui::name("Aufgaben")};
  ui::Column grid_{area_, ui::grow(53)};
  ui::Heading gridHeading_{grid_, "Lösungen"};
  ui::PaintBox PB2{grid_, [this] { PB2P(); }, ui::grow() | ui::smooth() | ui::name("Lösungen")};
  ui::Timer Timer1{*this, [this] { T1Timer(); }};
};

}  // namespace puzzles
