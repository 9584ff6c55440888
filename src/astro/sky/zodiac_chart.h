#pragma once

#include "astro/sky/sky_painter.h"
#include "platform/ui/bitmap.h"

namespace astro {

/// The sky from -40° to +40° in two strips: 0 h to 12 h above, 12 h to 24 h below, each running from right to left.
class ZodiacChart {
 public:
  double jd = 0;
  BodySet bodies;
  bool trails = false;      ///< each drawing leaves a dot for every body
  bool hiddenBand = false;  ///< veils what is too near the Sun to be seen

  void draw(ui::Canvas& canvas);

 private:
  ui::Bitmap starBand_;
  bool bandHasTrails_ = false;
};

}  // namespace astro
