#include "puzzles/cube/cube_window.h"

#include <cmath>
#include <numbers>

#include "base/menu_choice.h"
#include "base/output.h"
#include "platform/clock.h"
#include "platform/format.h"
#include "platform/ui/application.h"
#include "platform/ui/canvas.h"

namespace puzzles {
namespace {

constexpr int kHelp = 671;
constexpr double kFrameStep = 0.04;     // radians: 40 frames up to a quarter turn
constexpr int kFrameMilliseconds = 10;  // each frame, so that a turn lasts 0.4 seconds
constexpr ui::Color kPanelColor{240, 240, 240};
const ui::Options kGroupLabel = ui::textColor(ui::kNavy) | ui::bold();

constexpr std::array<CubeKind, 4> kKinds = {CubeKind::Rubik, CubeKind::Pocket, CubeKind::Master, CubeKind::Cylinder};

/// The names of the layers on the buttons of one axis, from the front, the left or the bottom.
std::vector<std::string> layerCaptions(int size, CubeAxis axis) {
  const auto [first, last] = axis == CubeAxis::K   ? std::pair{"vorn", "hinten"}
                             : axis == CubeAxis::J ? std::pair{"links", "rechts"}
                                                   : std::pair{"unten", "oben"};
  if (size == 2) return {first, last};
  if (size == 3) return {first, "mitte", last};
  return {first, "2.E", "3.E", last};
}

std::string layerHint(CubeAxis axis, int layer) {
  const char* from = axis == CubeAxis::K ? "vorn" : axis == CubeAxis::J ? "links" : "unten";
  return fmt::format("Ebene {} von {} drehen", layer, from);
}

}  // namespace

class Trubik::KindPanel {
 public:
  KindPanel(Trubik& window, CubeKind kind)
      : kind(kind),
        panel(window, ui::dockClient() | ui::hidden()),
        controls(panel, ui::dockRight(kind == CubeKind::Master ? 300 : 240) | ui::background(kPanelColor)),
        scramble(controls, kind == CubeKind::Cylinder ? "Walze verdrehen" : "Würfel verdrehen",
                 [&window] { window.scramble(); }),
        reset(controls, "Zurücksetzen", [&window] { window.reset(); }),
        goal(controls, "",
             fmt::format("Ziel des Spiels ist es, durch Drehen der einzelnen Ebenen alle Seiten {} wieder "
                         "einheitlich zu färben.",
                         kind == CubeKind::Cylinder ? "der Walze" : "des Würfels"),
             ui::readOnly() | ui::borderless() | ui::background(kPanelColor) | ui::height(80) | ui::name("Ziel")),
        wholeLabel(controls, kind == CubeKind::Cylinder ? "Walze drehen" : "Würfel drehen", kGroupLabel),
        wholeRow(controls),
        horizontal(
            wholeRow, "waagerecht", [&window] { window.turnWhole(CubeAxis::I); }, ui::grow()),
        vertical(
            wholeRow, "senkrecht", [&window] { window.turnWhole(CubeAxis::J); }, ui::grow()),
        layersLabel(controls, "Ebenen drehen", kGroupLabel),
        rows{std::make_unique<ui::Row>(controls), std::make_unique<ui::Row>(controls),
             std::make_unique<ui::Row>(controls)},
        countRow(controls),
        countCaption(countRow, "Drehungen", kGroupLabel),
        counter(countRow, "0", ui::textColor(ui::kRed) | ui::bold() | ui::fontSize(16) | ui::name("Zähler")),
        solution(
            controls, "Lösung", [&window] { window.solve(); }, ui::name("Lösung")),
        box(
            panel, [this, &window] { window.paint(this->kind, box); },
            ui::dockClient() | ui::smooth() | ui::name("Würfel")) {
    // Front to back, left to right, bottom to top.
    const std::array<CubeAxis, 3> axes = {CubeAxis::K, CubeAxis::J, CubeAxis::I};
    const int size = layersOf(kind);
    for (std::size_t r = 0; r < axes.size(); ++r) {
      const std::vector<std::string> captions = layerCaptions(size, axes[r]);
      for (int layer = 1; layer <= size; ++layer) {
        const LayerTurn turn{axes[r], layer};
        layerButtons.push_back(std::make_unique<ui::Button>(
            *rows[r], captions[static_cast<std::size_t>(layer - 1)], [&window, turn] { window.turnLayer(turn); },
            ui::hint(layerHint(turn.axis, turn.layer)) | ui::width(60) | ui::grow()));
      }
    }
  }

  /// What is disabled while the solution runs: all but the solution button.
  void setSolving(bool solving) {
    for (ui::Control* control : {static_cast<ui::Control*>(&scramble), static_cast<ui::Control*>(&reset),
                                 static_cast<ui::Control*>(&horizontal), static_cast<ui::Control*>(&vertical)}) {
      control->setEnabled(!solving);
    }
    for (const std::unique_ptr<ui::Button>& button : layerButtons) button->setEnabled(!solving);
    solution.setCaption(solving ? "Stopp" : "Lösung");
  }

