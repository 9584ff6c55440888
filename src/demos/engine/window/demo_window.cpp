#include "demos/engine/window/demo_window.h"

#include <algorithm>

#include "base/globals.h"
#include "base/launch.h"
#include "platform/clock.h"
#include "platform/error.h"

namespace demos {
namespace {

constexpr int kHelpContext = 101;
constexpr double kZoomStep = 1.1;
constexpr int kFrameMilliseconds = 20;
/// A simulation that has fallen further behind the clock than this does not catch up.
constexpr int kLongestLag = 200;

/// They outlive the window.
Switches switches;

}  // namespace

TFInter::TFInter() : ToolWindow("", kHelpContext), calculator_(fileMenu, "Taschenrechner", base::rechnerstarten, "F9") {
  // These buttons change only the view, so the wheel may press them.
  stb81.zoomsWithWheel();
  stb82.zoomsWithWheel();
  // Hidden alone, the entry would still answer its key.
  const bool hasCalculator = base::siblingInstalled(base::kPocketCalculator);
  calculator_.setVisible(hasCalculator).setEnabled(hasCalculator);
  listeerstellen();
  connect();
  panelItem_.setChecked(true);
  const bool preselected = base::seitenwahl != base::kNoPreselection;
  Neuwert(preselected ? base::unterwahl : programmliste_.front(), base::menuetext);
}

void TFInter::listeerstellen() {
  programmliste_ = programNumbers();
  std::erase_if(programmliste_, [this](int number) { return !katalog_.has(number); });
  if (programmliste_.empty()) throw platform::Error("Der Katalog der Programme ist leer.");
  std::ranges::sort(programmliste_, platform::germanLess, [this](int number) { return katalog_.name(number); });
  for (const int number : programmliste_) Co1.add(katalog_.name(number));
}

void TFInter::connect() {
  setOutput(base::vectorOutput(PaintBox1, [this](ui::Canvas& canvas) { Darstellungx(canvas); }));
  setEnterAction([this] {
    P18.B3Click();
    Darstellung();
  });
  stb81.onClick = [this] { zoom(1 / kZoomStep); };
  stb82.onClick = [this] { zoom(kZoomStep); };
  Co2.onChange = [this] {
    demonstration_->choose(Co2.index());
    Darstellung();
  };
  P17.onChange = P18.onChange = [this] {
    P18.setVisible(demonstration_->controls().tableShown);
    Darstellung();
  };
  P17.onSimulation = [this] { S2C(); };
  P17.onSpeed = [this] { updateTimers(); };
  P12.onResize = [this] {
    if (P12.size() != setUpSize_) Neuwert(demonstration_->program().number);
  };
  PaintBox1.onMouseDown = [this](const ui::MouseEvent& event) { PB1MD(event); };
  PaintBox1.onMouseMove = [this](const ui::MouseEvent& event) { PB1MM(event); };
  PaintBox1.onMouseUp = [this](const ui::MouseEvent&) { demonstration_->release(); };
}

void TFInter::Neuwert(int programmnummer, std::string_view menuCaption) {
  if (!demonstration_ || demonstration_->program().number != programmnummer) {
    demonstration_ = std::make_unique<Demonstration>(programmnummer, katalog_, switches, menuCaption);
    P17.attach(*demonstration_);
    P18.attach(*demonstration_);
    showCommands();
  }
  setUpSize_ = P12.size();
  demonstration_->start(PaintBox1.size(), P12.size());
  updateTimers();
  Darstellung();
}

void TFInter::showCommands() {
  const Program& program = demonstration_->program();
  const ControlPanel& controls = demonstration_->controls();
  for (auto [command, offered] : {std::pair{&S10, controls.hasGridSwitch},
                                  {&S16, controls.hasMillimetreSwitch},
                                  {&S14, controls.hasAxesSwitch}}) {
    command->button.setVisible(offered);
    command->setEnabled(offered);
  }
  stb81.setVisible(program.zoom);
  stb82.setVisible(program.zoom);
  for (ui::MenuItem* item : {&simulationItem_, &faster_, &slower_}) item->setEnabled(controls.hasSimulation);
  Co1.setIndex(static_cast<int>(std::ranges::find(programmliste_, program.number) - programmliste_.begin()));
  Co2.setCaption(program.choice.caption);
  Co2.setItems(program.choice.items);
  P9.setVisible(!program.choice.items.empty());
  PaintBox1.setSmooth(!program.exactPixels);
  setHelpContext(demonstration_->block().helpContext.value_or(kHelpContext));
  setHelpDemo(program.number);
}

void TFInter::Co1Change() {
  if (Co1.index() >= 0) Neuwert(programmliste_.at(Co1.index()));
}

void TFInter::M1Click() { Co1.setVisible(listItem_.toggle()); }

void TFInter::S3Click() {
  const bool shown = panelItem_.toggle();
  P17.setWidth(shown ? ControlColumn::kWidth : 0);
  S11.setGlyph(shown ? base::Glyph::PanelOpen : base::Glyph::PanelClosed);
}

void TFInter::Darstellungx(ui::Canvas& canvas) {
  demonstration_->resize(PaintBox1.size(), P12.size());
  demonstration_->paint(canvas);
}

void TFInter::paint() {
  try {
    Darstellungx(PaintBox1.canvas());
  } catch (...) {
    demonstration_->stopSimulation();  // or the message would come with every step
    update();
    throw;
  }
  update();
}

void TFInter::update() {
  const Scene& scene = demonstration_->scene();
  if (title() != scene.title) setTitle(scene.title);
  if (Co2.count() > 0 && Co2.index() != scene.choice) Co2.setIndex(scene.choice);
  S10.setChecked(scene.gitteran);
  S16.setChecked(scene.millimetergitteran);
  S14.setChecked(scene.achsenschalter);
  simulationItem_.setChecked(scene.simulationlaeuft);
  P17.update();
  P18.update();
  updateTimers();
}

void TFInter::S4C() {
  switches.gitteran = !switches.gitteran;
  if (switches.gitteran) switches.millimetergitteran = false;
  Darstellung();
}

void TFInter::miC() {
  switches.millimetergitteran = !switches.millimetergitteran;
  if (switches.millimetergitteran) switches.gitteran = false;
  Darstellung();
}

void TFInter::ksclick() {
  switches.achsenschalter = !switches.achsenschalter;
  Darstellung();
}

void TFInter::zoom(double factor) {
  demonstration_->zoom(factor);
  Darstellung();
}

void TFInter::PB1MD(const ui::MouseEvent& event) {
  P18.B3Click();
  if (event.button == ui::MouseButton::Left) demonstration_->press(event.position());
  if (event.button == ui::MouseButton::Right) demonstration_->rightClick(event.position());
  Darstellung();
}

void TFInter::PB1MM(const ui::MouseEvent& event) {
  if (demonstration_->dragging()) {
    demonstration_->moveTo(event.position());
    Darstellung();
  } else {
    PaintBox1.setCursor(demonstration_->pointAt(event.position()) ? ui::Cursor::Hand : ui::Cursor::Default);
  }
}

void TFInter::S2C() {
  if (demonstration_->scene().simulationlaeuft) {
    demonstration_->stopSimulation();
  } else {
    demonstration_->startSimulation();
    lastStep_ = platform::ticks();
  }
  Darstellung();
}

void TFInter::Timer1Timer() {
  // As many steps as the clock demands, so that a slow paint does not slow the motion down.
  const int interval = std::max(Timer1.interval(), 1);
  const std::int64_t now = platform::ticks();
  lastStep_ = std::max(lastStep_, now - kLongestLag);
  for (; lastStep_ + (interval + 1) / 2 <= now; lastStep_ += interval) demonstration_->step();
  Darstellung();
}

void TFInter::experimentFrame() {
  demonstration_->advanceExperiment();
  Darstellung();
}

void TFInter::updateTimers() {
  Scene& scene = demonstration_->scene();
  scene.simulationsschritt = P17.stepSize();
  Timer1.setInterval(scene.simulationlaeuft ? P17.delay() + demonstration_->program().pause : 0);
  experimentTimer_.setInterval(demonstration_->experimentRuns() ? kFrameMilliseconds : 0);
}

}  // namespace demos
