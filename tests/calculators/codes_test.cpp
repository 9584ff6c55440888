#include <gtest/gtest.h>

#include "support/calculation.h"

namespace {

TEST(CheckDigits, TellRightNumbersFromWrongOnes) {
  support::expectResults({
      {22, {"3-499-13599-X"}, "Nummer korrekt"},
      {22, {"3-499-15399-X"}, "Nummer falsch"},
      {22, {"------------0"}, "Nummer falsch"},
      {27, {"4111 1111 1111 1111"}, "…|Visa-Karte"},
      {27, {"378282246310005"}, "…|American-Express-Karte"},
      {27, {"6011111111111117"}, "…|Discover-Karte"},
      {27, {"4111 1111 1111 1112"}, "…|ungültige Nummer"},
      {126, {"400638133393"}, "EAN-String 400638133393|Summe 89|Prüfziffer 1"},
      {126, {"40063813339x"}, "Falscher Kode"},
      {196, {"2758089"}, "Nummer korrekt"},
      {196, {"2758088"}, "Nummer falsch"},
      {458, {"103113"}, "Loknummer 103113|Prüfziffer 7"},
      {458, {"103 113"}, "Nummer falsch"},
      {497, {"79927398713"}, "Nummer 79927398713|Prüfsumme = 70|Nummer gültig"},
      {497, {"79927398731"}, "…|Nummer ungültig"},
  });
}

TEST(CheckDigits, CoverAccountsAndBankNotes) {
  support::expectResults({
      {141, {"DE89 3704 0044 0532 0130 00"}, "DE89370400440532013000|korrekte IBAN"},
      {141, {"iban gb82 west 1234 5698 7654 32"}, "…|korrekte IBAN"},
      {141, {"DE89 3704 0044 0532 0310 00"}, "…|IBAN fehlerhaft"},
      {540,
       {"532013000", "37040044"},
       "Kontonummer|0532013000|Bankleitzahl|37040044|IBAN-Nummer|DE89370400440532013000"},
      {540, {"202051", "12030000"}, "…|DE02120300000000202051"},
      {540, {"1", "1234567x"}, "Die Kontonummer hat bis zu 10 Ziffern, die Bankleitzahl genau 8.|Fehlerhafte Eingabe"},
      {540,
       {"1e300", "37040044"},
       "Die Kontonummer hat bis zu 10 Ziffern, die Bankleitzahl genau 8.|Fehlerhafte Eingabe"},
      {210, {"1234567897"}, "Kontonummer|1234567897|ist korrekt|nach Variante 01"},
      {210, {"1234567900"}, "…|nach Variante 03"},
      {210, {"1234567990"}, "…|nach Variante 07"},
      {210, {"1234567896"}, "…|nach Variante 09"},
      {210, {"1234567891"}, "…|ist fehlerhaft"},
      {147, {"GN4480100S8"}, "…|Zahlenfolge|25448010068|Permutation|79010200168|Prüfsumme = 0|Prüfcode korrekt"},
      {147, {"AG8536827U7"}, "…|Prüfcode korrekt"},
      {147, {"AG8563827U7"}, "…|Prüfcode falsch"},
      {147, {"AG85x6827U7"}, "Geldscheinnummer|AG85x6827U7|Prüfcode falsch"},
      {217, {"X12345678902"}, "…|Nummer korrekt!"},
      {217, {"Y12345678902"}, "…|Nummer nicht korrekt"},
  });
}

TEST(Codes, TranslateWordsAndKeys) {
  support::expectResults({
      {56, {"AUG"}, "Codon: AUG|Aminosäure: Methionin"},
      {56, {"GAU"}, "…|Aminosäure: Asparaginsäure"},
      {56, {"GGA"}, "…|Aminosäure: Glycin"},
      {56, {"aug"}, "Codon: aug|Fehlerhaftes Codon!"},
      {96, {"17", "3120"}, "Parameter e 17|Modul m 3120|Parameter d 2753"},
      {192, {"Zahl"}, "Gödelnummer für Zahl|hat 25 Ziffern|…"},
      {192, {"bäa"}, "…|hat 2 Ziffern||20"},
      {198, {"fad"}, "Wort FAD|prim im 36er-System|19813|prim im Hexadezimalsystem|4013"},
      {198, {"Zahl"}, "Wort ZAHL|kein Primwort"},
      {505, {"Tier", "Tor"}, "…|Distanz = 2"},
      {505, {"kitten", "sitting"}, "…|Distanz = 3"},
      {505, {"", "Bär"}, "…|Distanz = 3"},
      {485,
       {"Mathematik"},
       "Text = "
       "Mathematik|RS-Hashwert|3527574687|JS-Hashwert|2530190152|PJW-Hashwert|247902811|BKDR-Hashwert|2070586557|"
       "SDBM-Hashwert|3205686437|DJB-Hashwert|3607371402|DEK-Hashwert|3064881990|FNV-Hashwert|2591498551|AP-Hashwert|"
       "1652534430"},
  });
}

}  // namespace
