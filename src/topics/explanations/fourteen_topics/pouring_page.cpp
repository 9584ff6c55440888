#include "topics/explanations/fourteen_topics/pouring_page.h"

#include <cmath>

#include "base/drawing.h"
#include "base/output.h"
#include "platform/ui/canvas.h"

namespace topics::explanations {
namespace {

constexpr ui::Color kSilver{192, 192, 192}, kNavy{0, 0, 128};

/// The triangle of all states: the apex is (A, 0, 0), the bottom left (0, 0, A), the bottom right (0, A, 0).
struct Triangle {
  double S, T, L, Tp, M;
  int A;
  Triangle(ui::Size box, int A) : A(std::max(A, 1)) {
    S = std::min(std::round((box.height - 120) * 2 / std::sqrt(3.0)), box.width - 120.0);
    S = std::max(S, 10.0);
    T = std::round(S * std::sqrt(3.0) / 2);
    L = std::floor((box.width - S) / 2);
    Tp = std::floor((box.height - T) / 2);
    M = L + std::floor(S / 2);
  }
  ui::Vec2 at(const CanState& s) const {
    return {std::round(M - (A - s[0]) / 2.0 * S / A + s[1] * S / A), std::round(Tp + (A - s[0]) * T / A)};
  }
  /// The left and right ends of the chord at depth d below the apex.
  ui::Vec2 left(double d) const { return {M - d / T * S / 2, Tp + d}; }
  ui::Vec2 right(double d) const { return {M + d / T * S / 2, Tp + d}; }
  ui::Vec2 base(double x) const { return {x, Tp + T}; }
};

}  // namespace

PouringPage::PouringPage(base::PageWindow& window) : TopicPage(window) {
  PB11.apply(ui::dockClient());
  Memo5.setText(
      "Der Inhalt der vollständig\ngefüllten Kanne A soll so auf die\nleeren Kannen B und C\numgefüllt werden, dass in "
      "einer\nder Kannen das Zielvolumen\nerreicht wird.");
  LB15.setTabWidth(70);
  LB16.setTabWidth(56);
  LB16.setHeader("Kanne\tA\tB\tC");
  LB15.onClick = [this] { LB15C(); };
  rm1.setValue(8);
  rm2.setValue(5);
  rm3.setValue(3);
  rm4.setValue(4);
  onRepaint = [this] { PB11.invalidate(); };
  window.setOutput(base::vectorOutput(PB11, [this](ui::Canvas& canvas) { PB11Paintwmf(canvas); }));
  rm1C();
  // The first solution chosen, so that its path shows at once.
  LB15.setIndex(0);
  LB15C();
}

void PouringPage::rm1C() {
  const PouringPuzzle puzzle(volumes());
  solutions_.clear();
  path_.clear();
  std::vector<std::string> lines;
  for (const auto& [state, pourings] : puzzle.solutions(rm4.value())) {
    solutions_.push_back(state);
    lines.push_back(solutionLine(state, pourings));
  }
  if (lines.empty()) lines.push_back("keine Lösungsmöglichkeit");
  LB15.setItems(lines);
  LB16.clear();
  PB11.invalidate();
}

void PouringPage::LB15C() {
  const int chosen = LB15.index();
  if (chosen >= 0 && chosen < static_cast<int>(solutions_.size())) {
    path_ = PouringPuzzle(volumes()).path(solutions_[chosen]);
    std::vector<std::string> lines;
    for (const Pouring& p : path_) lines.push_back(pouringLine(p));
    LB16.setItems(lines);
  }
  PB11.invalidate();
}

void PouringPage::PB11Paintwmf(ui::Canvas& canvas) const {
  const auto [A, B, C] = volumes();
  const int Z = rm4.value();
  canvas.clear(ui::kWhite);
  const Triangle t(canvas.size(), A);
  const ui::Vec2 apex(t.M, t.Tp), bottomLeft(t.L, t.Tp + t.T), bottomRight(t.L + t.S, t.Tp + t.T);
  canvas.pen = {kSilver};
  for (int i = 1; i < A; ++i) {
    const double d = i * t.T / A;
    canvas.line(t.left(d), t.right(d));
    canvas.line(t.left(d), t.base(t.L + t.S - i * t.S / A));
    canvas.line(t.right(d), t.base(t.L + i * t.S / A));
  }
  canvas.pen = ui::kNoPen;
  canvas.brush = ui::Brush(ui::kLime, ui::BrushStyle::DiagonalCross);
  if (A >= B) canvas.polygon({t.right(B * t.T / A), bottomRight, t.base(t.L + t.S - (A - B) * t.S / A)});
  if (A >= C) canvas.polygon({t.left(C * t.T / A), bottomLeft, t.base(t.L + (A - C) * t.S / A)});
  canvas.pen = {ui::kBlue};
  canvas.brush = ui::Brush::clear();
  canvas.polygon({apex, bottomRight, bottomLeft});
  if (A >= Z) {
    canvas.pen = {kNavy, 2};
    const double d = (A - Z) * t.T / A, e = Z * t.T / A;
    canvas.line(t.left(d), t.right(d));
    canvas.line(t.left(e), t.base(t.L + (A - Z) * t.S / A));
    canvas.line(t.right(e), t.base(t.L + t.S - (A - Z) * t.S / A));
  }
  canvas.font = {.size = 20};
  canvas.textOut(apex.x, apex.y - 12, "A", ui::Anchor::Bottom);
  canvas.textOut(bottomRight.x + 8, bottomRight.y, "B", ui::Anchor::BottomLeft);
  canvas.textOut(bottomLeft.x - 8, bottomLeft.y, "C", ui::Anchor::BottomRight);
  canvas.font = {.size = 15};
  const double h = canvas.textHeight();
  const auto edgeCaption = [&](ui::Vec2 middle, double angle, double shift, std::string_view text) {
    base::schriftdrehen(canvas, angle);
    canvas.textOut(middle + ui::Vec2(shift * 2 * h, 0), text, ui::Anchor::Center);
  };
  edgeCaption((apex + bottomLeft) * 0.5, 60, -1, "« Umfüllen zwischen A und C »");
  edgeCaption((apex + bottomRight) * 0.5, -60, 1, "« Umfüllen zwischen A und B »");
  base::schriftdrehen(canvas, 0);
  canvas.textOut((bottomLeft.x + bottomRight.x) / 2, bottomLeft.y + 12, "« Umfüllen zwischen B und C »",
                 ui::Anchor::Top);
  if (path_.empty()) return;
  for (std::size_t i = 1; i < path_.size(); ++i) {
    const ui::Vec2 from = t.at(path_[i - 1].state), to = t.at(path_[i].state);
    canvas.pen = {ui::kYellow, 3};
    canvas.line(from, to);
    canvas.pen = {ui::kBlack, 1};
    canvas.line(from, to);
  }
  canvas.font = {.size = 12};
  for (std::size_t i = 0; i < path_.size(); ++i) {
    const ui::Vec2 p = t.at(path_[i].state);
    canvas.pen = {ui::kBlack};
    canvas.brush = ui::kYellow;
    canvas.ellipse(p.x - 14, p.y - 14, p.x + 15, p.y + 15);
    canvas.brush = ui::Brush::clear();
    canvas.textOut(p, std::to_string(i), ui::Anchor::Center);
  }
}

const base::PageRegistration<PouringPage> registration(
    {.program = Tphyf2::kProgram, .page = 12, .title = "Milchmädchenrechnung", .helpContext = 894});

}  // namespace topics::explanations
