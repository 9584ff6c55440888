#pragma once

#include <memory>

#include "base/page_window.h"
#include "base/stoppable_run.h"
#include "platform/ui/bitmap.h"
#include "platform/ui/buttons.h"
#include "platform/ui/controls.h"
#include "platform/ui/fields.h"
#include "topics/simulations/mixed_topics/turmites.h"

namespace topics::simulations {

/// Turmites: a two-dimensional Turing machine that walks over coloured cells, one cell a pixel, on a grid that wraps
/// round at its edges.
class TurmitePage : public base::Page {
 public:
  explicit TurmitePage(base::PageWindow& window);

 private:
  /// Starts a simulation on a fresh grid, or stops the running one.
  void D11C();
  void simulate(const TurmiteRule& rule);
  /// Copies the cells that the turmite has written into the picture.
  void render();
  void PB8P();

  std::unique_ptr<Turmite> turmite_;
  ui::Bitmap picture_;

  ui::SidePanel P3{*this, ui::dockBottom()};
  ui::Row row_{P3};
  ui::CheckBox CB3{row_, "blau", false};
  ui::ComboBox CB1{row_, "Regel", {}, -1, {}, ui::editable() | ui::width(330)};
  ui::Label L64{row_, "-", ui::width(110) | ui::name("Schritte")};
  ui::SpinEdit Rx9{row_, "Geschw.", {1, 500, 10}};
  ui::DefaultButton D11{row_, "Start", [this] { D11C(); }};
  ui::Label L2{P3, "", ui::textColor(ui::Color{192, 0, 0}) | ui::name("Hinweis")};
  ui::PaintBox PB8{*this, [this] { PB8P(); }, ui::dockClient() | ui::name("Turmite")};
  base::StoppableRun run_{D11};
};

}  // namespace topics::simulations
