#include "topics/science/science_topics/julia_page.h"

#include "base/field_reading.h"
#include "base/number_text.h"
#include "platform/ui/canvas.h"
#include "topics/science/science_topics/science_window.h"

namespace topics::science {
namespace {

constexpr std::array<Complex, 6> kStartPoints = {
    {{-0.75, 0.22}, {-0.4, 0.3}, {-1.5, 0}, {0, -1.0}, {0.37, 0.1}, {-0.1, -0.66}}};

/// Where the animation stands; it goes on from there when the window is opened again.
int animationsrichtung = 1;
double animationswinkel = 0;

std::string parameterText(Complex c) {
  return "c = " + base::zahlzutext(c.real(), 1, 2) + " " + base::zahlmitvorzeichen(c.imag(), 1, 2) + "·i";
}

}  // namespace

JuliaPage::JuliaPage(base::PageWindow& window)
    : Page(window), juliaparameter_(kStartPoints), drawn_(kStartPoints), Timer1(window, [this] { animationTick(); }) {
  // These buttons change only the view, so the wheel may press them.
  s18.zoomsWithWheel();
  s19.zoomsWithWheel();
  farbpalette_ = fractalPalette(1);
  overview_ = overviewPicture({329, 321});
  S7.setToggle();
  SG5.setCell(1, 0, "c reell");
  SG5.setCell(2, 0, "c imaginär");
  for (int column = 0; column < 3; ++column) SG5.setColumnWidth(column, 106);
  SG5.setRowHeight(20);
  for (int i = 0; i < 6; ++i) {
    SG5.setCell(0, i + 1, "Julia-Menge " + std::to_string(i + 1));
    writeRow(i, 3);
  }
  PB21.onMouseDown = [this](const ui::MouseEvent& mouse) { PB21MD(mouse); };
  PB21.onMouseMove = [this](const ui::MouseEvent& mouse) { PB21MM(mouse); };
  PB21.onMouseUp = [this](const ui::MouseEvent& mouse) { PB21MU(mouse); };
  P1x.onResize = [this] { layOut(); };
  onEnter = [this] { B1Cx(); };
  window.setOutput(base::bitmapOutput([this] {
    return sixPictures({&mj[0], &mj[1], &mj[2], &mj[3], &mj[4], &mj[5]});
  }));
  layOut();
}

void JuliaPage::layOut() {
  const int w = P1x.width() / 2, h = P1x.height() / 3;
  for (int i = 1; i <= 6; ++i)
    mj[i - 1].setBounds((i / 4) * w, ((i - 1) % 3) * h + 1, std::max(1, w - 1), std::max(1, h - 1));
}

void JuliaPage::B1Cx() {
  // Every cell is read before a picture changes, so that a refused one leaves all six as they were.
  auto typed = juliaparameter_;
  for (int i = 0; i < 6; ++i) typed[i] = {base::readCellNumber(SG5, 1, i + 1), base::readCellNumber(SG5, 2, i + 1)};
  juliaparameter_ = typed;
  for (int i = 0; i < 6; ++i) drawJulia(i);
  PB21.repaint();
}

void JuliaPage::drawJulia(int i) {
  drawn_[i] = juliaparameter_[i];
  mj[i].repaint();
}

void JuliaPage::paintJulia(int i) {
  ui::PaintBox& box = mj[i];
  ui::Bitmap picture = palettePicture(juliaField(drawn_[i], juliabreite_, box.bitmap().size()), farbpalette_);
  ui::Canvas& canvas = picture.canvas();
  canvas.brush = ui::Brush::clear();
  canvas.font = ui::Font{.size = 9, .color = ui::kWhite};
  canvas.textOut(5, 5, parameterText(drawn_[i]));
  box.canvas().draw(0, 0, picture);
}

void JuliaPage::PB21P() {
  ui::Canvas& canvas = PB21.canvas();
  canvas.draw(0, 0, overview_);
  canvas.font = ui::Font{.size = 9, .color = ui::kBlue, .bold = true};
  for (int i = 0; i < 6; ++i) {
    const ui::Point p = overviewPixel(juliaparameter_[i], PB21.bitmap().size());
    canvas.pen = ui::Pen{ui::kRed};
    canvas.brush = ui::kRed;
    canvas.ellipse(p.x - 3, p.y - 3, p.x + 4, p.y + 4);
    canvas.brush = ui::Brush::clear();
    canvas.textOut(p.x + 3, p.y + 3, std::to_string(i + 1));
  }
}

void JuliaPage::PB21MD(const ui::MouseEvent& mouse) {
  for (int i = 0; i < 6; ++i) {
    const ui::Point p = overviewPixel(juliaparameter_[i], PB21.bitmap().size());
    if (std::abs(p.x - mouse.x) < 5 && std::abs(p.y - mouse.y) < 5) {
      ziehen_ = true;
      ziehpunkt_ = i;
    }
  }
}

void JuliaPage::PB21MM(const ui::MouseEvent& mouse) {
  if (!ziehen_) return;
  dragTo(mouse.position());
  if (CB1.checked()) drawJulia(ziehpunkt_);
}

void JuliaPage::PB21MU(const ui::MouseEvent& mouse) {
  if (!ziehen_) return;
  dragTo(mouse.position());
  ziehen_ = false;
  drawJulia(ziehpunkt_);
}

void JuliaPage::dragTo(ui::Point pixel) {
  juliaparameter_[ziehpunkt_] = overviewPoint(pixel, PB21.bitmap().size());
  writeRow(ziehpunkt_, 3);
  PB21.repaint();
}

void JuliaPage::writeRow(int i, int decimals) {
  SG5.setCell(1, i + 1, base::zahlzutext(juliaparameter_[i].real(), 1, decimals));
  SG5.setCell(2, i + 1, base::zahlzutext(juliaparameter_[i].imag(), 1, decimals));
}

void JuliaPage::zoom(double factor) {
  juliabreite_ *= factor;
  B1Cx();
}

void JuliaPage::Rx6C() {
  farbpalette_ = fractalPalette(Rx6.value());
  B1Cx();
}

void JuliaPage::S7Click() {
  if (S7.down()) {
    Timer1.setInterval(10);
  } else {
    Timer1.setInterval(0);
  }
}

void JuliaPage::animationTick() {
  const JuliaAnimation next =
      animationStep(CB6.index(), {.c = juliaparameter_[0], .direction = animationsrichtung, .angle = animationswinkel});
  animationsrichtung = next.direction;
  animationswinkel = next.angle;
  juliaparameter_[0] = next.c;
  writeRow(0, 6);
  drawJulia(0);
  PB21.repaint();
}

const base::PageRegistration<JuliaPage> registration(
    {.program = TpForm10::kProgram, .page = 0, .title = "Beziehung Mandelbrot-Julia-Mengen", .helpContext = 242});

}  // namespace topics::science
