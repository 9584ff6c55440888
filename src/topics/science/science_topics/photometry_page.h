#pragma once

#include <array>
#include <memory>
#include <vector>

#include "base/page_window.h"
#include "platform/ui/buttons.h"
#include "platform/ui/fields.h"
#include "platform/ui/paint_box.h"
#include "topics/science/science_topics/photometry.h"

namespace topics::science {

/// The distance modulus applied to the eight bright stars of Orion: their distances from M and m, the constellation
/// drawn by brightness, as seen from here or from 10 or 100 parsecs, and a calculator of the same relation.
class PhotometryPage : public base::Page {
 public:
  explicit PhotometryPage(base::PageWindow& window);

 private:
  void PB23Paint();
  void B2C();  ///< The calculator.

  std::vector<ListedStar> stars_;

  /// The stars and the calculator.
  ui::ScrollBox P39{*this, ui::dockRight(440) | ui::background(ui::theme::kPanel)};  ///< scrolls in a small window
  ui::Label heading_{P39, "Sterne im Orion", ui::bold()};
  ui::Table table_{P39, 6};
  /// A star's line: its name, M, m and its distance.
  struct StarRow {
    StarRow(ui::Table& table, const ListedStar& star, const ui::Handler& changed);
    ui::Label name;
    ui::Label mAbsolute;
    ui::RealSpinEdit rm;
    ui::Label mApparent;
    ui::RealSpinEdit rv;
    ui::Label le;
  };
  std::vector<std::unique_ptr<StarRow>> rows_;
  ui::CheckBox Cb12{P39, "in 10 pc Entfernung", false, [this] { PB23.invalidate(); }};
  ui::CheckBox CB13{P39, "in 100 pc Entfernung", false, [this] { PB23.invalidate(); }};
  ui::Label formula_{P39, "m - M = -5 + 5 lg r",
                     ui::font({.size = 20, .color = ui::kNavy, .bold = true, .italic = true})};
  // Each field may stay empty: two of the values give the others. Fifty magnitudes span 10^20 in distance.
  const ui::Options kMagnitude = ui::takesNumber(-50, 50) | ui::filledWhenEmpty();
  const ui::Options kDistance = ui::takesNumberAbove(0, 1e20) | ui::filledWhenEmpty();
  ui::Table calculator_{P39, 2};
  ui::Label L1{calculator_, "absolute Helligkeit M in mag"};
  ui::Edit E35{calculator_, "", "",
               ui::name("M") | ui::width(110) | kMagnitude | ui::messageName("absolute Helligkeit M")};
  ui::Label L2{calculator_, "scheinbare Helligkeit m in mag"};
  ui::Edit E36{calculator_, "", "",
               ui::name("m") | ui::width(110) | kMagnitude | ui::messageName("scheinbare Helligkeit m")};
  ui::Label L3{calculator_, "Entfernung r des Sterns in pc"};
  ui::Edit E37{calculator_, "", "",
               ui::name("r in pc") | ui::width(110) | kDistance | ui::messageName("Entfernung in pc")};
  ui::Label L4{calculator_, "in ly"};
  ui::Edit E38{calculator_, "", "",
               ui::name("r in ly") | ui::width(110) | kDistance | ui::messageName("Entfernung in ly")};
  ui::Button B2{P39, "Berechnung", [this] { B2C(); }};

  ui::PaintBox PB23{*this, [this] { PB23Paint(); }, ui::dockClient() | ui::name("Orion")};
};

}  // namespace topics::science
