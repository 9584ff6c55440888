#pragma once

#include <array>

#include "platform/ui/controls.h"
#include "topics/algebra/workbench/row_operations.h"
#include "topics/algebra/workbench/task_panel.h"

namespace topics::algebra {

/// Long multiplication of two decimal numbers and long division of two natural numbers, as at school.
class WrittenArithmeticTask : public TaskPanel {
 public:
  explicit WrittenArithmeticTask(ui::Container& parent);
  void repaint() override { PB8.invalidate(); }

  ui::PaintBox& picture() { return PB8; }

 private:
  void PB8P();      ///< The picture of the chosen operation.
  void RG1Click();  ///< Another operation: its title and example.

  ui::SidePanel P33{*this, ui::dockTop()};
  ui::Heading L41{P33, "Schriftliche Multiplikation zweier Zahlen"};
  ui::Row inputs_{P33};
  ui::Edit E57{inputs_, "Zahl 1 =", "145,8", [this] { PB8.invalidate(); }, ui::width(120) | ui::name("Zahl 1")};
  ui::Edit E58{inputs_, "Zahl 2 =", "14,03", [this] { PB8.invalidate(); }, ui::width(120) | ui::name("Zahl 2")};
  ui::RadioGroup RG1{inputs_, "", {"Multiplikation", "Division"}, 0, [this] { RG1Click(); }, ui::name("Rechenart")};
  ui::Label K13{P33, "Zahlen dürfen maximal 9 Stellen besitzen!"};
  ui::PaintBox PB8{*this, [this] { PB8P(); }, ui::dockClient() | ui::smooth() | ui::name("Rechnung")};
};

/// Four linear equations solved by hand with the equivalent transformations of rows.
class RowOperationsTask : public TaskPanel {
 public:
  explicit RowOperationsTask(ui::Container& parent);

 private:
  /// One equation: a_i1 x1 + ... + a_i4 x4 = c_i.
  struct EquationRow {
    EquationRow(ui::Container& parent, int row, const ui::Handler& changed);
    /// A coefficient and the variable after it.
    struct Term {
      ui::Edit a;
      ui::Label variable;
    };
    ui::Row row;
    std::array<Term, 4> terms;
    ui::Edit c;
  };

  void a11Enter();  ///< Reads the system as typed.
  /// Runs a transformation on the working system, keeping the system before it for "Rückgängig machen".
  void transform(const std::function<FourSystem(const FourSystem&)>& change);
  void D0xC();  ///< A new random system.
  void D1xC();  ///< Undoes the last transformation.
  void show();
  int number(const ui::Edit& edit, std::string_view name) const;

  FourSystem system_, undo_;
  bool showing_ = false;  ///< while the system is written into the fields
  ui::SidePanel top_{*this, ui::dockClient()};
  ui::Row headingRow_{top_};
  ui::Heading K58x{headingRow_, "Gleichungssystem "};
  ui::Button D0x{headingRow_, "Neues System", [this] { D0xC(); }};
  std::array<EquationRow, 4> rows_;
  ui::Heading K59x{top_, "Äquivalente Umformungsschritte"};
  ui::Table steps_{top_, 2};
  ui::Row swap_{steps_};
  ui::Label swap1_{swap_, "Zeile"};
  ui::Edit Ta1{swap_, "", "", ui::width(40) | ui::name("Ta1")};
  ui::Label swap2_{swap_, "mit Zeile"};
  ui::Edit Ta2{swap_, "", "", ui::width(40) | ui::name("Ta2")};
  ui::Label swap3_{swap_, "vertauschen"};
  ui::Button D6x{
      steps_, "Zeilen vertauschen", [this] {
        transform([this](const FourSystem& s) { return swapRows(s, number(Ta1, "Zeile"), number(Ta2, "Zeile")); });
      }};
  ui::Row multiply_{steps_};
  ui::Label multiply1_{multiply_, "Zeile"};
  ui::Edit MultZeile{multiply_, "", "", ui::width(40) | ui::name("MultZeile")};
  ui::Label multiply2_{multiply_, "mit dem Faktor"};
  ui::Edit MultFaktor{multiply_, "", "", ui::width(60) | ui::name("MultFaktor")};
  ui::Label multiply3_{multiply_, "multiplizieren"};
  ui::Button D7x{steps_, "Zeilenmultiplikation", [this] {
                   transform([this](const FourSystem& s) {
                     return multiplyRow(s, number(MultZeile, "Zeile"), number(MultFaktor, "Faktor"));
                   });
                 }};
  ui::Row divide_{steps_};
  ui::Label divide1_{divide_, "Zeile"};
  ui::Edit QuotZeile{divide_, "", "", ui::width(40) | ui::name("QuotZeile")};
  ui::Label divide2_{divide_, "durch die Zahl"};
  ui::Edit QuotFaktor{divide_, "", "", ui::width(60) | ui::name("QuotFaktor")};
  ui::Label divide3_{divide_, "dividieren"};
  ui::Button D8x{steps_, "Zeilendivision", [this] {
                   transform([this](const FourSystem& s) {
                     return divideRow(s, number(QuotZeile, "Zeile"), number(QuotFaktor, "Zahl"));
                   });
                 }};
  ui::Row add_{steps_};
  ui::Edit Faktor{add_, "", "", ui::width(60) | ui::name("Faktor")};
  ui::Label add1_{add_, "-faches der "};
  ui::Edit QuellZeile{add_, "", "", ui::width(40) | ui::name("QuellZeile")};
  ui::Label add2_{add_, ".Zeile zum"};
  ui::Edit ZiY{add_, "", "1", ui::width(60) | ui::name("ZiY")};
  ui::Label add3_{add_, "-fachen der "};
  ui::Edit ZiZ{add_, "", "", ui::width(40) | ui::name("ZiZ")};
  ui::Label add4_{add_, ".Zeile addieren"};
  ui::Button D9x{steps_, "Zeilenaddition", [this] {
                   transform([this](const FourSystem& s) {
                     return addRow(s, number(Faktor, "Faktor"), number(QuellZeile, "Zeile"), number(ZiY, "Faktor"),
                                   number(ZiZ, "Zeile"));
                   });
                 }};
  ui::Button D1x{top_, "Rückgängig machen", [this] { D1xC(); }};
  ui::Heading K47x{top_, "Lösung"};
  ui::Row solution_{top_};
  std::array<ui::Label, 4> K60x;
};

}  // namespace topics::algebra
