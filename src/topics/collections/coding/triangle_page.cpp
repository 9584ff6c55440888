#include "topics/collections/coding/triangle_page.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "base/dialogs.h"
#include "base/field_reading.h"
#include "base/number_text.h"
#include "base/output.h"
#include "base/resources.h"
#include "platform/ui/canvas.h"
#include "topics/collections/coding/coding_window.h"

namespace topics::collections {
namespace {

constexpr int kTopic = 9;
constexpr int kStepMs = 1000;
constexpr int kLinesPerChoice = 6;
constexpr int kTwoSolutionExtension = 150;
constexpr double kLargestZoom = 2;  // a large window shows the construction larger, up to twice
constexpr double kDegree = std::numbers::pi / 180;
const ui::Color kConstruction = ui::Color::fromBgr(0xFF0000);

std::string number(double x) { return base::compactNumberText(x, 2); }

/// An arc of `radius` pixels about `centre` from the direction `from` to `to`, in degrees counter-clockwise.
void arcAbout(ui::Canvas& canvas, ui::Vec2 centre, double radius, double from, double to) {
  canvas.arc(centre, std::round(radius), from * kDegree, (to - from) * kDegree);
}

}  // namespace

TrianglePage::TrianglePage(base::PageWindow& window)
    : Page(window), dreitext_(base::textlisteladen("dreitext")), drkon_(base::textlisteladen("drkon")) {
  window.setOutput({.print = base::outputOf(Bild).print, .copy = base::outputOf(Bild).copy});
  onEnter = [this] { D21C(); };
  onRepaint = [this] { Bild.invalidate(); };
  stopComputation = [this] { return stopConstruction(); };
  Me3.setWordWrap(true);
  D21C();
  // The page opens on the finished construction of its example; "Berechnung" draws it again step by step.
  stopConstruction();
  while (shown_ < steps_.size()) describe(steps_[shown_++]);
}

void TrianglePage::RG4Click() {
  const std::size_t first = static_cast<std::size_t>(std::max(RG4.index(), 0)) * kLinesPerChoice;
  if (first + kLinesPerChoice <= drkon_.size()) {
    L45.setCaption(drkon_[first]);
    L46.setCaption(drkon_[first + 1]);
    L47.setCaption(drkon_[first + 2]);
    L45.setText(drkon_[first + 3]);
    L46.setText(drkon_[first + 4]);
    L47.setText(drkon_[first + 5]);
  }
  D21C();
}

void TrianglePage::D21C() {
  stopConstruction();
  // A refused entry leaves neither the measures nor the construction of the last one.
  triangle_.reset();
  showMeasures();
  Me3.clear();
  steps_.clear();
  shown_ = 0;
  started_ = false;
  refused_ = true;
  Bild.invalidate();
  const double first = base::readNumber(L45), second = base::readNumber(L46), third = base::readNumber(L47);
  refused_ = false;
  const TriangleSolution solution = solveTriangle(given(), first, second, third);
  triangle_ = solution.triangle;
  showMeasures();
  if (triangle_) {
    steps_ = constructionSteps(given());
    if (given() == GivenPieces::SideHeight) extension_ = kTwoSolutionExtension;
    D21.setEnabled(false);
    Timer2.start(kStepMs);
  }
  Bild.invalidate();
  if (solution.message != 0) base::fehlermeldung(solution.message);
}

void TrianglePage::showMeasures() {
  ui::Label* const labels[] = {&L21, &L40, &L41, &L22, &l23, &L48, &L51, &L52, &L53, &L49, &L39, &L50, &L89};
  if (!triangle_) {
    for (ui::Label* label : labels) label->setCaption("");
    return;
  }
  const Triangle& t = *triangle_;
  const std::string texts[] = {"a = " + number(t.a),
                               "b = " + number(t.b),
                               "c = " + number(t.c),
                               "α = " + number(t.alpha) + "°",
                               "β = " + number(t.beta) + "°",
                               "γ = " + number(t.gamma) + "°",
                               "ha = " + number(t.ha),
                               "hb = " + number(t.hb),
                               "hc = " + number(t.hc),
                               "u = " + number(t.perimeter),
                               "A = " + number(t.area),
                               number(t.circumradius),
                               number(t.inradius)};
  for (std::size_t i = 0; i < std::size(labels); ++i) labels[i]->setCaption(texts[i]);
}

void TrianglePage::Timer2Timer() {
  // The first tick only lets the cleared picture stand; the one after the last element gives the button back.
  if (!started_) {
    started_ = true;
  } else if (shown_ < steps_.size()) {
    describe(steps_[shown_++]);
    Bild.invalidate();
  } else {
    stopConstruction();
  }
}

bool TrianglePage::stopConstruction() {
  D21.setEnabled(true);
  if (!Timer2.running()) return false;
  Timer2.stop();
  return true;
}

void TrianglePage::describe(const ConstructionStep& step) {
  if (step.element == ConstructionStep::kFirstSolutionDone) {
    Me3.add("Erste Lösung konstruiert");
  } else if (static_cast<std::size_t>(step.element) < dreitext_.size()) {
    Me3.add(dreitext_[static_cast<std::size_t>(step.element)]);
  }
}

void TrianglePage::BildPaint() {
  ui::Canvas& canvas = Bild.canvas();
  canvas.font = {.name = "Verdana", .size = 10};
  canvas.brush = ui::Brush::clear();
  if (refused_) return;
  if (!triangle_) {
    canvas.textOut(20, 20, "Aus diesen Stücken lässt sich kein Dreieck konstruieren.");
    return;
  }
  // The construction stands in the middle of the picture, made smaller where it would not fit, larger where there
  // is room.
  const ui::Box extent =
      constructionExtent(given(), *triangle_, constructionOrigin(given(), triangle_->alpha), extension_);
  const double fit = std::min({kLargestZoom, Bild.width() / extent.width(), Bild.height() / extent.height()});
  if (!(fit > 0)) return;
  const auto saved = canvas.save();
  canvas.translate({Bild.width() / 2.0, Bild.height() / 2.0});
  canvas.scale(fit);
  canvas.translate({-extent.center().x, -extent.center().y});
  canvas.pen = {kConstruction};
  for (std::size_t i = 0; i < shown_; ++i) drawElement(canvas, steps_[i]);
}

void TrianglePage::drawElement(ui::Canvas& canvas, const ConstructionStep& step) const {
  const Triangle t = step.mirrored ? mirrored(*triangle_) : *triangle_;
  const ui::Vec2 origin = constructionOrigin(given(), triangle_->alpha);
  const ConstructionPoints p = constructionPoints(t, origin);
  const double s = t.scale;
  const auto tick = [&](ui::Vec2 at) { canvas.line(at.x, at.y - 5, at.x, at.y + 6); };
  switch (step.element) {
    case 0: canvas.line(p.a.x - 5, p.a.y, p.b.x + 5, p.a.y); break;
    case 1:
      tick(p.a);
      canvas.textOut(p.a.x - 10, p.a.y + 5, "A");
      break;
    case 2:
      tick(p.b);
      canvas.textOut(p.b.x + 5, p.b.y + 5, "B");
      break;
    case 3: arcAbout(canvas, p.a, t.b * s, t.alpha - 8, t.alpha + 7); break;
    case 4: arcAbout(canvas, p.b, t.a * s, 172 - t.beta, 187 - t.beta); break;
    case 5: canvas.textOut(p.c.x - 4, p.c.y - 22, "C"); break;
    case 6: canvas.line(p.a, p.c); break;
    case 7: canvas.line(p.b, p.c); break;
    case 8: canvas.line(p.a, pointToward(p.a, t.alpha, (t.b + 0.5) * s)); break;
    case 9:
    case 21: canvas.line(p.b, pointToward(p.b, 180 - t.beta, (t.a + 0.5) * s)); break;
    case 10: canvas.line(p.a.x - 60, p.a.y - p.height, p.b.x + 60 + extension_, p.a.y - p.height); break;
    case 11: arcAbout(canvas, p.a, t.circumradius * s, t.auxiliaryAngle - 8, t.auxiliaryAngle + 7); break;
    case 12: arcAbout(canvas, p.b, t.circumradius * s, 172 - t.auxiliaryAngle, 187 - t.auxiliaryAngle); break;
    case 13: canvas.textOut(p.circumcentre.x - 4, p.circumcentre.y - 22, "M"); break;
    case 14: canvas.circle(p.circumcentre, std::round(t.circumradius * s)); break;
    case 16: canvas.line(p.cFromB, {p.b.x + 5, p.b.y + 5}); break;
    case 17: canvas.line(p.a, pointToward(p.a, t.auxiliaryAngle, (t.incentreDistance + 0.5) * s)); break;
    case 18: canvas.line(p.incentre.x - 20, p.incentre.y, p.incentre.x + 20, p.incentre.y); break;
    case 19: canvas.textOut(p.incentre.x - 9, p.incentre.y - 16, "M"); break;
    case 20: canvas.circle(p.incentre, std::round(t.inradius * s)); break;
    case 22: arcAbout(canvas, p.b, t.a * s, t.beta - 8, 187 - t.beta); break;
    case 24:
      canvas.textOut(p.c.x - 4, p.c.y - 22, "C");
      canvas.textOut(p.secondC.x - 3, p.secondC.y - 22, "C'");
      break;
    case 26: canvas.line(p.a, p.secondC); break;
    case 27: canvas.line(p.b, p.secondC); break;
    default: break;
  }
}

const base::PageRegistration<TrianglePage> registration(
    {.program = Tfnform::kProgram, .page = kTopic, .title = kTopicTitles[kTopic], .helpContext = 819});

}  // namespace topics::collections
