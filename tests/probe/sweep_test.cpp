// The sweep forks, so nothing in this program may start the user interface outside a job.

#include "probe/sweep.h"

#include <gmock/gmock.h>

#include <cmath>
#include <cstdlib>
#include <numeric>
#include <utility>

#include "base/field_reading.h"
#include "base/globals.h"
#include "base/number_text.h"
#include "platform/checked.h"
#include "platform/files.h"
#include "platform/format.h"
#include "platform/ui/clipboard.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/printer.h"
#include "probe/inspection.h"
#include "probe/replaced_texts.h"
#include "probe/typed_numbers.h"
#include "support/override.h"

namespace probe {
namespace {

using testing::HasSubstr;

/// Shows what `formula` makes of a slider's position, which starts harmlessly and can reach 0.
class SliderWindow : public ui::Form {
 public:
  explicit SliderWindow(std::string (*formula)(int)) : Form("Prüfling", {400, 300}) {
    slider_.onChange = [this, formula] { result_.setCaption(formula(slider_.value())); };
  }

 private:
  ui::TrackBar slider_{*this, "n", {0, 10, 5}};
  ui::Label result_{*this, "-"};
  // Changes the result without reading the field, as a user may do with any text in it.
  ui::Button clear_{*this, "Löschen", [this] { result_.setCaption("-"); }};
};

std::vector<SweepFailure> sweepWindow(std::string (*formula)(int), double watchdogSeconds = kWatchdogSeconds) {
  const Subject subject{"Prüfling", [formula](Stage& stage) { stage.driver.open<SliderWindow>(formula); }};
  return sweep({subject}, {.steps = 40, .watchdogSeconds = watchdogSeconds});
}

TEST(Sweep, PassesASoundWindow) {
  EXPECT_TRUE(sweepWindow([](int n) { return fmt::format("fünf Nenner, Infimum {}", n); }).empty());
}

TEST(Sweep, CatchesEachKindOfFaultAndNamesTheCommand) {
  const struct {
    std::string (*formula)(int);
    const char* reason;
  } faults[] = {
      {[](int n) { return std::to_string(platform::divide(60, n)); }, "Division durch Null"},
      {[](int n) { return std::to_string(60 / n); }, "crash"},
      {[](int n) { return fmt::format("y = {}", std::sqrt(n - 1.0)); }, "nan"},
      {[](int n) { return fmt::format("y = {:.1E}", n == 0 ? 2e300 : n); }, "2.0E+300"},
      {[](int n) { return std::string(1, std::string("0123456789").at(n - 1)); }, "error box"},
      {[](int n) { return n == 0 ? std::string("x = 0.5") : fmt::format("x = {}", n); }, "a number with a point"},
  };
  const bool decimalComma = std::exchange(base::dezimalkomma, true);
  for (const auto& [formula, reason] : faults) {
    const std::vector<SweepFailure> failures = sweepWindow(formula);
    ASSERT_EQ(failures.size(), 1u) << reason;
    EXPECT_THAT(failures[0].reason, HasSubstr(reason));
    EXPECT_THAT(failures[0].log, HasSubstr("set 1 \"0\""));
  }
  base::dezimalkomma = decimalComma;
}

/// Prints or copies what a slider's position makes of "x = 0,5", without showing it: at 0 it writes "x = 0.5".
class OutputWindow : public ui::Form {
 public:
  explicit OutputWindow(bool copies) : Form("Prüfling", {400, 300}), copies_(copies) {}

 private:
  std::string value() const { return slider_.value() == 0 ? "x = 0.5" : fmt::format("x = {},5", slider_.value()); }
  void output() const {
    if (copies_) return ui::clipboard::setText("Wert\n" + value());
    ui::PrintJob job("Prüfling");
    job.canvas().textOut(10, 10, value());
  }

  bool copies_;
  ui::TrackBar slider_{*this, "n", {0, 10, 5}};
  ui::Button output_{*this, "Ausgeben", [this] { output(); }};
};

// A printout and the lines copied to the clipboard are read like the window: a number with a point there fails too.
TEST(Sweep, ReadsTheDecimalMarkOfPrintoutsAndCopies) {
  const bool decimalComma = std::exchange(base::dezimalkomma, true);
  for (const bool copies : {false, true}) {
    const Subject subject{"Prüfling", [copies](Stage& stage) { stage.driver.open<OutputWindow>(copies); }};
    const std::vector<SweepFailure> failures = sweep({subject}, {.steps = 40});
    ASSERT_EQ(failures.size(), 1u) << copies;
    EXPECT_THAT(failures[0].reason, HasSubstr(copies ? "the clipboard's line \"x = 0.5\" writes 0.5"
                                                     : "the printout \"x = 0.5\" writes 0.5"));
  }
  base::dezimalkomma = decimalComma;
}

/// Shows "x = n.5" with the decimal mark of the moment, as a window does that wrote its result before the settings
/// changed the mark; "Komma" changes it as the settings dialog does. A careless window writes the point even after.
class MarkWindow : public ui::Form {
 public:
  explicit MarkWindow(bool followsTheMark) : Form("Prüfling", {400, 300}), followsTheMark_(followsTheMark) {
    slider_.onChange = [this] { show(); };
    show();
  }

