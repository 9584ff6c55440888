#include "topics/functions/analysis/polynomial_page.h"

#include "base/field_reading.h"
#include "base/number_text.h"
#include "base/plot_list.h"
#include "platform/error.h"
#include "platform/format.h"
#include "platform/random.h"
#include "plot/programs.h"
#include "terms/term_state.h"
#include "topics/functions/analysis/analysis_window.h"
#include "topics/functions/analysis/polynomial_algebra.h"

namespace topics::functions {
namespace {

using numbers::mp_int;

constexpr int kFieldWidth = 40;
constexpr int kTallScreen = 850;
/// Coefficients of more digits are refused: the factor search needs their values within 64 bits.
constexpr std::size_t kMostDigits = 12;

/// A random whole number from low to high.
int randomBetween(int low, int high) { return low + platform::randomBelow(high - low + 1); }

std::vector<mp_int> randomCoefficients(int degree, int bound) {
  std::vector<mp_int> coefficients;
  for (int i = 0; i <= degree; ++i) coefficients.push_back(randomBetween(-bound, bound));
  return coefficients;
}

}  // namespace

PolynomialPage::PolynomialPage(base::PageWindow& window) : AnalysisPage(window, {}) {
  vergroesserung = 1;
  onResize = [this] { polynom.setHeight(form().height() > kTallScreen ? 460 : 270); };
  onEnter = [this] { B1C(); };
  onRepaint = [this] { PB15.invalidate(); };
  resultText = [this] { return ergebn.lines(); };
  dataFile = {.description = "Polynomkoeffizienten",
              .extension = "kop",
              .load = [this](const platform::Lines& lines) { load(lines); },
              .save = [this] { return texts(); },
              .limits = base::cellFileLimits(2 * (kDegree + 1))};
  makeFields(E15to23, 'A');
  makeFields(E24to32, 'B');
  CL3.setChecked(0, true);
  CL3.setChecked(1, true);
  // (x - 1)(x + 2)(x - 3) and (x - 1)(2x + 1): a common factor, and factors to find.
  const std::array<const char*, 9> a{"", "", "", "", "", "1", "-2", "-5", "6"};
  const std::array<const char*, 9> b{"", "", "", "", "", "", "2", "-1", "-1"};
  for (int i = 0; i <= kDegree; ++i) {
    E15to23[i]->setText(a[i]);
    E24to32[i]->setText(b[i]);
  }
  B1C();
}

void PolynomialPage::makeFields(Fields& fields, char name) {
  for (int i = 0; i <= kDegree; ++i) {
    labels_.push_back(std::make_unique<ui::Label>(table_, fmt::format("{}{}", name, kDegree - i)));
  }
  for (int i = 0; i <= kDegree; ++i) {
    fields[i] = std::make_unique<ui::Edit>(
        table_, "", "", [this] { PB15.invalidate(); },
        ui::width(kFieldWidth) | ui::name(fmt::format("{}{}", name, kDegree - i)) | ui::takesLongWholeNumber() |
            ui::mayBeEmpty() | ui::messageName(fmt::format("{}{}", name, kDegree - i)));
  }
}

IntegerPolynomial PolynomialPage::read(const Fields& fields, char name) const {
  std::vector<mp_int> coefficients(kDegree + 1);
  for (int i = 0; i <= kDegree; ++i) {
    const std::string text = platform::trim(fields[i]->text());
    if (text.empty()) continue;
    const std::size_t digits = text.size() - (text.front() == '-' || text.front() == '+');
    // Read as every whole number is: "1.000.000" is a million, "1.000" may be a thousand or 1.
    const base::FieldReading reading = base::readFieldText(text, {.takes = ui::Takes::WholeNumber, .anyLength = true},
                                                           fmt::format("{}{}", name, kDegree - i));
    if (!reading.taken() && !base::readDigitGroups(text).ambiguous.empty()) throw platform::Error(reading.refusal);
    const std::optional<mp_int> value =
        digits <= kMostDigits && reading.taken() ? mp_int::parse(reading.digits) : std::nullopt;
    if (!value) {
      throw platform::Error(fmt::format("Der Koeffizient {}{} {} ist keine ganze Zahl von höchstens {} Stellen.", name,
                                        kDegree - i, base::quoted(text), kMostDigits));
    }
    coefficients[kDegree - i] = *value;
  }
  return IntegerPolynomial(std::move(coefficients));
}

std::optional<std::vector<double>> PolynomialPage::previewCoefficients(const Fields& fields) const {
  // An empty coefficient is 0, as in writing. Beyond ±10^15 the graph says nothing that the preview could show.
  const ui::FieldRule rule{.takes = ui::Takes::Number, .min = -1e15, .max = 1e15, .mayBeEmpty = true};
  std::vector<double> coefficients(kDegree + 1);
  for (int i = 0; i <= kDegree; ++i) {
    const base::FieldReading reading = base::readFieldText(fields[i]->text(), rule, {});
    if (!reading.taken()) return std::nullopt;
    coefficients[kDegree - i] = reading.empty ? 0 : reading.value;
  }
  return coefficients;
}

void PolynomialPage::B1C() {
  ergebn.show({});  // a refused coefficient leaves no results of the last polynomials
  const PolynomialReport report = polynomialReport(read(E15to23, 'A'), read(E24to32, 'B'));
  for (std::size_t slot = 0; slot < report.slots.size(); ++slot)
    terms::termspeicher.terme[slot + 1] = report.slots[slot];
  ergebn.show(report.lines, {"  Polynom", "  Summe", "  Produkt", "  Quotient", "  Restpolynom", "  ggT(", "  kgV(",
                             "  Faktordarstellung"});
}

void PolynomialPage::B2C() {
  B1C();
  base::zeichenlisteleeren();
  base::zeichenlistefunktion(" ");
  for (int item = 0; item < CL3.count(); ++item) {
    const std::string& term = terms::termspeicher.terme[item + 1];
    if (CL3.checked(item) && !term.empty()) base::zeichenlistefunktion(term);
  }
  plot::showPlotWindow();
}

void PolynomialPage::S14C() {
  const int degreeA = randomBetween(1, 5), degreeB = randomBetween(1, 5);
  const int degreeC = platform::randomReal() <= 0.9 ? randomBetween(1, 2) : randomBetween(1, 3);
  std::vector<mp_int> common;
  do {
    common = randomCoefficients(degreeC, 5);
  } while (common[1].isZero() && (degreeC < 2 || common[2].isZero()));
  const IntegerPolynomial c(common);
  const IntegerPolynomial a = IntegerPolynomial(randomCoefficients(degreeA, 10)) * c;
  const IntegerPolynomial b = IntegerPolynomial(randomCoefficients(degreeB, 10)) * c;
  for (int i = 0; i <= kDegree; ++i) {
    const auto text = [](const mp_int& value) { return value.isZero() ? std::string() : value.toString(); };
    E15to23[i]->setText(text(a[kDegree - i]));
    E24to32[i]->setText(text(b[kDegree - i]));
  }
  B1C();
}

void PolynomialPage::PB15Paint() {
  base::zeichenlisteleeren();
  base::zeichenlistefunktion(" ");
  // A polynomial with a coefficient that is no number is left out until it is typed in full.
  for (const Fields* fields : {&E15to23, &E24to32}) {
    const std::optional<std::vector<double>> coefficients = previewCoefficients(*fields);
    base::zeichenlistefunktion(coefficients ? realPolynomialTerm(*coefficients) : " ");
  }
  drawPlotPreview(PB15.canvas(), 5, 7);
}

/// The coefficients as typed. One that its field refuses ("2,5") is refused here too, so that no file is written that
/// the page could not read back.
platform::Lines PolynomialPage::texts() const {
  platform::Lines lines;
  for (const Fields* fields : {&E15to23, &E24to32}) {
    for (const auto& field : *fields) {
      const base::FieldReading reading =
          base::readFieldText(field->text(), field->fieldRule(), base::fieldName(*field));
      if (!reading.taken()) throw platform::Error(reading.refusal);
      lines.push_back(field->text());
    }
  }
  return lines;
}

void PolynomialPage::load(const platform::Lines& lines) {
  base::checkNumberLines(lines);
  std::size_t line = 0;
  for (const Fields* fields : {&E15to23, &E24to32}) {
    for (const auto& field : *fields) {
      base::checkStoredValue(lines, line++, field->fieldRule(), base::fieldName(*field));
    }
  }
  base::checkEndOfData(lines, line);
  line = 0;
  for (Fields* fields : {&E15to23, &E24to32}) {
    for (auto& field : *fields) {
      field->setText(base::lineOf(lines, line));
      ++line;
    }
  }
}

const base::PageRegistration<PolynomialPage> registration(
    {.program = TForm13::kProgram, .page = 3, .title = "Polynome", .helpContext = 533});

}  // namespace topics::functions
