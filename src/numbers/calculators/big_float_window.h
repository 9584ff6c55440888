#pragma once

#include <deque>
#include <optional>
#include <string>

#include "numbers/bignum/big_float.h"
#include "platform/ui/controls.h"

namespace numbers {

/// The calculator for decimal numbers of up to 4000 digits.
class TOpBox : public ui::Form {
 public:
  using Operation = TBigFloat (*)(const TBigFloat& x, const TBigFloat& y);

  TOpBox();

 private:
  /// The field for x or y, with its clear button.
  struct Operand {
    Operand(ui::Table& table, std::string_view name, std::string_view preset);
    /// The number typed, or nothing after telling the user that the field holds none.
    std::optional<TBigFloat> read(int digits) const;

    std::string name;
    ui::Label label;
    ui::Edit edit;
    ui::SpeedButton clear;
  };

  void calculate(Operation operation);
  void takeResult(Operand& operand);
  void addButton(std::string_view caption, ui::Handler onClick);

  std::string lastResult_;

  ui::Table operands_{*this, 3};
  Operand x_{operands_, "X", "3,141592653"};
  Operand y_{operands_, "Y", "2,718281828"};
  ui::Row digitsRow_{*this};
  ui::SpinEdit rx1{digitsRow_, "Ziffernzahl", {10, 4000, 500, 10}};
  ui::Heading operationsHeading_{*this, "Operationen"};
  ui::Table operations_{*this, 4};
  std::deque<ui::Button> buttons_;
  ui::Heading resultHeading_{*this, "Ergebnis"};
  ui::Memo ResultN{*this,
                   ui::readOnly() | ui::monospace() | ui::fontSize(10) | ui::wrapAnywhere() | ui::name("Ergebnis")};
};

}  // namespace numbers
