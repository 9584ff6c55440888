#include "topics/constructions/ruler_compass/construction_editor.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "base/number_text.h"

namespace topics::constructions {
namespace {

/// How near a click must come to a drawn point to take it, in pixels.
constexpr double kGrip = 5;

std::string lineName(int n) { return "g" + std::to_string(n + 1); }
std::string segmentName(int n) { return "s" + std::to_string(n + 1); }
std::string circleName(int n) { return "k" + std::to_string(n + 1); }
std::string ellipseName(int n) { return "e" + std::to_string(n + 1); }
std::string bezierName(int n) { return "b" + std::to_string(n + 1); }
std::string intersectionName(int n) { return "S" + std::to_string(n); }

std::string joined(const std::vector<std::string>& fields) {
  std::string text;
  for (std::size_t k = 0; k < fields.size(); ++k) text += (k ? "|" : "") + fields[k];
  return text;
}

/// The text between the first and the second tab; nothing for a line with fewer tabs (a comment).
std::optional<std::string_view> fieldPart(std::string_view line) {
  const std::size_t first = line.find('\t');
  if (first == std::string_view::npos) return std::nullopt;
  const std::size_t second = line.find('\t', first + 1);
  if (second == std::string_view::npos) return std::nullopt;
  return line.substr(first + 1, second - first - 1);
}

std::vector<std::string> split(std::string_view text) {
  std::vector<std::string> fields;
  for (std::size_t start = 0;;) {
    const std::size_t bar = text.find('|', start);
    fields.emplace_back(text.substr(start, bar == std::string_view::npos ? std::string_view::npos : bar - start));
    if (bar == std::string_view::npos) return fields;
    start = bar + 1;
  }
}

std::string nameOfLine(std::string_view line) {
  const std::size_t blank = line.find(' ');
  if (blank == std::string_view::npos) return {};
  const std::size_t tab = line.find('\t', blank);
  return std::string(line.substr(blank + 1, tab == std::string_view::npos ? std::string_view::npos : tab - blank - 1));
}

bool used(const std::vector<std::string>& lines, std::string_view name) {
  return std::ranges::any_of(lines, [&](const std::string& line) { return nameOfLine(line) == name; });
}

/// A click moved onto the circle about `center` through `through`; a click on the centre stays.
Vec2 ontoCircle(Vec2 click, Vec2 center, Vec2 through) {
  const double d = ui::distance(click, center);
  if (!(d > 0)) return click;
  return center + (click - center) * (ui::distance(through, center) / d);
}

}  // namespace

std::string toolPointName(int n) {
  if (n >= 0 && n < 26) return std::string(1, static_cast<char>('A' + n));
  return "P" + std::to_string(n + 1);
}

std::vector<std::string> namesOf(const std::vector<std::string>& lines) {
  std::vector<std::string> names;
  for (const std::string& line : lines) names.push_back(nameOfLine(line));
  return names;
}

std::string unusedName(const std::vector<std::string>& lines, int& counter, std::string (*form)(int)) {
  for (;;) {
    std::string name = form(counter++);
    if (!used(lines, name)) return name;
  }
}

NameCounters countNames(const std::vector<std::string>& lines) {
  NameCounters c;
  const auto has = [](const std::string& line, std::string_view word) { return line.find(word) != std::string::npos; };
  for (const std::string& line : lines) {
    for (const std::string_view word : {"Punkt", "Verschiebung"}) c.points += has(line, word);
    for (const std::string_view word : {"Strecke ", "Vektor "}) c.segments += has(line, word);
    for (const std::string_view word : {"Gerade ", "Parallele", "enkrechte", "Strahl ", "Winkelhalbierende", "Lot"}) {
      c.lines += has(line, word);
    }
    for (const std::string_view word : {"Kreis ", "Kreisbogen "}) c.circles += has(line, word);
    if (has(line, "Dreiteilung ")) c.lines += 2;
  }
  return c;
}

// The mouse tools

void ConstructionEditor::choose(Tool tool) {
  // A new tool ends the one in progress, so that no tool finishes with another one's points.
  tool_ = tool;
  armed_ = true;
  waiting_ = false;
  clicks_ = 0;
  prompt_ = std::string(specOf(tool).start);
}

void ConstructionEditor::cancel() {
  armed_ = waiting_ = false;
  clicks_ = 0;
  prompt_.clear();
}

void ConstructionEditor::done() {
  armed_ = waiting_ = false;
  prompt_.clear();
}

std::string ConstructionEditor::name(const std::vector<std::string>& lines, int& counter, std::string (*form)(int)) {
  return unusedName(lines, counter, form);
}

std::string ConstructionEditor::freePoint(Vec2 pixel, const EditorScene& scene, const std::vector<std::string>& lines) {
  const Vec2 world = scene.view.toWorld(pixel, scene.size);
  return stepLine(StepKind::Point, name(lines, counters.points, toolPointName),
                  base::zahlzutext2(world.x) + "|" + base::zahlzutext2(world.y));
}

Picked ConstructionEditor::pick(Vec2 pixel, const EditorScene& scene, std::vector<std::string>& made) {
  ++clicks_;
  const DrawnPoint* found = nullptr;
  for (const DrawnPoint& p : scene.evaluation.points) {
    const Vec2 at = scene.view.toPixel(p.at, scene.size);
    if (std::abs(at.x - pixel.x) < kGrip && std::abs(at.y - pixel.y) < kGrip) found = &p;
  }
  if (found) return {scene.view.toPixel(found->at, scene.size), found->name};
  // An arc's end point lies on its circle.
  if ((tool_ == Tool::Arc && clicks_ == 3) || (tool_ == Tool::ArcWithRadius && clicks_ == 2)) {
    pixel = ontoCircle(pixel, first_.at, tool_ == Tool::Arc ? second_.at : radiusPoint_);
  }
  std::vector<std::string> all = scene.lines;
  all.insert(all.end(), made.begin(), made.end());
  made.push_back(freePoint(pixel, scene, all));
  return {pixel, nameOfLine(made.back())};
}

std::vector<std::string> ConstructionEditor::click(Vec2 pixel, const EditorScene& scene) {
  std::vector<std::string> made;
  const ToolSpec& entry = specOf(tool_);
  if (waiting_) {
    const Picked latest = pick(pixel, scene, made);
    const int taken = clicks_;
    if (taken == 2) second_ = latest;
    if (taken == 3) third_ = latest;
    if (taken == 4) fourth_ = latest;
    if (taken >= entry.clicks) return finish(scene, std::move(made));
    const std::string_view next = entry.next[static_cast<std::size_t>(std::clamp(taken - 1, 0, 2))];
    prompt_ = std::string(next.empty() ? kSecondPointPrompt : next);
    return made;
  }
  if (!armed_) return made;
  if (tool_ == Tool::Point) {
    made.push_back(freePoint(pixel, scene, scene.lines));
    done();
    return made;
  }
  if (tool_ == Tool::Intersection) return made;
  clicks_ = 0;
  first_ = pick(pixel, scene, made);
  if (tool_ == Tool::ArcWithRadius) radiusPoint_ = first_.at + Vec2{currentLength * scene.view.scale, 0};
  armed_ = false;
  waiting_ = true;
  prompt_ = std::string(entry.next[0].empty() ? kSecondPointPrompt : entry.next[0]);
  if (tool_ == Tool::CircleWithRadius) return finish(scene, std::move(made));
  return made;
}

std::vector<std::string> ConstructionEditor::finish(const EditorScene& scene, std::vector<std::string> made) {
  std::vector<std::string> all = scene.lines;
  all.insert(all.end(), made.begin(), made.end());
  const std::vector<std::string> own = toolLines(scene, all);
  made.insert(made.end(), own.begin(), own.end());
  done();
  return made;
}

/// The lines that a tool makes; each is at once among the lines whose names a later one must not take.
class ConstructionEditor::ToolLines {
 public:
  explicit ToolLines(std::vector<std::string> lines) : all_(std::move(lines)) {}

