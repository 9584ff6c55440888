#include "plot/programs.h"

#include "base/plot_list.h"
#include "plot/window/plot_window.h"
#include "terms/term_state.h"

namespace plot {
namespace {

constexpr int kPlotWindow = 4;

/// Opened from the menu before anything has been plotted, the window would have nothing to show.
void writeExampleIfEmpty() {
  base::zeichenlisteanfang();
  if (!base::zeichenlisteende()) return;
  terms::termspeicher.P = 1;
  terms::termspeicher.terme[1] = "2*SIN(P*X)";
  for (const char* term : {" ", "2*SIN(P*X)", "X^3/8-P*X", "P/X"}) base::zeichenlistefunktion(term);
}

}  // namespace

void showPlotWindow() { TFGraph().showModal(); }

base::TopicPrograms topicPrograms() {
  return {{.number = kPlotWindow, .create = [] {
             writeExampleIfEmpty();
             return std::make_unique<TFGraph>();
           }}};
}

}  // namespace plot
