#include "topics/simulations/mixed_topics/oblique_throw_page.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "base/number_text.h"
#include "base/output.h"
#include "platform/ui/canvas.h"
#include "topics/simulations/mixed_topics/mixed_window.h"

namespace topics::simulations {

ObliqueThrowPage::ObliqueThrowPage(base::PageWindow& window) : Page(window) {
  window.setOutput(base::outputOf(PBw1));
  grid_.setyabstand(10);
  grid_.setxabstand(10);
  grid_.setbeschriftung(50);
  LBw1.setTabStops({70});
  onEnter = [this] { bw1c(); };
  onRepaint = [this] { bw1c(); };
}

void ObliqueThrowPage::bw1c() {
  compute();
  PBw1.invalidate();
}

bool ObliqueThrowPage::compute() {
  const int width = std::max(PBw1.width(), 1);
  if (!wurf_.berechnen(width, wx1.value(), wx3.value(), wx2.value(), wx4.value())) {
    // No figures or path of the last throw stay beside the message.
    computed_ = false;
    for (ui::Label* figure : {&lw2, &lw4, &lw6}) figure->setCaption("");
    lw8.setCaption("Steigzeit ");
    LBw1.clear();
    lw9.setCaption("Ohne Startgeschwindigkeit (v0 = 0) gibt es keinen Wurf.");
    return false;
  }
  computed_ = true;
  // A throw from below the ground that does not rise to it has no range.
  const bool lands = wurf_.wurfweite > 0;
  lw9.setCaption(lands ? "" : "Der Körper erreicht die Höhe 0 nicht.");
  lw2.setCaption(lands ? base::fixedDecimals(wurf_.wurfweite, 2) + " m" : "–");
  lw4.setCaption(base::fixedDecimals(wurf_.wurfhoehe, 2) + " m");
  lw8.setCaption("Steigzeit " + base::fixedDecimals(wurf_.steigzeit, 2) + " s");
  lw6.setCaption("bei s = " + base::fixedDecimals(wurf_.scheitelweite, 2) + " m");
  std::vector<std::string> lines;
  lines.reserve(wurf_.hoehen.size());
  for (std::size_t i = 0; i < wurf_.hoehen.size(); ++i)
    lines.push_back(std::to_string(i) + "\t" + base::fixedDecimals(wurf_.hoehen[i], 2));
  LBw1.setItems(std::move(lines));
  return true;
}

void ObliqueThrowPage::PBw1P() {
  const int w = PBw1.width();
  const int h = PBw1.height();
  // The table has a line for every pixel column, so a new width computes the path again.
  if (wurf_.hoehen.size() != static_cast<std::size_t>(std::max(w, 1))) compute();
  grid_.rasterzeichnen(w + 1, h + 1);
  if (computed_) {
    std::vector<ui::Vec2> path;
    path.reserve(wurf_.hoehen.size());
    for (std::size_t i = 0; i < wurf_.hoehen.size(); ++i)
      path.push_back(
          {10.0 + static_cast<double>(i) * grid_.xzoom(), h / 2 - std::nearbyint(wurf_.hoehen[i] * grid_.yzoom())});
    ui::Canvas& canvas = grid_.bild.canvas();
    canvas.pen = ui::Pen{ui::Color{0, 0, 255}, 2};
    canvas.polyline(path);
    canvas.pen = ui::Pen{ui::kBlack};
  }
  PBw1.canvas().draw(0, 0, grid_.bild);
}

const base::PageRegistration<ObliqueThrowPage> registration(
    {.program = Tpformx11::kProgram, .page = Tpformx11::kObliqueThrow, .title = "Schräger Wurf", .helpContext = 857});

}  // namespace topics::simulations
