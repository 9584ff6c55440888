#include "topics/simulations/population/population_window.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "base/drawing.h"
#include "base/field_reading.h"
#include "base/folders.h"
#include "base/globals.h"
#include "base/number_text.h"
#include "base/output.h"
#include "base/resources.h"
#include "platform/checked.h"
#include "platform/error.h"
#include "platform/files.h"
#include "platform/random.h"
#include "platform/ui/canvas.h"
#include "platform/ui/dialogs.h"

namespace topics::simulations {
namespace {

constexpr int kLifeHelp = 777, kVotersHelp = 248, kWaTorHelp = 249;
/// A run without delay still waits this long between steps, so that it keeps the same pace on every machine.
constexpr int kLeastStepMs = 20;
/// The diagram: its curves run from x = 5 to 334, and 200 pixels stand for the whole field.
constexpr int kDiagramLeft = 5, kDiagramRight = 334, kDiagramBase = 230, kDiagramHeight = 290;
constexpr char kFileFilter[] = "Populationssimulation|*.liv";
/// The largest field file: mode, side and 78 × 78 cells.
constexpr platform::FileLimits kFieldFileLimits{.bytes = 2 + kLargestFieldSize * kLargestFieldSize};
constexpr char kStartSituation[] = "Gleiterkanone";
/// The rule squares stand below the neighbour counts.
constexpr int kRuleTop = 16;

const ui::Color kLivingColor{0, 0, 255}, kFixedColor{255, 0, 0}, kGridColor{128, 128, 128};

int curveY(int count, int cells) {
  const int k = static_cast<int>(std::lround(200.0 * count / cells));
  return kDiagramBase - std::clamp(k, 0, kDiagramBase);
}

int barLength(int count, int cells, int full) { return static_cast<int>(std::lround(double(full) * count / cells)); }

std::string_view simulationName(Simulation simulation) {
  switch (simulation) {
    case Simulation::Voters: return "Donnelly-Simulation";
    case Simulation::WaTor: return "Wa-Tor";
    case Simulation::Life: break;
  }
  return "Game of Life";
}

}  // namespace

TForm14::TForm14() : ToolWindow({.title = "Game of Life", .helpContext = kHelpContext}) {
  situationen = base::textlisteladen("game");
  LB1.setItems(situationNames(situationen));
  LB1.onClick = [this] { replaceField([this] { LB1C(); }); };
  E11.setMaxLength(6);
  t2.onChange = [this] {
    if (laeuft) runTimer_.setInterval(std::max(kLeastStepMs, t2.value() * t2.value()));
  };
  S2.setChecked(true);
  // The diagram gives up room to the settings in a low window, and is drawn smaller.
  P5.onResize = [this] { PB3.setHeight(std::clamp(P5.height() - 400, kDiagramHeight / 2, kDiagramHeight)); };
  PB1.setCursor(ui::Cursor::Hand);
  PB1.onMouseDown = [this](const ui::MouseEvent& event) { PB1D(event); };
  P13.setCursor(ui::Cursor::Hand);
  P13.onMouseDown = [this](const ui::MouseEvent& event) { P13MD(event); };
  setOutput(base::outputOf(PB1));
  holdsUnsavedWork.add([this] { return drawnByHand_; });
  setCloseAction([this] {
    if (!stopRun() && mayClose()) close();
  });
  onCloseQuery = [this] {
    stopRun();
    return true;
  };
  // Something moves at once: the glider gun of the Game of Life, or the preselected simulation.
  LB1.setIndex(LB1.indexOf(kStartSituation));
  loadSituation(situationen, kStartSituation, life_);
  showSimulation(Simulation::Life);
  if (base::seitenwahl == 1) S15C();
  if (base::seitenwahl == 2) S16C();
}

bool TForm14::stopRun() {
  if (!laeuft) return false;
  laeuft = false;
  runTimer_.stop();
  S10.setChecked(false);
  return true;
}

void TForm14::replaceField(const std::function<void()>& action, bool replacesLife) {
  if (stopRun() || (replacesLife && !mayReplaceWork())) return;
  action();
}

void TForm14::S10C() {
  if (stopRun()) return;
  readRunFields();
  clearDiagram();
  laeuft = true;
  S10.setChecked(true);
  runTimer_.setInterval(std::max(kLeastStepMs, t2.value() * t2.value()));
}

void TForm14::S4C() {
  if (stopRun()) return;
  readRunFields();
  runStep();
}

void TForm14::readRunFields() {
  if (modus == Simulation::Voters) countIn(E11);
  if (modus != Simulation::WaTor) return;
  readWaTorSettings();
  countIn(E10);
}

void TForm14::runStep() {
  platform::Random& random = platform::randomSource();
  bool redrawField = true;
  switch (modus) {
    case Simulation::Life: life_.step(); break;
    case Simulation::Voters: {
      int k = countIn(E11);
      if (k < 1) k = 2000;
      writeBack(E11, k);
      voters_.exchange(k, random);
      break;
    }
    case Simulation::WaTor: {
      readWaTorSettings();  // a field typed wrong during the run stops it and is named
      const int every = std::max(1, countIn(E10));
      writeBack(E10, every);
      sea_.step(random);
      redrawField = (sea_.chronons - 1) % every == 0;
      const int fish = sea_.fishCount();
      if (C3.checked() && (fish == 0 || fish == sea_.size * sea_.size)) stopRun();
      break;
    }
  }
  recordDiagram();
  updateTexts();
  if (redrawField) PB1.invalidate();
  PB3.invalidate();
}

void TForm14::S8C() {
  if (stopRun()) return;
  life_.clear();
  voters_.cells = {};
  voters_.members = {};
  voters_.exchanges = 1;
  sea_.clear();
  drawnByHand_ = false;
  clearDiagram();
  updateTexts();
  PB1.invalidate();
}

void TForm14::S14C() {
  if (stopRun()) return;
  platform::Random& random = platform::randomSource();
  switch (modus) {
    case Simulation::Life:
      life_.randomFill(random);
      drawnByHand_ = false;
      break;
    case Simulation::Voters: voters_.distribute(random); break;
    case Simulation::WaTor:
      readWaTorSettings();
      sea_.populate(random);
      showWaTorSettings();
      break;
  }
  clearDiagram();
  recordDiagram();
  updateTexts();
  PB1.invalidate();
}

void TForm14::S9C() {
  if (stopRun()) return;
  B2Click();
  life_.clear();
  showSimulation(Simulation::Life);
}

void TForm14::S15C() {
  if (stopRun()) return;
  showSimulation(Simulation::Voters);
  S14C();
}

void TForm14::S16C() {
  if (stopRun()) return;
  readWaTorSettings();
  showSimulation(Simulation::WaTor);
  S14C();
}

void TForm14::showSimulation(Simulation simulation) {
  modus = simulation;
  sta.setVisible(simulation == Simulation::Life);
  csim.setVisible(simulation == Simulation::Voters);
  wator.setVisible(simulation == Simulation::WaTor);
  S9.setChecked(simulation == Simulation::Life);
  S15.setChecked(simulation == Simulation::Voters);
  S16.setChecked(simulation == Simulation::WaTor);
  setTitle(simulationName(simulation));
  setHelpContext(simulation == Simulation::Life     ? kLifeHelp
                 : simulation == Simulation::Voters ? kVotersHelp
                                                    : kWaTorHelp);
  life_.size = voters_.size = sea_.size = feldgroesse;
  clearDiagram();
  recordDiagram();
  updateTexts();
  PB1.invalidate();
}

void TForm14::resize(int change) {
  if (stopRun()) return;
  const int size = std::clamp(feldgroesse + change, kLeastFieldSize, kLargestFieldSize);
  if (size == feldgroesse) return;
  feldgroesse = size;
  life_.size = voters_.size = sea_.size = size;
  if (modus == Simulation::Life) {
    S8C();
  } else {
    // A new, empty sea or field would show nothing: these two start afresh at the new size.
    S14C();
  }
}

void TForm14::S5C() {
  if (stopRun()) return;
  const auto choice = ui::openFileDialog({.title = "Spielfeld laden",
                                          .filter = kFileFilter,
                                          .defaultExtension = "liv",
                                          .folder = base::dokumentenordner()});
  if (!choice) return;
  const FieldFile file = readFieldFile(platform::readFile(choice->path, kFieldFileLimits.bytes));
  feldgroesse = file.size;
  CellGrid cells{};
  for (std::size_t i = 0; i < file.cells.size(); ++i)
    cells[1 + int(i) / file.size][1 + int(i) % file.size] = file.cells[i];
  if (file.simulation == Simulation::Life) {
    life_.size = file.size;
    life_.clear();
    life_.cells = cells;
    life_.recount();
    showSimulation(Simulation::Life);
  } else {
    voters_.size = file.size;
    voters_.assign(cells);
    t1.setValue(voters_.groups);
    showSimulation(Simulation::Voters);
  }
  drawnByHand_ = false;
}

void TForm14::S6C() {
  if (stopRun()) return;
  if (modus == Simulation::WaTor) {
    ui::showMessage("Die Wa-Tor-Simulation hält Alter und Hunger jedes Tieres fest; ihr Feld wird nicht gespeichert.");
    return;
  }
  const auto choice = ui::saveFileDialog({.title = "Spielfeld speichern",
                                          .filter = kFileFilter,
                                          .defaultExtension = "liv",
                                          .folder = base::dokumentenordner()});
  if (!choice) return;
  const CellGrid& cells = modus == Simulation::Life ? life_.cells : voters_.cells;
  platform::writeFile(choice->path, writeFieldFile(modus, feldgroesse, cells));
  drawnByHand_ = false;
}

void TForm14::LB1C() {
  if (LB1.index() < 0 || stopRun()) return;
  feldgroesse = 72;
  if (!loadSituation(situationen, LB1.currentItem(), life_)) return;
  drawnByHand_ = false;
  if (modus != Simulation::Life) B2Click();
  showSimulation(Simulation::Life);
}

void TForm14::T1C() {
  voters_.groups = std::clamp(t1.value(), kLeastGroups, kMostGroups);
  if (modus == Simulation::Voters) S15C();
}

void TForm14::E10C() {
  // Read as it is typed: a field that holds no whole number yet keeps its last value, and the next start names it.
  const auto typed = [](const ui::Edit& field, int last) {
    const base::FieldReading reading = base::readFieldText(field.text(), field.fieldRule(), {});
    return reading.taken() ? static_cast<int>(reading.whole) : last;
  };
  const WaTorSettings& last = sea_.settings;
  sea_.settings = {.fishShare = typed(E5, last.fishShare),
                   .sharkShare = typed(E6, last.sharkShare),
                   .fishBreeding = typed(E7, last.fishBreeding),
                   .sharkBreeding = typed(E8, last.sharkBreeding),
                   .fasting = typed(E9, last.fasting),
                   .variant2 = C2.checked()};
}

void TForm14::readWaTorSettings() {
  sea_.settings = {.fishShare = countIn(E5),
                   .sharkShare = countIn(E6),
                   .fishBreeding = countIn(E7),
                   .sharkBreeding = countIn(E8),
                   .fasting = countIn(E9),
                   .variant2 = C2.checked()};
}

int TForm14::countIn(const ui::Edit& field) {
  const base::FieldReading reading = base::readFieldText(field.text(), field.fieldRule(), base::fieldName(field));
  if (reading.taken()) return static_cast<int>(reading.whole);
  stopRun();  // a run that meets the refusal does not meet it again at every step
  throw platform::ConversionError(reading.refusal);
}

void TForm14::showWaTorSettings() {
  const WaTorSettings used = sea_.settings.bounded();
  writeBack(E5, used.fishShare);
  writeBack(E6, used.sharkShare);
  writeBack(E7, used.fishBreeding);
  writeBack(E8, used.sharkBreeding);
  writeBack(E9, used.fasting);
}

void TForm14::writeBack(ui::Edit& field, int used) {
  const std::string text = std::to_string(used);
  if (field.text() != text) field.setText(text);
}

void TForm14::B2Click() {
  life_.rules = LifeRules::standard();
  P13.invalidate();
}

void TForm14::clearDiagram() {
  curve1_.clear();
  curve2_.clear();
}

void TForm14::recordDiagram() {
  if (curve1_.size() >= std::size_t(kDiagramRight - kDiagramLeft)) clearDiagram();
  if (modus == Simulation::Life && C4.checked()) curve1_.push_back(life_.living);
  if (modus == Simulation::WaTor) {
    curve1_.push_back(sea_.fishCount());
    curve2_.push_back(sea_.sharkCount());
  }
}

void TForm14::updateTexts() {
  PB3.invalidate();
  P9.setCaption(fmt::format(" Spielfeld {}", feldgroesse));
  switch (modus) {
    case Simulation::Life:
      L1.setCaption(fmt::format("Generation {} | Anzahl: {}", life_.generation, life_.living));
      break;
    case Simulation::Voters: L1.setCaption(fmt::format("Wählerwanderungen: {}", voters_.exchanges)); break;
    case Simulation::WaTor: L1.setCaption(fmt::format("Chrononen {}", sea_.chronons)); break;
  }
}

int TForm14::fieldSize() const { return feldgroesse; }

int TForm14::cellWidth() const { return std::max(1, (std::min(PB1.width(), PB1.height()) - 30) / fieldSize()); }

ui::Point TForm14::fieldOrigin() const {
  const int side = fieldSize() * cellWidth();
  return {(PB1.width() - side) / 2, (PB1.height() - side) / 2};
}

void TForm14::PB1P() {
  ui::Canvas& canvas = PB1.canvas();
  canvas.clear(ui::kWhite);
  const int n = fieldSize(), w = cellWidth();
  const ui::Point o = fieldOrigin();
  const auto cellColor = [&](int x, int y) -> ui::Color {
    switch (modus) {
      case Simulation::Life:
        return life_.cells[x][y] == kLiving ? kLivingColor : life_.cells[x][y] == kFixed ? kFixedColor : ui::kWhite;
      case Simulation::Voters: return groupColor(voters_.cells[x][y]);
      case Simulation::WaTor: return sea_.fish[x][y] ? kLivingColor : sea_.sharks[x][y] ? kFixedColor : ui::kWhite;
    }
    return ui::kWhite;
  };
  for (int x = 1; x <= n; ++x) {
    for (int y = 1; y <= n; ++y) {
      const ui::Color color = cellColor(x, y);
      if (color == ui::kWhite) continue;
      canvas.fillRect({double(o.x + (x - 1) * w), double(o.y + (y - 1) * w), double(o.x + x * w), double(o.y + y * w)},
                      ui::Brush(color));
    }
  }
  if (hilfslinien && w > 2) {
    canvas.pen = {kGridColor};
    for (int k = 0; k <= n; ++k) {
      canvas.line(o.x, o.y + k * w, o.x + n * w + 1, o.y + k * w);
      canvas.line(o.x + k * w, o.y, o.x + k * w, o.y + n * w + 1);
    }
  }
}

void TForm14::PB3P() {
  ui::Canvas& canvas = PB3.canvas();
  canvas.reset();
  canvas.clear(ui::kWhite);
  canvas.scale(double(PB3.height()) / kDiagramHeight);
  const int cells = fieldSize() * fieldSize();
  if (modus != Simulation::Voters) {
    canvas.pen = {ui::kBlack};
    base::pfeilzeichnen(canvas, kDiagramLeft, 270, kDiagramLeft, 10);
    base::pfeilzeichnen(canvas, kDiagramLeft, 270, 330, 270);
  }
  const auto curve = [&](const std::vector<int>& counts, ui::Color color) {
    canvas.pen = {color};
    int y = kDiagramBase;
    for (std::size_t i = 0; i < counts.size(); ++i) {
      const int next = curveY(counts[i], cells);
      canvas.line(kDiagramLeft + int(i), y, kDiagramLeft + int(i) + 1, next);
      y = next;
    }
  };
  curve(curve1_, kLivingColor);
  curve(curve2_, kFixedColor);
  const auto bar = [&](int y, std::string_view text, int count, int left, int full, ui::Color color) {
    canvas.brush = ui::kWhite;
    canvas.textOut(12 - (left == 70 ? 10 : 0), y, text);
    canvas.fillRect({double(left), double(y), double(left + barLength(count, cells, full)), double(y + 14)},
                    ui::Brush(color));
  };
  if (modus == Simulation::WaTor) {
    const int fish = sea_.fishCount(), sharks = sea_.sharkCount();
    bar(17, fmt::format("Fische {}", fish), fish, 110, 200, kLivingColor);
    bar(34, fmt::format("Haie {}", sharks), sharks, 110, 200, kFixedColor);
    if (sharks > 0) canvas.textOut(12, 51, "Verhältnis: " + base::zahlzutext(double(fish) / sharks, 2, 1));
  }
  if (modus == Simulation::Voters) {
    for (int g = 1; g <= voters_.groups; ++g)
      bar(17 * g, fmt::format("{}: {}", g, voters_.members[g]), voters_.members[g], 70, 240, groupColor(g));
  }
}

void TForm14::P13Paint() {
  ui::Canvas& canvas = P13.canvas();
  canvas.reset();
  canvas.clear(ui::kWhite);
  const ui::Color yellow{255, 255, 0};
  canvas.brush = ui::Brush::clear();
  for (int n = 0; n <= 8; ++n) {
    canvas.textOut(20.0 * n + 10, 0, std::to_string(n), ui::Anchor::Top);
    if (life_.rules.birth[n]) canvas.fillRect({20.0 * n, kRuleTop, 20.0 * n + 21, kRuleTop + 21}, ui::Brush(yellow));
    if (life_.rules.death[n])
      canvas.fillRect({20.0 * n, kRuleTop + 20, 20.0 * n + 21, kRuleTop + 41}, ui::Brush(yellow));
  }
  canvas.textOut(186, kRuleTop + 3, "Geburt");
  canvas.textOut(186, kRuleTop + 23, "Tod");
  canvas.pen = {ui::kBlack};
  for (int x = 0; x <= 180; x += 20) canvas.line(x, kRuleTop - 1, x, kRuleTop + 42);
  for (int y = 0; y <= 40; y += 20) canvas.line(-1, kRuleTop + y, 182, kRuleTop + y);
}

void TForm14::PB1D(const ui::MouseEvent& event) {
  if (modus != Simulation::Life) return;
  const ui::Point o = fieldOrigin();
  const int w = cellWidth();
  if (event.x < o.x || event.y < o.y) return;
  life_.toggle((event.x - o.x) / w + 1, (event.y - o.y) / w + 1, event.button == ui::MouseButton::Right);
  drawnByHand_ = true;
  updateTexts();
  PB1.invalidate();
}

void TForm14::P13MD(const ui::MouseEvent& event) {
  if (event.x < 0 || event.y < kRuleTop) return;
  const int n = event.x / 20, s = (event.y - kRuleTop) / 20;
  if (n > 8 || s > 1) return;
  bool& rule = s == 0 ? life_.rules.birth[n] : life_.rules.death[n];
  rule = !rule;
  P13.invalidate();
}

}  // namespace topics::simulations
