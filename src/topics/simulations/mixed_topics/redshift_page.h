#pragma once

#include <vector>

#include "base/page_window.h"
#include "platform/ui/buttons.h"
#include "platform/ui/controls.h"
#include "platform/ui/fields.h"
#include "platform/ui/panels.h"

namespace topics::simulations {

/// The cosmological redshift: the absorption lines of a resting and of a receding source, the velocity by the
/// classical and the relativistic formula, and the gravitational redshift of the same size.
class RedshiftPage : public base::Page {
 public:
  explicit RedshiftPage(base::PageWindow& window);

 private:
  void pb6P();
  /// One spectrum band with its top edge y, of the resting source or of the receding one.
  void spektrumzeichnen(ui::Canvas& canvas, double y, bool moving, double z, double lowerBand);
  /// A line moved right to the centre of the picture, left out where it lies far outside.
  void linieimbild(ui::Canvas& canvas, double x1, double y1, double x2, double y2) const;
  void showResults(double z);

  std::vector<double> lines_;  ///< wavelengths in units of 10 nm: calcium first, hydrogen third
  int shift_ = 0;
  double band_ = 200;  ///< the height of a spectrum band

  ui::SidePanel P34{*this, ui::dockBottom()};
  ui::Row row1_{P34};
  ui::RealSpinEdit Rx8{row1_, "Rotverschiebung z =", {0, 6, 0, 0.002, 3}, [this] { pb6.invalidate(); }};
  ui::Button B4{row1_, "Zurücksetzen", [this] { Rx8.setValue(0); }};
  ui::Table table_{P34, 4};
  ui::Label c1_{table_, "Calcium-Linie 393,4 nm liegt bei "};
  ui::Label L61{table_, "393,4 nm", ui::name("Calcium")};
  ui::Label c2_{table_, "Wasserstoff-Linie 656,3 nm liegt bei "};
  ui::Label L49{table_, "656,3 nm", ui::name("Wasserstoff")};
  ui::Label c3_{table_, "Fluchtgeschwindigkeit  klassisch"};
  ui::Label L46{table_, "0 km/s", ui::name("klassisch")};
  ui::Label c4_{table_, "relativistisch"};
  ui::Label L47{table_, "0 km/s", ui::name("relativistisch")};
  ui::Label L50{P34, "-", ui::name("Gravitation")};
  ui::PaintBox pb6{*this, [this] { pb6P(); }, ui::dockClient() | ui::name("Spektren")};
};

}  // namespace topics::simulations
