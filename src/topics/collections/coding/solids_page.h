#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/page_window.h"
#include "platform/ui/buttons.h"
#include "platform/ui/controls.h"
#include "platform/ui/fields.h"
#include "platform/ui/list_box.h"
#include "platform/ui/paint_box.h"
#include "topics/collections/coding/solids.h"
#include "topics/collections/coding/solids_catalogue.h"

namespace topics::collections {

/// The calculator of thirty solids: any of its quantities typed in, all that follow from them found.
class SolidsPage : public base::Page {
 public:
  explicit SolidsPage(base::PageWindow& window);

 private:
  void LB2C();  ///< Another solid: its picture, its quantities and the fields for them.
  void D12C();  ///< "Eingabe löschen".
  void D13C();  ///< "Berechnung".
  void D14C();  ///< "Körper darstellen": the topic of the program that shows the solid.
  void I1Paint();
  const SolidEntry* chosen() const;
  /// What the fields give, or nothing after a message that says why they give no solid.
  std::optional<SolidCalculation> calculated(const SolidEntry& entry) const;
  int sides() const { return rx2.value(); }
  /// Writes what was found into the fields that did not give it.
  void fill(const SolidEntry& entry, const SolidValues& values);
  /// The other solid of a calculation, named by its defining quantities, or that one may be missing.
  std::string noteOf(const SolidEntry& entry, const SolidCalculation& result) const;
  platform::Lines resultLines() const;

  std::vector<SolidEntry> catalogue_;  ///< the hidden list of the solids
  int groessenanzahl_ = 0;             ///< the fields shown

  ui::Column P28{*this, ui::dockLeft(273) | ui::padding(8) | ui::background(ui::Color::fromBgr(15790320))};
  ui::PaintBox I1{P28, [this] { I1Paint(); }, ui::height(200) | ui::name("Körperbild")};
  ui::Label L11{P28, "Körperauswahl", ui::bold() | ui::textColor(ui::kNavy)};
  ui::ListBox LB2{P28, "", {}, [this] { LB2C(); }, ui::grow() | ui::sorted() | ui::name("Körperauswahl")};
  ui::SpinEdit rx2{P28, "n =", {.min = 3, .max = 32, .value = 3}, {}, ui::width(70) | ui::readOnly() | ui::hidden()};
  ui::Label L8{P28, "-", ui::alignRight()};
  ui::Button D13{P28, "Berechnung", [this] { D13C(); }};
  ui::Button D14{P28, "Körper darstellen", [this] { D14C(); }};
  ui::Button D12{P28, "Eingabe löschen", [this] { D12C(); }};

  ui::ScrollBox P29{*this, ui::dockClient() | ui::padding(8)};
  ui::Label L19{P29, "Körper", ui::bold() | ui::italic() | ui::fontSize(11) | ui::textColor(ui::kNavy)};
  ui::Table T1{P29, 2};
  std::vector<std::unique_ptr<ui::Label>> kl_;  ///< kl1 to kl16: the quantities' names
  std::vector<std::unique_ptr<ui::Edit>> ke_;   ///< ke1 to ke16: their values
  /// Below the fields: the other solid that fits the given quantities as well, or that one may be missing.
  ui::Label note_{P29, "", ui::name("Hinweis") | ui::textColor(ui::kNavy)};
};

}  // namespace topics::collections
