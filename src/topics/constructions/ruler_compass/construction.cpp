#include "topics/constructions/ruler_compass/construction.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <set>

#include "base/field_reading.h"
#include "base/number_text.h"
#include "platform/format.h"
#include "platform/text.h"

namespace topics::constructions {
namespace {

constexpr double kDegree = std::numbers::pi / 180;
/// Free points lie within this distance of the origin, so that no construction on them overflows.
constexpr double kFarthest = 1e6;

constexpr std::array<std::string_view, kKindCount> kKindWords{
    "Punkt ",
    "Strecke ",
    "Gerade ",
    "Senkrechte ",
    "Kreis ",
    "Kreis ",
    "MittelPunkt ",
    "Lot ",
    "SchnittPunkt ",
    "Winkelhalbierende ",
    "Mittelsenkrechte ",
    "Gerade-Kreis-Punkte ",
    "Kreis-Kreis-Punkte ",
    "Parallele ",
    "DrehPunkt ",
    "Kreis ",
    "Kreisbogen ",
    "SpiegelPunkt ",
    "SpiegelPunkt ",
    "Strecke-Kreis-Punkte ",
    "Strahl ",
    "Stift ",
    "Strahl-Kreis-Punkte ",
    "Winkel ",
    "StreckenPunkt ",
    "KreisPunkt ",
    "ParallelogrammPunkt ",
    "Vektor ",
    "Verschiebung ",
    "Ellipse ",
    "// ",
    "WinkelPunkt ",
    "Bezier ",
};

constexpr std::array<ui::Color, kPenColorCount> kPenColors{{
    {0, 0, 0},
    {128, 0, 0},
    {0, 128, 0},
    {128, 128, 0},
    {0, 0, 128},
    {128, 0, 128},
    {0, 128, 128},
    {192, 192, 192},
    {128, 128, 128},
    {255, 0, 0},
    {0, 255, 0},
    {255, 255, 0},
    {0, 0, 255},
    {255, 0, 255},
    {0, 255, 255},
    {255, 255, 255},
}};

std::vector<std::string> splitFields(std::string_view text) {
  std::vector<std::string> fields;
  std::size_t start = 0;
  for (;;) {
    const std::size_t bar = text.find('|', start);
    fields.emplace_back(text.substr(start, bar == std::string_view::npos ? std::string_view::npos : bar - start));
    if (bar == std::string_view::npos) return fields;
    start = bar + 1;
  }
}

std::string pointText(Vec2 p) { return base::zahlzutext(p.x, 1, 2) + ";" + base::zahlzutext(p.y, 1, 2); }

/// A second point of the perpendicular through `e` to the line ab: 5 units to the right of the foot, or one unit off
/// a line parallel to an axis. Nothing for a = b.
std::optional<Vec2> perpendicularPoint(Vec2 a, Vec2 b, Vec2 e) {
  if (a == b) return std::nullopt;
  if (a.x == b.x) return Vec2{b.x - 1, e.y};
  if (a.y == b.y) return Vec2{e.x, b.y - 1};
  const std::optional<Vec2> foot = base::lotfusspunkt(a, b, e);
  if (!foot) return std::nullopt;
  const double slope = -(a.x - b.x) / (a.y - b.y);
  return Vec2{foot->x + 5, foot->y + 5 * slope};
}

/// The angle a user types, in degrees; invalid text counts as 0.
double degrees(std::string_view text) { return base::feldzahl(text); }

class Evaluator {
 public:
  Evaluator(const std::vector<std::string>& lines, const std::vector<bool>& visible, const Evaluation* previous)
      : lines_(lines), visible_(visible), previous_(previous) {}

  Evaluation run(int last);

 private:
  /// One line being evaluated: its index, its record and its fields.
  struct Step {
    int i;
    StepRecord& r;
    const std::vector<std::string>& f;
    std::string_view field(std::size_t k) const { return k < f.size() ? std::string_view(f[k]) : std::string_view{}; }
  };
  using Compute = void (Evaluator::*)(Step&);

  bool visible(int i) const { return static_cast<std::size_t>(i) >= visible_.size() || visible_[i]; }
  void step(int i);

  // The objects of earlier steps.
  /// The last step before `i` of this name.
  const StepRecord* named(int i, std::string_view name) const;
  /// A point name stands for the step's first point, "N*" for the second point of the step N.
  std::optional<Vec2> point(int i, std::string_view name) const;
  std::optional<std::pair<Vec2, Vec2>> line(int i, std::string_view name) const;
  std::optional<Circle> circle(int i, std::string_view name) const;
  std::optional<Vec2> drawnPoint(std::string_view name) const;
  /// A line given by name, or by two drawn points from `first` on.
  std::optional<std::pair<Vec2, Vec2>> lineOrPair(int i, const std::vector<std::string>& f, std::size_t first) const;
  std::vector<Vec2> points(int i, const std::vector<std::string>& f, std::size_t n) const;
  /// The point named in field k goes into `slot`; a missing name leaves the slot as it was.
  void fetch(const Step& s, std::size_t k, Vec2& slot) const;

