#include "topics/functions/analysis/sequences_page.h"

#include <algorithm>
#include <cmath>

#include "base/dialogs.h"
#include "base/field_reading.h"
#include "base/number_text.h"
#include "base/plot_list.h"
#include "base/term_field.h"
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
/// What "bis" means when it is negative.
constexpr std::int64_t kLargestIndex = 2147483646;

/// A whole number that the field shows as `used` where it held `typed`.
std::int64_t shown(ui::Edit& field, std::int64_t typed, std::int64_t used) {
  if (used != typed) base::showValueUsed(field, std::to_string(used));
  return used;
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
  fitColumns(LB5, {&L45, &glied_, &partialsumme_});
  // A sequence that jumps around its limit 1 and comes ever closer to it.
  E39.setText("1+(-1)^K/K");
  B5C();
}

SequencesPage::Input SequencesPage::input() {
  Input in;
  in.start.a1 = base::readNumber(E41);
  in.start.a2 = base::readNumber(E42);
  // The first member has number 1 where 0 is typed, a negative "bis" sums as far as it goes, and a table of no
  // entries has 100; each field then shows it.
  const std::int64_t k0 = base::readWholeNumber(E43);
  in.start.k0 = shown(E43, k0, k0 != 0 ? k0 : 1);
  in.from = base::readWholeNumber(E45);
  const std::int64_t to = base::readWholeNumber(E46);
  in.to = shown(E46, to, to < 0 ? kLargestIndex : to);
  const std::int64_t last = base::readWholeNumber(E47);
  in.last = shown(E47, last, last >= 1 ? last : 100);
  in.epsilon = base::readNumber(E44);
  return in;
}

void SequencesPage::B5C() {
  if (computation_.stop()) return;
  computation_.run([this] { calculate(); });
}

void SequencesPage::calculate() {
  // A refused entry leaves no limits, sums or members of the last sequence on screen.
  for (ui::Label* label : {&K7, &L46, &L47, &K8}) label->setCaption("-");
  LB5.clear();
  const std::string a = E39.text(), b = E40.text();
  if (platform::trim(a).empty()) throw platform::ConversionError("Bitte geben Sie bei A(K) einen Term ein.");
  for (const ui::Edit* field : {&E39, &E40}) {
    if (field->text().empty()) continue;
    // A recursive term names A(K-1), which no other term field knows; an explicit one in K is read as every term
    // field reads a term in X.
    const bool recursive = recursionDepth(field->text()) > 0;
    base::throwRefusal(recursive ? base::termTextRefusal(field->text(), base::fieldName(*field))
                                 : base::termFieldRefusal(*field, 'K'));
    if (isMalformedSequenceTerm(field->text())) return base::fehlermeldung(kMalformedTerm);
  }
  const Input in = input();
  epsilon_ = in.epsilon;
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
  fitColumns(LB5, {&L45, &glied_, &partialsumme_});
  pb6.invalidate();
}

void SequencesPage::showLimit(ui::Label& label, std::string_view term, const SequenceStart& start, bool ofA) {
  const search::Limit limit = sequenceLimit(term, start);
  // No term, or no members far out: no limit to speak of.
  const std::string text = platform::trim(term).empty() ? "" : search::limitText(limit, 2, 2);
  label.setCaption(text.empty() ? "-" : text);
  if (!ofA) return;
  const bool settles = limit.kind == search::Limit::Kind::Value;
  grenzwert_ = settles ? limit.value : 0;
  umgebung_ = settles ? epsilon_ : -1;
}

void SequencesPage::B6C() {
  if (computation_.stop()) return;
  computation_.run([this] { calculate(); });
  if (!CB4.checked()) umgebung_ = 0;
  fillPlotList(input().start);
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
  // While a start value is being typed the preview shows the axes alone.
  const auto typed = [](const ui::Edit& field) { return base::readFieldText(field.text(), field.fieldRule(), {}); };
  const base::FieldReading a1 = typed(E41), a2 = typed(E42), k0 = typed(E43);
  if (a1.taken() && a2.taken() && k0.taken()) {
    fillPlotList({.a1 = a1.value, .a2 = a2.value, .k0 = k0.whole != 0 ? k0.whole : 1});
  } else {
    base::zeichenlisteleeren();
    base::zeichenlistefunktion(" ");
  }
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