 private:
  void show() {
    const bool comma = base::dezimalkomma && followsTheMark_;
    result_.setCaption(fmt::format("x = {}{}5", slider_.value(), comma ? ',' : '.'));
  }

  bool followsTheMark_;
  ui::TrackBar slider_{*this, "n", {0, 10, 5}};
  ui::Label result_{*this, "-"};
  ui::Button comma_{*this, "Komma", [] { base::dezimalkomma = true; }};
};

// What a window wrote while the mark was the point stands until it writes anew; then it follows the comma.
TEST(Sweep, JudgesTheDecimalMarkOfWhatWasWrittenSinceTheMarkChanged) {
  const bool decimalComma = std::exchange(base::dezimalkomma, false);
  for (const bool followsTheMark : {true, false}) {
    const Subject subject{"Prüfling",
                          [followsTheMark](Stage& stage) { stage.driver.open<MarkWindow>(followsTheMark); }};
    const std::vector<SweepFailure> failures = sweep({subject}, {.steps = 60});
    if (followsTheMark) {
      EXPECT_TRUE(failures.empty()) << failures.front().reason;
    } else {
      ASSERT_EQ(failures.size(), 1u);
      EXPECT_THAT(failures[0].reason, HasSubstr("a number with a point beside the decimal comma"));
    }
  }
  base::dezimalkomma = decimalComma;
}

/// A number that a calculation in doubles wrote beyond 10^300 is the remains of an overflow; 10^300 itself, the long
/// numbers written with all their digits, exponents beyond the doubles and what a user types or a message quotes are
/// none.
TEST(Sweep, TellsTheEndOfTheDoublesFromLongNumbers) {
  for (const char* text : {"A3\t1,1E+0301", " 8,9E+0300", "x = 1E305", "1.5e+308", "-2,5 E+0302", "1,0E+0308°",
                           "21E306", "1,1E308", "„a“ 3E301", "v = 3E305 m/s"})
    EXPECT_TRUE(showsTheEndOfTheDoubles(text)) << text;
  for (const char* text :
       {"1,0E+0300", "1E300", "1E+3080", "1,5E400", "1e308", "1e305", "Raum E301", "1,5E-0305", "0xA1E305", "FFE305",
        "„1E305“ ist keine Zahl.", "{1E308}", "Ordner: /tmp/zorvanix-51E303/.local/share/Zorvanix/"})
    EXPECT_FALSE(showsTheEndOfTheDoubles(text)) << text;
  EXPECT_FALSE(showsTheEndOfTheDoubles(std::string(400, '9') + " = 10^400 - 1"));
}

TEST(Sweep, TellsALostValueFromLettersOfACode) {
  for (const char* text : {"y = nan", "x = -inf", "(Inf; 2)", "NAN", "Ergebnis: nan"})
    EXPECT_TRUE(showsNotANumber(text)) << text;
  for (const char* text : {"Infimum", "fünf Nenner", "24:NAN", "X3NAN4Q", "3INF1", "DNANAQ", "Nanometer"})
    EXPECT_FALSE(showsNotANumber(text)) << text;
}

// The numbers that a window writes with a point while its decimal mark is the comma; dates and times are none, and
// a term is one only where the program wrote it.
TEST(Sweep, TellsNumbersWithAPointFromDatesTimesAndTypedTerms) {
  for (const char* text : {"\t0.585786", "Laufzeit   0.00 s", "Aceton\t1.359", "-6.2 K", "(2.5; 3)",
                           "Y = 0.25*X^4-2*X^2+1", "Pol bei -1.41421", "0 = 1.5*X^2+0.5*Y^2-3"})
    EXPECT_TRUE(pointedNumber(text)) << text;
  for (const char* text : {"1,41421", "21.6.2024", "12. 8.2026  17: 15: 28 UT", "21. 6.24", "12.30 Uhr", "1.000.000",
                           "Y = 0,25*X^4-2*X^2+1", "K1.2", "Abschnitt 3."})
    EXPECT_FALSE(pointedNumber(text)) << text;
  // A term that the user typed, shown in a caption or a list as it stands.
  EXPECT_FALSE(pointedNumber("Y = SIN(X/2.5)", {"SIN(X/2.5)"}));
  EXPECT_FALSE(pointedNumber("f(x) = 0.5*X+2.25", {"0.5*X+2.25"}));
  EXPECT_EQ(pointedNumber("f(x) = 0.5*X+2.25; f'(x) = 0.5", {"X+2.25"}), "0.5");
  // What the user typed stands as typed where a result or a refusal repeats it.
  EXPECT_FALSE(pointedNumber("„-0.001“ ist für n keine ganze Zahl."));
  EXPECT_FALSE(pointedNumber("Zahlenfolge\t-0.001", {"3", "-0.001"}));
  EXPECT_FALSE(pointedNumber("Kontonummer 000001.000", {"1.000"}));
  EXPECT_FALSE(pointedNumber("Wort 100.0- rückwärts", {"-0.001"}));
  EXPECT_FALSE(pointedNumber("Der 2024.-5.2 ist kein gültiges Datum."));
  // Counts whose thousands a point groups, which the words around them make plain.
  for (const char* text : {"Seite 18 von 1.629", "Vorbereitung: Zeile 51.201 von 111.710", "höchstens 50.000 Bytes"})
    EXPECT_FALSE(pointedNumber(text)) << text;
  for (const char* text : {"Seite 0.125", "von 1.3590", "Aceton\t1.359"}) EXPECT_TRUE(pointedNumber(text)) << text;
  EXPECT_EQ(pointedNumber("Zahlenfolge\t-0.25", {"3", "-0.001"}), "0.25");
}

TEST(Sweep, CatchesAHang) {
  const auto countInSteps = [](int n) {
    volatile int sum = 0;
    while (sum < 100) sum = sum + n;
    return std::string("fertig");
  };
  const std::vector<SweepFailure> failures = sweepWindow(countInSteps, 2);
  ASSERT_EQ(failures.size(), 1u);
  EXPECT_EQ(failures[0].reason, "hang");
}

/// Halves what is typed into a field, read by `read`, and clears the result without reading it.
class HalvingWindow : public ui::Form {
 public:
  using Reader = double (*)(ui::Edit&);

