#include "topics/simulations/nine_topics/solutions_window.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "base/launch.h"
#include "platform/ui/application.h"
#include "platform/ui/canvas.h"
#include "topics/simulations/nine_topics/figures.h"

namespace topics::simulations {

namespace {

constexpr int kHelpContext = 539;  // the page of the puzzle, which describes this window too

std::vector<std::unique_ptr<TBlock>> blocksOf(const SampleSolution& solution, ui::Canvas& canvas) {
  std::vector<std::unique_ptr<TBlock>> blocks;
  for (const SolutionBlock& block : solution.blocks) {
    blocks.push_back(std::make_unique<TBlock>(block.column, block.row, block.columns, block.rows, canvas,
                                              std::string(1, block.label), block.colour));
  }
  return blocks;
}

}  // namespace

Tfpuzzloes::Tfpuzzloes() : Form("Beispiellösungen") {
  setBackground(ui::Color{240, 240, 240});
  onClose = [this] { idle_ = true; };
  addShortcut("F1", [] { base::hilfeaufrufen(kHelpContext); });
}

void Tfpuzzloes::paintStart() { blocksOf(sampleSolutions()[shown_], I1.canvas()); }

void Tfpuzzloes::play(int solution) {
  if (!idle_) {
    idle_ = true;
    return;
  }
  const std::array<ui::Button*, 4> buttons = {&B2, &B3, &B1, &B4};
  ui::Button& own = *buttons[solution];
  const std::string caption = own.caption();
  idle_ = false;
  own.setCaption("Abbruch");
  for (ui::Button* button : buttons) button->setEnabled(button == &own);
  moves_ = 0;
  L1.setCaption("0");
  ui::processMessages();
  I1.canvas().clear(ui::kWhite);
  shown_ = solution;
  const SampleSolution& played = sampleSolutions()[solution];
  const std::vector<std::unique_ptr<TBlock>> blocks = blocksOf(played, I1.canvas());
  for (std::size_t k = 0; k + 1 < played.moves.size() && !idle_; k += 2) {
    L1.setCaption(std::to_string(++moves_));
    TBlock& block = *blocks.at(SampleSolution::blockIndex(played.moves[k + 1]));
    const char direction = played.moves[k];
    const bool open = direction == 'u'   ? block.hoch()
                      : direction == 'd' ? block.runter()
                      : direction == 'l' ? block.links()
                                         : block.rechts();
    ui::processMessages();
    if (!open) break;
  }
  for (ui::Button* button : buttons) button->setEnabled(true);
  own.setCaption(caption);
  idle_ = true;
}

}  // namespace topics::simulations
