#include "topics/functions/analysis/special_sequences_page.h"

#include <cmath>

#include "base/dialogs.h"
#include "base/field_reading.h"
#include "base/number_text.h"
#include "base/plot_list.h"
#include "platform/checked.h"
#include "platform/error.h"
#include "platform/format.h"
#include "plot/programs.h"
#include "terms/term_state.h"
#include "topics/functions/analysis/analysis_window.h"
#include "topics/functions/analysis/sequences.h"

namespace topics::functions {
namespace {

constexpr int kNoSolution = 6;
constexpr int kWideWindow = 1000, kWideTable = 550, kNarrowTable = 300;
constexpr int kGiven = 3;
constexpr std::int64_t kLargestIndex = 2147483646;
constexpr int kSlot = 6;

std::int64_t indexIn(const ui::Edit& field) { return base::readWholeNumber(field); }

}  // namespace

SpecialSequencesPage::SpecialSequencesPage(base::PageWindow& window) : AnalysisPage(window, {}) {
  vergroesserung = 1;
  onEnter = [this] { B7C(true); };
  onRepaint = [this] { PB7.invalidate(); };
  resultText = [this] { return texts(); };
  // In a small window the table gives the fields and the picture the room they need.
  onResize = [this] { P60.setWidth(form().width() < kWideWindow ? kNarrowTable : kWideTable); };
  stopComputation = [this] { return computation_.stop(); };
  fitColumns(LB6, {&L62, &glied_, &partialsumme_});
  // 2, 1, 0.5, … : five members, their sum and the sum 4 of the whole series.
  R2.setChecked(true);
  E48.setText("2");
  E49.setText(base::defaultNumberShown("0,5"));
  E50.setText("5");
  B7C(true);
}

GivenQuantities SpecialSequencesPage::given() const {
  GivenQuantities given;
  int count = 0;
  for (int q = 0; q < 5 && count < kGiven; ++q) {
    const std::string text = platform::trim(fields_[q]->text());
    if (text.empty()) continue;
    given[q] = base::readNumber(*fields_[q]);
    ++count;
  }
  return given;
}

void SpecialSequencesPage::B7C(bool withTable) {
  if (computation_.stop()) return PB7.invalidate();
  computation_.run([&] { calculate(withTable); });
  PB7.invalidate();
}

void SpecialSequencesPage::calculate(bool withTable) {
  // A refused entry leaves no sums or members of the last sequence on screen.
  L61.setCaption("Partialsumme");
  if (withTable) LB6.clear();
  const GivenQuantities quantities = given();
  const std::int64_t last = withTable ? base::readWholeNumber(E55) : 1;
  const std::optional<SpecialSequence> sequence =
      R1.checked() ? arithmeticSequence(quantities) : geometricSequence(quantities);
  if (!sequence) {
    // Nothing of an earlier sequence stays behind for the picture.
    terms::termspeicher.terme[kSlot].clear();
    L50.setCaption("Zahlenfolge");
    L59.setCaption("Summe der Reihe");
    return base::fehlermeldung(kNoSolution);
  }
  show(*sequence, quantities);

  const std::int64_t from = indexIn(E54);
  std::int64_t to = indexIn(E53);
  if (to < 0) {
    to = kLargestIndex;
    E53.setText(std::to_string(to));
  }
  const std::string& term = sequence->term;
  if (to > from) {
    const PartialSum sum =
        partialSum(term, {}, from, to, [this](double share) { return computation_.poll(share, "Partialsumme"); });
    L61.setCaption(sum.complete ? "Partialsumme " + partialSumText(sum, 4) : "Partialsumme");
    if (!sum.complete) return;
  }
  if (withTable) {
    LB6.setItems(memberTable(term, {}, last, 4, [this](double share) { return computation_.poll(share, "Tabelle"); }));
    fitColumns(LB6, {&L62, &glied_, &partialsumme_});
  }
}

void SpecialSequencesPage::show(const SpecialSequence& sequence, const GivenQuantities& given) {
  for (int q = 0; q < 5; ++q) {
    if (given[q]) continue;
    // A quantity typed beyond the three that give the sequence gives way to the one the sequence has.
    const std::string text = base::zahlzutext(sequence.values[q], 1, 6);
    if (platform::trim(fields_[q]->text()).empty()) {
      fields_[q]->setText(text);
    } else if (fields_[q]->text() != text) {
      base::showValueUsed(*fields_[q], text);
    }
  }
  terms::termspeicher.terme[kSlot] = sequence.term;
  L50.setCaption("Zahlenfolge A(K) = " + sequence.shownTerm +
                 (sequence.quotientRemark.empty() ? "" : "   " + sequence.quotientRemark));
  if (R1.checked()) {
    L59.setCaption("");
  } else {
    L59.setCaption("Summe der Reihe " + search::limitText(sequence.seriesSum, 2, 5));
  }
}

void SpecialSequencesPage::B8C() {
  if (computation_.stop()) return;
  computation_.run([this] { calculate(false); });
  fillPlotList();
  plot::showPlotWindow();
}

void SpecialSequencesPage::fillPlotList() const {
  base::zeichenlisteleeren();
  base::zeichenlistefunktion(" ");
  const std::string& term = terms::termspeicher.terme[kSlot];
  if (platform::trim(term).empty()) return;
  base::zeichenlistetext("#C");
  base::zeichenlistetext(term);
  for (const int number : {1, 0, 0, 0, 0, 0}) base::zeichenlisteganzzahl(number);
}

platform::Lines SpecialSequencesPage::texts() const {
  platform::Lines lines{L50.caption(), "Index\tGlied\tPartialsumme"};
  const platform::Lines members = LB6.items();
  lines.insert(lines.end(), members.begin(), members.end());
  return lines;
}

const base::PageRegistration<SpecialSequencesPage> registration(
    {.program = TForm13::kProgram, .page = 7, .title = "Spezielle Zahlenfolgen", .helpContext = 510});

}  // namespace topics::functions