  // Two points of an intersection.
  void twoPoints(StepRecord& r, const std::vector<Vec2>& found);
  /// The point named S stays the one nearer to where S was in the last evaluation.
  void keepOrder(StepRecord& r) const;
  /// Keeps the points of a segment or ray intersection that lie on it.
  static void keepOnObject(StepRecord& r, Vec2 a, Vec2 b, bool ray);

  // The measurements and the points drawn.
  void write(std::string text) { out_.measurements.push_back(std::move(text)); }
  void registerPoint(Vec2 at, std::string name) { out_.points.push_back({at, std::move(name)}); }
  void movable(int i, const StepRecord& r, MovablePoint::Type type) { out_.movable.push_back({r.p1, i, type, r.name}); }
  void writeTwoPoints(const StepRecord& r);
  void writePoint(const StepRecord& r);
  void writeCircle(const StepRecord& r);
  void writeLength(std::string_view word, const StepRecord& r, const std::vector<std::string>& f);

  // The kinds, in the order of their kind characters.
  void freePoint(Step& s);
  /// Segment, line, ray, vector and ellipse: two points.
  void twoPointObject(Step& s);
  void perpendicularOrParallel(Step& s);
  /// The radius is a number, or else the distance of a point pair.
  void circleWithRadius(Step& s);
  void circleThroughPoint(Step& s);
  void midpoint(Step& s);
  void foot(Step& s);
  /// Parallel lines have no intersection, and then the step has no point.
  void intersection(Step& s);
  /// The bisector of AVC meets AC where it divides it in the ratio |VA| : |VC|.
  void bisector(Step& s);
  void perpendicularBisector(Step& s);
  /// Line, segment or ray with a circle. A line of one point keeps the step's last points.
  void straightAndCircle(Step& s);
  /// Concentric circles keep the step's last points.
  void twoCircles(Step& s);
  /// By a number of degrees, or by the angle of three named points.
  void rotation(Step& s);
  void circleThroughThree(Step& s);
  /// A in the middle of the arc; later steps use the arc as its circle.
  void arc(Step& s);
  void pointReflection(Step& s);
  void lineReflection(Step& s);
  /// A hidden pen step sets no pen.
  void pen(Step& s);
  /// The angle's line is written whether or not it is defined.
  void measureAngle(Step& s);
  void pointOnSegment(Step& s);
  void pointOnCircle(Step& s);
  void parallelogramPoint(Step& s);
  void translation(Step& s);
  void anglePoint(Step& s);
  void bezier(Step& s);
  void nothing(Step&) {}

  static const std::array<Compute, kKindCount> kCompute;

