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

}  // namespace
}  // namespace base
