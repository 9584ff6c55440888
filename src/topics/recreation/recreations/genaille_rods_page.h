#pragma once

#include <string>

#include "base/page_window.h"
#include "platform/ui/controls.h"
#include "topics/recreation/recreations/genaille_rods.h"

namespace topics::recreation {

/// A number of up to 12 digits times a one-digit factor on Genaille's rods: one rod a digit behind the index rod,
/// and the product as a number.
class GenailleRodsPage : public base::Page {
 public:
  explicit GenailleRodsPage(base::PageWindow& window);

 private:
  void D8C();  ///< Takes the factors, shows the product and draws the rods; a factor that is no number is reported.
  void PB5Paint();
  void drawIndexRod(ui::Canvas& canvas, int cells) const;

  std::string factor_ = "14273859";  ///< The digits that the rods show.
  int multiplier_ = 5;
  TRodSet rods_;
  ui::SidePanel P15{*this, ui::dockLeft(210)};
  ui::Edit E3{P15, "Faktor", "14273859", ui::takesText()};  // digits, as many as the rods show
  ui::Edit E4{P15, "Einstelliger Faktor", "5", {}, ui::width(60) | ui::takesWholeNumber()};
  ui::Label L39{P15, "Produkt"};
  ui::Label L40{P15, "", ui::bold() | ui::name("Produkt =")};
  ui::Button D8{P15, "Berechnung", [this] { D8C(); }};
  ui::Label L41{P15, "Der erste Faktor darf\nmaximal 12 Stellen haben.", ui::textColor(ui::theme::kMutedText)};
  ui::PaintBox PB5{*this, [this] { PB5Paint(); }, ui::dockClient() | ui::name("Stäbchen")};
};

}  // namespace topics::recreation
