#include "plot/window/plot_window.h"

#include <algorithm>

#include "base/globals.h"
#include "base/number_text.h"
#include "base/picture_output.h"
#include "platform/clock.h"
#include "platform/ui/bitmap.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/printer.h"
#include "plot/captions.h"
#include "plot/navigation.h"
#include "plot/options.h"
#include "terms/term_state.h"

namespace plot {
namespace {

using terms::termspeicher;

constexpr int kHelpContext = 100;
constexpr int kTickMilliseconds = 10;  // the time in which the animation takes one step
constexpr double kMostStepsAtOnce = 10;

}  // namespace

TFGraph::TFGraph()
    : ToolWindow({.title = "Grafische Darstellung", .helpContext = kHelpContext, .outputMenu = "Abbildung"}) {
  S25.button.setHint("Animationsstart und -stopp");
  S31.button.setHint("x-y-Intervalle anpassen");
  S19.setToggle();
  // Room for the tool bar's title beside its many buttons and the pointer's coordinates.
  setMinimumSize({900, 520});
  addMenuItems();
  offerOutput();

  grafikgeschwindigkeit = std::clamp(grafikgeschwindigkeit, StepField::kSmallest, StepField::kLargest);
  captions.resetPlaces();
  PaintBox1.onPainted = [this] { showValues(); };
  PaintBox1.onPointerText = [this](const std::string& text) { L7.setCaption(text); };
  P7.onResize = [this] { placeView(); };
  showSections();
}

TFGraph::~TFGraph() { animationRunning = parametertext = false; }

void TFGraph::addMenuItems() {
  outputMenu().add("1 Einheit = 1 Zentimeter Ausdruck", [this] { printWithCentimeterUnits(); }).setOrder(100);
  S20.item.setOrder(99);

  settings_.addSeparator();
  settings_.add("Darstellungsintervall verkleinern", [this] { P14.zoomIn(); });
  settings_.add("Darstellungsintervall vergrößern", [this] { P14.zoomOut(); });
  settings_.addSeparator();
  settings_.add("Schriftgröße einstellen", [this] { chooseFontSize(); });
  ui::MenuItem& blackGrid = settings_.add("Raster schwarz", {}).setChecked(base::raster);
  blackGrid.onClick = [this, &blackGrid] {
    base::raster = blackGrid.toggle();
    PaintBox1.invalidate();
  };
}

void TFGraph::offerOutput() {
  setOutput(base::vectorOutput(PaintBox1, [this](ui::Canvas& canvas) { PaintBox1.draw(canvas); }));
}

void TFGraph::printOnLandscapePage() {
  ui::PrintJob job(base::kProductTitle, ui::PageOrientation::Landscape);
  base::dibzeichnen(job.canvas(), base::printPlacement(PaintBox1.size(), job.metrics()), PaintBox1.bitmap());
}

void TFGraph::printWithCentimeterUnits() {
  constexpr double kTenthsOfMillimeterPerUnit = 100;
  base::bildmassstabdrucken(PaintBox1.bitmap(), kTenthsOfMillimeterPerUnit / zeichenbereich.sx);
}

void TFGraph::chooseFontSize() {
  const auto font = ui::fontDialog({.size = static_cast<double>(grafikschriftgroesse)});
  if (!font) return;
  grafikschriftgroesse = std::max(ui::toPixel(font->size), 1);
  PaintBox1.invalidate();
}

void TFGraph::showSections() {
  if (P13.visible() && !options.animationControls) setAnimation(false);
  P6.setVisible(options.sidePanel);
  S14.setGlyph(options.sidePanel ? Glyph::PanelOpen : Glyph::PanelClosed);
  P20.setVisible(options.restricted);
  P22.setVisible(options.trace);
  P17.setVisible(options.parameterControls);
  P13.setVisible(options.animationControls);
  placeView();
  showValues();
  PaintBox1.invalidate();
}

void TFGraph::placeView() {
  if (options.sizePercent >= 100) return PaintBox1.setDock(ui::Dock::Client);
  constexpr int kTopMargin = 25;
  const ui::Vec2 room{P7.width(), std::max(P7.height() - kTopMargin, 0)};
  const ui::Point size = ui::toPoint(room * (options.sizePercent / 100.0));
  const ui::Point corner = ui::toPoint((room - size) / 2);
  PaintBox1.setBounds(corner.x, kTopMargin + corner.y, size.x, size.y);
}

void TFGraph::showValues() {
  P16.setCaption(" p=" + base::zahlzutext2(termspeicher.P));
  S27.setChecked(animationRunning && options.richtung > 0);
  S26.setChecked(animationRunning && options.richtung < 0);
  P14.update();
  if (options.trace) P22.update();
  if (options.parameterControls) P17.update();
  if (options.animationControls) P13.update();
}

void TFGraph::toggleSidePanel() {
  options.sidePanel = !options.sidePanel;
  showSections();
}

void TFGraph::showBasicInterval() {
  const double reach = base::breitbild ? 8 : 6;
  PaintBox1.show(withEqualScales({-reach, reach}, PaintBox1.size()));
}

void TFGraph::showEqualScales() { PaintBox1.show(withEqualScales(zeichenbereich, PaintBox1.size())); }

void TFGraph::toggleFreeParameters() {
  PaintBox1.freiparameter = S19.down();
  L7.setCaption(S19.down() ? "Freie Parameteränderung" : "");
}

void TFGraph::stepParameter(double steps) {
  termspeicher.P += steps * grafikgeschwindigkeit;
  PaintBox1.invalidate();
}

void TFGraph::setDirection(double richtung) {
  options.richtung = richtung;
  showValues();
}

void TFGraph::setAnimation(bool running) {
  animationRunning = running;
  timer_.setInterval(running ? kTickMilliseconds : 0);
  lastTick_ = platform::ticks();
  S25.setChecked(running);
  PaintBox1.invalidate();
}

void TFGraph::animate() {
  const double elapsed = static_cast<double>(platform::ticks() - lastTick_);
  lastTick_ = platform::ticks();
  stepParameter(options.richtung * std::min(elapsed / kTickMilliseconds, kMostStepsAtOnce));
}

}  // namespace plot
