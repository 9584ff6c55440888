#include "astro/windows/minorplanets/orbit_page.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "astro/windows/minorplanets/tools_window.h"
#include "astro/windows/time_text.h"
#include "base/field_reading.h"
#include "base/number_text.h"
#include "platform/error.h"
#include "platform/files.h"
#include "platform/format.h"
#include "platform/ui/dialogs.h"

namespace astro {
namespace {

using base::zahlzutext;
using platform::Lines;

enum Row { kDay = 1, kMonth, kYear, kHour, kRightAscension, kDeclination };
constexpr int kRows = kDeclination;
constexpr int kCells = 3 * kRows, kInputs = kCells + 2;
constexpr int kFirstEquinox = -4712, kLastEquinox = 9999;  // the years of the calendar routines

constexpr const char* kExamples[] = {
    "5|9|1805|24.165|6 23 57.54|22 21 27.08|17|1|1806|22.095|6 45 14.69|30 21 24.20|"
    "23|5|1806|20.399|8 07 44.60|28 02 47.04|1806|1806",
    "15|9|2003|13.367|22 20 18|-16 30 54|20|10|2003|23.5|22 26 24|-13 3 24|30|11|2003|15.3|23 28 24|-4 23 "
    "18|2000|2000"};

constexpr std::size_t kLongestFileLine = 100;
constexpr std::string_view kFileCharacters = "0123456789+-., \t";

/// Why an observation file cannot hold the text as one of its lines, as loading reads them; nothing if it can.
std::string fileLineFault(const std::string& text) {
  if (text.size() > kLongestFileLine) return fmt::format("ist länger als {} Zeichen", kLongestFileLine);
  if (text.find_first_not_of(kFileCharacters) != std::string::npos) {
    return fmt::format("enthält {}; eine Beobachtungsdatei nimmt nur Ziffern, Vorzeichen, Komma, Punkt und Leerzeichen",
                       base::quoted(text));
  }
  return {};
}

ui::FileDialog fileDialog() {
  return {.filter = "Beobachtungsdaten (*.gau)|*.gau|Ortsliste (*.owa)|*.owa", .defaultExtension = "gau"};
}

constexpr const char* kRowCaptions[] = {"Tag", "Monat", "Jahr", "Uhrzeit", "Rektaszension", "Deklination"};

/// How a message names a cell: "Monat der Beobachtung 2".
std::string cellName(int column, Row row) {
  return fmt::format("{} der Beobachtung {}", kRowCaptions[row - 1], column);
}

/// The value of a cell by `rule`; throws `platform::ConversionError` that names the cell.
base::FieldReading cellReading(const ui::Grid& grid, int column, Row row, const ui::FieldRule& rule) {
  base::FieldReading reading = base::readFieldText(grid.cell(column, row), rule, cellName(column, row));
  if (!reading.taken()) throw platform::ConversionError(reading.refusal);
  return reading;
}

/// Up to three parts with blanks between them, each a number; minutes and seconds lie below 60. A minus sign on any,
/// even on a 0, makes the whole negative. Throws `platform::ConversionError` that names the cell as `name`.
double sexagesimalText(const std::string& text, const std::string& name, double limit) {
  const Lines parts = platform::splitWords(base::kommazupunkt(text));
  double value = 0;
  bool valid = !parts.empty() && parts.size() <= 3;
  for (std::size_t i = parts.size(); valid && i-- > 0;) {
    const std::optional<long double> part = platform::parseReal(parts[i]);
    valid = part && std::isfinite(static_cast<double>(*part)) && (i == 0 || std::abs(*part) < 60);
    if (valid) value = value / 60 + std::abs(static_cast<double>(*part));
  }
  if (!valid) throw platform::ConversionError(fmt::format("{} ist für {} keine Koordinate.", base::quoted(text), name));
  if (value > limit)
    throw platform::ConversionError(fmt::format("{}: erlaubt sind Werte bis {}.", name, base::zahlzutext(limit, 1, 6)));
  return platform::contains(text, "-") ? -value : value;
}

double sexagesimal(const ui::Grid& grid, int column, Row row, double limit) {
  return sexagesimalText(grid.cell(column, row), cellName(column, row), limit);
}

constexpr double kHoursPerYear = 24 * 366;
const ui::FieldRule kWholeCell{.takes = ui::Takes::WholeNumber, .min = INT_MIN, .max = INT_MAX};
const ui::FieldRule kHourCell{.takes = ui::Takes::Number, .min = -kHoursPerYear, .max = kHoursPerYear};
const ui::FieldRule kEquinox{.takes = ui::Takes::WholeNumber, .min = kFirstEquinox, .max = kLastEquinox};

/// Why `text` cannot stand in the cell of the observations that input `input` of a file fills, as computing reads it,
/// with the cell named by `name`; empty if it can. The last two inputs are the equinoxes.
std::string inputFault(int input, const std::string& text, const std::string& name) {
  const auto refusal = [&](const ui::FieldRule& rule) { return base::readFieldText(text, rule, name).refusal; };
  if (input >= kCells) return refusal(kEquinox);
  const Row row = static_cast<Row>(1 + input % kRows);
  if (row == kHour) return refusal(kHourCell);
  if (row == kRightAscension || row == kDeclination) {
    try {
      sexagesimalText(text, name, row == kRightAscension ? 24 : 90);
    } catch (const platform::ConversionError& error) {
      return error.what();
    }
    return {};
  }
  return refusal(kWholeCell);
}

std::string row(std::string caption, const Triple<double>& values, int decimals) {
  for (const double value : values) caption += "\t" + zahlzutext(value, 1, decimals);
  return caption;
}

void append(Lines& lines, const Lines& more) { lines.insert(lines.end(), more.begin(), more.end()); }

Lines elementLines(const OrbitalElements& orbit, int equinox) {
  const auto angle = [](double degrees) { return base::zahlzutext4(degrees) + "°"; };
  return {"Bahnelemente",
          "Äquinoktium J\t" + zahlzutext(equinox, 8, 2),
          "Periheldistanz q[AE]\t" + zahlzutext(orbit.q, 1, 6),
          "große Halbachse a[AE]\t" + zahlzutext(orbit.q / (1 - orbit.e), 1, 6),
          "Exzentrizität e\t" + zahlzutext(orbit.e, 1, 6),
          "Bahnneigung i\t" + angle(orbit.inclination),
          "aufsteigender Knoten Omega\t" + angle(orbit.node),
          "Perihellänge pi\t" + angle(orbit.node + orbit.argumentOfPerihelion),
          "Argument des Perihels omega\t" + angle(orbit.argumentOfPerihelion),
          " "};
}

Lines doubts(const GaussOrbit& orbit) {
  constexpr double kUnphysical = 1.1;  // an eccentricity that no body of the solar system comes near
  const double q = orbit.elements.q, e = orbit.elements.e;
  Lines lines;
  if (orbit.nearConjunction) lines.push_back("Beobachtung im Konjunktionsraum, d. h. Doppellösung möglich");
  if (e > kUnphysical) lines.push_back("vermutlich unphysikalische Lösung (e>" + zahlzutext(kUnphysical, 1, 1) + ")");
  if (std::abs(q - 0.985) < 0.1 && std::abs(e - 0.015) < 0.05) lines.push_back("vermutlich Erdbahnlösung");
  return lines;
}

Lines protocol(const Triple<Observation>& seen, const GaussOrbit& orbit, int equinox, bool withIteration) {
  Lines lines{"Bahnbestimmung aus drei Beobachtungen",
              "Protokoll Bahnbestimmung",
              "Ausgangsdaten:",
              "\tekliptikale geozentrische Koordinaten in Grad",
              row("Julianisches Datum", {seen[0].jd, seen[1].jd, seen[2].jd}, 2),
              row("Länge Sonne", orbit.sunLongitude, 2),
              row("Länge Planet/Komet", orbit.longitude, 2),
              row("Breite Planet/Komet", orbit.latitude, 2),
              " "};
  if (withIteration) {
    lines.push_back("Iteration der geozentrischen Entfernung rho [AE]");
    for (const Triple<double>& rho : orbit.iterations) lines.push_back(row("rho", rho, 8));
    lines.push_back(" ");
  }
  if (!orbit.converged) append(lines, {"Abbruch! Keine Bahnbestimmung möglich!", " "});
  append(lines, {"heliozentrische Entfernungen [AE]", row("r", orbit.radius, 8), " "});
  append(lines, elementLines(orbit.elements, equinox));
  append(lines, doubts(orbit));
  return lines;
}

}  // namespace

OrbitPage::OrbitPage(base::PageWindow& window) : ToolPage(window) {
  resultText = [this] { return exportText(); };
  onEnter = [this] { D2C(); };
  SG1.setRowHeight(24);
  SG1.setRow(0, {"", "Beobachtung 1", "Beobachtung 2", "Beobachtung 3"});
  for (int row = kDay; const char* caption : {"Tag", "Monat", "Jahr", "Uhrzeit (h als Dezimalzahl)",
                                              "Rektaszension (h m s)", "Deklination (° m s)"}) {
    SG1.setCell(0, row++, caption);
  }
  LB3.setTabStops({250, 380, 510});
  S1C(1);
  D2C();
  typed_.keepAll();
}

Lines OrbitPage::inputs() const {
  Lines lines;
  for (int i = 0; i < kCells; ++i) lines.push_back(SG1.cell(1 + i / kRows, 1 + i % kRows));
  append(lines, {E6.text(), E7.text()});
  return lines;
}

void OrbitPage::setInputs(const Lines& inputs) {
  for (int i = 0; i < kCells; ++i) SG1.setCell(1 + i / kRows, 1 + i % kRows, inputs[i]);
  E6.setText(inputs[kCells]);
  E7.setText(inputs[kCells + 1]);
}

Observation OrbitPage::observation(int column) const {
  const auto whole = [&](Row row) { return static_cast<int>(cellReading(SG1, column, row, kWholeCell).whole); };
  const int day = whole(kDay), month = whole(kMonth), year = whole(kYear);
  const double hour = cellReading(SG1, column, kHour, kHourCell).value;
  const double ra = kDegreesPerHour * sexagesimal(SG1, column, kRightAscension, 24);
  const double dec = sexagesimal(SG1, column, kDeclination, 90);
  const CalendarDate date = checkedDate({year, month, day});
  return {.jd = ModifiedJulianDate(date.day, date.month, date.year, hour) + kMJDOffset, .ra = ra, .dec = dec};
}

Lines OrbitPage::exportText() const {
  Lines lines{L10.caption()};
  for (const std::string& row : platform::splitLines(SG1.text())) lines.push_back(row + "\t");
  append(lines, LB3.items());
  return lines;
}

/// The examples keep their decimals with a point and show them with the decimal mark, as the user would type them.
void OrbitPage::S1C(int example) {
  Lines inputs = platform::split(kExamples[example], '|');
  for (std::string& input : inputs) input = base::withDecimalMark(input);
  setInputs(inputs);
}

void OrbitPage::S3C() {
  const auto file = ui::openFileDialog(fileDialog());
  if (!file) return;
  const Lines lines = platform::readLines(
      file->path, {.bytes = 1 << 20, .lines = 1000, .lineLength = kLongestFileLine, .plainText = true});
  const std::string refused = "Die Datei „" + platform::fileName(file->path) + "“ enthält keine Beobachtungsdaten";
  const auto bad = std::ranges::find_if(lines, [](const std::string& line) { return !fileLineFault(line).empty(); });
  if (bad != lines.end()) {
    throw platform::FileError(fmt::format("{}: Zeile {} {}.", refused, bad - lines.begin() + 1, fileLineFault(*bad)));
  }
  if (lines.size() < kInputs) {
    throw platform::FileError(fmt::format("{}: Sie endet nach {} von {} Zeilen.", refused, lines.size(), kInputs));
  }
  const auto extra = std::find_if(lines.begin() + kInputs, lines.end(),
                                  [](const std::string& line) { return !platform::trim(line).empty(); });
  if (extra != lines.end()) {
    throw platform::FileError(fmt::format("{}: Zeile {} folgt auf die {} Zeilen der Beobachtungen.", refused,
                                          extra - lines.begin() + 1, kInputs));
  }
  for (int i = 0; i < kInputs; ++i) {
    const std::string text = platform::trim(lines[i]);
    if (const std::string fault = text.empty() ? "" : inputFault(i, text, inputName(i)); !fault.empty()) {
      throw platform::FileError(fmt::format("{}: Zeile {}: {}", refused, i + 1, fault));
    }
  }
  setInputs(lines);
}

void OrbitPage::S4C() {
  // Only what loading takes again is saved, so that the observations can be opened once more.
  const Lines lines = inputs();
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (const std::string fault = fileLineFault(lines[i]); !fault.empty()) {
      throw platform::ConversionError(
          fmt::format("Die Beobachtungen lassen sich nicht speichern: {} {}.", inputName(i), fault));
    }
  }
  if (const auto file = ui::saveFileDialog(fileDialog())) {
    platform::writeDataLines(file->path, lines);
    typed_.keepAll();
  }
}

