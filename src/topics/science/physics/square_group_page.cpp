#include "topics/science/physics/square_group_page.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/canvas.h"
#include "topics/science/physics/physics_window.h"
#include "topics/science/physics/square_group.h"

namespace topics::science {
namespace {

constexpr int kFrameMs = 15, kFrames = 45;  ///< a quarter turn or a reflection
constexpr ui::Color kBlue{0, 0, 255}, kRed{255, 0, 0}, kGreen{0, 128, 0};

/// The side of the square and its corners at 60 and a + 60.
int sideOf(const ui::PaintBox& box) {
  const auto even = [](int x) { return x + (x & 1); };
  return std::max(20, std::min(even(box.width() - 120), even(box.height() - 120)));
}

std::array<ui::Vec2, 8> plainSquare(int a) {
  const double lo = 60, hi = a + 60.0, c = a / 2.0 + 60;
  return {{{lo, lo}, {hi, lo}, {hi, hi}, {lo, hi}, {c, hi}, {hi, c}, {c, lo}, {lo, c}}};
}

void drawSquare(ui::Canvas& canvas, const std::array<ui::Vec2, 8>& p, int a) {
  canvas.clear();
  canvas.pen = ui::Pen{kBlue, 2};
  canvas.polygon({p[0], p[1], p[2], p[3]});
  canvas.pen = ui::Pen{kRed};
  canvas.line(p[0], p[2]);
  canvas.line(p[1], p[3]);
  canvas.pen = ui::Pen{kGreen};
  canvas.line(p[4], p[6]);
  canvas.line(p[5], p[7]);
  canvas.brush = ui::Brush::clear();
  canvas.font.name = "Verdana";
  canvas.font.size = 10;
  canvas.font.bold = true;
  const double c = a / 2.0 + 60;
  const char* names[] = {"D", "C", "B", "A"};
  for (int i = 0; i < 4; ++i) {
    canvas.textOut({c + 1.15 * (p[i].x - c), c + 1.15 * (p[i].y - c)}, names[i], ui::Anchor::Center);
  }
}

}  // namespace

SquareGroupPage::Experiment::Experiment(base::PageWindow& window, ui::Container& parent, ui::PaintBox& picture,
                                        int number)
    : picture_(picture),
      panel_(parent),
      C1(panel_, "1.Bewegung", {}, 0, {}, ui::width(160) | ui::name(std::to_string(number) + ". Versuch, 1.Bewegung")),
      C2(panel_, "2.Bewegung", {}, 0, {}, ui::width(160) | ui::name(std::to_string(number) + ". Versuch, 2.Bewegung")),
      resultCaption_(panel_, "Ergebnis"),
      L22(panel_, "", ui::bold() | ui::textColor({0, 0, 128}) | ui::name(std::to_string(number) + ". Ergebnis")),
      buttons_(panel_),
      D1(buttons_, "Ausführen", [this] { D1C(); }),
      D2(buttons_, "Zurücksetzen", [this] { D2C(); }),
      Timer1(window, [this] { frame(); }) {
  reset();
}

void SquareGroupPage::Experiment::setMotions(const std::vector<std::string>& names, int first, int second) {
  C1.setItems(names);
  C2.setItems(names);
  C1.setIndex(std::min(first, C1.count() - 1));
  C2.setIndex(std::min(second, C2.count() - 1));
}

void SquareGroupPage::Experiment::reset() {
  Timer1.stop();
  motions_.clear();
  points_ = plainSquare(sideOf(picture_));
}

void SquareGroupPage::Experiment::D1C() {
  if (Timer1.running() || C1.index() < 0 || C2.index() < 0) return;
  reset();
  D1.setVisible(false);
  const char first = C1.text().front(), second = C2.text().front();
  const char result = composeMotions(first, second);
  L22.setCaption(std::string(squareMotion(result).name));
  motions_ = {first, second};
  start_ = points_;
  frame_ = 0;
  Timer1.start(kFrameMs);
}

void SquareGroupPage::Experiment::D2C() {
  reset();
  L22.setCaption("");
  D1.setVisible(true);
  picture_.invalidate();
}

/// One step of the present motion; a rotation takes as many steps as it has quarter turns.
void SquareGroupPage::Experiment::frame() {
  if (motions_.empty()) {
    Timer1.stop();
    return;
  }
  const SquareMotion& motion = squareMotion(motions_.front());
  const int quarters = motion.letter == 'B' ? 2 : motion.letter == 'C' ? 3 : 1;
  const int frames = motion.letter == 'I' ? 1 : quarters * kFrames;
  ++frame_;
  const double c = sideOf(picture_) / 2.0 + 60;
  for (int i = 0; i < 8; ++i) points_[i] = movedPoint(motion, start_[i], {c, c}, double(frame_) / frames);
  if (frame_ >= frames) {
    for (ui::Vec2& p : points_) p = {std::round(p.x), std::round(p.y)};
    start_ = points_;
    frame_ = 0;
    motions_.erase(motions_.begin());
  }
  picture_.invalidate();
}

void SquareGroupPage::Experiment::paint() {
  if (!Timer1.running() && motions_.empty() && D1.visible()) points_ = plainSquare(sideOf(picture_));
  drawSquare(picture_.canvas(), points_, sideOf(picture_));
}

SquareGroupPage::SquareGroupPage(base::PageWindow& window) : Page(window) {
  left_ = std::make_unique<Experiment>(window, P10, PB5, 1);
  right_ = std::make_unique<Experiment>(window, P11, PB3, 2);
  std::string legend;
  for (const SquareMotion& motion : squareMotions()) legend += std::string(motion.name) + "\n";
  legend_.setText(legend);
  G2.setColumns(4);
  G2C();
  left_->setMotions(lh1_, 1, 0);
  right_->setMotions(lh1_, 2, 0);
}

void SquareGroupPage::G2C() {
  lh1_.clear();
  for (const char letter : subgroupMotions(G2.item(G2.index()))) lh1_.emplace_back(squareMotion(letter).name);
  if (left_) left_->setMotions(lh1_, 0, 0);
  if (right_) right_->setMotions(lh1_, 0, 0);
}

void SquareGroupPage::PB2P() {
  ui::Canvas& canvas = PB2.canvas();
  canvas.clear();
  const int a = sideOf(PB2);
  const double c = a / 2.0 + 60, lo = 50, hi = a + 70.0;
  canvas.pen = ui::Pen{kBlue, 2};
  canvas.brush = ui::Brush::clear();
  canvas.rectangle(60, 60, a + 61, a + 61);
  canvas.pen = ui::Pen{kRed};
  canvas.line(lo, lo, hi, hi);
  canvas.line(hi, lo, lo, hi);
  canvas.pen = ui::Pen{kGreen};
  canvas.line(c, lo, c, hi);
  canvas.line(lo, c, hi, c);
  canvas.font.name = "Verdana";
  canvas.font.size = 10;
  canvas.font.bold = true;
  const struct {
    const char* letter;
    double x, y;
  } labels[] = {{"A", 50, a + 70.0}, {"B", a + 60.0, a + 70.0}, {"C", a + 60.0, 40}, {"D", 50, 40},
                {"E", c, a + 70.0},  {"F", a + 70.0, c},        {"G", c, 40},        {"H", 45, c}};
  for (const auto& label : labels) canvas.textOut(label.x, label.y, label.letter);
}

const base::PageRegistration<SquareGroupPage> registration({.program = Tphy2::kProgram,
                                                            .page = Tphy2::kSquareGroup,
                                                            .title = "Bewegungsgruppe des Quadrates",
                                                            .helpContext = 127});

}  // namespace topics::science
