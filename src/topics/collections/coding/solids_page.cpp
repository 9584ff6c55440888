#include "topics/collections/coding/solids_page.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "base/field_reading.h"
#include "base/number_text.h"
#include "base/resources.h"
#include "base/topic_program.h"
#include "platform/checked.h"
#include "platform/error.h"
#include "platform/text.h"
#include "platform/ui/canvas.h"
#include "platform/ui/dialogs.h"
#include "search/range_search.h"
#include "topics/collections/coding/coding_window.h"
#include "topics/collections/coding/solid_models.h"

namespace topics::collections {
namespace {

constexpr int kTopic = 4;
/// An emptied field no longer shows a value used in place of what was typed.
void clearField(ui::Edit& field) {
  field.clear();
  base::detail::unmarkRetyped(field, field.text());
}

}  // namespace

SolidsPage::SolidsPage(base::PageWindow& window)
    : Page(window), catalogue_(parseSolidCatalogue(base::textlisteladen("koerperb"))) {
  onEnter = [this] { D13C(); };
  onRepaint = [this] { I1.invalidate(); };
  resultText = [this] { return resultLines(); };
  for (int slot = 1; slot <= SolidValues::kSlots; ++slot) {
    kl_.push_back(std::make_unique<ui::Label>(T1, "-", ui::alignRight() | ui::name("kl" + std::to_string(slot))));
    ke_.push_back(std::make_unique<ui::Edit>(
        T1, "", "", ui::grow() | ui::name("ke" + std::to_string(slot)) | ui::takesNumber(0) | ui::filledWhenEmpty()));
  }
  rx2.onChange = [this] { I1.invalidate(); };
  std::vector<std::string> names;
  for (const SolidEntry& entry : catalogue_) names.push_back(entry.name);
  LB2.setItems(names);
  // The page opens on a cuboid worked out, so that every field shows what it holds.
  LB2.setIndex(LB2.indexOf("Quader"));
  LB2C();
  ke_[0]->setText("3");
  ke_[1]->setText("2");
  ke_[2]->setText(base::defaultNumberShown("1,5"));
  D13C();
}

const SolidEntry* SolidsPage::chosen() const {
  if (LB2.index() < 0) return nullptr;
  const std::string name = LB2.currentItem();
  for (const SolidEntry& entry : catalogue_) {
    if (entry.name == name) return &entry;
  }
  return nullptr;
}

void SolidsPage::LB2C() {
  const SolidEntry* entry = chosen();
  if (!entry) return;
  note_.setCaption("");
  for (std::size_t i = 0; i < ke_.size(); ++i) {
    kl_[i]->setCaption("");
    clearField(*ke_[i]);
  }
  groessenanzahl_ = 0;
  const bool sided = entry->name.find("N-seitig") != std::string::npos;
  rx2.setVisible(sided);
  L19.setCaption(entry->name + " ");
  D14.setEnabled(entry->hasTopic);
  L8.setCaption(quantitiesToEnterText(entry->quantitiesToEnter));
  for (std::size_t i = 0; i < ke_.size(); ++i) {
    const bool shown = i < entry->labels.size();
    kl_[i]->setVisible(shown);
    ke_[i]->setVisible(shown);
    if (!shown) continue;
    kl_[i]->setCaption(entry->labels[i] + " ");
    ke_[i]->setHint(entry->labels[i]);
    // A quantity that only follows from the others is shown, not typed.
    ke_[i]->setReadOnly(entry->resultOnly[i]);
    groessenanzahl_ = static_cast<int>(i) + 1;
  }
  I1.invalidate();
}

void SolidsPage::D12C() {
  note_.setCaption("");
  for (const auto& field : ke_) clearField(*field);
}

void SolidsPage::D13C() {
  const SolidEntry* entry = chosen();
  if (!entry) return;
  note_.setCaption("");
  const std::optional<SolidCalculation> result = calculated(*entry);
  if (!result) return;
  fill(*entry, result->values);
  note_.setCaption(noteOf(*entry, *result));
  if (result->verdict == SolidCalculation::Verdict::Incomplete) ui::showMessage("Körper nicht berechenbar");
}

std::optional<SolidCalculation> SolidsPage::calculated(const SolidEntry& entry) const {
  std::array<double, SolidValues::kSlots> entries{};
  // An empty field, or 0, is a quantity not given; anything else typed must be a positive number.
  for (std::size_t i = 0; i < static_cast<std::size_t>(groessenanzahl_); ++i) {
    entries[i] = base::readOptionalNumber(*ke_[i]).value_or(0);
  }
  const SolidCalculation result = calculateSolid(entry.number, sides(), entries, groessenanzahl_);
  switch (result.verdict) {
    case SolidCalculation::Verdict::Impossible: ui::showMessage("Körper existiert nicht"); return std::nullopt;
    case SolidCalculation::Verdict::Contradiction: {
      const std::size_t clash = static_cast<std::size_t>(result.clashingSlot - 1);
      const std::string name = clash < entry.labels.size() ? entry.labels[clash] : "eine Größe";
      ui::showMessage("Die Eingaben widersprechen sich: „" + name +
                      "“ passt nicht zu den übrigen Größen. Löschen Sie die Werte, die nicht gegeben sind, "
                      "mit „Eingabe löschen“.");
      return std::nullopt;
    }
    default: break;
  }
  for (int slot = 1; slot <= SolidValues::kSlots; ++slot) {
    // A quantity beyond the doubles either way, which no field could show: a volume of 10^-900 is no 0.
    const auto beyond = [](extended value) {
      const double shown = static_cast<double>(value);
      return !std::isfinite(shown) || (value != 0 && std::abs(shown) < std::numeric_limits<double>::min());
    };
    if (result.values.has(slot) && beyond(result.values[slot])) {
      ui::showMessage("Mit diesen Werten liegen die berechneten Größen außerhalb des Zahlbereichs.");
      return std::nullopt;
    }
  }
  return result;
}

void SolidsPage::fill(const SolidEntry& entry, const SolidValues& values) {
  for (int slot = 1; slot <= SolidValues::kSlots; ++slot) {
    const std::size_t i = static_cast<std::size_t>(slot - 1);
    ui::Edit& field = *ke_[i];
    const std::string found = values.has(slot) ? quantityText(static_cast<double>(values[slot])) : "";
    const bool result = i < entry.resultOnly.size() && entry.resultOnly[i];
    if (result || platform::trim(field.text()).empty()) {
      field.setText(found);
      continue;
    }
    // A quantity given stays as typed, since the calculation took it as it stands; a 0, which gives nothing, makes way
    // for the value found and says so.
    const bool given = base::readOptionalNumber(field).value_or(0) > 0;
    if (!given && !found.empty()) base::showValueUsed(field, found);
  }
}

std::string SolidsPage::noteOf(const SolidEntry& entry, const SolidCalculation& result) const {
  if (result.second) {
    std::string named;
    for (int slot = 1; slot <= definingSlots(entry.number); ++slot) {
      const std::size_t i = static_cast<std::size_t>(slot - 1);
      if (i >= entry.labels.size() || !result.second->has(slot)) continue;
      named += (named.empty() ? "" : "; ") + entry.labels[i] + " = " +
               quantityText(static_cast<double>((*result.second)[slot]));
    }
    return "Auch ein zweiter Körper hat diese Werte: " + named + ".";
  }
  if (result.values.undecided) return search::mayBeMissing("weitere Körper mit diesen Werten");
  return "";
}

void SolidsPage::D14C() {
  const SolidEntry* entry = chosen();
  if (!entry || !base::topicOpener) return;
  std::string caption = entry->name;
  if (const std::size_t at = caption.find("Pyramidenstumpf"); at != std::string::npos) {
    caption = caption.substr(0, at) + "Stumpf";
  }
  // The solid is shown as the fields give it, with what follows from them; fields that give no solid say why.
  const std::optional<SolidCalculation> result = calculated(*entry);
  if (!result) return;
  std::optional<base::SolidRequest> request;
  if (const auto measures = measuresOf(entry->number, sides(), result->values)) request.emplace(*measures);
  base::topicOpener(caption);
}

void SolidsPage::I1Paint() {
  const SolidEntry* entry = chosen();
  if (!entry) return;
  drawSolidModel(I1.canvas(), solidModel(entry->number, sides()),
                 {0.0, 0.0, static_cast<double>(I1.width()), static_cast<double>(I1.height())});
}

platform::Lines SolidsPage::resultLines() const {
  platform::Lines lines{"Berechnung: " + L19.caption()};
  for (std::size_t i = 0; i < static_cast<std::size_t>(groessenanzahl_); ++i) {
    lines.push_back(kl_[i]->caption() + "\t" + ke_[i]->text());
  }
  if (!note_.caption().empty()) lines.push_back(note_.caption());
  return lines;
}

const base::PageRegistration<SolidsPage> registration(
    {.program = Tfnform::kProgram, .page = kTopic, .title = kTopicTitles[kTopic], .helpContext = 594});

}  // namespace topics::collections
