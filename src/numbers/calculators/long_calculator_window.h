#pragma once

#include <deque>
#include <string_view>

#include "base/tool_button.h"
#include "numbers/calculators/long_arithmetic.h"
#include "platform/ui/fields.h"
#include "platform/ui/form.h"
#include "platform/ui/panels.h"

namespace numbers {

/// Long arithmetic: two operands, one result, bases 2 to 16.
class Trechla : public ui::Form {
 public:
  Trechla();

 private:
  /// A memo for one number, below a line with its title and its digit count.
  struct NumberField {
    NumberField(ui::Container& parent, std::string_view title, const ui::Options& options = {});

    ui::Row header;
    ui::Heading heading;
    ui::Spacer gap{header};
    ui::Label digits{header, "0 Ziffern", ui::textColor(ui::theme::kMutedText)};
    ui::Memo memo;

    /// Whether it holds digits that the user has typed or pasted rather than the program written.
    bool typed() const { return !memo.text().empty() && memo.text() != written; }
    /// Puts in a number that the program has made.
    void write(std::string_view text);

    std::string written;
  };

  void addButtons();
  void addMenu();
  void calculate(LongOperation operation);
  /// The operand in `field`, named `name` in a refusal; an empty field counts as 0 and then shows it.
  mp_int readOperand(NumberField& field, std::string_view name);
  void ergebniszeigen(const LongResult& result);
  /// Writes a number into an operand's field, once the user lets digits typed there go.
  void replace(NumberField& field, const std::string& text);
  bool mayClose() const;
  void swapOperands();
  void pasteIntoA();
  void pressKey(ui::KeyEvent& event);

  ui::Panel P2{*this, ui::dockTop(300)};  // operands
  // Whole numbers of any length in the base chosen below.
  NumberField Me3{P2, "a =", ui::takesText()};
  base::ToolButton S1{Me3.header, base::Glyph::Delete, "a löschen", [this] { replace(Me3, ""); }};
  NumberField Me2{P2, "b =", ui::takesText()};
  base::ToolButton S2{Me2.header, base::Glyph::Delete, "b löschen", [this] { replace(Me2, ""); }};

  ui::SidePanel P8{*this, ui::dockTop()};  // commands
  ui::Table operations_{P8, 7};
  std::deque<ui::Button> operationButtons_;
  ui::Row settings_{P8};
  ui::SpinEdit rx1{settings_, "Basis", {2, 16, 10}, {}, ui::readOnly()};
  ui::Spacer afterBase_{settings_};
  ui::CheckBox CB1{settings_, "automatisch nach a"};
  ui::Button d38{settings_, "Ergebnis nach a", [this] { replace(Me3, Me1.memo.text()); }};
  ui::Button d37{settings_, "Ergebnis nach b", [this] { replace(Me2, Me1.memo.text()); }};
  ui::Button B2{settings_, "a und b tauschen", [this] { swapOperands(); }};

  ui::Panel P3{*this, ui::dockClient()};
  NumberField Me1{P3, "Ergebnis", ui::readOnly()};
};

}  // namespace numbers
