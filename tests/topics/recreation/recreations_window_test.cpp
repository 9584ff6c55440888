#include "topics/recreation/recreations/recreations_window.h"

#include <gmock/gmock.h>

#include <cmath>
#include <numbers>

#include "base/globals.h"
#include "platform/text.h"
#include "platform/ui/clipboard.h"
#include "platform/ui/driver.h"
#include "support/override.h"
#include "support/refusals.h"
#include "topics/recreation/recreations/number_cards.h"

namespace topics::recreation {
namespace {

using testing::ElementsAre;

class RecreationsWindow : public testing::Test {
 protected:
  void openPage(int page) {
    const support::Override<int> preselection(base::seitenwahl, page);
    window = &driver.open<Taform1>();
  }

  /// A row of the group table, row 0 the header.
  std::string tableRow(int row) const { return driver.items("Tafel").at(row); }
  std::string tableCell(int column, int row) const { return platform::split(tableRow(row), '\t').at(column); }

  ui::Driver driver;
  Taform1* window = nullptr;
};

TEST_F(RecreationsWindow, ThePermutationGroupsStartWithS4AndComposeInBothOrders) {
  openPage(1);
  EXPECT_EQ(window->title(), "Symmetrische Gruppe S4");
  const std::vector<std::string> s4 = driver.items("Permutation P1");
  ASSERT_EQ(s4.size(), 24u);
  EXPECT_EQ(s4.front(), "π1\t1234");
  EXPECT_EQ(s4.back(), "π24\t4321");
  EXPECT_EQ(driver.info("Permutation P2").content, "π2\t1243");

  driver.click("symm.G S3");
  driver.set("Permutation P1", 1);
  driver.set("Permutation P2", 2);
  EXPECT_THAT(platform::splitLines(driver.text("Ergebnis")),
              ElementsAre("π2\t132", "π3\t213", "π2·π3\t231", "π3·π2\t312"));
  driver.set("Permutation anzeigen", "0");
  EXPECT_THAT(platform::splitLines(driver.text("Ergebnis")),
              ElementsAre("π2\t132", "π3\t213", "π2·π3\tπ4", "π3·π2\tπ5"));

  driver.click("altern.G A4");
  EXPECT_EQ(window->title(), "Alternierende Gruppe A4");
  EXPECT_EQ(driver.items("Permutation P1").size(), 12u);
  EXPECT_EQ(driver.items("Permutation P1").at(11), "π12\t4321");
}

TEST_F(RecreationsWindow, TheGroupTableOfS3HoldsEachElementOnceInEveryRow) {
  openPage(1);
  driver.click("symm.G S3");
  driver.key("Enter");
  // The header, then row 1 with the identity; the entry in column i and row j is p_i applied before p_j.
  EXPECT_EQ(tableRow(0), "\tπ1\tπ2\tπ3\tπ4\tπ5\tπ6");
  EXPECT_EQ(tableRow(1), "π1\t123\t132\t213\t231\t312\t321");
  EXPECT_EQ(tableRow(3), "π3\t213\t231\t123\t132\t321\t312");
  driver.set("Permutation anzeigen", "0");
  driver.key("Enter");
  EXPECT_EQ(tableRow(2), "π2\tπ2\tπ1\tπ5\tπ6\tπ3\tπ4");
}

TEST_F(RecreationsWindow, AGroupTableCanBeStoppedAndAnotherGroupClearsIt) {
  openPage(1);
  driver.click("symm.G S6");
  driver.start("Gruppentafel");
  ASSERT_TRUE(driver.busy());
  EXPECT_TRUE(driver.has("Abbruch"));
  driver.click("Abbruch");
  EXPECT_TRUE(driver.finish());
  EXPECT_TRUE(driver.has("Gruppentafel"));
  EXPECT_EQ(driver.windowCount(), 1);
  EXPECT_EQ(tableCell(10, 2), "124653");
  EXPECT_EQ(tableCell(720, 2), "");

  driver.start("Gruppentafel");
  ASSERT_TRUE(driver.busy());
  driver.click("symm.G S3");
  EXPECT_TRUE(driver.finish());
  EXPECT_EQ(tableRow(0), "\tπ1\tπ2\tπ3\tπ4\tπ5\tπ6");
  EXPECT_EQ(tableCell(2, 2), "");
}

TEST_F(RecreationsWindow, TheGenailleRodsShowTheProductAndReportAFactorThatIsNoNumberOnce) {
  openPage(6);
  EXPECT_EQ(window->title(), "Genailles Multiplizierstäbchen");
  EXPECT_EQ(driver.text("Produkt ="), "71369295");
  // Index, eight digits and the multipliers 1 to 5 on each.
  EXPECT_THAT(driver.items("Stäbchen"), testing::Contains("Index"));
  driver.set("Faktor", "999999999999999");
  driver.set("Einstelliger Faktor", "0");
  driver.key("Enter");
  EXPECT_EQ(driver.text("Faktor"), "999999999999");
  EXPECT_EQ(driver.text("Einstelliger Faktor"), "5");
  EXPECT_EQ(driver.text("Produkt ="), "4999999999995");
  driver.set("Einstelliger Faktor", "23");
  driver.key("Enter");
  EXPECT_EQ(driver.text("Einstelliger Faktor"), "3");  // the digit the rods are laid for
  const support::Refusal refused[] = {
      {"Faktor", "12,5", "„12,5“ ist für Faktor keine ganze Zahl aus Ziffern."},
      {"Einstelliger Faktor", "abc", "„abc“ ist für Einstelliger Faktor keine ganze Zahl."},
  };
  for (const support::Refusal& refusal : refused) {
    support::expectRefusal(driver, refusal, [&] { driver.click("Berechnung"); });
    driver.resize({700, 500});
    EXPECT_EQ(driver.messages().size(), 0u);
    EXPECT_EQ(driver.text("Produkt ="), "") << "no product of the last factors stays";
    driver.set("Faktor", "12");
    driver.set("Einstelliger Faktor", "3");
  }
}

TEST_F(RecreationsWindow, TheMatrixProductShowsTheDeterminantsAndCopiesOneLineARow) {
  openPage(17);
  EXPECT_THAT(driver.items("Matrix A·B"), ElementsAre("1\t2\t4\t1", "9\t4\t1\t3", "5\t1\t4\t3", "4\t2\t3\t2"));
  EXPECT_EQ(driver.text("Determinante Matrix A·B"), "Determinante = 0");
  EXPECT_FALSE(driver.has("Speichern"));

  driver.set("Matrix A   Zeilen =", 2);
  driver.set("Matrix A  Spalten =", 2);
  driver.set("Matrix B  Spalten =", 2);
  EXPECT_TRUE(driver.has("Matrizen tauschen"));
  driver.click("Matrizen löschen");
  driver.cell("Matrix A", 0, 0, "1");
  driver.cell("Matrix A", 1, 0, "2");
  driver.cell("Matrix A", 0, 1, "3");
  driver.cell("Matrix A", 1, 1, "4");
  driver.cell("Matrix B", 0, 0, "1,5");
  driver.cell("Matrix B", 1, 1, "1.5");
  driver.key("Enter");
  EXPECT_THAT(driver.items("Matrix B"), ElementsAre("1,5\t0", "0\t1.5")) << "an empty cell shows the 0 it stands for";
  EXPECT_THAT(driver.items("Matrix A·B"), ElementsAre("1.5\t3", "4.5\t6"));
  EXPECT_EQ(driver.text("Determinante Matrix A"), "Determinante = -2");
  EXPECT_EQ(driver.text("Determinante Matrix B"), "Determinante = 2.25");
  EXPECT_EQ(driver.text("Determinante Matrix A·B"), "Determinante = -4.5");

  driver.click("Matrizen tauschen");
  EXPECT_THAT(driver.items("Matrix A·B"), ElementsAre("1.5\t3", "4.5\t6"));
  driver.menu("Kopieren");
  EXPECT_THAT(platform::splitLines(ui::clipboard::text()),
              testing::IsSupersetOf({"Matrix A", "1,5\t0\t", "0\t1.5\t", "Matrix B", "1\t2\t", "3\t4\t"}));

  driver.cell("Matrix A", 0, 0, std::string(10'000, 'x'));
  driver.key("Enter");
  EXPECT_EQ(driver.message(), "„" + std::string(40, 'x') + "…“ ist für Matrix A, Zeile 1, Spalte 1 keine Zahl.");
  driver.click("OK");
  driver.cell("Matrix A", 0, 0, "1e308");
  driver.key("Enter");
  EXPECT_EQ(driver.message(), "Matrix A, Zeile 1, Spalte 1: erlaubt sind Werte von -10^100 bis 10^100.");
  driver.click("OK");
  EXPECT_THAT(driver.items("Matrix A·B"), ElementsAre("\t", "\t"));  // no product of the last matrices stays
}

TEST_F(RecreationsWindow, TheFactorTreeClampsTheNumberAndTheHasseDiagramShowsOnTheNextDrawing) {
  openPage(10);
  driver.set("Zahl", "-5");
  driver.click("Darstellung");
  EXPECT_EQ(driver.text("Zahl"), "2");
  EXPECT_EQ(driver.info("Zahl").control->hint(), "Verwendet wird 2 statt „-5“.");
  EXPECT_THAT(driver.items("Primteiler"), ElementsAre("2"));
  driver.set("Zahl", "1e3");
  driver.click("Darstellung");
  EXPECT_EQ(driver.text("Zahl"), "1e3") << "a number used as typed stays as typed";
  EXPECT_EQ(driver.items("Teiler").size(), 16u);
  // Text that is no whole number is named, in a message and in the picture, and lists nothing.
  driver.set("Zahl", "abc");
  driver.click("Darstellung");
  EXPECT_EQ(driver.message(), "„abc“ ist für Zahl keine ganze Zahl.");
  driver.click("OK");
  EXPECT_THAT(driver.items("Diagramm"), ElementsAre("„abc“ ist für Zahl keine ganze Zahl."));
  EXPECT_THAT(driver.items("Primteiler"), testing::IsEmpty());
  driver.set("Zahl", "12");
  driver.key("Enter");
  EXPECT_THAT(driver.items("Primteiler"), ElementsAre("2", "2", "3"));
  EXPECT_THAT(driver.items("Teiler"), ElementsAre("1", "2", "3", "4", "6", "12"));
  EXPECT_THAT(driver.items("Diagramm"), ElementsAre("12", "2", "6", "2", "2", "3"));
  driver.click("Hasse-Diagramm");
  driver.click("Darstellung");
  EXPECT_THAT(driver.items("Diagramm"), ElementsAre("12", "6", "4", "3", "2", "1"));
  // The prime factors stay with the number, whichever picture is shown.
  driver.set("Zahl", "5000000");
  driver.click("Darstellung");
  EXPECT_EQ(driver.text("Zahl"), "1000000");
  EXPECT_EQ(driver.items("Primteiler").size(), 12u);
  EXPECT_EQ(driver.items("Teiler").size(), 49u);
}

TEST_F(RecreationsWindow, TheCardsAddUpTheNumberAndStartAgainWithAnotherKind) {
  openPage(14);
  EXPECT_TRUE(driver.has("Ergebnis 0"));
  driver.resize({1000, 750});
  const ui::Size box = driver.info("Karten").size;
  const std::vector<ui::Rect> cards = cardRectangles(CardKind::Binary, box.width, box.height);
  for (const int card : {1, 2, 6}) {
    const ui::Rect& r = cards[card - 1];
    driver.mouse("Karten", {(r.left + r.right) / 2, (r.top + r.bottom) / 2});
  }
  EXPECT_TRUE(driver.has("Ergebnis 35"));
  driver.mouse("Karten", {cards[0].right + 3, cards[0].top + 10});
  EXPECT_TRUE(driver.has("Ergebnis 35"));
  driver.click("Ternärkarten");
  EXPECT_TRUE(driver.has("Ergebnis 0"));
  EXPECT_TRUE(driver.has("von 0 bis 80"));
}

TEST_F(RecreationsWindow, TheAdditionRuleFollowsTheTargetSum) {
  openPage(4);
  EXPECT_EQ(driver.text("P(A) ="), "= 3/36 = 0.083333");
  EXPECT_EQ(driver.text("P(B \\ A) ="), "= 15/36 = 0.416667");
  driver.set("Würfelsumme beträgt", "12");
  EXPECT_EQ(driver.text("P(A) ="), "= 1/36 = 0.027778");
  EXPECT_EQ(driver.items("Ereignis B").front(), "Würfelsumme beträgt 12");
  // A sum that is no whole number is named in the picture and counts nothing.
  driver.set("Würfelsumme beträgt", "abc");
  EXPECT_EQ(driver.text("P(A) ="), "-");
  EXPECT_THAT(driver.items("Ergebnisse der Würfel"), ElementsAre("„abc“ ist für Würfelsumme keine ganze Zahl."));
  EXPECT_EQ(driver.items("Ereignis B").front(), "Würfelsumme beträgt „abc“");
  driver.set("Würfelsumme beträgt", "12");
  driver.set("Würfel 1", 15);
  driver.click("Zwei Primzahlen wurden gewürfelt");
  EXPECT_EQ(driver.text("P(A) ="), "= 18/90 = 0.2");
}

TEST_F(RecreationsWindow, TurningTheOuterCaesarRingByOneStepShiftsTheCipher) {
  openPage(13);
  EXPECT_FALSE(driver.has("polyalphabetisch"));
  driver.set("Klartext", "Hallo Welt");
  EXPECT_TRUE(driver.has("Verschiebung 3"));
  EXPECT_EQ(driver.text("Kodierter Text"), "KDOORZHOW");
  driver.click("Alberti-Kodierung");
  driver.click("Cäsar-Verfahren");
  EXPECT_TRUE(driver.has("Verschiebung 26"));
  EXPECT_EQ(driver.text("Kodierter Text"), "HALLOWELT");

  // Just outside the inner disc, where the outer ring shows neither letters nor lines.
  const ui::Size box = driver.info("Scheibe").size;
  const double radius = (box.height - 60) / 3 + 6, step = 2 * std::numbers::pi / 26;
  const auto at = [&](double theta) {
    return ui::Point{static_cast<int>(std::lround(box.width / 2 + radius * std::sin(theta))),
                     static_cast<int>(std::lround(box.height / 2 - radius * std::cos(theta)))};
  };
  driver.drag("Scheibe", at(0.5 * step), at(1.6 * step));
  EXPECT_TRUE(driver.has("Verschiebung 25"));
  driver.set("Klartext", "ab");
  EXPECT_EQ(driver.text("Kodierter Text"), "ZA");

  driver.set("Kodierter Text", "ZA");
  driver.click("Dekodieren");
  // The plain text typed above gives way only on "Ja".
  EXPECT_THAT(driver.message(), testing::HasSubstr("nicht gespeichert"));
  driver.click("Ja");
  EXPECT_EQ(driver.text("Klartext"), "AB");
  EXPECT_EQ(driver.text("Text sofort kodieren"), "0");
  driver.click("Alberti-Kodierung");
  EXPECT_TRUE(driver.has("Verschiebung 24"));
  EXPECT_TRUE(driver.has("polyalphabetisch"));
}

TEST_F(RecreationsWindow, ThePascalineCountsSetsAndAddsValues) {
  openPage(3);
  const auto shown = [this] {
    const std::vector<std::string> texts = driver.items("Pascaline");
    return std::vector<std::string>(texts.end() - 3, texts.end());
  };
  EXPECT_THAT(shown(), ElementsAre("0", "9", "9"));
  driver.click("1 addieren");
  EXPECT_THAT(shown(), ElementsAre("1", "0", "0"));
  driver.click("Pascaline auf 0 setzen");
  driver.click("1 subtrahieren");
  EXPECT_THAT(shown(), ElementsAre("9", "9", "9"));

  driver.click("Wert einstellen");
  EXPECT_THAT(shown(), ElementsAre("0", "4", "2"));
  driver.click("Wert addieren");
  EXPECT_THAT(shown(), ElementsAre("0", "6", "1"));
  // Text that is no whole number is named and turns nothing; below 1 the machine is only reset, showing the 0 used.
  driver.set("Wert", "x");
  driver.click("Wert einstellen");
  EXPECT_EQ(driver.message(), "„x“ ist für Wert keine ganze Zahl.");
  driver.click("OK");
  EXPECT_THAT(shown(), ElementsAre("0", "6", "1"));
  driver.set("Wert", "-5");
  driver.click("Wert einstellen");
  EXPECT_EQ(driver.text("Wert"), "0");
  EXPECT_THAT(shown(), ElementsAre("0", "0", "0"));

  driver.click("Kontinuierlich 1 addieren");
  EXPECT_TRUE(driver.has("Stopp"));
  driver.tick(5 * 3);  // three intervals of 100 ms, five parts each
  EXPECT_THAT(shown(), ElementsAre("0", "0", "3"));
  driver.tick(2);
  driver.click("1 addieren");  // stops the counting, which finishes its digit
  EXPECT_TRUE(driver.has("Kontinuierlich 1 addieren"));
  EXPECT_THAT(shown(), ElementsAre("0", "0", "5"));
}

TEST_F(RecreationsWindow, VoronoiCentresAreAddedMovedAndDeletedWithTheMouse) {
  openPage(2);
  const auto numbers = [this] {
    std::vector<std::string> texts = driver.items("Zeichenfläche");
    return texts;
  };
  EXPECT_THAT(numbers(), ElementsAre("0", "1", "2", "3", "4", "5", "6", "7"));
  driver.click("Löschen");
  EXPECT_THAT(numbers(), testing::IsEmpty());
  driver.mouse("Zeichenfläche", {100, 100});
  driver.mouse("Zeichenfläche", {300, 120}, {.button = ui::MouseButton::Right});
  driver.mouse("Zeichenfläche", {200, 300});
  EXPECT_THAT(numbers(), ElementsAre("0", "1", "2"));
  driver.mouse("Zeichenfläche", {102, 101}, {.button = ui::MouseButton::Right});
  EXPECT_THAT(numbers(), ElementsAre("0", "1"));
  EXPECT_FALSE(driver.has("Keine korrekte\nLösung gefunden"));
  // A centre dragged onto another leaves no bisector.
  driver.drag("Zeichenfläche", {300, 120}, {200, 300});
  EXPECT_TRUE(driver.has("Keine korrekte\nLösung gefunden"));
  driver.drag("Zeichenfläche", {200, 300}, {250, 200});
  EXPECT_FALSE(driver.has("Keine korrekte\nLösung gefunden"));
}

TEST_F(RecreationsWindow, ThePlanimeterMeasuresTheSquareAndStopsOutOfReach) {
  openPage(15);
  driver.click("Demonstration");
  EXPECT_TRUE(driver.finish());
  EXPECT_EQ(driver.text("gemessene Fläche ="), "400 FE");
  EXPECT_EQ(driver.text("Scheibendrehung ="), "0°");
  EXPECT_FALSE(driver.has("Fläche in km²"));
  driver.set("Beispiele", "Insel Rügen");
  EXPECT_TRUE(driver.has("Fläche in km²"));
  driver.set("Stablänge", 200);
  driver.click("Demonstration");
  EXPECT_TRUE(driver.finish());
  EXPECT_TRUE(driver.has("Demonstration"));
  EXPECT_TRUE(driver.info("Beispiele").enabled);
  // A right click measures afresh.
  driver.mouse("Planimeter", {5, 5}, {.button = ui::MouseButton::Right});
  EXPECT_EQ(driver.text("gemessene Fläche ="), "0 FE");
}

}  // namespace
}  // namespace topics::recreation
