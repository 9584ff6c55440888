#include "topics/simulations/check_digits/check_digits_window.h"

#include <fmt/core.h>

#include "topics/simulations/check_digits/check_digits.h"

namespace topics::simulations {
namespace {

constexpr std::string_view kExplanation =
    "Die Prüfziffern bei Seriennummer, Geburtsdatum\n"
    "und Ablaufdatum beziehen sich jeweils nur auf\n"
    "diese Zahlengruppen.\n"
    "Die letzte Prüfziffer bezieht sich auf alle Zahlen\n"
    "der Zeile, einschließlich der vorhergehenden\n"
    "Prüfziffern.\n"
    "\n"
    "Die Prüfziffern werden berechnet, indem die\n"
    "jeweils erste Stelle der Zahlengruppe mit 7, die\n"
    "zweite mit 3, die dritte mit 1, die vierte wieder\n"
    "mit 7 usw. multipliziert wird.\n"
    "Die Ergebnisse werden addiert und von der\n"
    "Summe nur die Einerstelle berücksichtigt.\n"
    "Dies ist die entsprechende Prüfziffer.\n"
    "\n"
    "Buchstabenwert: A = 10, B = 11, usw.";

}  // namespace

Tfpersonal::Tfpersonal()
    : ToolWindow({.title = "Personalausweisnummer", .helpContext = kHelpContext, .size = {905, 420}}) {
  L69.setCaption(kExplanation);
  D22.setDefault();
  setOutput(base::outputOf(Me4));
  setEnterAction([this] { D22C(); });
  D22C();
}

void Tfpersonal::D22C() {
  // A refused character leaves no check digits of the last line on screen.
  for (ui::Edit* digit : {&ePZ1, &ePZ2, &ePZ3, &ePZ4}) digit->setText({});
  Me4.clear();
  const std::string serial = eBKZ.text() + E12.text();
  const int serialDigit = checkDigit(serial, "BKZ/AWN");
  const int birthDigit = checkDigit(E10.text(), "GebDat");
  const int expiryDigit = checkDigit(E11.text(), "GülDat");
  const std::string line =
      fmt::format("{}{}{}{}{}{}", serial, serialDigit, E10.text(), birthDigit, E11.text(), expiryDigit);
  ePZ1.setText(std::to_string(serialDigit));
  ePZ2.setText(std::to_string(birthDigit));
  ePZ3.setText(std::to_string(expiryDigit));
  ePZ4.setText(std::to_string(checkDigit(line)));
  Me4.setLines(checkDigitListing(eBKZ.text(), E12.text()));
}

}  // namespace topics::simulations
