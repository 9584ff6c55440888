#include "topics/algebra/workbench/interest_page.h"

#include "base/field_reading.h"
#include "base/number_text.h"
#include "platform/error.h"
#include "platform/format.h"
#include "platform/text.h"
#include "topics/algebra/workbench/algebra_window.h"
#include "topics/algebra/workbench/interest.h"

namespace topics::algebra {
namespace {

constexpr int kColumns = 10;

}  // namespace

InterestPage::InterestPage(base::PageWindow& window) : AlgebraPage(window, {}) {
  for (int column = 0; column < kColumns; ++column) {
    aG1.setCell(column, 0, column % 2 == 0 ? "Datum" : "Betrag");
    // The dates are read by tagnummer, the amounts as yearInterest reads them.
    aG1.setColumnRule(column, column % 2 == 0 ? ui::FieldRule{.takes = ui::Takes::Text}
                                              : ui::FieldRule{.takes = ui::Takes::Number, .min = -1e15, .max = 1e15});
  }
  onEnter = [this] { D30C(); };
  protocolText = [this] { return protocol(); };
  dataFile = {.description = "Jahreszinsen",
              .extension = "zns",
              .load = [this](const platform::Lines& lines) { load(lines); },
              .save = [this] { return interestFile(E12x.text(), E13x.text(), cells()); },
              .stored = [this] { typed_.keepAll(); }};
  // 1000 € at 3 %, 2000 € from 1 April and 500 € from 1 October.
  E12x.setText("3");
  E13x.setText("1000");
  setCells({"1.4.", "2000", "1.10.", "500"});
  D30C();
  typed_.keepAll();
}

std::vector<std::string> InterestPage::cells() const {
  std::vector<std::string> result(kInterestCells);
  for (int i = 0; i < kInterestCells; ++i) result[i] = aG1.cell(i % kColumns, i / kColumns + 1);
  return result;
}

void InterestPage::setCells(const std::vector<std::string>& cells) {
  aG1.clearBody();
  for (int i = 0; i < static_cast<int>(cells.size()) && i < kInterestCells; ++i) {
    aG1.setCell(i % kColumns, i / kColumns + 1, cells[i]);
  }
}

std::vector<std::string> InterestPage::ledger() {
  std::vector<std::string> entries;
  for (int i = 0; i + 1 < kInterestCells; i += 2) {
    const std::string date = aG1.cell(i % kColumns, i / kColumns + 1);
    const int column = (i + 1) % kColumns, row = (i + 1) / kColumns + 1;
    if (platform::trim(date).empty()) {
      // The ledger ends here; an amount without its date would count as paid on 31.12., which nobody means.
      if (!platform::trim(aG1.cell(column, row)).empty()) {
        throw platform::ConversionError(
            fmt::format("{}: zu diesem Betrag fehlt das Datum.", base::cellName(aG1, column, row)));
      }
      break;
    }
    if (platform::trim(aG1.cell(column, row)).empty()) aG1.setCell(column, row, "0");
    entries.insert(entries.end(), {date, aG1.cell(column, row)});
    if (platform::trim(date) == "31.12.") break;
  }
  return entries;
}

void InterestPage::D30C() {
  L73.setCaption("");  // a refused entry leaves no interest of the last one
  const double rate = fieldNumber(E12x), start = fieldNumber(E13x);
  L73.setCaption(base::moneyText(yearInterest(rate, start, ledger())));
}

void InterestPage::D5xC() { aG1.clearBody(); }

void InterestPage::load(const platform::Lines& lines) {
  const InterestData data = readInterestFile(lines);
  // What the page would refuse to compute with is no entry of a file either.
  const ui::FieldRule amount{.takes = ui::Takes::Number, .min = -1e15, .max = 1e15};
  base::checkStoredValue(lines, 0, amount, base::fieldName(E12x));
  base::checkStoredValue(lines, 1, amount, base::fieldName(E13x));
  for (int i = 0; i < kInterestCells; ++i) {
    const int column = i % kColumns, row = i / kColumns + 1;
    const std::size_t line = 2 + static_cast<std::size_t>(i);
    if (column % 2 == 1) {
      base::checkStoredCell(lines, line, aG1, column, row);
    } else if (const std::string date = platform::trim(base::lineOf(lines, line)); !date.empty()) {
      try {
        tagnummer(date);
      } catch (const platform::Error& error) {
        throw platform::Error(fmt::format("Zeile {} der Datei: {}", line + 1, error.what()));
      }
    }
  }
  E12x.setText(data.rate);
  E13x.setText(data.start);
  setCells(data.cells);
}

platform::Lines InterestPage::protocol() const {
  platform::Lines lines{"Jahreszinsen", "Zinssatz = " + E12x.text(), "Kapital am 31.12. in € = " + E13x.text()};
  for (int row = 0; row < aG1.rowCount(); ++row) {
    std::string line;
    for (int column = 0; column < kColumns; ++column) line += aG1.cell(column, row) + "\t";
    lines.push_back(line);
  }
  lines.push_back("Jahreszinsen in € = " + L73.caption());
  return lines;
}

const base::PageRegistration<InterestPage> registration(
    {.program = TFalgebra::kProgram, .page = 16, .title = "Jahreszinsen", .helpContext = 363});

}  // namespace topics::algebra