std::string OrbitPage::inputName(std::size_t input) const {
  const int cell = static_cast<int>(input);
  if (cell < kCells) return cellName(1 + cell / kRows, static_cast<Row>(1 + cell % kRows));
  return base::fieldName(cell == kCells ? E6 : E7);
}

void OrbitPage::D2C() {
  LB3.clear();
  if (std::ranges::any_of(inputs(), [](const std::string& text) { return platform::trim(text).empty(); })) {
    return LB3.add("fehlerhafte Parameter!");
  }
  const Triple<Observation> seen{observation(1), observation(2), observation(3)};
  const int equinox = base::readInteger(E6, kFirstEquinox, kLastEquinox);
  const int wantedEquinox = base::readInteger(E7, kFirstEquinox, kLastEquinox);
  if (seen[0].jd == seen[1].jd || seen[1].jd == seen[2].jd || seen[0].jd == seen[2].jd) {
    throw platform::Error("Die drei Beobachtungen müssen zu verschiedenen Zeiten gehören.");
  }
  const auto orbit = determineOrbit(seen, equinox, wantedEquinox);
  LB3.setItems(orbit ? protocol(seen, *orbit, wantedEquinox, CB1.checked())
                     : Lines{"Abbruch! Keine Bahnbestimmung möglich!"});
}

const base::PageRegistration<OrbitPage> registration({.program = TastroF37::kProgram,
                                                      .page = TastroF37::kOrbit,
                                                      .title = "Bahnbestimmung nach dem Gaußschen Verfahren",
                                                      .helpContext = 321});

}  // namespace astro
