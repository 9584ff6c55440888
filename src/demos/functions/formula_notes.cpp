#include "demos/functions/formula_notes.h"

#include <algorithm>

#include "demos/functions/graph_tools.h"

namespace demos {
namespace {

constexpr double kLineHeight = 22;

/// A piece of a line in one size and at one height.
struct Run {
  std::string_view text;
  double fontSize = 10;
  double top = 3;
};

std::vector<Run> runsOf(std::string_view text) {
  constexpr double kSmall = 8.5;
  constexpr double kRaised = -2;
  constexpr double kLowered = 9;
  std::vector<Run> runs;
  for (auto open = text.find('{'); open != text.npos; open = text.find('{')) {
    const auto close = text.find('}', open);
    runs.push_back({text.substr(0, open - 1)});
    runs.push_back({text.substr(open + 1, close - open - 1), kSmall, text[open - 1] == '^' ? kRaised : kLowered});
    text.remove_prefix(close + 1);
  }
  runs.push_back({text});
  return runs;
}

int widthOf(const Run& run) { return ui::textWidth({.size = run.fontSize}, run.text); }

int lineWidth(std::string_view text) {
  int width = 0;
  for (const Run& run : runsOf(text)) width += widthOf(run);
  return width;
}

}  // namespace

void FormulaNotes::draw(TZeichenkontext& k, double indent) const {
  if (lines_.empty()) return;
  const auto saved = k.leinwand().save();
  k.leinwand().translate({indent, 0});
  int width = 0;
  for (const Note& line : lines_) width = std::max(width, lineWidth(line.text));

  Vec2 start = drawFormulaCard(k, {width, kLineHeight * lines_.size()});
  for (const Note& line : lines_) {
    double x = 0;
    for (const Run& run : runsOf(line.text)) {
      k.font(line.color, run.fontSize).textschreiben(start + Vec2{x, run.top}, run.text);
      x += widthOf(run);
    }
    start.y += kLineHeight;
  }
}

}  // namespace demos
