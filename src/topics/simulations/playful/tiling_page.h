#pragma once

#include <string>
#include <vector>

#include "base/page_window.h"
#include "platform/ui/bitmap.h"
#include "platform/ui/controls.h"

namespace topics::simulations {

/// A tile picture repeated over the whole area, chosen from various patterns or from Indian patterns.
class TilingPage : public base::Page {
 public:
  explicit TilingPage(base::PageWindow& window);

 private:
  void RG1C();    ///< Lists the tiles of the kind chosen.
  void kupark();  ///< Loads the tile chosen and repeats it.
  void PB6P(ui::Canvas& canvas) const;

  std::vector<std::string> LB8_;  ///< the lines of the tile list: a name, a tab and the tile's picture
  ui::Bitmap tile_;

  ui::SidePanel P17{*this, ui::dockLeft(233)};
  ui::RadioGroup RG1{P17, "Ausgangsmuster", {"verschiedene Muster", "indische Muster"}, 0, [this] { RG1C(); }};
  ui::ListBox LB2{P17, "", {}, [this] { kupark(); }, ui::grow() | ui::sorted() | ui::name("Muster")};
  ui::PaintBox PB6{*this, [this] { PB6P(PB6.canvas()); }, ui::dockClient() | ui::name("Parkett")};
};

}  // namespace topics::simulations
