#include "topics/functions/analysis/sequences_page.h"

#include <algorithm>
#include <cmath>

#include "base/dialogs.h"
#include "base/number_text.h"
#include "base/plot_list.h"
#include "platform/checked.h"
#include "platform/error.h"
#include "platform/format.h"
#include "plot/programs.h"
#include "terms/term_state.h"
#include "topics/functions/analysis/analysis_window.h"

namespace topics::functions {
namespace {

constexpr int kMalformedTerm = 14;
constexpr int kWideWindow = 1000, kWideTable = 550, kNarrowTable = 300;
constexpr int kTabWidth = 85;
/// What "bis" means when it is negative.
constexpr std::int64_t kLargestIndex = 2147483646;

/// The integer part of the term in the field, nothing when it is none or out of range.
std::optional<std::int64_t> indexIn(const ui::Edit& field) {
  const std::optional<double> value = base::feldzahlgeprueft(field.text());
  if (!value || std::abs(*value) > 1e15) return std::nullopt;
  return platform::truncToInt64(*value);
}

std::int64_t indexOrThrow(const ui::Edit& field) {
  if (const std::optional<std::int64_t> index = indexIn(field)) return *index;
  throw platform::Error(fmt::format("„{}“ ist für {} keine ganze Zahl.", field.text(), field.caption()));
}

/// A start value, within the numbers that a term may hold.
double startValueOrThrow(const ui::Edit& field) {
  const std::optional<double> value = base::feldzahlgeprueft(field.text());
  if (!value) throw platform::Error(fmt::format("„{}“ ist für {} keine Zahl.", field.text(), field.caption()));
  if (std::abs(*value) > terms::kTooLarge) {
    throw platform::Error(fmt::format("Der Startwert {} darf dem Betrag nach höchstens 10¹⁰ sein.", field.caption()));
  }
  return *value;
}

}  // namespace

SequencesPage::SequencesPage(base::PageWindow& window) : AnalysisPage(window, {.zoom = false}) {
  vergroesserung = 1;
  onEnter = [this] { B5C(); };
  onRepaint = [this] { pb6.invalidate(); };
  resultText = [this] { return texts(); };
  // In a small window the table gives the fields and the picture the room they need.
  onResize = [this] { P55.setWidth(form().width() < kWideWindow ? kNarrowTable : kWideTable); };
  stopComputation = [this] { return computation_.stop(); };
  LB5.setTabWidth(kTabWidth);
  // A sequence that jumps around its limit 1 and comes ever closer to it.
  E39.setText("1+(-1)^K/K");
  B5C();
}

SequencesPage::Input SequencesPage::input(bool strict) const {
  Input in;
  const auto number = [strict](const ui::Edit& field) {
    return strict ? startValueOrThrow(field) : std::clamp(base::feldzahl(field), -terms::kTooLarge, terms::kTooLarge);
  };
  in.start.a1 = number(E41);
  in.start.a2 = number(E42);
  const std::optional<std::int64_t> k0 = indexIn(E43);
  in.start.k0 = k0 && (*k0 != 0 || !strict) ? *k0 : 1;
  if (strict) {
    in.from = indexOrThrow(E45);
    in.to = indexOrThrow(E46);
    if (in.to < 0) in.to = kLargestIndex;
    const std::optional<std::int64_t> last = indexIn(E47);
    in.last = last && *last >= 1 ? *last : 100;
  }
  return in;
}

void SequencesPage::B5C() {
  if (computation_.stop()) return;
  computation_.run([this] { calculate(); });
}

void SequencesPage::calculate() {
  const std::string a = E39.text(), b = E40.text();
  for (const std::string* term : {&a, &b}) {
    if (isMalformedSequenceTerm(*term)) return base::fehlermeldung(kMalformedTerm);
  }
  const Input in = input(true);
  E43.setText(std::to_string(in.start.k0));
  if (in.to == kLargestIndex) E46.setText(std::to_string(kLargestIndex));
  terms::termspeicher.terme[6] = a;
  terms::termspeicher.terme[7] = b;

  showLimit(K7, b, in.start, false);
  showLimit(L46, a, in.start, true);

  const bool recursive = recursionDepth(a) > 0;
  const Progress progress = [this](double share) { return computation_.poll(share, "Partialsumme"); };
  if (!recursive && in.to > in.from) {
    const PartialSum sumA = partialSum(a, in.start, in.from, in.to, progress);
    L47.setCaption(partialSumText(sumA, 4));
    if (!sumA.complete) return;
    const PartialSum sumB =
        platform::trim(b).empty() ? PartialSum{} : partialSum(b, in.start, in.from, in.to, progress);
    K8.setCaption(platform::trim(b).empty() ? "-" : partialSumText(sumB, 4));
  } else if (recursive) {
    const PartialSum sum = partialSum(a, in.start, in.from, in.to, progress);
    L47.setCaption(partialSumText(sum, 4));
    K8.setCaption("-");
  }
  LB5.setItems(memberTable(a, in.start, in.last, recursive ? 4 : 6,
                           [this](double share) { return computation_.poll(share, "Tabelle"); }));
  pb6.invalidate();
}

void SequencesPage::showLimit(ui::Label& label, std::string_view term, const SequenceStart& start, bool ofA) {
  const std::optional<double> limit = sequenceLimit(term, start);
  label.setCaption(platform::trim(term).empty() ? "-" : limit ? base::zahlzutext(*limit, 2, 2) : "unbestimmt");
  if (!ofA) return;
  grenzwert_ = limit.value_or(0);
  umgebung_ = limit ? base::feldzahl(E44) : -1;
}

void SequencesPage::B6C() {
  if (computation_.stop()) return;
  computation_.run([this] { calculate(); });
  if (!CB4.checked()) umgebung_ = 0;
  fillPlotList(input(false).start);
  plot::showPlotWindow();
}

void SequencesPage::fillPlotList(const SequenceStart& start) const {
  const std::string a = E39.text(), b = E40.text();
  const int depth = recursionDepth(a);
  base::zeichenlisteleeren();
  base::zeichenlistefunktion(" ");
  const auto sequence = [&](std::string_view tag, const std::string& term, int r) {
    if (platform::trim(term).empty()) return;
    base::zeichenlistetext(tag);
    base::zeichenlistetext(term);
    base::zeichenlisteganzzahl(platform::roundClamped(static_cast<double>(start.k0)));
    base::zeichenlisteganzzahl(r);
    base::zeichenlistezahl(start.a1);
    base::zeichenlistezahl(start.a2);
    base::zeichenlistezahl(grenzwert_);
    base::zeichenlistezahl(umgebung_);
  };
  if (depth > 0) {
    sequence("#c", a, depth);
  } else {
    sequence("#C", a, 0);
    sequence("#C", b, 0);
  }
}

void SequencesPage::PB6Paint() {
  fillPlotList(input(false).start);
  drawPlotPreview(pb6.canvas(), 6, 8);
}

platform::Lines SequencesPage::texts() const {
  platform::Lines lines{E39.text(), "Index\tGlied\tPartialsumme"};
  const platform::Lines members = LB5.items();
  lines.insert(lines.end(), members.begin(), members.end());
  return lines;
}

const base::PageRegistration<SequencesPage> registration(
    {.program = TForm13::kProgram, .page = 6, .title = "Zahlenfolgen", .helpContext = 511});

}  // namespace topics::functions
