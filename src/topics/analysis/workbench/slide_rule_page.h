#pragma once

#include "platform/ui/controls.h"
#include "topics/analysis/workbench/slide_rule.h"
#include "topics/analysis/workbench/workbench_window.h"

namespace topics::analysis {

/// A cylindrical slide rule, unrolled: the scale and a movable pointer are dragged with the mouse.
class SlideRulePage : public WorkbenchPage {
 public:
  explicit SlideRulePage(base::PageWindow& window);

 private:
  void fullerzeichnen(ui::Canvas& canvas) const;
  void drawScale(ui::Canvas& canvas, const SlideRuleGeometry& g) const;
  void drawPointers(ui::Canvas& canvas, const SlideRuleGeometry& g) const;
  void PB12MD(const ui::MouseEvent& event);  ///< Grabs the pointer where it is yellow, else the scale.
  void PB12MM(const ui::MouseEvent& event);
  void PB12MU(const ui::MouseEvent& event);
  void D5Click();  ///< Back to the start.

  ui::SidePanel P32{*this, ui::dockRight(224)};
  ui::Heading heading_{P32, "Rechenwalze"};
  ui::Button D5{P32, "Zurücksetzen", [this] { D5Click(); }};
  ui::Memo Me1{P32, ui::readOnly() | ui::borderless() | ui::name("Anleitung")};
  ui::PaintBox PB12{*this, [this] { fullerzeichnen(PB12.canvas()); }, ui::dockClient() | ui::name("Rechenwalze")};
};

}  // namespace topics::analysis
