#include "topics/functions/curve_topics/topics_window.h"

#include "base/wheel_zoom.h"
#include "plot/commands.h"
#include "plot/mapping.h"
#include "plot/options.h"

namespace topics::functions {
namespace {

constexpr int kAnimationInterval = 20;

Tphy1& topicsWindow(base::PageWindow& window) { return static_cast<Tphy1&>(window); }

}  // namespace

void TopicPage::toggleAnimation(std::initializer_list<ui::Button*> buttons) {
  ui::Timer& timer = topicsWindow(window()).Timer1;
  if (timer.running()) {
    timer.stop();
  } else {
    timer.start(kAnimationInterval);
  }
  for (ui::Button* button : buttons) button->setCaption(timer.running() ? "Abbruch" : "Animation");
}

bool TopicPage::animating() const { return topicsWindow(window()).Timer1.running(); }

Tphy1::Tphy1() : PageWindow(kProgram) {
  ukurve2::vergroesserung = 1;
  ukurve2::richtung = 1;
  Timer1.stop();
  openPage();
  const bool zoom = topic().tools.zoom;
  for (ui::Control* button :
       {static_cast<ui::Control*>(&S8), static_cast<ui::Control*>(&S14), static_cast<ui::Control*>(&S5)}) {
    button->setVisible(zoom);
  }
  S36.setVisible(zoom);
  S16.setVisible(zoom);
  M11.setVisible(zoom);
  S36.setChecked(plot::options.grid);
  S16.setChecked(plot::options.millimeterGrid);
  onMouseWheel = [this](const ui::MouseEvent& event) {
    if (!topic().tools.zoom || !topic().tools.wheel || event.wheel == 0) return;
    ukurve2::vergroesserung /= base::wheelMagnification(event);  // the factor of the interval
    repaintPage();
  };
}

Tphy1::~Tphy1() {
  // The plot window shows axes and grid again, whatever the grid buttons here have changed.
  plot::options.axes = true;
  plot::options.grid = true;
}

void Tphy1::zoomBy(double factor) {
  ukurve2::vergroesserung = factor == 0 ? 1 : ukurve2::vergroesserung / factor;
  repaintPage();
}

void Tphy1::S36C() {
  plot::options.grid = S36.toggle();
  repaintPage();
}

void Tphy1::S16Cx() {
  plot::options.millimeterGrid = S16.toggle();
  repaintPage();
}

void Tphy1::Timer1Timer() {
  if (topic().animationStep) topic().animationStep();
}

void drawFunctionPicture(ui::Canvas& canvas, double k, double wide, int fontSize, const std::function<void()>& own) {
  const double v = ukurve2::vergroesserung;
  plot::farbig = true;
  canvas.font.size = fontSize;
  plot::zeichenbereichsetzen(canvas.width(), canvas.height(), k * v, -k * v, wide * v, -wide * v);
  canvas.brush = ui::Brush::clear();
  plot::komplett(canvas);
  if (own) own();
  plot::zeichenbereichzurueck();
}

void drawPointDot(ui::Canvas& canvas, ui::Point at, int r, std::string_view letter, ui::Point labelOffset) {
  canvas.pen = {ui::kBlack};
  canvas.brush = ui::Color(255, 255, 0);
  canvas.ellipse(at.x - r, at.y - r, at.x + r + 1, at.y + r + 1);
  canvas.brush = ui::Brush::clear();
  if (!letter.empty()) canvas.textOut(at.x + labelOffset.x, at.y + labelOffset.y, letter);
}

}  // namespace topics::functions
