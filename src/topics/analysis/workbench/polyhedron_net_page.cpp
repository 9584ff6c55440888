#include "topics/analysis/workbench/polyhedron_net_page.h"

#include <array>
#include <cmath>

#include "base/output.h"
#include "base/resources.h"
#include "platform/ui/application.h"
#include "platform/ui/canvas.h"
#include "platform/ui/dialogs.h"

namespace topics::analysis {
namespace {

constexpr int kTickMs = 25;

constexpr std::array<ui::Color, 25> kPalette{
    {{0, 0, 128},    {255, 0, 0},     {255, 0, 255},   {0, 128, 0},     {128, 0, 128}, {255, 255, 0}, {0, 255, 204},
     {128, 128, 64}, {0, 255, 0},     {204, 204, 204}, {128, 128, 128}, {0, 0, 255},   {128, 0, 64},  {0, 255, 255},
     {128, 128, 0},  {192, 192, 192}, {0, 128, 128},   {192, 64, 64},   {64, 192, 64}, {64, 64, 192}, {192, 192, 64},
     {192, 0, 192},  {0, 192, 192},   {204, 255, 255}, {255, 255, 204}}};

}  // namespace

PolyhedronNetPage::PolyhedronNetPage(base::PageWindow& window)
    : WorkbenchPage(window), Timer1(window, [this] { Timer1timer(); }) {
  list_ = base::textlisteladen("wfktnetz");
  LB7.setItems(netNames(list_));
  if (LB7.count() > 0) LB7.setIndex(0);
  onEnter = [this] { D6Click(); };
  stopComputation = [this] {
    if (!Timer1.running()) return false;
    D6Click();
    return true;
  };
  window.setOutput(base::vectorOutput(PB4, [this](ui::Canvas& canvas) { PB4Paintx(canvas); }));
  LB7C();
}

void PolyhedronNetPage::LB7C() {
  if (busy_ || Timer1.running() || LB7.index() < 0) return;
  d8.setEnabled(true);
  state_ = {};
  const std::string& name = LB7.currentItem();
  std::optional<PolyhedronNet> net = readNet(list_, name);
  if (!net) {
    ui::showMessage("Das Netz „" + name + "“ ist in der Liste fehlerhaft.");
    return;
  }
  window().setTitle("Polyedernetz - " + name);
  net_ = std::move(*net);
  if (c2.checked()) kantenmischen(net_);
  foldAll(net_);
  state_.phase = FoldState::kUnfolding;
  state_.hinge = static_cast<int>(net_.hinges.size());
  PB4.invalidate();
}

ui::Color PolyhedronNetPage::faceColor(int face) const {
  if (!C1.checked()) return kPalette[face % 25];
  const int k = static_cast<int>(net_.faces[face - 1].size());
  return {static_cast<std::uint8_t>(std::max(0, 255 - 8 * k)), static_cast<std::uint8_t>(std::max(0, 255 - 8 * k)),
          static_cast<std::uint8_t>(20 * k % 256)};
}

void PolyhedronNetPage::PB4Paintx(ui::Canvas& canvas) const {
  canvas.clear(ui::kWhite);
  const double cx = PB4.width() / 2, cy = PB4.height() / 2, s = net_.scale;
  std::vector<base::Vec3> seen;
  seen.reserve(net_.vertices.size());
  for (const base::Vec3& p : net_.vertices) seen.push_back(netpunktdrehen(p, Rx1.value(), rx2.value(), rx3.value()));
  canvas.pen = ui::Pen{ui::kBlack};
  for (const int f : drawingOrder(seen, net_.faces)) {
    std::vector<ui::Vec2> corners;
    for (const int v : net_.faces[f]) {
      corners.push_back({std::nearbyint(seen[v - 1].x * s + cx), std::nearbyint(cy - seen[v - 1].y * s)});
    }
    canvas.brush = faceColor(f + 1);
    canvas.polygon(corners);
  }
}

void PolyhedronNetPage::S11Click(double factor) {
  net_.scale *= factor;
  PB4.invalidate();
}

void PolyhedronNetPage::D6Click() {
  if (Timer1.running()) {
    Timer1.stop();
    D6.setCaption("Netz erzeugen");
  } else {
    Timer1.start(kTickMs);
    d8.setEnabled(false);
    D6.setCaption("Stopp");
  }
}

void PolyhedronNetPage::Timer1timer() {
  if (busy_) return;
  if (state_.pause > 0) {
    --state_.pause;
    return;
  }
  const bool ended = animationStep(net_, state_, step_);
  PB4.invalidate();
  if (!ended) return;
  state_.pause = rx4.value();
  if (c2.checked()) kantenmischen(net_);
  nextPhase(state_, static_cast<int>(net_.hinges.size()));
  if (c5.checked()) {
    Timer1.stop();
    d8.setEnabled(true);
    state_.pause = 0;
    D6.setCaption("Netz erzeugen");
  }
}

void PolyhedronNetPage::Timer3Timer() {
  if (busy_) return;
  if (state_.phase == FoldState::kUnfolding) LB7C();
  const bool unfolding = state_.phase == FoldState::kUnfolding;
  std::vector<double> done(net_.hinges.size(), 0);
  busy_ = true;
  const int n = completeFoldSteps(rx5.value());
  for (int s = 1; s <= n; ++s) {
    completeFoldStep(net_, done, s, n, unfolding);
    PB4.invalidate();
    if (!ui::processMessages()) break;
  }
  nextPhase(state_, static_cast<int>(net_.hinges.size()));
  busy_ = false;
}

const base::PageRegistration<PolyhedronNetPage> registration(
    {.program = Tfphase::kProgram, .page = 7, .title = "Polyedernetze", .helpContext = 696});

}  // namespace topics::analysis