  const std::vector<std::string>& lines_;
  const std::vector<bool>& visible_;
  const Evaluation* previous_;
  StepPen pen_;
  Evaluation out_;
};

Evaluation Evaluator::run(int last) {
  out_.steps.resize(lines_.size());
  if (previous_) {
    for (std::size_t i = 0; i < out_.steps.size() && i < previous_->steps.size(); ++i) {
      out_.steps[i] = previous_->steps[i];
    }
  }
  for (int i = 0; i <= last; ++i) step(i);
  out_.steps.resize(static_cast<std::size_t>(last + 1));
  return std::move(out_);
}

void Evaluator::step(int i) {
  const ParsedLine parsed = parseLine(lines_[i]);
  StepRecord& r = out_.steps[i];
  r.name = parsed.name;
  r.pen = pen_;
  if (!parsed.kind) {
    r.kind = StepKind::Comment;
    return;
  }
  r.kind = *parsed.kind;
  r.defined = true;
  Step s{i, r, parsed.fields};
  (this->*kCompute[static_cast<int>(r.kind)])(s);
}

const StepRecord* Evaluator::named(int i, std::string_view name) const {
  for (int j = i - 1; j >= 0; --j) {
    if (out_.steps[j].name == name) return &out_.steps[j];
  }
  return nullptr;
}

std::optional<Vec2> Evaluator::point(int i, std::string_view name) const {
  if (name.size() > 1 && name.back() == '*') {
    if (const StepRecord* r = named(i, name.substr(0, name.size() - 1))) return r->p2;
    return std::nullopt;
  }
  if (const StepRecord* r = named(i, name)) return r->p1;
  return std::nullopt;
}

std::optional<std::pair<Vec2, Vec2>> Evaluator::line(int i, std::string_view name) const {
  if (const StepRecord* r = named(i, name)) return std::pair{r->p1, r->p2};
  return std::nullopt;
}

std::optional<Circle> Evaluator::circle(int i, std::string_view name) const {
  if (const StepRecord* r = named(i, name)) return Circle{r->p1, r->radius};
  return std::nullopt;
}

std::optional<Vec2> Evaluator::drawnPoint(std::string_view name) const {
  for (auto it = out_.points.rbegin(); it != out_.points.rend(); ++it) {
    if (it->name == name) return it->at;
  }
  return std::nullopt;
}

std::optional<std::pair<Vec2, Vec2>> Evaluator::lineOrPair(int i, const std::vector<std::string>& f,
                                                           std::size_t first) const {
  if (f.size() > first + 1) {
    const std::optional<Vec2> a = drawnPoint(f[first]), b = drawnPoint(f[first + 1]);
    if (a && b) return std::pair{*a, *b};
    return std::nullopt;
  }
  if (f.size() > first) return line(i, f[first]);
  return std::nullopt;
}

std::vector<Vec2> Evaluator::points(int i, const std::vector<std::string>& f, std::size_t n) const {
  std::vector<Vec2> result;
  for (std::size_t k = 0; k < n; ++k) {
    const std::optional<Vec2> p = k < f.size() ? point(i, f[k]) : std::nullopt;
    if (!p) return {};
    result.push_back(*p);
  }
  return result;
}

void Evaluator::keepOrder(StepRecord& r) const {
  if (!previous_) return;
  for (const DrawnPoint& p : previous_->points) {
    if (p.name != r.name) continue;
    if (ui::distance(r.p1, p.at) > ui::distance(r.p2, p.at)) std::swap(r.p1, r.p2);
    return;
  }
}

void Evaluator::twoPoints(StepRecord& r, const std::vector<Vec2>& found) {
  r.count = found.empty() ? -1 : static_cast<int>(found.size());
  if (found.size() >= 1) r.p1 = found[0];
  if (found.size() == 2) {
    r.p2 = found[1];
    keepOrder(r);
  }
}

void Evaluator::keepOnObject(StepRecord& r, Vec2 a, Vec2 b, bool ray) {
  const double len = ui::distance(a, b);
  const auto outside = [&](Vec2 x) {
    if (ray) return len < ui::distance(x, b) && ui::distance(x, a) < ui::distance(x, b);
    return len < ui::distance(x, a) || len < ui::distance(x, b);
  };
  if (r.count == 1) {
    if (outside(r.p1)) r.count = -1;
  } else if (r.count == 2) {
    const bool out1 = outside(r.p1), out2 = outside(r.p2);
    if (out1 && out2) {
      r.count = -1;
    } else if (out2) {
      r.count = 1;
    } else if (out1) {
      r.p1 = r.p2;
      r.count = 1;
    }
  }
}

void Evaluator::writeTwoPoints(const StepRecord& r) {
  if (r.count > 0) write("Punkt " + r.name + "\t" + pointText(r.p1));
  if (r.count > 1) write("Punkt " + r.name + "*\t" + pointText(r.p2));
  if (r.count > 0) registerPoint(r.p1, r.name);
  if (r.count > 1) registerPoint(r.p2, r.name + "*");
}

void Evaluator::writePoint(const StepRecord& r) {
  if (!r.defined) return;
  write("Punkt " + r.name + "\t" + pointText(r.p1));
  registerPoint(r.p1, r.name);
}

void Evaluator::writeCircle(const StepRecord& r) {
  write("Kreis " + r.name + "\tM(" + base::zahlzutext2(r.p1.x) + ";" + base::zahlzutext2(r.p1.y) + ")");
  write("Kreis " + r.name + "\tRadius " + base::zahlzutext2(r.radius));
}

void Evaluator::writeLength(std::string_view word, const StepRecord& r, const std::vector<std::string>& f) {
  std::string names;
  for (std::size_t k = 0; k < f.size() && k < 2; ++k) names += f[k];
  write(std::string(word) + names + "\t" + base::zahlzutext2(ui::distance(r.p1, r.p2)));
}

void Evaluator::fetch(const Step& s, std::size_t k, Vec2& slot) const {
  if (const std::optional<Vec2> p = point(s.i, s.field(k))) slot = *p;
}

// The kinds, in the order of their kind characters.

void Evaluator::freePoint(Step& s) {
  const Vec2 at{base::feldzahl(s.field(0)), base::feldzahl(s.field(1))};
  if (!(std::abs(at.x) <= kFarthest && std::abs(at.y) <= kFarthest)) {
    s.r.defined = false;
    return;
  }
  s.r.p1 = at;
  // The values read, which the file may hold in another form than the one shown: "0.04" is 0,04.
  write("Punkt " + s.r.name + "\t" + base::compactNumberText(at.x, 6) + "|" + base::compactNumberText(at.y, 6));
  registerPoint(s.r.p1, s.r.name);
  movable(s.i, s.r, MovablePoint::Type::Free);
}

void Evaluator::twoPointObject(Step& s) {
  fetch(s, 0, s.r.p1);
  fetch(s, 1, s.r.p2);
  if (s.r.kind == StepKind::Vector) writeLength("Vektor ", s.r, s.f);
  if (s.r.kind != StepKind::Vector && s.r.kind != StepKind::Ellipse) writeLength("Strecke ", s.r, s.f);
}

void Evaluator::perpendicularOrParallel(Step& s) {
  fetch(s, 0, s.r.p1);
  const auto l = lineOrPair(s.i, s.f, 1);
  if (!l || l->first == l->second) {
    s.r.defined = false;
    return;
  }
  s.r.p3 = l->second;
  s.r.p2 = s.r.kind == StepKind::Parallel ? base::parallelogrammpunkt(l->first, l->second, s.r.p1)
                                          : *perpendicularPoint(l->first, l->second, s.r.p1);
}

void Evaluator::circleWithRadius(Step& s) {
  fetch(s, 0, s.r.p1);
  if (const std::optional<double> radius = base::feldzahlgeprueft(s.field(1)); radius && s.f.size() == 2) {
    s.r.radius = *radius;
  } else if (s.f.size() >= 3) {
    const std::optional<Vec2> a = drawnPoint(s.f[1]), b = drawnPoint(s.f[2].substr(0, 20));
    if (a && b) s.r.radius = ui::distance(*a, *b);
  }
  writeCircle(s.r);
}

void Evaluator::circleThroughPoint(Step& s) {
  fetch(s, 0, s.r.p1);
  fetch(s, 1, s.r.p2);
  s.r.radius = ui::distance(s.r.p1, s.r.p2);
  writeCircle(s.r);
}

void Evaluator::midpoint(Step& s) {
  if (const auto p = points(s.i, s.f, 2); !p.empty()) s.r.p1 = ui::midpoint(p[0], p[1]);
  writePoint(s.r);
}

void Evaluator::foot(Step& s) {
  fetch(s, 0, s.r.p1);
  const auto l = line(s.i, s.field(1));
  const std::optional<Vec2> foot = l ? base::lotfusspunkt(l->first, l->second, s.r.p1) : std::nullopt;
  if (foot) {
    s.r.p2 = *foot;
    s.r.p3 = l->second;
  }
  s.r.defined = foot.has_value();
}

void Evaluator::intersection(Step& s) {
  const auto l1 = line(s.i, s.field(0)), l2 = line(s.i, s.field(1));
  std::optional<Vec2> at;
  if (l1 && l2 && l1->first != l1->second && l2->first != l2->second) {
    at = base::geradenschnitt(l1->first, l1->second, l2->first, l2->second);
  }
  if (at) s.r.p1 = *at;
  s.r.defined = at.has_value();
  writePoint(s.r);
}

void Evaluator::bisector(Step& s) {
  const auto p = points(s.i, s.f, 3);
  if (p.empty()) return;
  const double dA = ui::distance(p[0], p[1]), dC = ui::distance(p[2], p[1]);
  s.r.p1 = p[1];
  s.r.p2 = dA + dC == 0 ? p[0] : p[0] + (p[2] - p[0]) * (dA / (dA + dC));
  s.r.defined = dA > 0 && dC > 0;
}

void Evaluator::perpendicularBisector(Step& s) {
  const auto p = points(s.i, s.f, 2);
  if (p.empty()) return;
  s.r.p1 = ui::midpoint(p[0], p[1]);
  const std::optional<Vec2> q = perpendicularPoint(p[0], p[1], s.r.p1);
  if (q) s.r.p2 = *q;
  s.r.defined = q.has_value();
}

void Evaluator::straightAndCircle(Step& s) {
  const auto l = line(s.i, s.field(0));
  const auto c = circle(s.i, s.field(1));
  if (!l || !c || l->first == l->second) return;
  twoPoints(s.r, lineCircle(l->first, l->second, c->center, c->radius));
  if (s.r.kind != StepKind::LineCircle) keepOnObject(s.r, l->first, l->second, s.r.kind == StepKind::RayCircle);
  writeTwoPoints(s.r);
}

void Evaluator::twoCircles(Step& s) {
  const auto c1 = circle(s.i, s.field(0)), c2 = circle(s.i, s.field(1));
  if (!c1 || !c2 || c1->center == c2->center) return;
  twoPoints(s.r, circleCircle(c1->center, c1->radius, c2->center, c2->radius));
  writeTwoPoints(s.r);
}

void Evaluator::rotation(Step& s) {
  fetch(s, 0, s.r.p2);
  fetch(s, 1, s.r.p3);
  double angle = 0;
  if (s.f.size() >= 5) {
    if (const auto p = points(s.i, {s.f[2], s.f[3], s.f[4]}, 3); !p.empty()) {
      angle = angleAt(p[0], p[1], p[2]).value_or(0);
    }
  } else {
    angle = degrees(s.field(2)) * kDegree;
  }
  s.r.p1 = base::punktgedreht(s.r.p3, s.r.p2, angle);
  writePoint(s.r);
}

void Evaluator::circleThroughThree(Step& s) {
  const auto p = points(s.i, s.f, 3);
  const std::optional<Circle> c = p.empty() ? std::nullopt : circumcircle(p[0], p[1], p[2]);
  s.r.defined = c.has_value();
  if (!c) return;
  s.r.p1 = c->center;
  s.r.radius = c->radius;
  writeCircle(s.r);
  registerPoint(s.r.p1, s.r.name);
}

void Evaluator::arc(Step& s) {
  const auto p = points(s.i, s.f, 2);
  if (p.empty()) return;
  const double angle = degrees(s.field(2)) * kDegree;
  s.r.p4 = base::punktgedreht(p[1], p[0], angle / 2);
  s.r.p2 = base::punktgedreht(p[1], p[0], -angle / 2);
  s.r.p3 = p[1];
  s.r.p1 = p[1];
  s.r.radius = ui::distance(p[0], p[1]);
}

void Evaluator::pointReflection(Step& s) {
  if (const auto p = points(s.i, s.f, 2); !p.empty()) s.r.p1 = p[1] * 2 - p[0];
  writePoint(s.r);
}

void Evaluator::lineReflection(Step& s) {
  const std::optional<Vec2> p = point(s.i, s.field(0));
  const auto l = lineOrPair(s.i, s.f, 1);
  s.r.defined = p && l && l->first != l->second;
  if (s.r.defined) s.r.p1 = base::spiegelpunkt(l->first, l->second, *p);
  writePoint(s.r);
}

void Evaluator::pen(Step& s) {
  if (!visible(s.i)) return;
  pen_.colorIndex = std::clamp(base::textzuganz(s.field(0)), 0, kPenColorCount - 1);
  pen_.style = std::clamp(base::textzuganz(s.field(1)), 0, 2);
  pen_.width = std::clamp(base::textzuganz(s.field(2)), 1, 5);
  s.r.pen = pen_;
}

void Evaluator::measureAngle(Step& s) {
  const auto p = points(s.i, s.f, 3);
  if (!p.empty()) {
    s.r.p1 = p[1];
    s.r.p2 = p[0];
    s.r.p3 = p[2];
  }
  const std::optional<double> angle = p.empty() ? std::nullopt : angleAt(p[0], p[1], p[2]);
  s.r.defined = angle.has_value();
  const std::string names = std::string(s.field(0)) + "|" + std::string(s.field(1)) + "|" + std::string(s.field(2));
  if (angle) {
    s.r.angle = *angle / kDegree;
    out_.lastAngle = s.r.angle;
    out_.lastAngleNames = names;
  }
  write("Winkel " + names + "\t" + (angle ? base::zahlzutext2(s.r.angle) + "°" : std::string("-")));
}

void Evaluator::pointOnSegment(Step& s) {
  if (const auto l = line(s.i, s.field(0))) {
    s.r.p2 = l->first;
    s.r.p3 = l->second;
  }
  s.r.p1 = constructions::pointOnSegment(s.r.p2, s.r.p3, base::feldzahl(s.field(1)));
  registerPoint(s.r.p1, s.r.name);
  movable(s.i, s.r, MovablePoint::Type::OnSegment);
}

void Evaluator::pointOnCircle(Step& s) {
  if (const auto c = circle(s.i, s.field(0))) {
    s.r.p2 = c->center;
    s.r.radius = c->radius;
  }
  s.r.p1 = s.r.p2 + ui::polar(s.r.radius, degrees(s.field(1)) * kDegree);
  registerPoint(s.r.p1, s.r.name);
  movable(s.i, s.r, MovablePoint::Type::OnCircle);
}

void Evaluator::parallelogramPoint(Step& s) {
  if (const auto p = points(s.i, s.f, 3); !p.empty()) s.r.p1 = base::parallelogrammpunkt(p[0], p[1], p[2]);
  writePoint(s.r);
}

void Evaluator::translation(Step& s) {
  const auto p = points(s.i, s.f, 3);
  if (p.empty()) return;
  s.r.p1 = p[0] + p[2] - p[1];
  s.r.p2 = p[0];
  write("Punkt " + std::string(s.field(0)) + std::string(s.field(1)) + "|" + std::string(s.field(2)) + "\t" +
        base::zahlzutext(ui::distance(s.r.p1, s.r.p2), 1, 2));
  registerPoint(s.r.p1, s.r.name);
}

void Evaluator::anglePoint(Step& s) {
  fetch(s, 0, s.r.p1);
  fetch(s, 1, s.r.p2);
  s.r.angle = degrees(s.field(2));
}

void Evaluator::bezier(Step& s) {
  if (const auto p = points(s.i, s.f, 4); !p.empty()) {
    s.r.p1 = p[0];
    s.r.p2 = p[1];
    s.r.p3 = p[2];
    s.r.p4 = p[3];
  }
}

const std::array<Evaluator::Compute, kKindCount> Evaluator::kCompute{
    &Evaluator::freePoint,
    &Evaluator::twoPointObject,
    &Evaluator::twoPointObject,
    &Evaluator::perpendicularOrParallel,
    &Evaluator::circleWithRadius,
    &Evaluator::circleThroughPoint,
    &Evaluator::midpoint,
    &Evaluator::foot,
    &Evaluator::intersection,
    &Evaluator::bisector,
    &Evaluator::perpendicularBisector,
    &Evaluator::straightAndCircle,
    &Evaluator::twoCircles,
    &Evaluator::perpendicularOrParallel,
    &Evaluator::rotation,
    &Evaluator::circleThroughThree,
    &Evaluator::arc,
    &Evaluator::pointReflection,
    &Evaluator::lineReflection,
    &Evaluator::straightAndCircle,
    &Evaluator::twoPointObject,
    &Evaluator::pen,
    &Evaluator::straightAndCircle,
    &Evaluator::measureAngle,
    &Evaluator::pointOnSegment,
    &Evaluator::pointOnCircle,
    &Evaluator::parallelogramPoint,
    &Evaluator::twoPointObject,
    &Evaluator::translation,
    &Evaluator::twoPointObject,
    &Evaluator::nothing,
    &Evaluator::anglePoint,
    &Evaluator::bezier,
};

}  // namespace

std::string_view kindWord(StepKind kind) { return kKindWords[static_cast<int>(kind)]; }

char kindChar(StepKind kind) { return static_cast<char>('0' + static_cast<int>(kind)); }

std::optional<StepKind> kindOfLine(std::string_view line) {
  if (line.empty()) return std::nullopt;
  const int code = line.back() - '0';
  if (code < 0 || code >= kKindCount) return std::nullopt;
  return static_cast<StepKind>(code);
}

std::string stepLine(StepKind kind, std::string_view name, std::string_view fields) {
  if (kind == StepKind::Comment) return std::string(kindWord(kind)) + std::string(name) + "\t" + kindChar(kind);
  return std::string(kindWord(kind)) + std::string(name) + "\t" + std::string(fields) + "\t" + kindChar(kind);
}

ParsedLine parseLine(std::string_view line) {
  ParsedLine parsed;
  parsed.kind = kindOfLine(line);
  if (line.size() >= 2) line.remove_suffix(2);  // the tab and the kind character
  const std::size_t blank = line.find(' ');
  std::string_view rest = blank == std::string_view::npos ? std::string_view{} : line.substr(blank + 1);
  const std::size_t tab = rest.find('\t');
  parsed.name = std::string(rest.substr(0, tab));
  if (tab == std::string_view::npos) return parsed;
  parsed.fields = splitFields(rest.substr(tab + 1));
  return parsed;
}

namespace {

/// What the fields of a step hold, one letter a field: N the name of an earlier object or its second point ("N*"),
/// C and R a point's coordinate and a radius, A an angle, V a ratio, P the colour, style and width of the pen. A kind
/// with two forms has both; a comment has no fields.
constexpr std::array<std::array<std::string_view, 2>, kKindCount> kFieldForms{{
    {"CC", ""},        // Point
    {"NN", ""},        // Segment
    {"NN", ""},        // Line
    {"NN", "NNN"},     // Perpendicular to a line, or to the line of two points
    {"NR", "NNN"},     // CircleRadius, with the distance of two points
    {"NN", ""},        // CircleThrough
    {"NN", ""},        // Midpoint
    {"NN", ""},        // Foot
    {"NN", ""},        // Intersection
    {"NNN", ""},       // Bisector
    {"NN", ""},        // PerpendicularBisector
    {"NN", ""},        // LineCircle
    {"NN", ""},        // CircleCircle
    {"NN", "NNN"},     // Parallel
    {"NNA", "NNNNN"},  // Rotation, by the angle of three points
    {"NNN", ""},       // Circumcircle
    {"NNA", ""},       // Arc
    {"NN", ""},        // PointReflection
    {"NN", "NNN"},     // LineReflection
    {"NN", ""},        // SegmentCircle
    {"NN", ""},        // Ray
    {"PPP", ""},       // Pen
    {"NN", ""},        // RayCircle
    {"NNN", ""},       // Angle
    {"NV", ""},        // PointOnSegment
    {"NA", ""},        // PointOnCircle
    {"NNN", ""},       // ParallelogramPoint
    {"NN", ""},        // Vector
    {"NNN", ""},       // Translation
    {"NN", ""},        // Ellipse
    {"", ""},          // Comment
    {"NNA", ""},       // AnglePoint
    {"NNNN", ""},      // Bezier
}};

using Names = std::set<std::string, std::less<>>;

/// The rule and the caption by which a number field of form `form` is read, the field `k` of the step `name`.
std::pair<ui::FieldRule, std::string> numberField(char form, std::size_t k, std::string_view name,
                                                  const StepNumberRules& rules) {
  switch (form) {
    case 'C': return {rules.coordinate, fmt::format("{}-Koordinate von {}", k == 0 ? 'x' : 'y', name)};
    case 'R': return {rules.radius, fmt::format("Radius von {}", name)};
    case 'A': return {rules.angle, fmt::format("Winkel von {}", name)};
    case 'V': return {rules.ratio, fmt::format("Teilverhältnis von {}", name)};
    default: break;
  }
  // What the window's choices of the pen offer.
  constexpr std::array<std::pair<int, int>, 3> kRanges{{{0, kPenColorCount - 1}, {0, 2}, {1, 5}}};
  constexpr std::array<std::string_view, 3> kCaptions{"Farbe des Stifts", "Strichart des Stifts", "Stärke des Stifts"};
  return {{.takes = ui::Takes::WholeNumber, .min = double(kRanges[k].first), .max = double(kRanges[k].second)},
          std::string(kCaptions[k])};
}

/// Why the step is none with these names before it, as a sentence; empty if it is one.
std::string formFault(const ParsedLine& step, const Names& names, const StepNumberRules& rules) {
  if (step.kind == StepKind::Comment) return {};
  const std::string subject = fmt::format("{} {}", platform::trim(kindWord(*step.kind)), step.name);
  const auto& forms = kFieldForms[static_cast<int>(*step.kind)];
  const auto form =
      std::ranges::find_if(forms, [&](std::string_view fields) { return fields.size() == step.fields.size(); });
  if (form == forms.end() || form->empty()) {
    return fmt::format("{} hat {} statt {} Angaben.", subject, step.fields.size(),
                       forms[1].empty() ? std::to_string(forms[0].size())
                                        : fmt::format("{} oder {}", forms[0].size(), forms[1].size()));
  }
  for (std::size_t k = 0; k < step.fields.size(); ++k) {
    const std::string& field = step.fields[k];
    if ((*form)[k] == 'N') {
      const std::string_view name =
          field.size() > 1 && field.ends_with('*') ? std::string_view(field).substr(0, field.size() - 1) : field;
      if (!names.contains(name))
        return fmt::format("{} baut auf „{}“ auf, das vor ihm nicht vorkommt.", subject, field);
      continue;
    }
    const auto [rule, caption] = numberField((*form)[k], k, step.name, rules);
    const base::FieldReading reading = base::readStoredNumber(field, rule, caption);
    if (!reading.taken()) return reading.refusal;
  }
  return {};
}

/// Why a line is no step after these names: nothing if it is one, an empty text if it is none of any kind, else a
/// sentence.
std::optional<std::string> lineFault(std::string_view line, const Names& names, const StepNumberRules& rules) {
  const ParsedLine step = parseLine(line);
  if (!step.kind || line.size() < 2 || !line.starts_with(kindWord(*step.kind)) || line[line.size() - 2] != '\t') {
    return "";
  }
  std::string fault = formFault(step, names, rules);
  return fault.empty() ? std::nullopt : std::optional(std::move(fault));
}

Names namesOf(const std::vector<std::string>& lines) {
  Names names;
  for (const std::string& line : lines) names.insert(parseLine(line).name);
  return names;
}

}  // namespace

std::string constructionFault(const std::vector<std::string>& lines, const StepNumberRules& rules) {
  if (lines.empty()) return "Die Datei enthält keinen Konstruktionsschritt.";
  Names names;  // of the steps so far
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (const auto fault = lineFault(lines[i], names, rules)) {
      if (fault->empty()) return fmt::format("Zeile {} der Datei ist kein Konstruktionsschritt.", i + 1);
      return fmt::format("Zeile {} der Datei: {}", i + 1, *fault);
    }
    names.insert(parseLine(lines[i]).name);
  }
  return {};
}

