#pragma once

#include <array>
#include <string_view>

#include "base/page_window.h"

namespace topics::collections {

/// The window of ciphers, solids, physics and random numbers: one topic for its whole life, whose title stands in
/// the tool bar.
class Tfnform : public base::PageWindow {
 public:
  static constexpr int kProgram = 79;

  Tfnform();
};

/// The titles of the topics, by topic number; 11 and 16 are free.
inline constexpr std::array<std::string_view, 18> kTopicTitles = {
    "Pyramiden",
    "Zeitdilatation",
    "Vigenère-Verfahren",
    "Planetenschleife",
    "Berechnung von Körpern",
    "Hebräisches Verfahren",
    "Pollux-Kodierung",
    "Buchchiffren",
    "Kaleidoskop",
    "Dreieckskonstruktion",
    "Riemann-Projektion an der Kugel",
    "",
    "Sonnenfleckendiagramm",
    "Doppler-Effekt",
    "Schmetterlingseffekt",
    "Schrägbild von Zylinder und Kegel",
    "",
    "Zufallszahlen",
};

}  // namespace topics::collections
