#include "puzzles/flow/flow_window.h"

#include <algorithm>
#include <cstdlib>

#include "base/output.h"
#include "platform/random.h"
#include "platform/ui/canvas.h"
#include "platform/ui/dialogs.h"

namespace puzzles {
namespace {

constexpr ui::Color kMaroon{128, 0, 0};
constexpr ui::Color kSilver{192, 192, 192};

ui::Color dimmed(ui::Color colour) { return {colour.red() / 3, colour.green() / 3, colour.blue() / 3}; }

}  // namespace

Tfflow::Tfflow() : ToolWindow({.title = "Röhren verbinden", .helpContext = 903, .outputMenu = "Abbildung"}) {
  holdsUnsavedWork.add([this] { return played_ && !solved_; });
  replaceOnChange(rx1, [this] { newGame(); });
  setOutput(base::outputOf(PBox1));
  PBox1.onMouseDown = [this](const ui::MouseEvent& mouse) { press(mouse); };
  PBox1.onMouseMove = [this](const ui::MouseEvent& mouse) { carry(mouse); };
  PBox1.onMouseUp = [this](const ui::MouseEvent&) { release(); };
  newGame();
}

void Tfflow::newGame() {
  played_ = false;
  if (busy_) return;
  solved_ = false;
  busy_ = true;
  drawing_ = false;
  colour_ = 0;
  board_ = FlowBoard::level(rx1.value());
  if (platform::randomReal() < 0.5) board_.transpose();
  if (platform::randomReal() < 0.5) board_.mirrorRows();
  if (platform::randomReal() < 0.5) board_.mirrorColumns();
  busy_ = false;
  Timer1.start(100);
  PBox1.invalidate();
}

void Tfflow::layOut() {
  const ui::Size size = PBox1.size();
  const int n = board_.size();
  zellgroesse_ = std::max(1, std::min((size.height - 60) / n, (size.width - 60) / n));
  left_ = (size.width - n * zellgroesse_) / 2;
  top_ = (size.height - n * zellgroesse_) / 2 - 5;
}

ui::Point Tfflow::fieldCentre(int column, int row) const {
  return {left_ + column * zellgroesse_ - zellgroesse_ / 2, top_ + row * zellgroesse_ - zellgroesse_ / 2};
}

std::pair<int, int> Tfflow::fieldAt(ui::Point point) const {
  return {(point.x - left_) / zellgroesse_ + 1, (point.y - top_) / zellgroesse_ + 1};
}

void Tfflow::paint() {
  layOut();
  ui::Canvas& canvas = PBox1.canvas();
  canvas.clear(ui::kWhite);
  const int n = board_.size(), z = zellgroesse_;
  for (int column = 1; column <= n; ++column) {
    for (int row = 1; row <= n; ++row) {
      const int colour = board_.pipe(column, row);
      const double x = left_ + (column - 1) * z, y = top_ + (row - 1) * z;
      canvas.pen = {kMaroon, 1};
      canvas.brush = ui::Brush(colour > 0 ? dimmed(flowColour(colour)) : ui::kBlack);
      canvas.rectangle(x, y, x + z + 1, y + z + 1);
    }
  }
  canvas.pen = {kSilver, 3};
  canvas.brush = ui::Brush::clear();
  canvas.rectangle(left_ - 1, top_ - 1, left_ + n * z + 2, top_ + n * z + 2);
  // A line from each field to every neighbour of its colour; `forward` draws only those to the right and below.
  const auto pipes = [&](bool forward) {
    for (int column = 1; column <= n; ++column) {
      for (int row = 1; row <= n; ++row) {
        const int colour = board_.pipe(column, row);
        if (colour == 0) continue;
        canvas.pen = {flowColour(colour), static_cast<double>(pipeWidth())};
        for (const auto& [dc, dr] : {std::pair{1, 0}, {0, 1}, {-1, 0}, {0, -1}}) {
          if (forward && (dc < 0 || dr < 0)) continue;
          if (!board_.contains(column + dc, row + dr) || board_.pipe(column + dc, row + dr) != colour) continue;
          const ui::Point from = fieldCentre(column, row), to = fieldCentre(column + dc, row + dr);
          canvas.line(from.x, from.y, to.x, to.y);
        }
      }
    }
  };
  pipes(false);
  canvas.pen = {ui::kBlack, 1};
  for (int column = 1; column <= n; ++column) {
    for (int row = 1; row <= n; ++row) {
      const int dot = board_.dot(column, row);
      if (dot == 0) continue;
      canvas.pen.color = flowColour(dot);
      canvas.brush = ui::Brush(flowColour(dot));
      canvas.ellipse(left_ + (column - 1) * z + 10, top_ + (row - 1) * z + 10, left_ + column * z - 9,
                     top_ + row * z - 9);
    }
  }
  if (board_.solved()) {
    pipes(true);
    solved_ = true;
  }
}

void Tfflow::press(const ui::MouseEvent& mouse) {
  played_ = true;
  layOut();
  const auto [column, row] = fieldAt(mouse.position());
  if (!board_.contains(column, row)) return;  // a right click beside the board deletes nothing
  if (mouse.button == ui::MouseButton::Right) {
    colour_ = board_.pipe(column, row);
    board_.deletePipe(colour_);
  } else if (!drawing_) {
    const int colour = board_.pipe(column, row);
    if (colour == 0) return;
    drawing_ = true;
    colour_ = colour;
    last_ = {column, row};
  }
  PBox1.repaint();
}

void Tfflow::carry(const ui::MouseEvent& mouse) {
  if (!drawing_) return;
  layOut();
  const auto [column, row] = fieldAt(mouse.position());
  const bool neighbour = std::abs(column - last_.first) + std::abs(row - last_.second) == 1;
  if (board_.contains(column, row) && neighbour && board_.dot(column, row) == 0) {
    const int other = board_.pipe(column, row);
    if (other != colour_) board_.deletePipe(other);
    board_.setPipe(column, row, colour_);
    last_ = {column, row};
  }
  PBox1.repaint();
}

void Tfflow::release() {
  drawing_ = false;
  colour_ = 0;
  PBox1.repaint();
}

void Tfflow::checkSolved() {
  if (busy_ || !solved_) return;
  Timer1.stop();
  ui::showMessage("Gratulation! Die Spielstufe wurde gelöst.");
  if (rx1.value() + 1 <= rx1.max()) {
    rx1.setValue(rx1.value() + 1);
    newGame();
  }
}

}  // namespace puzzles