  HalvingWindow(Reader read, const ui::Options& rule) : Form("Halbierer", {400, 300}), read_(read) {
    side_.apply(rule);
  }

 private:
  Reader read_;
  ui::Edit side_{*this, "Seite a", "3"};
  ui::Edit name_{*this, "Name", "Skizze 1"};
  ui::Button run_{*this, "Halbieren", [this] { result_.setCaption(base::fixedDecimals(read_(side_) / 2, 3)); }};
  ui::Label result_{*this, "-"};
  // Changes the result without reading the field, as a user may do with any text in it.
  ui::Button clear_{*this, "Löschen", [this] { result_.setCaption("-"); }};
};

std::vector<SweepFailure> sweepTypedNumbers(HalvingWindow::Reader read, const ui::Options& rule = {},
                                            bool typedNumbers = true) {
  const Subject subject{"Halbierer", [=](Stage& stage) { stage.driver.open<HalvingWindow>(read, rule); }};
  return sweep({subject}, {.seed = 271828, .steps = 40, .typedNumbers = typedNumbers});
}

TEST(Sweep, FindsAWrongNumberReadAsAnotherWhereAskedTo) {
  const HalvingWindow::Reader asZero = [](ui::Edit& field) { return base::feldzahl(field.text()); };
  for (const ui::Options& rule : {ui::Options(), ui::takesNumber(0, 100)}) {
    const std::vector<SweepFailure> failures = sweepTypedNumbers(asZero, rule);
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_THAT(failures[0].reason, HasSubstr("edit 1 \"Seite a\""));
    EXPECT_THAT(failures[0].reason, HasSubstr("without a message"));
  }
  EXPECT_TRUE(sweepTypedNumbers(asZero, {}, false).empty());
}

TEST(Sweep, PassesAWindowThatRefusesWrongNumbersOrShowsTheValueUsed) {
  const HalvingWindow::Reader refusing = [](ui::Edit& field) { return base::readNumber(field); };
  const HalvingWindow::Reader showingDefault = [](ui::Edit& field) {
    return base::readNumberOr(field, 1) > 100 ? base::readNumber(field, 0, 100) : base::readNumber(field);
  };
  EXPECT_TRUE(sweepTypedNumbers(refusing, ui::takesNumber(0, 100)).empty());
  EXPECT_TRUE(sweepTypedNumbers(showingDefault).empty());
}

/// Writes its results into fields that take numbers, as a window may write a value used or a loaded one.
class FillingWindow : public ui::Form {
 public:
  FillingWindow() : Form("Prüfling", {400, 300}) {}

  ui::Edit value_{*this, "Wert", "3", ui::takesNumber()};
  ui::Edit term_{*this, "Term", "0.5*X", ui::takesTerm()};
  ui::Grid table_{*this, {.columns = 2, .rows = 2}, ui::name("Tabelle") | ui::editable()};
  ui::Button fill_{*this, "Füllen", [this] { value_.setText("0.5"); }};
  ui::Button fillCell_{*this, "Zelle füllen", [this] { table_.setCell(1, 1, "1.25"); }};
};

// A number field that the program fills is its text, not the user's: a point there fails, unless the user typed it.
// An example term stands as it is.
TEST(Sweep, TellsANumberThatTheProgramWroteIntoAFieldFromOneTyped) {
  const support::Override<bool> decimalComma(base::dezimalkomma, true);
  ui::Driver driver;
  auto& window = driver.open<FillingWindow>();
  window.table_.setColumnRule(1, {.takes = ui::Takes::Number, .min = -10, .max = 10});
  EXPECT_EQ(numberWithAPoint(driver), "");
  driver.click("Füllen");
  EXPECT_THAT(numberWithAPoint(driver), HasSubstr("edit 1 \"Wert\" holds 0.5"));
  EXPECT_EQ(numberWithAPoint(driver, {"0.5"}), "");
  driver.set("Wert", "0.57");  // a key pressed after typing "0.5"
  EXPECT_EQ(numberWithAPoint(driver, {"0.5"}), "");
  driver.set("Wert", "0,5");
  driver.click("Zelle füllen");
  EXPECT_THAT(numberWithAPoint(driver), HasSubstr("holds 1.25"));
}

/// Presses as the sweep does, with the oracle looking on from the moment the window opened.
struct Oracle {
  explicit Oracle(ui::Driver& driver) : driver(driver) { fields.look(driver); }

