#include "topics/simulations/playful/duerer_page.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "base/output.h"
#include "platform/ui/canvas.h"
#include "topics/simulations/playful/playful_window.h"

namespace topics::simulations {
namespace {

const ui::Color kGroupColours[4] = {{255, 255, 96}, {255, 128, 255}, {96, 255, 255}, {128, 128, 255}};

}  // namespace

DuererPage::DuererPage(base::PageWindow& window) : Page(window) {
  window.setOutput(base::outputOf(PB4));
  std::vector<std::string> names;
  for (const Colouring& colouring : kColourings) names.emplace_back(colouring.name);
  LB7.setItems(std::move(names));
  // The page opens with the four columns coloured, each adding up to 34.
  LB7.setIndex(1);
  onRepaint = [this] { PB4.invalidate(); };
}

void DuererPage::apply(Symmetry symmetry) {
  quadrat_ = applySymmetry(quadrat_, symmetry);
  PB4.invalidate();
}

void DuererPage::PB4P(ui::Canvas& canvas) const {
  canvas.clear();
  const int e = std::max(20, std::min(canvas.width(), canvas.height()) * 148 / 700);
  canvas.font.name = "Verdana";
  canvas.font.size = std::max(10, static_cast<int>(std::lround(40.0 * e / 148)));
  canvas.font.bold = true;
  canvas.font.color = ui::kBlack;
  canvas.pen = {ui::kBlack, 2};
  const int x0 = (canvas.width() - 4 * e) / 2, y0 = (canvas.height() - 4 * e) / 2;
  const Colouring& colouring = kColourings[std::clamp(LB7.index(), 0, static_cast<int>(kColourings.size()) - 1)];
  for (int i = 0; i < 4; ++i) {
    for (int j = 0; j < 4; ++j) {
      const char group = colouring.rows[j][i];
      canvas.brush = group >= '1' && group <= '4' ? ui::Brush(kGroupColours[group - '1']) : ui::Brush::clear();
      const ui::Box cell(x0 + e * i, y0 + e * j, x0 + e * (i + 1) + 1, y0 + e * (j + 1) + 1);
      canvas.rectangle(cell);
      canvas.brush = ui::Brush::clear();
      canvas.textRect(cell, std::to_string(quadrat_[j][i]));
    }
  }
}

const base::PageRegistration<DuererPage> registration(
    {.program = TForm10::kProgram, .page = 10, .title = "Dürers magisches Quadrat", .helpContext = 640});

}  // namespace topics::simulations
