#include "topics/simulations/graph_analyser/graph_curves.h"

#include <array>
#include <cmath>
#include <memory>
#include <optional>
#include <vector>

#include "base/equations.h"
#include "base/number_text.h"
#include "base/text_routines.h"
#include "platform/ui/canvas.h"
#include "search/range_search.h"
#include "terms/term.h"
#include "terms/term_state.h"
#include "topics/simulations/graph_analyser/graph_searches.h"
#include "topics/simulations/graph_analyser/graph_view.h"

namespace topics::simulations {
namespace {

constexpr std::array<ui::Color, 8> kColours = {ui::Color::fromBgr(0x000080), ui::Color::fromBgr(0xFF0000),
                                               ui::Color::fromBgr(0x0000FF), ui::Color::fromBgr(0x008000),
                                               ui::Color::fromBgr(0xFF00FF), ui::Color::fromBgr(0x800000),
                                               ui::Color::fromBgr(0x00FF00), ui::Color::fromBgr(0x000000)};

constexpr double kLargest = 2147483647.0;
/// Beyond so many columns the sum from the picture to a far origin becomes an integral.
constexpr double kMostSummedColumns = 20000;
/// The slot that holds f for its composition f(f(x)), and the composition.
constexpr int kComposedSlot = 4;
constexpr std::string_view kComposed = "F4(F4(X))";

using terms::TermStatus;
using terms::TermValue;

bool gap(TermStatus status) { return status == terms::kMalformed || status == terms::kOutOfDomain; }
bool joined(TermStatus status) { return status == terms::kValid || status == terms::kMalformed; }

/// The worse of two statuses, for a value made of several evaluations.
TermStatus worse(TermStatus a, TermStatus b) {
  if (gap(a) || gap(b)) return terms::kOutOfDomain;
  return std::max(a, b);
}

/// Collects joined points and draws them as one polyline.
class Stroke {
 public:
  explicit Stroke(ui::Canvas& canvas) : canvas_(canvas) {}
  ~Stroke() { flush(); }
  Stroke(const Stroke&) = delete;
  Stroke& operator=(const Stroke&) = delete;

  void moveTo(double x, double y) {
    flush();
    points_.push_back({x, y});
  }
  void lineTo(double x, double y) {
    if (points_.empty()) points_.push_back(canvas_.position);
    points_.push_back({x, y});
  }
  void flush() {
    if (points_.size() > 1) canvas_.polyline(points_);
    if (!points_.empty()) canvas_.moveTo(points_.back());
    points_.clear();
  }

 private:
  ui::Canvas& canvas_;
  std::vector<ui::Vec2> points_;
};

/// What lies between x0 and x1 on the derived curve of f of this kind, judged on the term it is drawn from: a
/// derivative by its own text, where f itself does not part there, a mirrored, shifted or stretched curve by f between
/// the places it is taken from. `joints` are those of f over the picture, or of f(f(x)) for that curve.
search::Gap derivedGap(Graphsuche& suche, Fugen& joints, std::string_view f, Sonderkurve kind, double x0, double x1) {
  const double P = terms::termspeicher.P;
  switch (kind) {
    case Sonderkurve::ErsteAbleitung:
    case Sonderkurve::ZweiteAbleitung: {
      // Where f has a pole, a jump, a gap or a border of its domain, its derivatives have no value either.
      if (const std::optional<search::Gap> parted = joints.proven(x0, x1)) return *parted;
      const std::string& first = suche.ableitung(std::string(f));
      const std::string derived =
          kind == Sonderkurve::ZweiteAbleitung && !first.empty() ? suche.ableitung(first) : first;
      // Without a derivative text, the difference quotients close up where f does.
      return derived.empty() ? joints.between(x0, x1) : suche.gapBetween(derived, x0, x1);
    }
    case Sonderkurve::Spiegelungy:
    case Sonderkurve::Punktspiegelung: return joints.between(-x0, -x1);
    case Sonderkurve::Verkettung: return joints.between(x0, x1);  // those of f(f(x)) itself
    case Sonderkurve::Verschiebungx: return joints.between(x0 + P, x1 + P);
    case Sonderkurve::Streckungx: return P == 0 ? search::Gap::Steep : joints.between(P * x0, P * x1);
    case Sonderkurve::Spiegelungx:
    case Sonderkurve::Verschiebungy:
    case Sonderkurve::Streckungy: return joints.between(x0, x1);
  }
  return search::Gap::Jump;
}

/// Where the derived curve of this kind (not a derivative) takes f at x.
double argumentOf(Sonderkurve kind, const terms::Term& f, double x, double P) {
  switch (kind) {
    case Sonderkurve::Spiegelungy:
    case Sonderkurve::Punktspiegelung: return -x;
    case Sonderkurve::Verkettung: return f.evaluate(x).value;  // only the outer status counts
    case Sonderkurve::Verschiebungx: return x + P;
    case Sonderkurve::Streckungx: return P * x;
    default: return x;
  }
}

/// What the derived curve of this kind (not a derivative) makes of the value v that f has there.
double valueOf(Sonderkurve kind, double v, double P) {
  switch (kind) {
    case Sonderkurve::Spiegelungx:
    case Sonderkurve::Punktspiegelung: return -v;
    case Sonderkurve::Verschiebungy: return v + P;
    case Sonderkurve::Streckungy: return P * v;
    default: return v;
  }
}

}  // namespace

/// One curve derived from f, column by column: its rows, and where the line from one column to the next is drawn.
class DerivedCurve {
 public:
  DerivedCurve(std::string_view f, Sonderkurve kind, const Ansichtsbereich& view, Graphsuche& suche,
               const Analyseintervall& columns)
      : text_(f), f_(f), kind_(kind), view_(view), suche_(suche), columns_(columns) {}

