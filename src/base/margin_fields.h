#pragma once

#include "platform/ui/canvas.h"
#include "platform/ui/fields.h"
#include "platform/ui/panels.h"

namespace base {

/// The four print margins in a settings dialog, none of them narrower than the printer allows.
class MarginFields : public ui::Column {
 public:
  /// `onChange` runs when a margin or the printer has changed.
  MarginFields(ui::Container& parent, ui::Handler onChange);

  /// Runs the printer dialog.
  void choosePrinter();
  /// Makes the margins those of all printouts.
  void store() const;
  /// Fills the canvas with a sheet that shows the margins.
  void paintPreview(ui::Canvas& canvas) const;

 private:
  void keepPrintable();

  ui::Handler onChange_;
  ui::Heading heading_{*this, "Seitenränder in cm"};
  ui::Table fields_{*this, 2};
  ui::RealSpinEdit T1, T2, T3, T4;  // left, right, top, bottom
};

}  // namespace base
