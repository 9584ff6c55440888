#include "topics/simulations/nine_topics/elections_page.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "base/field_reading.h"
#include "base/globals.h"
#include "base/number_text.h"
#include "base/resources.h"
#include "platform/error.h"
#include "platform/text.h"
#include "platform/ui/canvas.h"
#include "platform/ui/dialogs.h"
#include "topics/simulations/nine_topics/nine_topics_window.h"

namespace topics::simulations {

namespace {

constexpr int kFileRows = 15;
constexpr std::int64_t kMostSeats = 100000;
constexpr std::int64_t kMostVotes = 10'000'000'000;

const std::vector<std::string> kHeader = {
    "Partei",          "Stimmenzahl",          "%-Anteil",          "Mandate nach d'Hondt",
    "… Hare-Niemeyer", "… Hagenbach-Bischoff", "automat.Verfahren", "Mandate"};

// The colours of the codes of the list "partei".
const std::array<ui::Color, 11> kPartyColours = {{{255, 0, 0},
                                                  {255, 0, 255},
                                                  {213, 198, 9},
                                                  {255, 100, 100},
                                                  {0, 0, 0},
                                                  {0, 0, 128},
                                                  {0, 0, 255},
                                                  {255, 255, 0},
                                                  {0, 128, 0},
                                                  {0, 255, 0},
                                                  {165, 42, 42}}};
constexpr ui::Color kWithoutColour{192, 192, 240}, kNonVoters{255, 255, 128};
bool whiteLabel(int code) { return code == 0 || code == 1 || code == 4 || code == 5 || code == 6 || code == 10; }

std::string percent(double value) { return base::zahlzutext2(value) + "%"; }

/// A count of votes or seats: empty counts nothing, anything else must be a whole number from 0 on.
std::optional<std::int64_t> countOf(const std::string& text) {
  const std::string trimmed = platform::trim(text);
  if (trimmed.empty()) return 0;
  const std::optional<std::int64_t> value = platform::parseInt64(trimmed);
  if (!value || *value < 0 || *value > kMostVotes) return {};
  return value;
}

}  // namespace

ElectionsPage::ElectionsPage(base::PageWindow& window) : Page(window) {
  data_ = base::textlisteladen("v002");
  colours_ = base::textlisteladen("partei");
  SG1.setRow(0, kHeader);
  SG1.setColumnWidth(0, 110);
  SG1.setColumnWidth(1, 105);
  SG1.setColumnWidth(2, 80);
  SG1.setColumnWidth(7, 80);
  SG1.setColumnRule(0, {.takes = ui::Takes::Text});
  SG1.setColumnRule(1, {.takes = ui::Takes::WholeNumber, .min = 0, .max = kMostVotes});
  // The shares and seats that the calculation writes, and the real seats that an election brings along.
  for (int column = 2; column <= 7; ++column) SG1.setColumnRule(column, {.takes = ui::Takes::Text});
  onEnter = [this] { Ds19C(); };
  resultText = [this] { return tableText(); };
  dataFile = {.description = "Wahldaten",
              .extension = "wah",
              .load = [this](const base::Lines& lines) { loadFile(lines); },
              .save = [this] { return saveFile(); },
              .stored = [this] { typed_.keepAll(); }};
  elektionslistefuellen();
  const int chosen = base::unterwahl > 0 && base::unterwahl < C2.count() ? base::unterwahl : 0;
  C2.setIndex(chosen);
  C2C();
  typed_.keepAll();
  window.replaceOnChange(C2, [this] {
    C2C();
    typed_.keepAll();
  });
}

void ElectionsPage::reloadAfter(ui::CheckBox& box, const ui::Handler& reload) {
  if (settingBack_) return;
  if (window().mayReplaceWork()) {
    typed_.keepAll();  // let go, so that the choice of an election the reload makes does not ask again
    reload();
    typed_.keepAll();
    return;
  }
  settingBack_ = true;
  box.setChecked(!box.checked());
  settingBack_ = false;
}

void ElectionsPage::elektionslistefuellen() {
  std::vector<std::string> titles;
  for (const std::string& line : data_) {
    if (line.starts_with("[")) break;
    if (line.find("CBundestag") != std::string::npos || line.find("CEuropawahl") != std::string::npos) continue;
    const std::optional<int> year = electionYear(line);
    if (CB2.checked() && year && *year <= 1944) continue;
    titles.push_back(line);
  }
  C2.setItems(titles);
}

void ElectionsPage::CB2C() {
  elektionslistefuellen();
  C2.setIndex(0);
  C2C();
}

void ElectionsPage::C2C() {
  if (C2.index() < 0) return;
  for (int row = 1; row <= kFileRows; ++row) {
    for (int column = 0; column <= 6; ++column) SG1.setCell(column, row, "");
  }
  const std::string title = C2.text();
  const bool joined = CheckBox1.checked() && (title.find("Bundestag D") != std::string::npos ||
                                              title.find("Europawahl D") != std::string::npos);
  std::string header = (joined ? "[C" : "[") + title;
  auto line = std::find(data_.begin(), data_.end(), header);
  if (joined && line == data_.end()) line = std::find(data_.begin(), data_.end(), "[" + title);
  std::optional<double> threshold;
  if (line != data_.end() && ++line != data_.end()) {
    E39.setText(std::to_string(countOf(*line).value_or(0)));
    wahlberechtigte = nichtwaehler = 0;
    for (int row = 1; row <= kParties; ++row) SG1.setCell(7, row, "");
    int row = 1;
    for (++line; line != data_.end() && !line->starts_with("["); ++line) {
      const std::string& key = *line;
      if (++line == data_.end()) break;
      const std::string& value = *line;
      if (key == "#") {
        wahlberechtigte = countOf(value).value_or(0);
      } else if (key == "&") {
        nichtwaehler = std::max<std::int64_t>(0, wahlberechtigte - countOf(value).value_or(0));
      } else if (key == "%") {
        threshold = base::feldzahlgeprueft(value);
      } else if (key == "§") {
        const std::vector<std::string> seats = platform::split(value, ',');
        for (std::size_t k = 0; k < seats.size() && k < static_cast<std::size_t>(kParties); ++k) {
          if (platform::trim(seats[k]) != "0") SG1.setCell(7, static_cast<int>(k) + 1, platform::trim(seats[k]));
        }
      } else if (row <= kParties) {
        SG1.setCell(0, row, key);
        SG1.setCell(1, row++, value);
      }
    }
  }
  loaded_ = tableRows();
  note_.setVisible(true);
  tb2.setValue(threshold ? static_cast<int>(std::lround(std::clamp(*threshold, 0.0, 10.0))) : 5);
  Ds19C();
}

std::vector<std::string> ElectionsPage::tableRows() const {
  std::vector<std::string> rows;
  for (int row = 1; row <= kParties; ++row) rows.push_back(partyName(row) + '\t' + platform::trim(SG1.cell(1, row)));
  return rows;
}

void ElectionsPage::forgetLoadedElection() {
  loaded_.clear();
  note_.setVisible(false);
  wahlberechtigte = nichtwaehler = 0;
  for (int row = 1; row <= kFileRows; ++row) SG1.setCell(7, row, "");
}

std::vector<std::int64_t> ElectionsPage::readVotes() const {
  std::vector<std::int64_t> votes;
  for (int row = 1; row <= kParties; ++row) {
    // A row without a party and without votes is no entry; a party without votes is refused.
    const bool used = !partyName(row).empty() || !platform::trim(SG1.cell(1, row)).empty();
    votes.push_back(used ? base::readCellWholeNumber(SG1, 1, row) : 0);
  }
  return votes;
}

void ElectionsPage::clearResults() {
  for (int row = 1; row <= kParties; ++row) {
    for (int column = 2; column <= 6; ++column) SG1.setCell(column, row, "");
  }
  L36.setCaption("Gesamtstimmen: -");
  L30.setCaption("Wahlberechtigte: -");
  L32.setCaption("Nichtwähler: -");
  L37.setCaption("Stimmen unter Hürde: -");
  allocation_ = {};
  slices_.clear();
  computed_ = false;
  I1.invalidate();
}

void ElectionsPage::Ds19C() {
  clearResults();  // a refused entry leaves no shares, seats or chart of the last calculation
  if (loaded_ != tableRows()) forgetLoadedElection();
  const std::int64_t typed = base::readWholeNumber(E39);
  // Fewer than one seat gives one, and the field says so.
  const std::int64_t n = std::max<std::int64_t>(typed, 1);
  if (typed < 1) base::showValueUsed(E39, "1");
  if (n > kMostSeats)
    throw platform::ConversionError("Bitte höchstens " + std::to_string(kMostSeats) + " Mandate vergeben.");
  const std::vector<std::int64_t> votes = readVotes();
  std::vector<std::string> names;
  for (int row = 1; row <= kParties; ++row) names.push_back(partyName(row));
  allocation_ = allocateSeats({.votes = votes,
                               .names = names,
                               .seats = n,
                               .threshold = static_cast<double>(tb2.value()),
                               .eligible = wahlberechtigte,
                               .countNonVoters = CB1.checked()});
  std::int64_t cast = 0;
  for (const std::int64_t v : votes) cast += v;
  L36.setCaption("Gesamtstimmen: " + std::to_string(cast));
  L30.setCaption("Wahlberechtigte: " + (wahlberechtigte > 0 ? std::to_string(wahlberechtigte) : "-"));
  L32.setCaption(wahlberechtigte > 0 && nichtwaehler > 0
                     ? "Nichtwähler: " + std::to_string(nichtwaehler) + " = " +
                           base::zahlzutext2(100.0 * nichtwaehler / wahlberechtigte) + " %"
                     : "Nichtwähler: -");
  if (allocation_.total > 0) {
    for (int row = 1; row <= kParties; ++row) {
      const bool named = !partyName(row).empty();
      SG1.setCell(2, row, named ? base::zahlzutext(100 * allocation_.shares[row - 1], 1, 4) : "");
    }
    L37.setCaption("Stimmen unter Hürde: " + std::to_string(allocation_.belowThreshold) + " = " +
                   base::zahlzutext2(100.0 * allocation_.belowThreshold / allocation_.total) + " %");
    showSeats(3, allocation_.dHondt, n);
    showSeats(4, allocation_.hareNiemeyer, n);
    showSeats(5, allocation_.hagenbachBischoff, n);
    showSeats(6, allocation_.automatic, allocation_.automaticSum);
  }
  const double nonVoterShare = wahlberechtigte > 0 ? static_cast<double>(nichtwaehler) / wahlberechtigte : 0;
  if (!allocation_.shares.empty())
    slices_ = chartSlices(names, allocation_.shares, nonVoterShare, tb2.value(), CB1.checked());
  computed_ = true;
  I1.invalidate();
}

void ElectionsPage::showSeats(int column, const std::vector<std::int64_t>& seats, std::int64_t of) {
  for (int row = 1; row <= kParties; ++row) {
    std::string text;
    if (!partyName(row).empty()) {
      if (seats.empty()) {
        text = "-";
      } else {
        const std::int64_t s = seats[row - 1];
        text = std::to_string(s) + (of > 0 ? " (" + percent(100.0 * s / of) + ")" : "");
      }
    }
    SG1.setCell(column, row, text);
  }
}

void ElectionsPage::I1P() {
  ui::Canvas& canvas = I1.canvas();
  canvas.clear(ui::kWhite);
  const double s = std::min((I1.width() - 10) / 400.0, (I1.height() - 20) / 200.0);
  if (s <= 0 || !computed_) return;
  canvas.font = ui::Font{.name = "Verdana", .size = 8};
  if (slices_.empty()) {
    canvas.font.size = 11;
    canvas.textOut(10, 10, "Keine Partei erreicht die Hürde und 2 % der Stimmen.");
    return;
  }
  const auto nint = [](double v) { return static_cast<double>(std::lround(v)); };
  const double degree = std::numbers::pi / 180;
  const ui::Box square{10, 5, nint(400 * s + 10), nint(400 * s + 5)};
  const auto circlePoint = [&](double angle) {
    return ui::Vec2{nint((200 + 200 * std::cos(angle * degree)) * s + 5),
                    std::min(nint((200 - 200 * std::sin(angle * degree)) * s + 5), nint(200 * s + 4))};
  };
  ui::Vec2 from{nint(400 * s + 10), nint(200 * s + 4)};
  for (const ChartSlice& slice : slices_) {
    const auto found = std::find_if(colours_.begin(), colours_.end(), [&](const std::string& line) {
      return platform::toLower(line) == platform::toLower(slice.name);
    });
    const std::optional<std::int64_t> code =
        found != colours_.end() && found + 1 != colours_.end() ? platform::parseInt64(*(found + 1)) : std::nullopt;
    const bool known = code && *code >= 0 && *code <= 10;
    canvas.pen = ui::Pen{ui::kBlack};
    canvas.brush = slice.nonVoters ? kNonVoters : known ? kPartyColours[*code] : kWithoutColour;
    canvas.pie(square, from, circlePoint(slice.to));
    from = circlePoint(slice.to - 0.5);
    const double middle = (slice.from + slice.to) / 2;
    canvas.font.color = known && whiteLabel(static_cast<int>(*code)) ? ui::kWhite : ui::kBlack;
    canvas.brush = ui::Brush::clear();
    // Centred on its point, so that the labels at the ends of the diameter stay inside the picture.
    canvas.textOut(nint((200 + 150 * std::cos(middle * degree)) * s + 5),
                   nint((205 - 150 * std::sin(middle * degree)) * s + 5) - 3, slice.name, ui::Anchor::Center);
  }
}

void ElectionsPage::loadFile(const base::Lines& lines) {
  if (lines.size() > 2 * kFileRows) throw platform::Error("Eine Wahldatei hat höchstens 30 Zeilen.");
  for (std::size_t k = 1; k < lines.size(); k += 2) {
    if (!countOf(lines[k])) {
      throw platform::Error("Zeile " + std::to_string(k + 1) + " der Wahldatei ist keine Stimmenzahl.");
    }
  }
  for (int row = 1; row <= kFileRows; ++row) {
    for (int column = 0; column <= 5; ++column) SG1.setCell(column, row, "");
  }
  for (std::size_t k = 0; k < lines.size(); ++k)
    SG1.setCell(static_cast<int>(k % 2), static_cast<int>(k / 2) + 1, lines[k]);
  forgetLoadedElection();
  clearResults();
}

base::Lines ElectionsPage::saveFile() const {
  base::Lines lines;
  for (int row = 1; row <= kFileRows; ++row) {
    lines.push_back(SG1.cell(0, row));
    lines.push_back(SG1.cell(1, row));
  }
  return lines;
}

base::Lines ElectionsPage::tableText() const {
  base::Lines lines{C2.text(), L36.caption()};
  for (int row = 0; row <= kParties; ++row) {
    std::string line;
    for (int column = 0; column <= 6; ++column) line += SG1.cell(column, row) + "\t";
    lines.push_back(line);
  }
  return lines;
}

const base::PageRegistration<ElectionsPage> registration(
    {.program = TFphy::kProgram, .page = TFphy::kElections, .title = "Wahlauswertung", .helpContext = 585});

}  // namespace topics::simulations
