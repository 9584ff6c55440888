#pragma once

#include <array>
#include <memory>

#include "platform/ui/controls.h"
#include "topics/analysis/workbench/frieze.h"
#include "topics/analysis/workbench/workbench_window.h"

namespace topics::analysis {

/// A motif edited with the mouse and repeated along a strip by one of the seven frieze groups.
class FriezePage : public WorkbenchPage {
 public:
  explicit FriezePage(base::PageWindow& window);

 private:
  FriezeGroup group() const;
  Frieze currentFrieze() const;
  void PB8Paint();                             ///< Places the start motif around the middle of the box first.
  void PB8Paintwmf(ui::Canvas& canvas) const;  ///< The strip, and the handles of the motif.
  void PB8MD(const ui::MouseEvent& event);
  void PB8MM(const ui::MouseEvent& event);
  void PB8MU(const ui::MouseEvent& event);
  /// A sample of each group beside its button, with a motif of its own.
  static void drawSample(ui::Canvas& canvas, FriezeGroup group);

  ui::SidePanel P30{*this, ui::dockLeft(222)};
  ui::Heading heading_{P30, "Fries-Gruppe"};
  ui::Table groups_{P30, 2};
  std::array<std::unique_ptr<ui::RadioButton>, 7> fg_;
  std::array<std::unique_ptr<ui::PaintBox>, 7> samples_;
  ui::CheckBox CB10{P30, "Punkte anzeigen", true, [this] { PB8.invalidate(); }};
  ui::CheckBox CB12{P30, "mehrfarbige Polygone", true, [this] { PB8.invalidate(); }};
  ui::CheckBox CB11{P30, "automatischer Abstand", true, [this] { PB8.invalidate(); }};
  ui::SpinEdit Rx7{P30, "Abstand horizontal", {1, 500, 65, 5}, [this] { PB8.invalidate(); }, ui::width(70)};
  ui::SpinEdit rx8{P30, "Abstand vertikal", {1, 500, 130, 5}, [this] { PB8.invalidate(); }, ui::width(70)};
  ui::Label L62{P30,
                "linke Maustaste:\nPunkte verschieben bzw.\nneue Punkte hinzufügen\nrechte Maustaste:\nPunkte löschen",
                ui::textColor(ui::theme::kMutedText)};
  ui::PaintBox PB8{*this, [this] { PB8Paint(); }, ui::dockClient() | ui::name("Fries")};

  MotifEditor motif_{{}};
  bool motifPlaced_ = false;
};

}  // namespace topics::analysis
