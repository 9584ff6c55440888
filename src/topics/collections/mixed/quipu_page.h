#pragma once

#include <array>
#include <cstdint>

#include "platform/ui/controls.h"
#include "topics/collections/mixed/collection_page.h"

namespace topics::collections {

/// The Inca knot cords: up to seven summands as knot groups on their cords, and their sum on the first cord.
class QuipuPage : public CollectionPage {
 public:
  explicit QuipuPage(base::PageWindow& window);

  /// The summands as the fields hold them, an empty field counting 0; throws platform::ConversionError for a text
  /// that is no whole number.
  std::array<std::int64_t, 7> summands() const;

 private:
  void PB1P();
  void fillRandomly();

  ui::SidePanel P2{*this, ui::dockLeft(300)};
  ui::Heading heading_{P2, "Zahlen auf Quipu-Schnüren"};
  // Seven of them keep the sum within 64 bits.
  const ui::Options kSummand = ui::takesWholeNumber(-1'000'000'000'000'000, 1'000'000'000'000'000) | ui::mayBeEmpty();
  ui::Edit E25{P2, "1.Summand", "", [this] { PB1.invalidate(); }, ui::width(90) | kSummand};
  ui::Edit E24{P2, "2.Summand", "", [this] { PB1.invalidate(); }, ui::width(90) | kSummand};
  ui::Edit E23{P2, "3.Summand", "", [this] { PB1.invalidate(); }, ui::width(90) | kSummand};
  ui::Edit E22{P2, "4.Summand", "", [this] { PB1.invalidate(); }, ui::width(90) | kSummand};
  ui::Edit E21{P2, "5.Summand", "", [this] { PB1.invalidate(); }, ui::width(90) | kSummand};
  ui::Edit E20{P2, "6.Summand", "", [this] { PB1.invalidate(); }, ui::width(90) | kSummand};
  ui::Edit E19{P2, "7.Summand", "", [this] { PB1.invalidate(); }, ui::width(90) | kSummand};
  ui::Row sumRow_{P2};
  ui::Label sumLabel_{sumRow_, "Summe"};
  ui::Label L13{sumRow_, "", ui::name("Summenwert") | ui::textColor(ui::theme::kHeading)};
  ui::Row overflowRow_{P2};
  ui::Label overflowLabel_{overflowRow_, "Überlauf"};
  ui::Label L15{overflowRow_, "", ui::name("Überlaufwert") | ui::textColor(ui::theme::kHeading)};
  ui::Label L16{P2,
                "Die Inka schrieben Zahlen mit Knoten in Schnüre. Die Höhe einer Knotengruppe gibt die Stelle an: "
                "unten die Einer, darüber Zehner, Hunderter, Tausender und Zehntausender. Die Zahl der Knoten ist "
                "die Ziffer.\n\nDie Schnüre werden von rechts nach links gelesen: Die sieben rechten tragen die "
                "Summanden, die erste Schnur links ihre Summe. Was über fünf Stellen hinausgeht, steht unter "
                "Überlauf.",
                ui::textColor(ui::theme::kMutedText)};
  ui::PaintBox PB1{*this, [this] { PB1P(); }, ui::dockClient() | ui::smooth() | ui::name("Quipu")};
};

}  // namespace topics::collections