std::string stepFault(const std::vector<std::string>& before, std::string_view line, const StepNumberRules& rules) {
  const auto fault = lineFault(line, namesOf(before), rules);
  if (!fault) return {};
  return fault->empty() ? fmt::format("„{}“ ist kein Konstruktionsschritt.", line) : *fault;
}

namespace {

/// Whether the text is a number in digits with one decimal mark, either one, perhaps with a sign and an exponent:
/// what a step keeps of a value rather than of a term.
bool decimalNumber(std::string_view text) {
  if (text.starts_with('-') || text.starts_with('+')) text.remove_prefix(1);
  text = text.substr(0, text.find_first_of("eE"));
  const std::size_t mark = text.find_first_of(".,");
  if (mark == std::string_view::npos || mark + 1 == text.size()) return false;
  const auto digits = [](std::string_view run) { return std::ranges::all_of(run, platform::isDigit); };
  return digits(text.substr(0, mark)) && digits(text.substr(mark + 1));
}

}  // namespace

std::string shownLine(std::string_view line) {
  ParsedLine step = parseLine(line);
  if (!step.kind || step.kind == StepKind::Comment) return std::string(line);
  const auto& forms = kFieldForms[static_cast<int>(*step.kind)];
  const auto form =
      std::ranges::find_if(forms, [&](std::string_view fields) { return fields.size() == step.fields.size(); });
  if (form == forms.end() || form->empty()) return std::string(line);
  // The fields stand between the first tab and the tab before the kind character.
  std::string shown(line.substr(0, line.find('\t') + 1));
  for (std::size_t k = 0; k < step.fields.size(); ++k) {
    std::string& field = step.fields[k];
    const bool number = std::string_view("CRAV").find((*form)[k]) != std::string_view::npos;
    if (number && decimalNumber(field)) field = base::withDecimalMark(base::kommazupunkt(field));
    shown += (k > 0 ? "|" : "") + field;
  }
  return shown + std::string(line.substr(line.size() - 2));
}