  /// A step of this kind under the next free name of its sort.
  void add(StepKind kind, int& counter, std::string (*form)(int), const std::vector<std::string>& fields) {
    push(stepLine(kind, unusedName(all_, counter, form), joined(fields)));
  }
  void push(std::string line) {
    made_.push_back(line);
    all_.push_back(std::move(line));
  }
  const std::vector<std::string>& all() const { return all_; }
  const std::string& last() const { return made_.back(); }
  std::vector<std::string> made() && { return std::move(made_); }

 private:
  std::vector<std::string> all_;
  std::vector<std::string> made_;
};

std::vector<std::string> ConstructionEditor::toolLines(const EditorScene& scene,
                                                       const std::vector<std::string>& lines) {
  ToolLines out(lines);
  const std::string& a = first_.name;
  const std::string& b = second_.name;
  const std::string& c = third_.name;
  NameCounters& n = counters;
  switch (tool_) {
    case Tool::Segment: out.add(StepKind::Segment, n.segments, segmentName, {a, b}); break;
    case Tool::Circle: out.add(StepKind::CircleThrough, n.circles, circleName, {a, b}); break;
    case Tool::Line: out.add(StepKind::Line, n.lines, lineName, {a, b}); break;
    case Tool::Ray: out.add(StepKind::Ray, n.lines, lineName, {a, b}); break;
    case Tool::Rectangle: addRectangle(out, scene); break;
    case Tool::CircleThroughThree: out.add(StepKind::Circumcircle, n.circles, circleName, {a, b, c}); break;
    case Tool::Triangle:
      out.add(StepKind::Segment, n.segments, segmentName, {a, b});
      out.add(StepKind::Segment, n.segments, segmentName, {b, c});
      out.add(StepKind::Segment, n.segments, segmentName, {c, a});
      break;
    case Tool::Midpoint: out.add(StepKind::Midpoint, n.points, toolPointName, {a, b}); break;
    case Tool::Arc: out.add(StepKind::Arc, n.circles, circleName, {c, a, "30"}); break;
    case Tool::CircleWithRadius: addCircleWithRadius(out); break;
    case Tool::MeasureSegment:
      currentLength = ui::distance(first_.at, second_.at) / scene.view.scale;
      lengthReference = a + "|" + b;
      break;
    case Tool::ArcWithRadius: out.add(StepKind::Arc, n.circles, circleName, {b, a, "30"}); break;
    case Tool::PerpendicularBisector: out.add(StepKind::PerpendicularBisector, n.lines, lineName, {a, b}); break;
    case Tool::Perpendicular: out.add(StepKind::Perpendicular, n.lines, lineName, {c, a, b}); break;
    case Tool::Parallel: out.add(StepKind::Parallel, n.lines, lineName, {c, a, b}); break;
    case Tool::MeasureAngle: out.push(stepLine(StepKind::Angle, ".", joined({a, b, c}))); break;
    case Tool::PointOnSegment: addPointOnStraight(out, lines); break;
    case Tool::PointOnCircle: addPointOnCircle(out, lines); break;
    case Tool::PointReflection: out.add(StepKind::PointReflection, n.points, toolPointName, {a, b}); break;
    case Tool::LineReflection: out.add(StepKind::LineReflection, n.points, toolPointName, {a, c, b}); break;
    case Tool::ParallelogramPoint: out.add(StepKind::ParallelogramPoint, n.points, toolPointName, {a, b, c}); break;
    case Tool::Bisector: out.add(StepKind::Bisector, n.lines, lineName, {a, b, c}); break;
    case Tool::Vector: out.add(StepKind::Vector, n.segments, segmentName, {a, b}); break;
    case Tool::Translation: out.add(StepKind::Translation, n.points, toolPointName, {a, b, c}); break;
    case Tool::Rotation: {
      const std::string angle = angleReference != "-" ? angleReference : base::zahlzutext(currentAngle, 1, 1);
      out.add(StepKind::Rotation, n.points, toolPointName, {a, b, angle});
      break;
    }
    case Tool::Ellipse: out.add(StepKind::Ellipse, n.segments, ellipseName, {a, b}); break;
    case Tool::AnglePoint:
      out.add(StepKind::AnglePoint, n.points, toolPointName, {b, a, base::zahlzutext(currentAngle, 1, 1)});
      break;
    case Tool::Bezier: out.add(StepKind::Bezier, n.circles, bezierName, {a, b, c, fourth_.name}); break;
    case Tool::Point:
    case Tool::Intersection: break;
  }
  return std::move(out).made();
}

/// The two other corners as free points, then the four sides.
void ConstructionEditor::addRectangle(ToolLines& out, const EditorScene& scene) {
  out.push(freePoint({second_.at.x, first_.at.y}, scene, out.all()));
  const std::string corner1 = nameOfLine(out.last());
  out.push(freePoint({first_.at.x, second_.at.y}, scene, out.all()));
  const std::string corner2 = nameOfLine(out.last());
  const std::string& a = first_.name;
  const std::string& b = second_.name;
  out.add(StepKind::Segment, counters.segments, segmentName, {a, corner1});
  out.add(StepKind::Segment, counters.segments, segmentName, {corner1, b});
  out.add(StepKind::Segment, counters.segments, segmentName, {corner2, b});
  out.add(StepKind::Segment, counters.segments, segmentName, {a, corner2});
}

/// The radius is the measured length where one was taken, else the length as typed, which becomes the current one.
void ConstructionEditor::addCircleWithRadius(ToolLines& out) {
  const std::string radius = lengthReference != "-" ? lengthReference : lengthText;
  if (const std::optional<double> typed = base::feldzahlgeprueft(lengthText);
      lengthReference == "-" && typed && *typed >= 0 && *typed <= 1e6) {
    currentLength = *typed;
  }
  out.add(StepKind::CircleRadius, counters.circles, circleName, {first_.name, radius});
}

/// A point halfway along each straight object from the first point to the second, or along a new segment.
void ConstructionEditor::addPointOnStraight(ToolLines& out, const std::vector<std::string>& lines) {
  bool found = false;
  for (const std::string& line : lines) {
    const ParsedLine p = parseLine(line);
    const bool straight = p.kind == StepKind::Segment || p.kind == StepKind::Line ||
                          p.kind == StepKind::Perpendicular || p.kind == StepKind::Ray;
    if (!straight || p.fields.empty() || p.fields[0] != first_.name) continue;
    if (joined({p.fields.begin() + 1, p.fields.end()}) != second_.name) continue;
    out.add(StepKind::PointOnSegment, counters.points, toolPointName, {p.name, "0.5"});
    found = true;
  }
  if (!found) {
    out.add(StepKind::Segment, counters.segments, segmentName, {first_.name, second_.name});
    out.add(StepKind::PointOnSegment, counters.points, toolPointName, {nameOfLine(out.last()), "0.5"});
  }
}

/// A point at 45° on each circle about the first point, or on a new circle through the second.
void ConstructionEditor::addPointOnCircle(ToolLines& out, const std::vector<std::string>& lines) {
  bool found = false;
  for (const std::string& line : lines) {
    const ParsedLine p = parseLine(line);
    const bool circle =
        p.kind == StepKind::CircleRadius || p.kind == StepKind::CircleThrough || p.kind == StepKind::Circumcircle;
    if (!circle || p.fields.empty() || p.fields[0] != first_.name) continue;
    out.add(StepKind::PointOnCircle, counters.points, toolPointName, {p.name, "45"});
    found = true;
  }
  if (!found) {
    out.add(StepKind::CircleThrough, counters.circles, circleName, {first_.name, second_.name});
    out.add(StepKind::PointOnCircle, counters.points, toolPointName, {nameOfLine(out.last()), "45"});
  }
}

namespace {

enum class Sort { None, Segment, Ray, Line, Circle };

/// How the intersection tool sees a step: hoverable kinds only.
Sort sortOf(StepKind kind) {
  switch (kind) {
    case StepKind::Segment:
    case StepKind::Vector: return Sort::Segment;
    case StepKind::Ray: return Sort::Ray;
    case StepKind::Line:
    case StepKind::Perpendicular:
    case StepKind::Foot:
    case StepKind::Bisector:
    case StepKind::PerpendicularBisector:
    case StepKind::Parallel: return Sort::Line;
    case StepKind::CircleRadius:
    case StepKind::CircleThrough:
    case StepKind::Circumcircle:
    case StepKind::Arc: return Sort::Circle;
    default: return Sort::None;
  }
}

}  // namespace

std::optional<std::string> ConstructionEditor::intersectionStep(const StepRecord& h, const StepRecord& t,
                                                                const std::vector<std::string>& lines) {
  const Sort sh = sortOf(h.kind), st = sortOf(t.kind);
  if (sh == Sort::None || st == Sort::None) return std::nullopt;
  // The straight object comes first; a segment or ray keeps only its own points.
  const bool hCircle = sh == Sort::Circle, tCircle = st == Sort::Circle;
  StepKind kind = StepKind::Intersection;
  std::string first = h.name, second = t.name;
  if (hCircle && tCircle) {
    kind = StepKind::CircleCircle;
  } else if (hCircle || tCircle) {
    const Sort straight = hCircle ? st : sh;
    if (hCircle) std::swap(first, second);
    kind = straight == Sort::Segment ? StepKind::SegmentCircle
           : straight == Sort::Ray   ? StepKind::RayCircle
                                     : StepKind::LineCircle;
  }
  return stepLine(kind, unusedName(lines, counters.points, intersectionName), first + "|" + second);
}

std::string_view hoverWord(StepKind kind) {
  switch (kind) {
    case StepKind::Segment: return "Strecke ";
    case StepKind::Line: return "Gerade ";
    case StepKind::Perpendicular: return "Senkrechte ";
    case StepKind::CircleRadius:
    case StepKind::CircleThrough:
    case StepKind::Circumcircle: return "Kreis ";
    case StepKind::Foot: return "Lot ";
    case StepKind::Bisector: return "Winkelhalbierende ";
    case StepKind::PerpendicularBisector: return "Mittelsenkrechte ";
    case StepKind::Parallel: return "Parallele ";
    case StepKind::Arc: return "Kreisbogen ";
    case StepKind::Ray: return "Strahl ";
    case StepKind::Vector: return "Vektor ";
    default: return {};
  }
}

// Editing the list by hand

const std::vector<EditorKind>& editorKinds() {
  static const std::vector<EditorKind> kinds{
      {"Punkt mit zwei Koordinaten", StepKind::Point, {"x-Koordinate", "y-Koordinate", ""}, "", ""},
      {"Strecke zwischen zwei Punkten", StepKind::Segment, {"Anfangspunkt", "Endpunkt", ""}, "", ""},
      {"Gerade durch zwei Punkte", StepKind::Line, {"1.Punkt", "2.Punkt", ""}, "", ""},
      {"Gerade durch Punkt senkrecht zu Gerade", StepKind::Perpendicular, {"Punkt", "Gerade", ""}, "", ""},
      {"Kreis mit Mittelpunkt und Radius", StepKind::CircleRadius, {"Mittelpunkt", "Radius", ""}, "", ""},
      {"Kreis mit Mittelpunkt und Peripheriepunkt",
       StepKind::CircleThrough,
       {"Mittelpunkt", "Peripheriepunkt", ""},
       "",
       ""},
      {"Mittelpunkt zweier Punkte", StepKind::Midpoint, {"1.Punkt", "2.Punkt", ""}, "", ""},
      {"Lot durch Punkt auf Gerade", StepKind::Foot, {"Punkt", "Gerade", ""}, "", ""},
      {"Schnittpunkt zweier Geraden/Strecken", StepKind::Intersection, {"1.Gerade", "2.Gerade", ""}, "", ""},
      {"Winkelhalbierende für zwei Geraden",
       StepKind::Bisector,
       {"Punkt auf 1.Gerade", "Schnittpunkt", "Punkt auf 2.Gerade"},
       "",
       ""},
      {"Mittelsenkrechte zu zwei Punkten", StepKind::PerpendicularBisector, {"1.Punkt", "2.Punkt", ""}, "", ""},
      {"Schnittpunkte Gerade-Kreis", StepKind::LineCircle, {"Gerade", "Kreis", ""}, "", ""},
      {"Schnittpunkte Kreis-Kreis", StepKind::CircleCircle, {"1.Kreis", "2.Kreis", ""}, "", ""},
      {"Parallele zu Gerade durch Punkt", StepKind::Parallel, {"Punkt", "Gerade", ""}, "", ""},
      {"Drehung eines Punktes um einen Punkt", StepKind::Rotation, {"Punkt", "Drehzentrum", "Drehwinkel °"}, "", ""},
      {"Kreis durch 3 Punkte", StepKind::Circumcircle, {"1.Punkt", "2.Punkt", "3.Punkt"}, "", ""},
      {"Kreisbogen durch Punkt", StepKind::Arc, {"Bogenpunkt", "Kreismittelpunkt", "Winkel °"}, "", "30"},
      {"Punktspiegelung eines Punktes", StepKind::PointReflection, {"Punkt", "Spiegelpunkt", ""}, "", ""},
      {"Geradenspiegelung eines Punktes", StepKind::LineReflection, {"Punkt", "Spiegelgerade", ""}, "", ""},
      {"Schnittpunkte Strecke-Kreis", StepKind::SegmentCircle, {"Strecke", "Kreis", ""}, "", ""},
      {"Strahl von einem Punkt zu einem Punkt", StepKind::Ray, {"Anfangspunkt", "Zielpunkt", ""}, "", ""},
      {"Farbe und Stiftstärke setzen", StepKind::Pen, {"", "", ""}, "", ""},
      {"Schnittpunkte Strahl-Kreis", StepKind::RayCircle, {"Strahl", "Kreis", ""}, "", ""},
      {"Winkel messen", StepKind::Angle, {"Punkt auf Schenkel", "Scheitelpunkt", "Punkt auf 2.Schenkel"}, "", ""},
      {"Punkt auf Strecke", StepKind::PointOnSegment, {"Gerade", "Teilverhältnis", ""}, "0.5", ""},
      {"Punkt auf Kreis", StepKind::PointOnCircle, {"Kreis", "Winkel", ""}, "45", ""},
      {"ParallelogrammPunkt", StepKind::ParallelogramPoint, {"1.Punkt", "2.Punkt", "3.Punkt"}, "", ""},
      {"Vektor von einem Punkt zu einem Punkt", StepKind::Vector, {"Anfangspunkt", "Endpunkt", ""}, "", ""},
      {"Verschiebung eines Punktes", StepKind::Translation, {"Punkt", "Vektoranfangspunkt", "Vektorendpunkt"}, "", ""},
      {"Kommentar", StepKind::Comment, {"", "", ""}, "", ""},
      {"Winkel antragen", StepKind::AnglePoint, {"Scheitelpunkt", "Punkt auf Schenkel", "Winkel °"}, "", ""},
  };
  return kinds;
}

const EditorKind* editorKind(std::string_view name) {
  const auto& kinds = editorKinds();
  const auto found = std::ranges::find(kinds, name, &EditorKind::name);
  return found == kinds.end() ? nullptr : &*found;
}

namespace {

enum class Counter { None, Points, Lines, Segments, Circles };

Counter counterOf(StepKind kind) {
  switch (kind) {
    case StepKind::Point:
    case StepKind::Midpoint:
    case StepKind::Intersection:
    case StepKind::LineCircle:
    case StepKind::CircleCircle:
    case StepKind::Rotation:
    case StepKind::PointReflection:
    case StepKind::LineReflection:
    case StepKind::SegmentCircle:
    case StepKind::RayCircle:
    case StepKind::PointOnSegment:
    case StepKind::PointOnCircle:
    case StepKind::ParallelogramPoint:
    case StepKind::Translation:
    case StepKind::AnglePoint: return Counter::Points;
    case StepKind::Segment:
    case StepKind::Foot:
    case StepKind::Vector: return Counter::Segments;
    case StepKind::Line:
    case StepKind::Perpendicular:
    case StepKind::Bisector:
    case StepKind::PerpendicularBisector:
    case StepKind::Parallel:
    case StepKind::Ray: return Counter::Lines;
    case StepKind::CircleRadius:
    case StepKind::CircleThrough:
    case StepKind::Circumcircle:
    case StepKind::Arc: return Counter::Circles;
    default: return Counter::None;
  }
}

/// The list editor names points "A" to "Z", then "P1", …, and lines "g" to "z", then "g1", ….
std::string listPointName(int n) {
  return n <= 25 ? std::string(1, char('A' + n)) : "P" + std::to_string(std::max(1, n - 26));
}
std::string listLineName(int n) {
  return n <= 19 ? std::string(1, char('g' + n)) : "g" + std::to_string(std::max(1, n - 26));
}

}  // namespace

std::string proposedName(const EditorKind& kind, const NameCounters& counters, const std::vector<std::string>& lines) {
  if (kind.kind == StepKind::Angle || kind.kind == StepKind::Pen) return ".";
  if (kind.kind == StepKind::Comment) return {};
  int n = 0;
  std::string (*form)(int) = nullptr;
  switch (counterOf(kind.kind)) {
    case Counter::Points: n = counters.points, form = listPointName; break;
    case Counter::Lines: n = counters.lines, form = listLineName; break;
    case Counter::Segments: n = counters.segments, form = segmentName; break;
    case Counter::Circles: n = counters.circles, form = circleName; break;
    case Counter::None: return {};
  }
  return unusedName(lines, n, form);
}

void countNew(StepKind kind, NameCounters& counters) {
  switch (counterOf(kind)) {
    case Counter::Points: ++counters.points; break;
    case Counter::Lines: ++counters.lines; break;
    case Counter::Segments: ++counters.segments; break;
    case Counter::Circles: ++counters.circles; break;
    case Counter::None: break;
  }
}

std::string composedLine(const EditorKind& kind, std::string_view name, const std::vector<std::string>& fields) {
  if (kind.kind == StepKind::Comment)
    return std::string(kindWord(kind.kind)) + std::string(name) + "\t" + kindChar(kind.kind);
  if (kind.kind == StepKind::Angle) return stepLine(kind.kind, ".", joined(fields));
  return stepLine(kind.kind, name, joined(fields));
}

std::string penLine(int color, int style, int width) {
  return stepLine(StepKind::Pen, ".",
                  std::to_string(std::clamp(color, 0, kPenColorCount - 1)) + "|" +
                      std::to_string(std::clamp(style, 0, 2)) + "|" + std::to_string(std::clamp(width, 1, 5)));
}

bool refersTo(std::string_view line, std::string_view name) {
  if (name.empty()) return false;
  const std::optional<std::string_view> part = fieldPart(line);
  if (!part) return false;
  for (const std::string& field : split(*part)) {
    if (field == name || (field.size() == name.size() + 1 && field.starts_with(name) && field.back() == '*'))
      return true;
  }
  return false;
}

std::pair<std::vector<std::string>, std::vector<int>> withoutStep(const std::vector<std::string>& lines, int index) {
  if (index < 0 || index >= static_cast<int>(lines.size())) return {lines, {}};
  std::vector<std::string> left = lines;
  std::vector<int> original(lines.size());
  for (std::size_t k = 0; k < original.size(); ++k) original[k] = static_cast<int>(k);
  std::vector<int> deleted{index};
  std::vector<std::string> names{nameOfLine(left[index])};
  left.erase(left.begin() + index);
  original.erase(original.begin() + index);
  for (std::size_t k = 0; k < names.size(); ++k) {
    for (std::size_t j = static_cast<std::size_t>(index); j < left.size();) {
      if (!refersTo(left[j], names[k])) {
        ++j;
        continue;
      }
      names.push_back(nameOfLine(left[j]));
      deleted.push_back(original[j]);
      left.erase(left.begin() + static_cast<std::ptrdiff_t>(j));
      original.erase(original.begin() + static_cast<std::ptrdiff_t>(j));
    }
  }
  std::ranges::sort(deleted);
  return {left, deleted};
}

std::optional<std::vector<std::string>> renamed(const std::vector<std::string>& lines, int index,
                                                std::string_view name) {
  if (index < 0 || index >= static_cast<int>(lines.size())) return std::nullopt;
  if (name.empty() || name.find_first_of("\t|") != std::string_view::npos || name.back() == '*') return std::nullopt;
  if (used(lines, name)) return std::nullopt;
  std::vector<std::string> out = lines;
  const std::string& line = lines[index];
  const std::size_t blank = line.find(' '), tab = line.find('\t');
  if (blank == std::string::npos) return std::nullopt;
  const std::string old = nameOfLine(line);
  out[index] = line.substr(0, blank + 1) + std::string(name) + (tab == std::string::npos ? "" : line.substr(tab));
  for (std::size_t j = static_cast<std::size_t>(index) + 1; j < out.size(); ++j) {
    const std::optional<std::string_view> part = fieldPart(out[j]);
    if (!part) continue;
    std::vector<std::string> fields = split(*part);
    for (std::string& field : fields) {
      if (field == old) field = name;
      if (field == old + "*") field = std::string(name) + "*";
    }
    const std::size_t first = out[j].find('\t');
    const std::size_t second = out[j].find('\t', first + 1);
    out[j] = out[j].substr(0, first + 1) + joined(fields) + out[j].substr(second);
  }
  return out;
}

}  // namespace topics::constructions