  bool derivative() const { return kind_ == Sonderkurve::ErsteAbleitung || kind_ == Sonderkurve::ZweiteAbleitung; }

  /// The row of column i and the status it has; between two columns too, to tell a steep crossing from a pole.
  std::pair<double, TermStatus> rowAt(double i) const {
    const double x = view_.xOf(i);
    if (kind_ == Sonderkurve::ErsteAbleitung) {
      const TermValue a = f_.evaluate(x), b = f_.evaluate(view_.xOf(i + 1));
      return {view_.y0 - (b.value - a.value) * view_.sx * view_.sy, worse(a.status, b.status)};
    }
    if (kind_ == Sonderkurve::ZweiteAbleitung) {
      const TermValue a = f_.evaluate(x), b = f_.evaluate(view_.xOf(i + 1)), c = f_.evaluate(view_.xOf(i + 2));
      return {view_.y0 - (c.value - 2 * b.value + a.value) * view_.sx * view_.sx * view_.sy,
              worse(worse(a.status, b.status), c.status)};
    }
    const TermValue v = f_.evaluate(argumentOf(kind_, f_, x, P_));
    return {view_.row(valueOf(kind_, v.value, P_)), v.status};
  }

  /// The status that decides whether the curve may begin at column i: for a derivative that of f there.
  TermStatus startStatus(int i) const { return derivative() ? f_.evaluate(view_.xOf(i)).status : rowAt(i).second; }

  /// Whether the line from column i - 1, at row `previous`, to column i, at row `Yi` of that status, is drawn.
  bool joins(int i, double previous, double Yi, TermStatus status) {
    if (!joined(status)) return false;
    const double x0 = view_.xOf(i - 1), x1 = view_.xOf(i);
    if (-200 <= Yi && Yi <= view_.H + 200) {
      // The poles of f(f(x)) crowd where f grows beyond every bound, and two columns inside the picture may lie on
      // either side of one: they are joined only where the search of f(f(x)) over the picture proved the curve
      // continuous between them. Where the poles crowd too closely for it, the line is left out rather than searched
      // for at every repaint.
      if (kind_ == Sonderkurve::Verkettung && joints().judged(x0, x1) != search::Gap::Steep) return false;
    } else {
      // From far above the picture to far below it, or back: drawn where the values close up between the columns.
      const bool across = std::min(previous, Yi) < -200 && std::max(previous, Yi) > view_.H + 200;
      if (!across || derivedGap(suche_, joints(), text_, kind_, x0, x1) != search::Gap::Steep) return false;
    }
    return !quotientsParted(i);
  }

 private:
  /// Those of f, or of f(f(x)), searched where first asked for.
  Fugen& joints() {
    if (joints_) return *joints_;
    if (kind_ != Sonderkurve::Verkettung) return joints_.emplace(suche_, text_, columns_);
    terms::termspeicher.terme[kComposedSlot] = text_;
    return joints_.emplace(suche_, std::string(kComposed), columns_);
  }

  /// The quotients of columns i - 1 and i are taken from f up to column i + 1 or i + 2: where f parts between, their
  /// line would join the branches on either side of a pole.
  bool quotientsParted(int i) {
    const int order = kind_ == Sonderkurve::ZweiteAbleitung ? 2 : 1;
    return derivative() && joints().proven(view_.xOf(i - 1), view_.xOf(i + order)).has_value();
  }

