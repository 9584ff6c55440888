#pragma once

#include <array>
#include <memory>
#include <vector>

#include "base/page_window.h"
#include "platform/ui/controls.h"
#include "topics/science/physics/roman_abacus.h"

namespace topics::science {

/// A Roman hand abacus with bead buttons, a result register and a memory shown as Roman numerals, and the four
/// operations of the two registers.
class RomanAbacusPage : public base::Page {
 public:
  explicit RomanAbacusPage(base::PageWindow& window);

 private:
  void run(void (RomanAbacus::*operation)());  ///< An operation, then the picture and the registers anew.
  void E3Change();
  void PB7P();
  void drawFrame(ui::Canvas& canvas, int x0, int y0) const;

  RomanAbacus abacus_;
  std::string refusal_;  ///< why the text typed into "decimalis" gives no number; the picture says it
  std::vector<std::unique_ptr<ui::Button>> beads_;

  ui::Row P6{*this, ui::dockClient()};
  ui::Column P23{P6, ui::width(260)};
  ui::Heading h1_{P23, "Bedienung"};
  ui::Memo Memo2{P23, "", ui::readOnly() | ui::grow() | ui::name("Bedienung")};
  ui::PaintBox PB7{P6, [this] { PB7P(); }, ui::grow() | ui::name("Römischer Abakus")};
  ui::SidePanel P14{*this, ui::dockBottom()};
  ui::Row registers_{P14, ui::spacing(16)};
  ui::Edit E2{registers_, "MEMORIA", "", ui::readOnly() | ui::width(220)};
  ui::Edit E1{registers_, "SOLUTIO", "", ui::readOnly() | ui::width(220) | ui::textColor(ui::kRed)};
  ui::Edit E3{registers_, "decimalis", "0", [this] { E3Change(); },
              ui::width(110) | ui::textColor(ui::kRed) | ui::takesWholeNumber()};
  ui::Row fives_{P14};
  ui::Row ones_{P14};
  ui::Row operations_{P14};
  ui::Button D15{operations_, "ADD", [this] { run(&RomanAbacus::add); }};
  ui::Button D16{operations_, "MUL", [this] { run(&RomanAbacus::multiply); }};
  ui::Button D18{operations_, "SUB", [this] { run(&RomanAbacus::subtract); }};
  ui::Button D17{operations_, "DIV", [this] { run(&RomanAbacus::divide); }};
  ui::Button D19{operations_, "ANUL", [this] { run(&RomanAbacus::clear); }};
  ui::Button D20{operations_, "MEM", [this] { run(&RomanAbacus::memorize); }};
  ui::Button D7{operations_, "REM", [this] { run(&RomanAbacus::recall); }};
  ui::Button D8{operations_, "MUTA", [this] { run(&RomanAbacus::swap); }};
};

}  // namespace topics::science