  void press(const char* button) {
    checkPress(
        driver, fields, [&] { driver.click(button); }, [](const std::vector<ui::MessageInfo>&) {});
    fields.look(driver);
  }
  void pressExpectingBlame(const char* button, const char* blamed) {
    EXPECT_THAT([&] { press(button); }, testing::ThrowsMessage<std::runtime_error>(HasSubstr(blamed))) << button;
  }

  ui::Driver& driver;
  NumberFields fields;
};

TEST(Sweep, JudgesOnlyTheFieldsThatAPressReads) {
  const HalvingWindow::Reader asZero = [](ui::Edit& field) { return base::feldzahl(field.text()); };
  ui::Driver driver;
  driver.open<HalvingWindow>(asZero, ui::takesNumber(0, 100));
  Oracle oracle(driver);
  oracle.press("Halbieren");
  driver.set("Seite a", "abc");
  EXPECT_NO_THROW(oracle.press("Löschen"));
  oracle.pressExpectingBlame("Halbieren", "\"Seite a\"");
}

/// Adds up the numbers of a grid's column, whose cells `read` reads, and clears the sum without reading them.
class SummingWindow : public ui::Form {
 public:
  using Reader = double (*)(ui::Grid&, int row);

  SummingWindow(Reader read, const ui::Options& rule) : Form("Summierer", {400, 300}), read_(read) {
    values_.apply(rule);
    values_.setRow(0, {"Nr.", "x"});
    for (int row = 1; row <= 3; ++row) values_.setRow(row, {std::to_string(row), std::to_string(2 * row)});
  }

 private:
  void sum() {
    double sum = 0;
    for (int row = 1; row < values_.rowCount(); ++row) {
      if (!platform::trim(values_.cell(1, row)).empty()) sum += read_(values_, row);
    }
    result_.setCaption(base::fixedDecimals(sum, 3));
  }

  Reader read_;
  ui::Grid values_{*this, {2, 6, 1, 1}, ui::editable()};
  ui::Button run_{*this, "Summieren", [this] { sum(); }};
  ui::Label result_{*this, "-"};
  ui::Button clear_{*this, "Löschen", [this] { result_.setCaption("-"); }};
};

std::vector<SweepFailure> sweepTypedCells(SummingWindow::Reader read, const ui::Options& rule = {}) {
  const Subject subject{"Summierer", [=](Stage& stage) { stage.driver.open<SummingWindow>(read, rule); }};
  return sweep({subject}, {.seed = 314159, .steps = 60, .typedNumbers = true});
}

TEST(Sweep, FindsAWrongNumberInAGridCellReadAsAnother) {
  const SummingWindow::Reader asZero = [](ui::Grid& grid, int row) { return base::feldzahl(grid.cell(1, row)); };
  for (const ui::Options& rule : {ui::Options(), ui::takesNumber(-100, 100)}) {
    const std::vector<SweepFailure> failures = sweepTypedCells(asZero, rule);
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_THAT(failures[0].reason, HasSubstr("grid 1"));
    EXPECT_THAT(failures[0].reason, HasSubstr("without a message"));
  }
}

TEST(Sweep, PassesAGridThatRefusesWrongNumbersOrShowsTheValueUsed) {
  const SummingWindow::Reader refusing = [](ui::Grid& grid, int row) { return base::readCellNumber(grid, 1, row); };
  const SummingWindow::Reader rewriting = [](ui::Grid& grid, int row) {
    const base::FieldReading reading = base::readFieldText(grid.cell(1, row), {.takes = ui::Takes::Number}, "x");
    if (!reading.taken()) grid.setCell(1, row, "0");
    return reading.value;
  };
  EXPECT_TRUE(sweepTypedCells(refusing, ui::takesNumber(-100, 100)).empty());
  EXPECT_TRUE(sweepTypedCells(refusing).empty());
  EXPECT_TRUE(sweepTypedCells(rewriting).empty());
}

TEST(Sweep, JudgesOnlyTheCellsThatAPressReads) {
  const SummingWindow::Reader asZero = [](ui::Grid& grid, int row) { return base::feldzahl(grid.cell(1, row)); };
  ui::Driver driver;
  driver.open<SummingWindow>(asZero, ui::Options());
  Oracle oracle(driver);
  oracle.press("Summieren");
  driver.cell(ui::ControlKind::Grid, 1, 2, "abc");
  EXPECT_NO_THROW(oracle.press("Löschen"));
  oracle.pressExpectingBlame("Summieren", "cell 1 2 holds „abc“");
}

/// Pays amounts into an account: each row of the grid holds pairs of a day and an amount, and an empty pair is none.
/// A box adds a bonus, at once or at the next press.
class AccountWindow : public ui::Form {
 public:
  explicit AccountWindow(bool readsEmptyAsZero, bool bonusAtOnce = false)
      : Form("Konto", {600, 300}), readsEmptyAsZero_(readsEmptyAsZero) {
    if (bonusAtOnce) bonus_.onChange = [this] { sum(); };
    payments_.setRow(0, {"Tag", "Betrag", "Tag", "Betrag", "Tag", "Betrag"});
    payments_.setRow(1, {"1.4.", "2000", "1.10.", "500", "", ""});
    for (int column : {1, 3, 5}) payments_.setColumnRule(column, ui::FieldRule{.takes = ui::Takes::Number});
    sum();
  }

