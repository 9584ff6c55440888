#pragma once

#include "platform/ui/controls.h"
#include "topics/analysis/curve_sketching/plot_commands.h"

namespace topics::analysis {

/// The column "Darstellung von": a check list of what is drawn besides the functions.
class DrawingOptions : public ui::SidePanel {
 public:
  /// The discussion's points are offered only where there is a discussion.
  enum class Points { Hidden, Shown };

  DrawingOptions(ui::Container& parent, Points points);

  PlotChoices choices() const;

 private:
  int offered_ = 0;  ///< the first so many items of the table are in the list
  ui::CheckListBox list_;
};

}  // namespace topics::analysis
