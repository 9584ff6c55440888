#pragma once

#include <gmock/gmock.h>

#include "base/globals.h"
#include "base/plot_list.h"
#include "platform/text.h"
#include "platform/ui/bitmap.h"
#include "plot/captions.h"
#include "plot/mapping.h"
#include "plot/options.h"
#include "terms/term_state.h"

namespace plot {

/// Gives each test the state of a program that has just started.
class PlotTest : public testing::Test {
 protected:
  PlotTest() {
    ui::Bitmap::logTexts(true);
    zeichenbereich = {};
    options = {};
    farbig = true;
    captions = {};
    terms::termspeicher = {};
    base::achsenmodus = 0;
    base::breitbild = base::xyintervall = false;
    base::zeichenlisteleeren();
    base::wertelisteleeren();
  }

  /// Writes the command list from lines with "|" between them.
  static void write(std::string_view lines) {
    base::zeichenlisteleeren();
    for (const std::string& line : platform::split(lines, '|')) base::zeichenlistetext(line);
  }
};

}  // namespace plot