  CubeKind kind;
  ui::Panel panel;
  ui::SidePanel controls;
  ui::Button scramble;
  ui::Button reset;
  ui::Memo goal;
  ui::Label wholeLabel;
  ui::Row wholeRow;
  ui::Button horizontal;
  ui::Button vertical;
  ui::Label layersLabel;
  std::array<std::unique_ptr<ui::Row>, 3> rows;  // of the layer buttons
  ui::Row countRow;
  ui::Label countCaption;
  ui::Label counter;
  ui::Button solution;
  ui::PaintBox box;
  std::vector<std::unique_ptr<ui::Button>> layerButtons;
};

Trubik::Trubik() : ToolWindow({.title = "Rubik-Würfel", .helpContext = kHelp}) {
  R1.setColumns(4);
  for (const CubeKind kind : kKinds) panels_.push_back(std::make_unique<KindPanel>(*this, kind));
  holdsUnsavedWork.add([this] { return !cube_.looksSolved(); });
  setCloseAction([this] { stopOrClose(); });
  onCloseQuery = [this] {
    solving_ = false;
    return true;
  };
  base::selectMenuItem(R1);
  R1C();
}

Trubik::~Trubik() = default;

Trubik::KindPanel& Trubik::shown() { return *panels_[static_cast<std::size_t>(kind_)]; }

void Trubik::R1C() {
  kind_ = kKinds[static_cast<std::size_t>(std::max(R1.index(), 0))];
  for (const std::unique_ptr<KindPanel>& panel : panels_) panel->panel.setVisible(panel->kind == kind_);
  setHelpContext(kHelp);
  setOutput(base::outputOf(shown().box));
  order_ = CubeDrawOrder::Whole;
  turns_ = 0;
  record_.clear();
  cube_ = CubePuzzle(kind_);
  showCount();
  showPuzzle(cube_);
}

void Trubik::chooseKind() {
  if (R1.index() == static_cast<int>(kind_)) return;
  // While a turn or the solution runs, the puzzle stays as it is; a turned cube goes only when the user lets it go.
  if (turning_ || solving_ || !mayReplaceWork()) {
    R1.setIndex(static_cast<int>(kind_));
    return;
  }
  R1C();
}

void Trubik::reset() {
  if (turning_ || solving_ || !mayReplaceWork()) return;
  R1C();
}

void Trubik::scramble() {
  if (turning_ || solving_) return;
  turns_ = 0;
  showCount();
  for (const CubeAxis axis : {CubeAxis::I, CubeAxis::J, CubeAxis::K}) {
    record_.insert(0, scramblePhase(cube_, axis, platform::randomSource()));
    showPuzzle(cube_);
  }
}

void Trubik::turnLayer(LayerTurn turn) {
  if (turning_ || solving_) return;
  record_.insert(0, undoCodes(cube_.size(), turn));
  replayTurn(turn);
}

bool Trubik::replayTurn(LayerTurn turn) {
  turning_ = true;
  ++turns_;
  showCount();
  order_ = drawOrderOf(turn.axis);
  const bool open = animate(turn.axis, turn.layer);
  cube_.turn(turn.axis, turn.layer);
  showPuzzle(cube_);
  turning_ = false;
  return open;
}

void Trubik::turnWhole(CubeAxis axis) {
  if (turning_ || solving_) return;
  turning_ = true;
  record_.insert(0, wholeTurnCodes(cube_.size(), axis));
  order_ = CubeDrawOrder::Whole;
  animate(axis, 0);
  for (int layer = 1; layer <= cube_.size(); ++layer) cube_.turn(axis, layer);
  showPuzzle(cube_);
  turning_ = false;
}

bool Trubik::animate(CubeAxis axis, int layer) {
  // Frames at 0, 0.04, … 1.56 radians. The turn takes the same time on every machine: a slow one skips frames.
  const int frames = static_cast<int>(std::numbers::pi / 2 / kFrameStep) + 1;
  const double step = usersAngle(axis) > 0 ? kFrameStep : -kFrameStep;
  const std::int64_t start = platform::ticks();
  for (int frame = 0; frame < frames;) {
    CubePuzzle moving = cube_;
    for (int l = 1; l <= cube_.size(); ++l) {
      if (layer == 0 || l == layer) moving.rotateLayer(axis, l, frame * step);
    }
    showPuzzle(moving);
    if (!ui::wait(kFrameMilliseconds)) return false;
    frame = std::max(frame + 1, static_cast<int>((platform::ticks() - start) / kFrameMilliseconds));
  }
  return true;
}

void Trubik::solve() {
  if (solving_) {
    solving_ = false;  // "Stopp": the loop below ends after its current turn
    return;
  }
  if (turning_ || record_.empty()) return;
  turns_ = 0;
  setSolving(true);
  record_ = dropFullTurns(record_, cube_.size());
  // The record is read from the front: each code undoes the turn made after the one that the next code undoes.
  while (!record_.empty() && solving_) {
    LayerTurn turn;
    const bool known = decodeMove(cube_.size(), record_.front(), turn);
    if (known && !replayTurn(turn)) break;
    record_.erase(0, 1);
    if (!ui::processMessages()) break;
  }
  setSolving(false);
}

void Trubik::stopOrClose() {
  if (solving_) {
    solving_ = false;
  } else if (mayClose()) {
    close();
  }
}

void Trubik::setSolving(bool solving) {
  solving_ = solving;
  R1.setEnabled(!solving);
  shown().setSolving(solving);
}

void Trubik::showCount() { shown().counter.setCaption(std::to_string(turns_)); }

void Trubik::showPuzzle(const CubePuzzle& cube) {
  picture_ = cube;
  shown().box.repaint();
}

void Trubik::paint(CubeKind kind, ui::PaintBox& box) {
  if (kind != kind_ || picture_.kind() != kind) return;
  ui::Canvas& canvas = box.canvas();
  canvas.clear(ui::kWhite);
  const ui::Size size = box.size();
  drawCube(canvas, picture_, cubeView(size, cubeScale(kind, size)), order_);
}

}  // namespace puzzles
