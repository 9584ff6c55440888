#pragma once

namespace ui {
class Canvas;
}

namespace topics::simulations {

struct Ansichtsbereich;

/// The check items of the menu "Koordinatensystem" that shape the coordinate system.
struct Achsenoptionen {
  bool achsen = true;        ///< "Achsen darstellen"
  bool hervorheben = false;  ///< "Achsen hervorheben": axes two pixels wide
  bool rahmen = false;       ///< "Koordinatenrahmen": ticks and labels on a frame
  bool grad = false;         ///< "Winkelmaß auf x-Achse": x in steps of 45°
  bool bogen = false;        ///< "Bogenmaß auf x-Achse": x in multiples of π
  bool raster = true;        ///< dotted lines at the ticks
  bool mmRaster = false;     ///< a fine grid at fifths of a step
};

/// A tick step n / d: n from the range (about twenty steps across), d doubled (8 becoming 10, 80 becoming 100)
/// until one step is at most `limit` pixels long.
struct Teilung {
  double n = 1;
  double d = 1;

  double step() const { return n / d; }
};

Teilung teilung(double range, double pixelsPerUnit, double limit);

/// Grid, axes or frame, ticks and labels, with the mapping of the view.
void kosystem(ui::Canvas& canvas, const Ansichtsbereich& view, const Achsenoptionen& options);

}  // namespace topics::simulations