 private:
  void sum() {
    double sum = bonus_.checked() ? 100 : 0;
    for (int row = 1; row < payments_.rowCount(); ++row) {
      for (int column : {1, 3, 5}) {
        const bool empty = payments_.cell(column, row).empty();
        if (empty && (readsEmptyAsZero_ || payments_.cell(column - 1, row).empty())) continue;
        sum += base::readCellNumber(payments_, column, row);
      }
    }
    result_.setCaption(base::fixedDecimals(sum, 2));
  }

  bool readsEmptyAsZero_;
  ui::Grid payments_{*this, {6, 4, 0, 1}, ui::editable()};
  ui::CheckBox bonus_{*this, "Bonus"};
  ui::Button run_{*this, "Berechnung", [this] { sum(); }};
  ui::Label result_{*this, "-"};
};

/// An empty cell of a row that a valid number changed was there before: the change is the number's. A box ticked
/// since the last press explains a change as well, unless the window applied it at once. A refused text typed anew is
/// still found.
TEST(Sweep, LaysAChangeOnlyToAnEntryThatIsNew) {
  {
    ui::Driver driver;
    driver.open<AccountWindow>(false);
    Oracle oracle(driver);
    driver.cell(ui::ControlKind::Grid, 3, 1, "-1e-300");
    EXPECT_NO_THROW(oracle.press("Berechnung"));
    driver.cell(ui::ControlKind::Grid, 1, 2, "300");
    EXPECT_NO_THROW(oracle.press("Berechnung")) << "cells 3 2 and 5 2 are empty in a row that holds a number now";
  }
  ui::Driver other;
  other.open<AccountWindow>(true);
  Oracle blaming(other);
  other.set("Bonus", "1");
  other.cell(ui::ControlKind::Grid, 3, 1, "");
  EXPECT_NO_THROW(blaming.press("Berechnung")) << "the bonus explains the change";
  other.cell(ui::ControlKind::Grid, 5, 1, "7");
  blaming.press("Berechnung");
  other.cell(ui::ControlKind::Grid, 1, 1, "");
  blaming.pressExpectingBlame("Berechnung", "cell 1 1 holds „“");
}

TEST(Sweep, BlamesARefusedEntryAfterABoxThatTheWindowAppliedAtOnce) {
  ui::Driver driver;
  driver.open<AccountWindow>(true, true);
  Oracle oracle(driver);
  driver.set("Bonus", "1");
  oracle.fields.look(driver);
  driver.cell(ui::ControlKind::Grid, 3, 1, "");
  oracle.pressExpectingBlame("Berechnung", "cell 3 1 holds „“");
}

/// Draws a picture from a field that it reads but does not need, and reports the picture's size and drawing time.
class DrawingWindow : public ui::Form {
 public:
  explicit DrawingWindow(bool reportsSum) : Form("Zeichnung", {400, 300}), reportsSum_(reportsSum) {}

 private:
  void draw() {
    (void)depth_.text();
    report_.setCaption(reportsSum_ ? "809×489 | 12 Punkte" : "809×489 | 12,5 ms");
  }

  bool reportsSum_;
  ui::Edit depth_{*this, "Tiefe", "5", ui::takesWholeNumber(1, 10)};
  ui::Button draw_{*this, "Zeichnen", [this] { draw(); }};
  ui::Label report_{*this, "Zeichenzeit"};
};

TEST(Sweep, TakesALabelThatReportsTheDrawingTimeForNoResult) {
  for (const bool reportsSum : {false, true}) {
    ui::Driver driver;
    driver.open<DrawingWindow>(reportsSum);
    Oracle oracle(driver);
    driver.set("Tiefe", "abc");
    if (reportsSum) {
      oracle.pressExpectingBlame("Zeichnen", "\"Tiefe\"");
    } else {
      EXPECT_NO_THROW(oracle.press("Zeichnen"));
    }
  }
}

/// Counts the ticks of a timer, and restarts from a number that it reads by the rule.
class TickingWindow : public ui::Form {
 public:
  TickingWindow() : Form("Zähler", {400, 300}) {}

 private:
  void restart() {
    count_ = base::readInteger(start_, 0, 1000);
    show();
  }
  void show() { ticks_.setCaption(fmt::format("Schritt {}", count_)); }

