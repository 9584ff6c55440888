#pragma once

#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "topics/simulations/graph_analyser/graph_axes.h"
#include "topics/simulations/graph_analyser/graph_curves.h"

namespace ui {
class Canvas;
}

namespace topics::simulations {

struct Ansichtsbereich;
class Graphsuche;

/// Everything one drawing pass of the graph analyser reads from the window.
struct Zeichenauftrag {
  std::vector<std::string> terme;  ///< in the order of f1 to f4, the unchecked and empty ones left out
  std::string f2;                  ///< the text of f2, for intersections and the combined terms
  bool f2gewaehlt = false;         ///< whether f2 is checked, for the integral
  int dezimalen = 2;
  double A = 1, B = 0;
  std::string vonText = "-6", bisText = "6";
  double von = -6, bis = 6;

  bool nullstellen = false, extrema = false, wendepunkte = false, wendetangenten = false;
  bool schnittpunkte = false, punktanzeige = false;
  /// The derived curves, in the order of `Sonderkurve` from the first derivative on.
  std::array<bool, 10> sonderkurven{};
  bool stammfunktion = false, umkehrkurve = false;
  bool summe = false, differenz = false, produkt = false, quotient = false;
  bool punktA = false, tangenteA = false, normaleA = false, punktB = false, sekanteAB = false;
  bool integralAB = false, flaecheZurYAchse = false, flaecheZurXAchse = false;

  Achsenoptionen achsen;
  Kurvenoptionen kurven;
  /// The searches with what they keep and how they report their progress; without, the pass searches anew.
  Graphsuche* suche = nullptr;
};

/// What a pass shows beside the picture: the result list and, where the pass set them, the labels of the y of A
/// and B, of the integral and of the area.
struct Zeichenergebnis {
  std::vector<std::string> zeilen;
  std::optional<std::string> yA, yB, integral, flaeche;
};

/// Draws every term, analyses the first one and lists what it finds. The coordinate system is drawn before.
Zeichenergebnis zeichnen(ui::Canvas& canvas, const Ansichtsbereich& view, const Zeichenauftrag& auftrag);

/// A coefficient of a drawn line, with the bounds that its enclosures prove where they have them.
struct Coefficient {
  double value = 0;
  double lower = -HUGE_VAL, upper = HUGE_VAL;
  static Coefficient of(double v) { return {v}; }
  bool proven() const { return std::isfinite(lower) && std::isfinite(upper); }
};

/// The term of the line y = m·x + b with `decimals` decimals, which the term language reads back.
std::string geradenterm(double m, double b, int decimals);
/// The same, where a coefficient that keeps 0 out but would read 0 keeps the digits its bounds share, two beyond its
/// first: the inflection tangent of (X-1)^3-0.0000003*X is Y = -0,0000003*X+0, not the level Y = 0*X+0.
std::string geradenterm(const Coefficient& m, const Coefficient& b, int decimals);
/// A coefficient with `decimals` decimals, or as `geradenterm` writes it where it keeps 0 out but reads 0.
std::string coefficientText(const Coefficient& c, int decimals);

}  // namespace topics::simulations
