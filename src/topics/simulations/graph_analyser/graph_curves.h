#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/ui/color.h"

namespace ui {
class Canvas;
}

namespace topics::simulations {

struct Ansichtsbereich;
class Graphsuche;
struct Analyseintervall;
class DerivedCurve;

/// The curves derived from f1 that the check boxes and the menu "Sonderfunktionen" switch on.
enum class Sonderkurve {
  ErsteAbleitung = 1,
  ZweiteAbleitung,
  Spiegelungy,      ///< f(-x)
  Spiegelungx,      ///< -f(x)
  Punktspiegelung,  ///< -f(-x)
  Verkettung,       ///< f(f(x))
  Verschiebungx,    ///< f(x + P)
  Streckungx,       ///< f(P·x)
  Verschiebungy,    ///< f(x) + P
  Streckungy,       ///< P·f(x)
};

/// What every curve of one drawing pass shares.
struct Kurvenoptionen {
  bool farbig = true;       ///< "farbige Funktionsgraphen"
  bool beschriften = true;  ///< "Funktionsterme anzeigen"
  bool punktweise = false;  ///< degree or radian scale: derived curves as dots
  int stiftbreite = 1;
  double dbmin = -100, dbmax = 100;                   ///< the domain bounds of every curve
  std::string dbminText = "-100", dbmaxText = "100";  ///< as typed, for the range that the searches name
  /// Keeps the searches for the roots that a curve is led through; without, each curve searches anew.
  Graphsuche* suche = nullptr;
};

/// The colour of curve `k` of a pass, which goes round eight colours.
ui::Color kurvenfarbetabelle(int k);

/// Draws the curves of one pass, column by column, each in the next colour with its label under the last one.
class Kurvenzeichner {
 public:
  Kurvenzeichner(ui::Canvas& canvas, const Ansichtsbereich& view, const Kurvenoptionen& options);
  ~Kurvenzeichner();
  Kurvenzeichner(const Kurvenzeichner&) = delete;
  Kurvenzeichner& operator=(const Kurvenzeichner&) = delete;

  /// The next curve's colour for pen, font and single pixels.
  void kurvenfarbe();
  /// Counts the curve again, as the first term's work in the pass does.
  void zuruecknehmen() { --counter_; }
  int zaehler() const { return counter_; }
  ui::Color farbe() const { return colour_; }

  /// The graph of a term, label "Y = " and the term. Jumps of more than half the height lift the pen.
  void kurvezeichnen(std::string_view term);
  /// The curve of this kind derived from the term, under the label given. Derivatives are difference quotients of the
  /// columns, drawn only where f does not part between them.
  void sonderkurvezeichnen(std::string_view term, std::string_view label, Sonderkurve kind);
  /// The antiderivative through the origin, summed per pixel column.
  void stammfunktionzeichnen(std::string_view term);
  /// The mirror image of the graph at y = x, row by row.
  void umkehrkurvezeichnen(std::string_view term);

 private:
  void label(std::string_view text);
  void dot(int x, int y);
  Graphsuche& suche();
  /// The first column at which the derived curve has a value within the domain bounds; none within the picture.
  std::optional<int> firstColumn(const DerivedCurve& curve) const;
  /// The derived curve from column `first` to the right edge or the upper domain bound.
  void drawDerived(DerivedCurve& curve, int first);
  /// A range around the columns that a curve is drawn over, which the search for its roots and joints covers.
  Analyseintervall columns() const;

  ui::Canvas& canvas_;
  const Ansichtsbereich& view_;
  Kurvenoptionen options_;
  int counter_ = 0;
  ui::Color colour_;
  std::unique_ptr<Graphsuche> ownSearch_;  ///< where the options bring no searches to keep
};

}  // namespace topics::simulations