  int count_ = 0;
  ui::Edit start_{*this, "Start", "0", ui::takesWholeNumber(0, 1000)};
  ui::Button restart_{*this, "Neu", [this] { restart(); }};
  ui::Label ticks_{*this, "Schritt 0"};
  ui::Timer timer_{*this,
                   [this] {
                     ++count_;
                     show();
                   },
                   100};
};

TEST(Sweep, PassesAWindowThatCountsTicksBetweenPresses) {
  const Subject subject{"Zähler", [](Stage& stage) { stage.driver.open<TickingWindow>(); }};
  const std::vector<SweepFailure> failures = sweep({subject}, {.seed = 161803, .steps = 60, .typedNumbers = true});
  EXPECT_TRUE(failures.empty()) << failures[0].reason << "\n" << failures[0].log;
}

/// Writes a refusal into the window, and a second button that reads the field changes another result.
class UnitWindow : public ui::Form {
 public:
  UnitWindow() : Form("Einheiten", {400, 300}) {}

 private:
  void convert() {
    const base::FieldReading reading = base::readFieldText(value_.text(), {.takes = ui::Takes::Number}, "Wert");
    refusal_.setCaption(reading.refusal);
  }

  ui::Edit value_{*this, "Wert", "3", ui::takesNumber()};
  ui::Label refusal_{*this, ""};
  ui::Label units_{*this, "3 Einheiten"};
  ui::Button convert_{*this, "Umrechnen", [this] { convert(); }};
  ui::Button remove_{*this, "Einheit löschen", [this] {
                       units_.setCaption("2 Einheiten");
                       convert();
                     }};
};

/// The refusal quotes a wrong text; an empty one it cannot quote, and there it names the field.
TEST(Sweep, TakesARefusalThatStillStandsForAMessage) {
  for (const char* typed : {"abc", ""}) {
    ui::Driver driver;
    driver.open<UnitWindow>();
    Oracle oracle(driver);
    driver.set("Wert", typed);
    EXPECT_NO_THROW(oracle.press("Umrechnen")) << typed;
    EXPECT_NO_THROW(oracle.press("Einheit löschen")) << typed;
  }
}

/// Labels that show times measured by the window among other numbers.
class TimedWindow : public ui::Form {
 public:
  TimedWindow() : Form("Zeiten", {400, 300}) {}

