#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "base/tool_window.h"
#include "platform/ui/controls.h"
#include "platform/ui/timer.h"
#include "puzzles/cryptogram/cryptogram.h"

namespace puzzles {

/// A cross-number cryptogram: the letters of six equations are shown as symbols, and the player gives each symbol its
/// digit. Tasks come from the examples, the generator or a file; the computer lists every solution.
class Tform10k : public base::ToolWindow {
 public:
  explicit Tform10k();

 private:
  /// A symbol and the spin edit that takes its digit.
  struct SymbolSlot {
    SymbolSlot(ui::Container& parent, int slot, Tform10k& window);

    ui::Column column;
    ui::PaintBox picture;
    ui::SpinEdit digit;
  };

  void Rx2C();         ///< Another example: loads it.
  void D1C();          ///< "Neue Aufgabe": a generated task.
  void D2C();          ///< "Hilfe geben": one symbol gets its digit, for four minutes on the clock.
  void D3C();          ///< "Bestenliste".
  void D4C();          ///< "Berechnung": lists every solution, or stops the search.
  void Lx1C();         ///< A digit has changed: is the task solved?
  void uebertragen();  ///< The grid has been typed into: a new attempt on what it now says.
  void loadFile();
  void saveFile();
  void T1Timer();  ///< The clock.

  void showTask(const Cryptogram& task, const std::optional<LetterDigits>& solution);
  void startAttempt();
  LetterDigits guess() const;
  std::optional<LetterDigits> referenceSolution();
  void paint();
  void drawCharacter(ui::Canvas& canvas, char c, const ui::Box& box) const;
  void drawSymbol(ui::Canvas& canvas, int slot, const ui::Box& box) const;
  double elapsedSeconds() const;

  base::ToolButton S1{toolBar, base::Glyph::LoadData, replacing([this] { loadFile(); })};
  base::ToolButton S2{toolBar, base::Glyph::SaveData, [this] { saveFile(); }};
  ui::SidePanel P2{*this, ui::dockRight(330)};
  ui::Heading L1{P2, "Kryptogramm-Aufgabe"};
  ui::Row clockRow_{P2};
  ui::CheckBox CB1{clockRow_, "Ziffern zeigen", true, [this] { PB1.invalidate(); }};
  ui::Label L7{clockRow_, "Zeit"};
  ui::Label L6{clockRow_, "00:00", ui::name("Uhr")};
  ui::SpinEdit rx1{P2, "Beispiel", {.min = 1, .max = 18, .value = 1}, [this] { Rx2C(); }, ui::readOnly()};
  ui::Row buttons_{P2};
  ui::Button D1{buttons_, "Neue Aufgabe", replacing([this] { D1C(); })};
  ui::Button D2{buttons_, "Hilfe geben", [this] { D2C(); }};
  ui::Button D3{buttons_, "Bestenliste", [this] { D3C(); }};
  ui::Edit Ed4{P2, "Spielername", "", ui::takesText()};
  ui::Heading L9{P2, "Kryptogramm-Lösung"};
  ui::Label L12{P2, "Je Ziffer ist genau ein Buchstabe von A bis J zulässig. \nOperationszeichen sind + - * :.",
                ui::textColor(ui::theme::kMutedText)};
  ui::Table P5{P2, 5};
  std::vector<std::unique_ptr<ui::Control>> grid_;  ///< The fifteen edits and the "=" between them, row by row.
  std::array<ui::Edit*, 15> E{};                    ///< E4 to E18: the grid's entries in reading order.
  ui::Row solveRow_{P2};
  ui::Button D4{solveRow_, "Berechnung", [this] { D4C(); }};
  ui::Label L35{solveRow_, "-", ui::name("Fortschritt")};
  ui::Label L8{P2, "Lösung"};
  ui::ListBox LB3{P2, ui::name("Lösungen")};
  ui::SidePanel P14{*this, ui::dockBottom()};
  ui::Row symbols_{P14, ui::spacing(10)};
  std::vector<std::unique_ptr<SymbolSlot>> slots_;
  ui::PaintBox PB1{*this, [this] { paint(); }, ui::dockClient() | ui::smooth() | ui::name("Kryptogramm")};
  ui::Timer Timer1{*this, [this] { T1Timer(); }, 50};

  Cryptogram task_;
  std::string typedError_;                ///< Why the typed grid is no task, naming the field.
  std::optional<LetterDigits> solution_;  ///< Known for generated tasks and examples, found by the solver otherwise.
  std::array<int, 10> symbolOf_{};        ///< The symbol slot of each letter A to J.
  std::int64_t startedAt_ = 0;
  std::int64_t pausedAt_ = 0;  ///< when the close question opened
  bool clockRunning_ = false;
  bool loading_ = false;
  bool gridTyped_ = false;  ///< The grid has been typed into since it was loaded or saved.
  bool solving_ = false;
  bool stop_ = false;
};

}  // namespace puzzles