ui::Color penColor(int index) { return kPenColors[std::clamp(index, 0, kPenColorCount - 1)]; }

ui::Color StepPen::color() const { return penColor(colorIndex); }

Evaluation evaluate(const std::vector<std::string>& lines, const std::vector<bool>& visible, const Evaluation* previous,
                    std::optional<int> lastLine) {
  int last = static_cast<int>(lines.size()) - 1;
  if (lastLine) last = std::min(last, *lastLine);
  return Evaluator(lines, visible, previous).run(last);
}

std::optional<std::string> movedPointLine(std::string_view line, const MovablePoint& point, const StepRecord& record,
                                          Vec2 world) {
  if (line.empty()) return std::nullopt;
  const char kind = line.back();
  const std::size_t tab = line.find('\t');
  if (tab == std::string_view::npos) return std::nullopt;
  const std::size_t bar = line.find('|', tab);
  std::string value;
  switch (point.type) {
    case MovablePoint::Type::Free:
      return std::string(line.substr(0, tab + 1)) + base::zahlzutext2(world.x) + "|" + base::zahlzutext2(world.y) +
             "\t" + kind;
    case MovablePoint::Type::OnSegment: {
      const double toB = ui::distance(world, record.p3);
      if (!(toB > 0)) return std::nullopt;
      value = base::zahlzutext(ui::distance(world, record.p2) / toB, 1, 4);
      break;
    }
    case MovablePoint::Type::OnCircle:
      if (world == record.p2) return std::nullopt;
      value = base::zahlzutext2(ui::angleOf(world - record.p2) / kDegree);
      break;
  }
  if (bar == std::string_view::npos) return std::nullopt;
  return std::string(line.substr(0, bar + 1)) + value + "\t" + kind;
}