 private:
  ui::Label times_{*this, "Rechenzeit 0,3 ms, Laden 12s, 1.5.3 s"};
  ui::Label counts_{*this, "12 Stück, 5 sec, 7 m, 4ms_"};
  ui::Label digits_{*this, std::string(10'000, '7') + " ms"};
};

TEST(Sweep, TellsTheLinesThatReportTheRun) {
  ui::Driver driver;
  driver.open<TimedWindow>();
  const std::vector<ShownLine> shown = results(driver);
  ASSERT_EQ(shown.size(), 3u);
  EXPECT_TRUE(shown[0].reportsRun) << shown[0].text;
  EXPECT_FALSE(shown[1].reportsRun) << shown[1].text;
  EXPECT_TRUE(shown[2].reportsRun) << "10,000 digits and a unit";
}

/// Saves a game and a picture beside it, whose name `pictureOf` makes from the game's.
class CompanionWindow : public ui::Form {
 public:
  using Naming = std::string (*)(const std::string&);

  explicit CompanionWindow(Naming pictureOf) : Form("Spiel", {400, 300}), pictureOf_(pictureOf) {}

 private:
  void save() {
    const auto choice = ui::saveFileDialog({.title = "Spiel speichern"});
    if (!choice) return;
    platform::writeFile(choice->path, "Spiel");
    platform::writeFile(pictureOf_(choice->path), "Bild");
  }

  Naming pictureOf_;
  ui::Button save_{*this, "Speichern", [this] { save(); }};
};

TEST(Sweep, CatchesAFileWrittenOutsideTheFolderChosen) {
  const auto sweepSaving = [](CompanionWindow::Naming pictureOf) {
    const Subject subject{"Spiel", [=](Stage& stage) { stage.driver.open<CompanionWindow>(pictureOf); }};
    return sweep({subject}, {.steps = 20});
  };
  EXPECT_TRUE(sweepSaving([](const std::string& game) { return platform::withExtension(game, ".jpg"); }).empty());
  const std::vector<SweepFailure> failures =
      sweepSaving([](const std::string& game) { return game.substr(0, game.size() - 3) + "jpg"; });
  ASSERT_EQ(failures.size(), 1u);
  EXPECT_THAT(failures[0].reason, HasSubstr("outside the folder chosen"));
}

/// Counts up to what is typed into a field; a count beyond 100 is put in its place by `limit`. "Beispiel" writes an
/// example and counts that, so that it reads the field only after it has replaced the text typed, and the field's
/// change handler reads the example to show its length. Each count is written over the protocol, which the user may
/// type into as well.
class CountingWindow : public ui::Form {
 public:
  using Limit = void (*)(CountingWindow&);

  explicit CountingWindow(Limit limit) : Form("Zähler", {400, 300}), limit_(limit) {}

  ui::Edit count_{*this, "Anzahl", "10",
                  [this] { length_.setCaption(fmt::format("{} Zeichen", count_.text().size())); }, ui::takesText()};
  ui::Label length_{*this, "2 Zeichen"};
  ui::Label result_{*this, "-"};
  ui::Memo protocol_{*this, "Protokoll", ""};

 private:
  void count() {
    const std::optional<std::int64_t> typed = base::ganzzahlgeprueft(count_.text());
    if (!typed) return result_.setCaption("-");
    if (*typed >= 1 && *typed <= 100) {
      result_.setCaption(fmt::format("1 bis {}", *typed));
      return protocol_.setText(fmt::format("gezählt bis {}", *typed));
    }
    limit_(*this);
  }

  void example() {
    count_.setText("12");
    count();
  }

  Limit limit_;
  ui::Button run_{*this, "Zählen", [this] { count(); }};
  ui::Button example_{*this, "Beispiel", [this] { example(); }};
};

std::vector<SweepFailure> sweepTypedTexts(CountingWindow::Limit limit) {
  const Subject subject{"Zähler", [=](Stage& stage) { stage.driver.open<CountingWindow>(limit); }};
  return sweep({subject}, {.seed = 5772156, .steps = 150, .typedTexts = true});
}

TEST(Sweep, FindsATypedTextReplacedWithoutAWord) {
  const std::vector<SweepFailure> failures =
      sweepTypedTexts([](CountingWindow& window) { window.count_.setText("100"); });
  ASSERT_EQ(failures.size(), 1u);
  EXPECT_THAT(failures[0].reason, HasSubstr("edit 1 \"Anzahl\""));
  EXPECT_THAT(failures[0].reason, HasSubstr("replaced by „100“ without a word"));
}

TEST(Sweep, PassesATypedTextReplacedWithAWordOrAsTheSameValue) {
  const CountingWindow::Limit limits[] = {
      [](CountingWindow& window) {  // says so in a line of its own
        window.count_.setText("100");
        window.result_.setCaption("Anzahl: erlaubt sind 1 bis 100; verwendet wird 100.");
      },
      [](CountingWindow& window) {  // asks in a box
        window.count_.setText("100");
        ui::showMessage("Die Anzahl ist höchstens 100.");
      },
      [](CountingWindow& window) { window.count_.setText(platform::trim(window.count_.text())); },
      [](CountingWindow& window) { window.count_.setText("10"); },  // starts anew, as the window opened
      [](CountingWindow& window) {  // copies its result into the field, as an option may ask
        window.result_.setCaption("100");
        window.count_.setText("100");
      },
  };
  for (const CountingWindow::Limit limit : limits) {
    const std::vector<SweepFailure> failures = sweepTypedTexts(limit);
    EXPECT_TRUE(failures.empty()) << (failures.empty() ? "" : failures[0].reason + "\n" + failures[0].log);
  }
}

/// Squares the whole number typed, taking anything else for 0, and copies the square into the field, as an option such
/// as "automatisch nach a" asks. The result is emptied first, so that a refused entry would leave none: a square equal
/// to the last one is written again.
class SquaringWindow : public ui::Form {
 public:
  SquaringWindow() : Form("Quadrierer", {400, 300}) {}

 private:
  void square() {
    result_.clear();
    const std::int64_t typed = base::ganzzahlgeprueft(number_.text()).value_or(0) % 1000;
    const std::string square = std::to_string(typed * typed);
    result_.setText(square);
    number_.setText(square);
  }

  ui::Edit number_{*this, "Zahl", "3", ui::takesText()};
  ui::Memo result_{*this, "Ergebnis", "", ui::readOnly()};
  ui::Button square_{*this, "Quadrieren", [this] { square(); }};
};

TEST(Sweep, PassesAResultCopiedIntoTheFieldThatThePressWroteAgain) {
  const Subject subject{"Quadrierer", [](Stage& stage) { stage.driver.open<SquaringWindow>(); }};
  const std::vector<SweepFailure> failures = sweep({subject}, {.seed = 10, .steps = 300, .typedTexts = true});
  EXPECT_TRUE(failures.empty()) << (failures.empty() ? "" : failures[0].reason + "\n" + failures[0].log);
}

/// A square from its side or its area: the press fills in the one left empty. Only a window that declares its fields
/// filled when empty says that an empty one is its to complete.
class SquareWindow : public ui::Form {
 public:
  explicit SquareWindow(bool declared)
      : Form("Quadrat", {400, 300}),
        side_(*this, "Seite", "2", fieldRule(declared)),
        area_(*this, "Fläche", "", fieldRule(declared)) {}

 private:
  static ui::Options fieldRule(bool declared) {
    return ui::takesNumber(0, 1e6) | (declared ? ui::filledWhenEmpty() : ui::mayBeEmpty());
  }

  void solve() {
    const std::optional<double> side = base::readOptionalNumber(side_), area = base::readOptionalNumber(area_);
    if (side && !area) area_.setText(base::zahlzutext(*side * *side, 1, 6));
    if (area && !side) side_.setText(base::zahlzutext(std::sqrt(*area), 1, 6));
  }

  ui::Edit side_, area_;
  ui::Button solve_{*this, "Berechnen", [this] { solve(); }};
};

/// Sweeps the window, made with its fields declared or not, with typed texts: only the undeclared one is blamed, once.
template <class Window>
void expectBlamedOnlyWhereUndeclared(const std::string& caption, const std::string& blamed) {
  const auto sweepWindow = [&](bool declared) {
    const Subject subject{caption, [=](Stage& stage) { stage.driver.open<Window>(declared); }};
    return sweep({subject}, {.seed = 10, .steps = 300, .typedTexts = true});
  };
  const std::vector<SweepFailure> undeclared = sweepWindow(false);
  ASSERT_EQ(undeclared.size(), 1u) << caption;
  EXPECT_THAT(undeclared[0].reason, HasSubstr(blamed));
  const std::vector<SweepFailure> declared = sweepWindow(true);
  EXPECT_TRUE(declared.empty()) << (declared.empty() ? "" : declared[0].reason + "\n" + declared[0].log);
}

TEST(Sweep, TakesAnEmptyFieldThatTheWindowCompletesOnlyWhereItSaysSo) {
  expectBlamedOnlyWhereUndeclared<SquareWindow>("Quadrat", "held „“, which the press read and replaced by");
}

/// A fraction that "Kürzen" reduces in its fields, the sign in the numerator: only a window that declares its fields
/// rewritten by a press says that the reduced fraction over the one typed is the press's result.
class FractionWindow : public ui::Form {
 public:
  explicit FractionWindow(bool declared)
      : Form("Bruch", {400, 300}),
        numerator_(*this, "Zähler", "6", fieldRule(declared)),
        denominator_(*this, "Nenner", "4", fieldRule(declared)) {}

 private:
  static ui::Options fieldRule(bool declared) {
    return declared ? ui::takesWholeNumber(-1000, 1000) | ui::rewrittenByPress() : ui::takesWholeNumber(-1000, 1000);
  }

  void reduce() {
    const std::optional<std::int64_t> p = base::ganzzahlgeprueft(numerator_.text()),
                                      q = base::ganzzahlgeprueft(denominator_.text());
    if (!p || !q || *q == 0) return;
    const std::int64_t divisor = std::gcd(*p, *q) * (*q < 0 ? -1 : 1);
    numerator_.setText(std::to_string(*p / divisor));
    denominator_.setText(std::to_string(*q / divisor));
  }

  ui::Edit numerator_, denominator_;
  ui::Button reduce_{*this, "Kürzen", [this] { reduce(); }};
};

TEST(Sweep, TakesAFieldThatAPressRewritesAsItsResultOnlyWhereItSaysSo) {
  expectBlamedOnlyWhereUndeclared<FractionWindow>("Bruch", "which the press read and replaced by");
}

/// Two numbers that "Tauschen" swaps: each text typed moves into the other field, and none is lost.
class SwappingWindow : public ui::Form {
 public:
  SwappingWindow() : Form("Tauscher", {400, 300}) {}

 private:
  void swap() {
    const std::string a = a_.text(), b = b_.text();
    a_.setText(b);
    b_.setText(a);
  }

  ui::Edit a_{*this, "a", "3", ui::takesText()};
  ui::Edit b_{*this, "b", "4", ui::takesText()};
  ui::Button swap_{*this, "Tauschen", [this] { swap(); }};
};

TEST(Sweep, PassesTextsThatAPressMovesIntoAnotherField) {
  const Subject subject{"Tauscher", [](Stage& stage) { stage.driver.open<SwappingWindow>(); }};
  const std::vector<SweepFailure> failures = sweep({subject}, {.seed = 10, .steps = 300, .typedTexts = true});
  EXPECT_TRUE(failures.empty()) << (failures.empty() ? "" : failures[0].reason + "\n" + failures[0].log);
}

TEST(TypedTexts, TakeTheSameValueForTheValueTyped) {
  EXPECT_TRUE(showsTheValueTyped("x^2 + 1", "X^2+1"));
  EXPECT_TRUE(showsTheValueTyped("1e3", "1000"));
  EXPECT_TRUE(showsTheValueTyped("0,5", "0,50"));
  EXPECT_FALSE(showsTheValueTyped("", "1"));
  EXPECT_FALSE(showsTheValueTyped("-5", "5"));
  EXPECT_FALSE(showsTheValueTyped("abc", "0"));
}

TEST(Filter, TakesNamesAndNumberRanges) {
  const Subject subject{"Satz des Thales", {}, SubjectKind::Window, {"program:2", "demo:17"}};
  for (const char* filter : {"", "Thales", "demo:", "demo:3,10-20", "Kreis|program:2"}) {
    EXPECT_TRUE(matches(subject, filter)) << filter;
  }
  for (const char* filter : {"Kreis", "demo:1", "calc:17"}) EXPECT_FALSE(matches(subject, filter)) << filter;
}

}  // namespace
}  // namespace probe