  const std::string text_;
  const terms::Term f_;
  const Sonderkurve kind_;
  const Ansichtsbereich& view_;
  Graphsuche& suche_;
  const Analyseintervall columns_;
  const double P_ = terms::termspeicher.P;
  std::optional<Fugen> joints_;
};

ui::Color kurvenfarbetabelle(int k) { return kColours[static_cast<std::size_t>(((k % 8) + 8) % 8)]; }

Kurvenzeichner::Kurvenzeichner(ui::Canvas& canvas, const Ansichtsbereich& view, const Kurvenoptionen& options)
    : canvas_(canvas), view_(view), options_(options) {}

Kurvenzeichner::~Kurvenzeichner() = default;

Graphsuche& Kurvenzeichner::suche() {
  if (options_.suche) return *options_.suche;
  if (!ownSearch_) ownSearch_ = std::make_unique<Graphsuche>();
  return *ownSearch_;
}

Analyseintervall Kurvenzeichner::columns() const {
  // Rounded out to a grid of powers of two, a quarter of the width or less apart, so that a window resized or a
  // picture moved by a few pixels finds the searches of its curves kept.
  const double lo = view_.xOf(-1), hi = view_.xOf(view_.W + 5);
  const double grid = std::exp2(std::ceil(std::log2((hi - lo) / 4)));
  if (!(grid > 0) || !std::isfinite(grid)) return {lo, hi};
  const double from = std::floor(lo / grid) * grid, to = std::ceil(hi / grid) * grid;
  if (!(from <= lo && hi <= to) || !std::isfinite(from) || !std::isfinite(to)) return {lo, hi};
  return {from, to};
}

void Kurvenzeichner::kurvenfarbe() {
  ++counter_;
  colour_ = options_.farbig ? kurvenfarbetabelle(counter_) : ui::kBlack;
  canvas_.pen = {colour_, double(std::max(1, options_.stiftbreite))};
  canvas_.font.color = colour_;
}

void Kurvenzeichner::label(std::string_view text) {
  if (!options_.beschriften) return;
  const auto saved = canvas_.save();
  canvas_.brush = ui::Brush::clear();
  canvas_.textOut(24, 16 * counter_ + 12, text);
}

void Kurvenzeichner::dot(int x, int y) { canvas_.setPixel(x, y, colour_); }

void Kurvenzeichner::kurvezeichnen(std::string_view text) {
  const terms::Term f(text);
  const int W = view_.W;
  const double H = view_.H;
  // A root lies between two columns as a rule, and where it only touches the axis, or two roots share a column, the
  // columns do not show it: the line is led through every root.
  Fugen joints(suche(), std::string(text), columns());
  const std::vector<double> roots = joints.search().roots();
  auto nextRoot = roots.begin();
  int i = -1;
  TermValue y = f.evaluate(view_.xOf(i));
  // Bounded by the picture's width also for a lower domain bound far to the right.
  while (i <= W + 10 && (gap(y.status) || view_.xOf(i) <= options_.dbmin)) y = f.evaluate(view_.xOf(++i));
  if (i <= W + 10) {
    Stroke stroke(canvas_);
    double Yf = view_.row(y.value);
    double last = representable(Yf) ? std::nearbyint(Yf) : Yf > kLargest ? -200 : H + 200;
    stroke.moveTo(i, last);
    do {
      y = f.evaluate(view_.xOf(++i));
      Yf = view_.row(y.value);
      if (!representable(Yf)) {
        last = Yf > kLargest ? -1 : 1000;
        stroke.moveTo(i, last);
        continue;
      }
      const double Y = std::nearbyint(Yf);
      TermStatus status = y.status;
      // A jump of more than half the picture lifts the pen, unless the values close up between the columns: a
      // steep crossing, as of (X-1)^4*(X+2)*(X-3) at -2, is drawn.
      if (std::abs(last - Y) > H / 2 - 10 && joints.between(view_.xOf(i - 1), view_.xOf(i)) != search::Gap::Steep) {
        status = terms::kOutOfDomain;
      }
      // A line that crosses the picture from far above to far below is drawn too; the canvas clips it.
      bool meetsPicture = std::min(last, Y) <= H + 200 && std::max(last, Y) >= -200;
      for (; nextRoot != roots.end() && *nextRoot <= view_.xOf(i); ++nextRoot) {
        if (*nextRoot <= view_.xOf(i - 1) || !joined(status)) continue;
        stroke.lineTo(view_.col(*nextRoot), view_.y0);
        meetsPicture = true;
      }
      if (meetsPicture && joined(status)) {
        stroke.lineTo(i, Y);
      } else if (status == terms::kStep || status == terms::kClamped) {
        stroke.moveTo(i, Y);
        dot(i, int(Y));
      } else {
        stroke.moveTo(i, Y);
      }
      last = Y;
    } while (i + 1 <= W + 5 && view_.xOf(i + 1) <= options_.dbmax);
  }
  label("Y = " + base::shownTerm(std::string(text)));
}

void Kurvenzeichner::sonderkurvezeichnen(std::string_view text, std::string_view caption, Sonderkurve kind) {
  DerivedCurve curve(text, kind, view_, suche(), columns());
  if (const std::optional<int> first = firstColumn(curve)) drawDerived(curve, *first);
  label(caption);
}

std::optional<int> Kurvenzeichner::firstColumn(const DerivedCurve& curve) const {
  int i = curve.derivative() ? -9 : -1;
  while (i <= view_.W + 10 && (gap(curve.startStatus(i)) || view_.xOf(i) <= options_.dbmin)) ++i;
  if (i > view_.W + 10) return std::nullopt;
  return i;
}

void Kurvenzeichner::drawDerived(DerivedCurve& curve, int i) {
  const bool derivative = curve.derivative();
  Stroke stroke(canvas_);
  const double Y = curve.rowAt(i).first;
  if (representable(Y))
    stroke.moveTo(i, std::nearbyint(Y));
  else if (!derivative)
    stroke.moveTo(i, Y > kLargest ? -1 : 800);
  const int last = derivative ? view_.W : view_.W + 10;
  double previous = representable(Y) ? Y : 0;
  for (++i; i <= last && view_.xOf(i) <= options_.dbmax; ++i) {
    const auto [Yf, status] = curve.rowAt(i);
    if (!representable(Yf)) {
      if (!derivative) stroke.moveTo(i, Yf > kLargest ? -1 : 1000);
      continue;
    }
    const double Yi = std::nearbyint(Yf);
    const bool joins = curve.joins(i, previous, Yi, status);
    previous = Yi;
    if (joins && !options_.punktweise) {
      stroke.lineTo(i, Yi);
    } else {
      stroke.moveTo(i, Yi);
      if (joins || status == terms::kStep) dot(i, int(Yi));
    }
  }
}

void Kurvenzeichner::stammfunktionzeichnen(std::string_view text) {
  if (!text.empty()) {
    const terms::Term f(text);
    const int W = view_.W;
    const double H = view_.H;
    const auto a = [&](int k) { return f.evaluate(view_.xOf(k)).value / view_.sx; };
    int s = 0;
    TermStatus status;
    do {
      status = f.evaluate(view_.xOf(s)).status;
      ++s;
    } while (s <= W && (status != terms::kValid || view_.xOf(s) <= options_.dbmin));
    // The sum of the columns from s to the origin, which may lie far outside the picture.
    double S = 0;
    if (view_.x0 - s > kMostSummedColumns)
      S = base::termintegral(text, view_.xOf(s), 0);
    else
      for (int k = s; k <= view_.x0; ++k) S += a(k);
    Stroke stroke(canvas_);
    const double first = view_.row(-(S - a(s)));
    if (representable(first)) stroke.moveTo(s, std::nearbyint(first));
    double V = S;
    for (int b = s; b <= W; ++b) {
      const TermValue y = f.evaluate(view_.xOf(b));
      V -= y.value / view_.sx;
      if (view_.xOf(b) > options_.dbmax) break;
      const double r = view_.row(-V);
      if (representable(r) && y.status == terms::kValid) {
        const double Yi = std::nearbyint(r);
        if (Yi < -100 || Yi > H + 100)
          stroke.moveTo(b, Yi);
        else
          stroke.lineTo(b, Yi);
      } else {
        stroke.moveTo(b, view_.y0);
      }
    }
  }
  label("Stammfunktion zu f1");
}

void Kurvenzeichner::umkehrkurvezeichnen(std::string_view text) {
  const terms::Term f(text);
  const int W = view_.W, H = view_.H;
  const auto columnAt = [&](int r) {
    const TermValue v = f.evaluate(view_.yOf(r));
    return std::pair{view_.col(v.value), v.status};
  };
  Stroke stroke(canvas_);
  int r = 0;
  TermStatus status;
  do {
    double X;
    std::tie(X, status) = columnAt(r);
    if (representable(X)) stroke.moveTo(std::nearbyint(X), r);
    ++r;
  } while (status != terms::kValid && r <= H + 10);
  for (; r <= H + 10; ++r) {
    const auto [X, rowStatus] = columnAt(r);
    if (!representable(X)) continue;
    const double Xi = std::nearbyint(X);
    if (-200 <= Xi && Xi <= W + 200 && rowStatus == terms::kValid) {
      stroke.lineTo(Xi, r);
    } else {
      stroke.moveTo(Xi, r);
      if (rowStatus == terms::kStep) dot(int(Xi), r);
    }
  }
  stroke.flush();
  label("Umkehrkurve");
}

}  // namespace topics::simulations