std::vector<Vec2> lineCircle(Vec2 a, Vec2 b, Vec2 center, double radius) {
  if (a == b) return {};
  const Vec2 d = ui::normalized(b - a);
  const Vec2 w = a - center;
  const double p = 2 * ui::dot(d, w);
  const double q = ui::lengthSquared(w) - radius * radius;
  // Rounded so that a line that touches the circle within rounding gives one point.
  const double D = std::nearbyint((p * p / 4 - q) * 100000) / 100000;
  if (!std::isfinite(D) || D < 0) return {};
  if (D == 0) return {a - d * (p / 2)};
  return {a + d * (-p / 2 + std::sqrt(D)), a + d * (-p / 2 - std::sqrt(D))};
}

std::vector<Vec2> circleCircle(Vec2 c1, double r1, Vec2 c2, double r2) {
  if (c1 == c2) return {};
  // The radical line: the points of equal power to both circles.
  Vec2 a, d;
  if (c1.y == c2.y) {
    a = {((c2.x * c2.x - c1.x * c1.x) + r1 * r1 - r2 * r2) / (c2.x - c1.x) / 2, 0};
    d = {0, 1};
  } else {
    a = {0, (c2.x * c2.x - c1.x * c1.x + c2.y * c2.y - c1.y * c1.y + r1 * r1 - r2 * r2) / (c2.y - c1.y) / 2};
    d = {1, (c1.x - c2.x) / (c2.y - c1.y)};
  }
  return lineCircle(a, a + d, c1, r1);
}

