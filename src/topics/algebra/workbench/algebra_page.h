#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "base/page_window.h"
#include "platform/ui/canvas.h"
#include "platform/ui/controls.h"

namespace topics::algebra {

/// A page of `TFalgebra`. Its `onRepaint` runs when the zoom or a grid has changed; its `dataFile`, `protocolText`
/// and `stopComputation` give the window's load, save, output and stop commands.
class AlgebraPage : public base::Page {
 public:
  /// What the window's tool bar offers for the page's picture.
  struct Tools {
    bool zoom = false;            ///< "Vergrößern", "Grundeinstellung", "Verkleinern"
    bool grid = false;            ///< "Gitternetz"
    bool millimeterGrid = false;  ///< "Millimeternetz"
    bool wheel = false;           ///< the mouse wheel zooms too
  };
  /// The tools of a page with a picture of function graphs.
  static constexpr Tools kPictureTools{.zoom = true, .grid = true, .millimeterGrid = true, .wheel = true};

  AlgebraPage(base::PageWindow& window, Tools tools) : Page(window), tools(tools) {}

  const Tools tools;
};

/// What an empty number field of a page stands for.
enum class Blank { Refused, Zero /* a coefficient that is not written */ };
/// The number in a field of a page, within ±10^15, as the one field reader reads it: a term such as 2*PI is allowed.
/// Anything else throws a `platform::ConversionError` that names the field.
double fieldNumber(const ui::Edit& field, Blank blank = Blank::Refused);
/// The same for a picture, which leaves out what a field without a number would give.
std::optional<double> fieldNumberOrNothing(const ui::Edit& field, Blank blank = Blank::Refused);

/// Draws the plot command list on the canvas: x from -halfWidth to halfWidth (wideHalfWidth on a wide display) times
/// `bereichsfaktor`, y to the same scale.
void drawPagePicture(ui::Canvas& canvas, double halfWidth = 6, double wideHalfWidth = 8);

/// A long calculation of a page: its button shows the stop caption while it runs, and pressing it again, Esc, loading,
/// saving or closing the window asks it to stop. Running and stopping are two states, so a stop request that arrives
/// while the loop still finishes its step starts nothing new.
class PageRun {
 public:
  PageRun(ui::Button& button, std::string_view stopCaption) : button_(button), stopCaption_(stopCaption) {}

  bool running() const { return running_; }
  /// Runs `work`, which calls `poll` between its steps; the button's caption comes back afterwards.
  void run(const std::function<void()>& work);
  /// Lets the window work; false when the calculation should end.
  bool poll() const;
  /// Asks a running calculation to stop; whether one was running.
  bool stop();

 private:
  ui::Button& button_;
  std::string_view stopCaption_;
  bool running_ = false;
  bool stopRequested_ = false;
};

}  // namespace topics::algebra
