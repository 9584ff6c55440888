#include "base/term_field.h"

#include <gtest/gtest.h>

#include "base/globals.h"
#include "support/override.h"

namespace base {
namespace {

// What every term field says alike, whatever the language of its terms.
TEST(TermField, RefusesWhatNoTermOfAnyLanguageIs) {
  const struct {
    bool comma;
    const char* text;
    const char* refusal;  // empty: taken
  } cases[] = {
      {true, "", "Bitte geben Sie bei F(Z) einen Term ein."},
      {true, "   ", "Bitte geben Sie bei F(Z) einen Term ein."},
      {true, "0.0.0", "„0.0.0“ ist für F(Z) kein lesbarer Term."},
      {true, "31.2.2023", "„31.2.2023“ ist für F(Z) kein lesbarer Term."},
      {true, "1,5,3*Z", "„1,5,3*Z“ ist für F(Z) kein lesbarer Term."},
      {true, "Z-1.000", "„Z-1.000“ ist für F(Z) nicht eindeutig; das Dezimalzeichen ist das Komma (1000 oder 1,000)."},
      {true, "Z-1.000.000", ""},
      {true, "1,5*SIN(Z)", ""},
      {true, "Z^2+0.5", ""},
      {false, "Z-1.000", ""},
      {false, "0.0.0", "„0.0.0“ ist für F(Z) kein lesbarer Term."},
      {false, "1,2,3", "„1,2,3“ ist für F(Z) kein lesbarer Term."},
      {false, "LOG10(Z)", ""},
  };
  for (const auto& [comma, text, refusal] : cases) {
    const support::Override<bool> mark(dezimalkomma, comma);
    EXPECT_EQ(termTextRefusal(text, "F(Z) =").value_or(""), refusal) << text << (comma ? " with comma" : "");
  }
  EXPECT_EQ(undefinedTermText(" 1/0 ", "F(Z)"), "„1/0“ ist für F(Z) an keiner Stelle definiert.");
}

// A term of the program's language is refused with where it breaks, counted and quoted as typed, also where the window
// renames its variables letter for letter before the language reads it; where the renaming changes the length, the
// places would be others, and none is named.
TEST(TermField, NamesWhereATermBreaksAsItWasTyped) {
  EXPECT_EQ(unreadableTerm("2x+1", "f1"),
            "„2x+1“ ist für f1 kein lesbarer Term: vor „x“ an Stelle 2 fehlt das Malzeichen „*“: 2*X, nicht 2X.");
  EXPECT_EQ(unreadableTerm("2y+1", "f(x,y)", "2X+1"),
            "„2y+1“ ist für f(x,y) kein lesbarer Term: vor „y“ an Stelle 2 fehlt ein Rechenzeichen.");
  EXPECT_EQ(unreadableTerm("sin y", "f(x,y)", "SIN X"),
            "„sin y“ ist für f(x,y) kein lesbarer Term: der Funktion „sin“ an Stelle 1 fehlt ihr Argument in Klammern, "
            "etwa SIN(X).");
  EXPECT_EQ(unreadableTerm("Y1+*2", "y1'", "P+*2"), "„Y1+*2“ ist für y1' kein lesbarer Term.");
}

}  // namespace
}  // namespace base