std::optional<Circle> circumcircle(Vec2 a, Vec2 b, Vec2 c) {
  const double dt = 2 * ui::cross(b - a, c - a);
  const double scale = ui::distance(a, b) * ui::distance(a, c);
  if (!(std::abs(dt) > 1e-12 * scale) || scale == 0) return std::nullopt;
  const double la = ui::lengthSquared(a), lb = ui::lengthSquared(b), lc = ui::lengthSquared(c);
  const Vec2 center{(la * (b.y - c.y) + lb * (c.y - a.y) + lc * (a.y - b.y)) / dt,
                    (la * (c.x - b.x) + lb * (a.x - c.x) + lc * (b.x - a.x)) / dt};
  if (!ui::isFinite(center)) return std::nullopt;
  return Circle{center, ui::distance(center, a)};
}

std::optional<double> angleAt(Vec2 a, Vec2 v, Vec2 c) {
  const double dA = ui::distance(a, v), dC = ui::distance(c, v);
  if (dA * dC == 0) return std::nullopt;
  const double cosine = ui::dot(a - v, c - v) / (dA * dC);
  if (!std::isfinite(cosine)) return std::nullopt;
  return std::acos(std::clamp(cosine, -1.0, 1.0));
}

Vec2 pointOnSegment(Vec2 a, Vec2 b, double lambda) {
  if (lambda == -1 || a == b) return a;
  return a + (b - a) * (lambda / (lambda + 1));
}

}  // namespace topics::constructions
