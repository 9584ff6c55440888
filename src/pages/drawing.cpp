#include "pages/drawing.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <numeric>
#include <optional>

#include "base/number_text.h"
#include "pages/formula_layout.h"
#include "pages/markup.h"
#include "platform/error.h"
#include "platform/format.h"
#include "platform/text.h"
#include "terms/term.h"

namespace pages {
namespace {

using ui::Vec2;
using Path = std::vector<Vec2>;
using Style = Drawing::Style;

constexpr double kPi = std::numbers::pi;
constexpr int kCurveSteps = 480;
constexpr double kLargestWidth = 440;   // at a font size of 10
constexpr double kLargestHeight = 290;  // at a font size of 10
constexpr double kMargin = 14;          // around the range, for names and numbers
constexpr double kAngleRadius = 16;
constexpr double kDotRadius = 2.6;
constexpr double kLabelGap = 4;
// The oblique view of solids: depth is drawn at 45 degrees and halved.
constexpr double kDepth = 0.5 * std::numbers::sqrt2 / 2;

const std::map<std::string, ui::Color, std::less<>> kColors{
    {"black", ui::kBlack},      {"red", {200, 30, 30}},    {"blue", {30, 70, 200}},
    {"green", {20, 130, 50}},   {"grey", {120, 120, 120}}, {"orange", {230, 120, 0}},
    {"purple", {130, 40, 150}}, {"navy", ui::kNavy},       {"brown", {140, 80, 30}},
};
const std::map<std::string, Vec2, std::less<>> kSides{
    {"above", {0, 1}},
    {"below", {0, -1}},
    {"left", {-1, 0}},
    {"right", {1, 0}},
};

[[noreturn]] void refuse(std::string_view problem) { throw platform::Error(std::string(problem)); }

double numberOf(std::string_view text) {
  const std::string source = platform::replaceAll(platform::replaceAll(std::string(text), "π", "PI"), "−", "-");
  const terms::TermValue value = terms::Term(source).evaluate(0);
  if (text.empty() || value.status != terms::kValid) refuse(fmt::format("\"{}\" is no number", text));
  return value.value;
}

std::vector<std::string> wordsOf(std::string_view text) {
  std::vector<std::string> words;
  for (const std::string& word : platform::split(std::string(text), ' ')) {
    if (!word.empty()) words.push_back(word);
  }
  return words;
}

/// A curve sampled densely, broken where it is undefined or leaps across the range.
class Sampler {
 public:
  Sampler(const Drawing& drawing) : bottom_(drawing.bottom), top_(drawing.top) {}

  std::vector<Path> sample(double from, double to, const auto& pointAt) const {
    std::vector<Path> paths(1);
    std::optional<Vec2> previous;
    for (int i = 0; i <= kCurveSteps; ++i) {
      const std::optional<Vec2> point = pointAt(from + (to - from) * i / kCurveSteps);
      if (!point || (previous && leaps(*previous, *point))) {
        if (!paths.back().empty()) paths.emplace_back();
      }
      if (point) paths.back().push_back(*point);
      previous = point;
    }
    std::erase_if(paths, [](const Path& path) { return path.size() < 2; });
    return paths;
  }

 private:
  /// A pole: one point far above the range and the next far below it, or the other way round.
  bool leaps(Vec2 a, Vec2 b) const {
    const double reach = top_ - bottom_;
    return (a.y > top_ + reach && b.y < bottom_ - reach) || (a.y < bottom_ - reach && b.y > top_ + reach);
  }

  double bottom_, top_;
};

std::optional<double> valueOf(const terms::Term& term, double x) {
  const terms::TermValue value = term.evaluate(x);
  return value.usable() ? std::optional(value.value) : std::nullopt;
}

terms::Term termOf(std::string_view text) {
  const std::string source = platform::replaceAll(platform::trim(std::string(text)), "π", "PI");
  const terms::Term term(source);
  if (term.evaluate(0.3).status == terms::kMalformed) refuse(fmt::format("\"{}\" is no term", text));
  return term;
}

/// One command line: its word, its fields split at "|", and the style words of its last field.
struct Command {
  std::string name;
  std::vector<std::string> fields;
};

/// The text of a point or label may hold "|" itself, so only its first "|" separates.
Command commandOf(std::string_view line) {
  const std::string text = platform::trim(std::string(line));
  const std::size_t blank = std::min(text.find(' '), text.size());
  Command command{text.substr(0, blank), {}};
  const std::string rest = text.substr(blank);
  const std::size_t bar = rest.find('|');
  if ((command.name == "label" || command.name == "point") && bar != rest.npos) {
    command.fields = {platform::trim(rest.substr(0, bar)), platform::trim(rest.substr(bar + 1))};
    return command;
  }
  for (std::string field : platform::split(rest, '|')) command.fields.push_back(platform::trim(field));
  return command;
}

class DrawingParser {
 public:
  Drawing parse(std::span<const std::string> lines) {
    if (lines.empty()) refuse("a picture needs its range");
    readHeader(lines[0]);
    for (std::size_t i = 1; i < lines.size(); ++i) {
      try {
        readCommand(commandOf(lines[i]));
      } catch (const platform::Error& problem) {
        refuse(fmt::format("{}: {}", lines[i], problem.what()));
      }
    }
    return std::move(drawing_);
  }

 private:
  void readHeader(std::string_view line) {
    const Command header = commandOf(line);
    if (header.name != "figure" && header.name != "solid") refuse("a picture begins with \"figure\" or \"solid\"");
    isSolid_ = header.name == "solid";
    const std::vector<std::string> range = wordsOf(header.fields.at(0));
    if (range.size() != 4) refuse("expected the range: left right bottom top");
    drawing_.left = numberOf(range[0]);
    drawing_.right = numberOf(range[1]);
    drawing_.bottom = numberOf(range[2]);
    drawing_.top = numberOf(range[3]);
    if (drawing_.right <= drawing_.left || drawing_.top <= drawing_.bottom) refuse("the range is empty");
    for (std::size_t i = 1; i < header.fields.size(); ++i) readOption(wordsOf(header.fields[i]));
  }

  void readOption(const std::vector<std::string>& words) {
    const std::string option = words.empty() ? "" : words[0];
    if (option == "axes") {
      drawing_.axes = true;
    } else if (option == "grid") {
      drawing_.grid = true;
    } else if (option == "height" && words.size() == 2) {
      drawing_.height = numberOf(words[1]);
    } else if (option == "ticks" && words.size() == 3) {
      drawing_.ticksInPi = words[1].find("π") != std::string::npos;
      drawing_.ticks = {numberOf(words[1]), numberOf(words[2])};
    } else if (option == "names" && words.size() == 3) {
      drawing_.xName = words[1];
      drawing_.yName = words[2];
    } else {
      refuse(fmt::format("unknown option \"{}\"", platform::join(words, " ")));
    }
  }

  /// A point: a name given before, or two coordinates (three in a solid) with "," between them.
  Vec2 pointOf(std::string_view text) const {
    if (const auto named = points_.find(text); named != points_.end()) return named->second;
    const std::vector<std::string> coordinates = platform::split(std::string(text), ',');
    if (coordinates.size() != (isSolid_ ? 3 : 2)) refuse(fmt::format("\"{}\" is no point", text));
    const double x = numberOf(coordinates[0]);
    const double y = numberOf(coordinates[1]);
    if (!isSolid_) return {x, y};
    return project(x, y, numberOf(coordinates[2]));
  }

  static Vec2 project(double x, double y, double z) { return {x + kDepth * y, z + kDepth * y}; }

  /// The arguments of the first field and the style words that follow them; `count` of them are arguments.
  std::vector<std::string> argumentsOf(const Command& command, std::size_t least, std::size_t most = 0) {
    std::vector<std::string> words = command.fields.empty() ? std::vector<std::string>{} : wordsOf(command.fields[0]);
    style_ = {};
    side_ = {};
    while (!words.empty() && readStyleWord(words.back())) words.pop_back();
    // The text of a point or label stands in the second field; other commands may have their style there.
    const bool hasText = command.name == "point" || command.name == "label";
    for (std::size_t i = 1; i < command.fields.size() && !hasText; ++i) {
      for (const std::string& word : wordsOf(command.fields[i])) {
        if (!readStyleWord(word)) refuse(fmt::format("unknown style \"{}\"", word));
      }
    }
    if (words.size() < least || words.size() > std::max(least, most)) {
      refuse(fmt::format("expected {} arguments",
                         least == most || most == 0 ? std::to_string(least) : fmt::format("{} to {}", least, most)));
    }
    return words;
  }

  bool readStyleWord(std::string_view word) {
    if (const auto color = kColors.find(word); color != kColors.end()) {
      style_.color = color->second;
    } else if (const auto side = kSides.find(word); side != kSides.end()) {
      // Two words, such as "above right", put the text off the corner.
      side_ = {side->second.x != 0 ? side->second.x : side_.x, side->second.y != 0 ? side->second.y : side_.y};
    } else if (word == "dashed") {
      style_.line = ui::PenStyle::Dash;
    } else if (word == "dotted") {
      style_.line = ui::PenStyle::Dot;
    } else if (word == "thick") {
      style_.width = 2.2;
    } else if (word == "thin") {
      style_.width = 0.8;
    } else if (word == "fill") {
      style_.fill = true;
    } else {
      return false;
    }
    return true;
  }

  /// The last fields of a curve: its parameter range, then its style.
  std::pair<double, double> curveRange(const Command& command, std::size_t field, std::pair<double, double> otherwise) {
    std::pair<double, double> range = otherwise;
    for (std::size_t i = field; i < command.fields.size(); ++i) {
      const std::vector<std::string> words = wordsOf(command.fields[i]);
      if (std::ranges::all_of(words, [this](const std::string& word) { return readStyleWord(word); })) continue;
      if (words.size() != 2) refuse("expected a range of two numbers");
      range = {numberOf(words[0]), numberOf(words[1])};
    }
    return range;
  }

  void addShape(std::vector<Path> paths, bool closed = false, bool clipped = false) {
    drawing_.shapes.push_back({std::move(paths), style_, closed, false, false, clipped});
  }

  void readCurve(const Command& command) {
    style_ = {};
    const Sampler sampler(drawing_);
    std::vector<Path> paths;
    if (command.name == "graph" || command.name == "area") {
      const terms::Term f = termOf(command.fields.at(0));
      const auto [from, to] = curveRange(command, 1, {drawing_.left, drawing_.right});
      paths = sampler.sample(from, to, [&](double x) -> std::optional<Vec2> {
        if (const auto y = valueOf(f, x)) return Vec2{x, *y};
        return std::nullopt;
      });
      if (command.name == "area") return addArea(std::move(paths));
    } else {
      const bool isPolar = command.name == "polar";
      if (command.fields.size() < (isPolar ? 1 : 2)) refuse("expected the terms and the range of the parameter");
      const terms::Term f = termOf(command.fields[0]);
      const terms::Term g = termOf(isPolar ? "X" : command.fields[1]);
      const auto [from, to] = curveRange(command, isPolar ? 1 : 2, {0, 2 * kPi});
      paths = sampler.sample(from, to, [&](double t) -> std::optional<Vec2> {
        const auto a = valueOf(f, t);
        const auto b = valueOf(g, t);
        if (!a || !b) return std::nullopt;
        return isPolar ? Vec2{*a * std::cos(t), *a * std::sin(t)} : Vec2{*a, *b};
      });
    }
    addShape(std::move(paths), false, true);
  }

  /// The area between each piece of a graph and the x axis, filled without an outline.
  void addArea(std::vector<Path> pieces) {
    for (Path& piece : pieces) {
      piece.insert(piece.begin(), {piece.front().x, 0});
      piece.push_back({piece.back().x, 0});
    }
    style_.fill = true;
    style_.line = ui::PenStyle::Clear;
    addShape(std::move(pieces), true, false);
  }

  Path pointsOf(const std::vector<std::string>& words) const {
    Path points;
    for (const std::string& word : words) points.push_back(pointOf(word));
    return points;
  }

  static Path ellipseAround(Vec2 center, double rx, double ry, double from = 0, double to = 360) {
    Path points;
    const int steps = std::max(8, static_cast<int>(std::abs(to - from) / 3));
    for (int i = 0; i <= steps; ++i) {
      const double angle = (from + (to - from) * i / steps) * kPi / 180;
      points.push_back(center + Vec2{rx * std::cos(angle), ry * std::sin(angle)});
    }
    return points;
  }

  /// A circle of a solid, lying in the plane of its base, as the oblique view shows it.
  static Path baseCircle(Vec2 center, double radius, double from, double to) {
    Path points;
    for (int i = 0; i <= 120; ++i) {
      const double t = from + (to - from) * i / 120;
      points.push_back(center + project(radius * std::cos(t), radius * std::sin(t), 0));
    }
    return points;
  }

  /// Where the outline of a solid touches its base circle: the parameters at which the line from `apex` (or, for a
  /// cylinder, the upright direction) runs along the projected circle.
  static std::vector<double> touchingPoints(Vec2 center, double radius, std::optional<Vec2> apex) {
    const auto along = [&](double t) {
      const Vec2 point = center + project(radius * std::cos(t), radius * std::sin(t), 0);
      const Vec2 tangent = project(-std::sin(t), std::cos(t), 0);
      return ui::cross(apex ? *apex - point : Vec2{0, 1}, tangent);
    };
    std::vector<double> roots;
    constexpr int kSteps = 720;
    for (int i = 0; i < kSteps && roots.size() < 2; ++i) {
      double a = 2 * kPi * i / kSteps, b = 2 * kPi * (i + 1) / kSteps;
      if ((along(a) < 0) == (along(b) < 0)) continue;
      for (int k = 0; k < 40; ++k) {
        const double m = (a + b) / 2;
        ((along(a) < 0) == (along(m) < 0) ? a : b) = m;
      }
      roots.push_back((a + b) / 2);
    }
    if (roots.size() < 2) refuse("the outline of the solid cannot be found");
    return roots;
  }

  /// The base circle with its hidden half dashed, the top circle of radius `top` (none for a cone), and the two
  /// outline lines between them. Cone and frustum share the outline of the whole cone.
  void addRound(Vec2 base, double radius, double top, double height) {
    const Vec2 up{0, height};
    const bool isCylinder = top == radius;
    const std::optional<Vec2> apex = isCylinder ? std::nullopt : std::optional(base + up * (radius / (radius - top)));
    const std::vector<double> t = touchingPoints(base, radius, apex);
    // The hidden half is the one that lies behind, where sin t > 0.
    const bool firstBehind = std::sin((t[0] + t[1]) / 2) > 0;
    const double behindFrom = firstBehind ? t[0] : t[1];
    const double behindTo = firstBehind ? t[1] : t[0] + 2 * kPi;
    const Style solid = style_;
    style_.line = ui::PenStyle::Dash;
    addShape({baseCircle(base, radius, behindFrom, behindTo)});
    style_ = solid;
    addShape({baseCircle(base, radius, behindTo, behindFrom + 2 * kPi)});
    for (const double at : t) {
      const Vec2 rim = base + project(radius * std::cos(at), radius * std::sin(at), 0);
      const Vec2 topRim = base + up + project(top * std::cos(at), top * std::sin(at), 0);
      addShape({{rim, topRim}});
    }
    if (top > 0) addShape({baseCircle(base + up, top, 0, 2 * kPi)}, true);
  }

  void addCuboid(const std::vector<std::string>& words) {
    if (!isSolid_) refuse("a cuboid belongs in a solid");
    const std::vector<std::string> from = platform::split(words[0], ',');
    const std::vector<std::string> to = platform::split(words[1], ',');
    if (from.size() != 3 || to.size() != 3) refuse("a cuboid is given by two corners");
    const double x[2] = {numberOf(from[0]), numberOf(to[0])};
    const double y[2] = {numberOf(from[1]), numberOf(to[1])};
    const double z[2] = {numberOf(from[2]), numberOf(to[2])};
    const auto corner = [&](int i, int j, int k) { return project(x[i], y[j], z[k]); };
    const Style visible = style_;
    // Seen from the front, the right and above, only the back bottom left corner is hidden.
    style_.line = ui::PenStyle::Dash;
    addShape(
        {{corner(0, 1, 0), corner(1, 1, 0)}, {corner(0, 1, 0), corner(0, 0, 0)}, {corner(0, 1, 0), corner(0, 1, 1)}});
    style_ = visible;
    addShape({{corner(0, 0, 0), corner(1, 0, 0), corner(1, 0, 1), corner(0, 0, 1)}}, true);
    addShape({{corner(1, 0, 0), corner(1, 1, 0), corner(1, 1, 1), corner(0, 1, 1), corner(0, 0, 1)},
              {corner(1, 0, 1), corner(1, 1, 1)}});
  }

  /// Bars of the width of 0.7 steps, centred on `first`, `first + step`, ...
  void addBars(const std::vector<std::string>& words) {
    const double first = numberOf(words[0]);
    const double step = numberOf(words[1]);
    for (std::size_t i = 2; i < words.size(); ++i) {
      const double x = first + step * static_cast<double>(i - 2);
      const double h = numberOf(words[i]);
      addShape({{{x - 0.35 * step, 0}, {x + 0.35 * step, 0}, {x + 0.35 * step, h}, {x - 0.35 * step, h}}}, true);
    }
  }

  void addLabel(const Command& command, Vec2 at, std::string text, bool isPoint) {
    if (command.fields.size() > 1) text = command.fields[1];
    const Vec2 side = isPoint && side_ == Vec2{} ? Vec2{std::numbers::sqrt2 / 2, std::numbers::sqrt2 / 2} : side_;
    if (isPoint) drawing_.shapes.push_back({{{at}}, style_, false, true});
    if (!text.empty()) drawing_.labels.push_back({at, std::move(text), style_.color, side});
  }

  void readCommand(const Command& command) {
    const std::string& name = command.name;
    if (command.fields.size() > 1 && command.fields[0].starts_with("= ")) {
      refuse("write a name and its point as \"A = 1,2\"");
    }
    if (!command.fields.empty() && command.fields[0].starts_with('=')) {
      points_[name] = pointOf(platform::trim(command.fields[0].substr(1)));
    } else if (name == "graph" || name == "area" || name == "curve" || name == "polar") {
      readCurve(command);
    } else if (name == "line" || name == "polygon") {
      addShape({pointsOf(argumentsOf(command, 2, 1000))}, name == "polygon");
    } else if (name == "through") {
      const Path ends = pointsOf(argumentsOf(command, 2));
      const Vec2 far = (ends[1] - ends[0]) * (1e3 * (drawing_.right - drawing_.left) / ui::distance(ends[0], ends[1]));
      addShape({{ends[0] - far, ends[0] + far}}, false, true);
    } else if (name == "arrow") {
      addShape({pointsOf(argumentsOf(command, 2))});
      drawing_.shapes.back().isArrow = true;
    } else if (name == "circle" || name == "ellipse" || name == "arc") {
      const std::size_t count = name == "circle" ? 2 : name == "ellipse" ? 3 : 4;
      const std::vector<std::string> words = argumentsOf(command, count);
      const Vec2 center = pointOf(words[0]);
      const double rx = numberOf(words[1]);
      const double ry = name == "ellipse" ? numberOf(words[2]) : rx;
      if (name == "arc") {
        addShape({ellipseAround(center, rx, rx, numberOf(words[2]), numberOf(words[3]))});
      } else {
        addShape({ellipseAround(center, rx, ry)}, true);
      }
    } else if (name == "angle") {
      const Path points = pointsOf(argumentsOf(command, 3));
      drawing_.angles.push_back({points[0], points[1], points[2], style_});
    } else if (name == "point" || name == "label") {
      const std::vector<std::string> words = argumentsOf(command, 1);
      addLabel(command, pointOf(words[0]), points_.contains(words[0]) && name == "point" ? words[0] : "",
               name == "point");
    } else if (name == "bars") {
      addBars(argumentsOf(command, 3, 200));
    } else if (name == "cuboid") {
      addCuboid(argumentsOf(command, 2));
    } else if (name == "cylinder" || name == "cone") {
      if (!isSolid_) refuse(fmt::format("a {} belongs in a solid", name));
      const std::vector<std::string> words = argumentsOf(command, 3);
      const double radius = numberOf(words[1]);
      addRound(pointOf(words[0]), radius, name == "cone" ? 0 : radius, numberOf(words[2]));
    } else if (name == "frustum") {
      if (!isSolid_) refuse("a frustum belongs in a solid");
      const std::vector<std::string> words = argumentsOf(command, 4);
      const double radius = numberOf(words[1]), top = numberOf(words[2]);
      if (top >= radius || top <= 0) refuse("the top of a frustum is smaller than its base");
      addRound(pointOf(words[0]), radius, top, numberOf(words[3]));
    } else if (name == "sphere") {
      const std::vector<std::string> words = argumentsOf(command, 2);
      const Vec2 center = pointOf(words[0]);
      const double r = numberOf(words[1]);
      addShape({ellipseAround(center, r, r)}, true);
      const Style outline = style_;
      style_.fill = false;
      addShape({ellipseAround(center, r, 0.3 * r, 180, 360)});
      style_.line = ui::PenStyle::Dash;
      addShape({ellipseAround(center, r, 0.3 * r, 0, 180)});
      style_ = outline;
    } else {
      refuse(fmt::format("unknown command \"{}\"", name));
    }
  }

  Drawing drawing_;
  bool isSolid_ = false;
  std::map<std::string, Vec2, std::less<>> points_;
  Style style_;
  Vec2 side_;
};

// ---- Layout ------------------------------------------------------------------------------------------------------

/// Cuts a path at the edges of a box, keeping the pieces inside.
std::vector<Path> clipped(const Path& path, const ui::Box& box) {
  std::vector<Path> pieces(1);
  for (std::size_t i = 1; i < path.size(); ++i) {
    Vec2 a = path[i - 1], b = path[i];
    double from = 0, to = 1;
    const Vec2 d = b - a;
    const double p[4] = {-d.x, d.x, -d.y, d.y};
    const double q[4] = {a.x - box.left, box.right - a.x, a.y - box.top, box.bottom - a.y};
    bool outside = false;
    for (int k = 0; k < 4 && !outside; ++k) {
      if (p[k] == 0) {
        outside = q[k] < 0;
      } else if (const double r = q[k] / p[k]; p[k] < 0) {
        from = std::max(from, r);
      } else {
        to = std::min(to, r);
      }
    }
    if (outside || from > to) {
      if (!pieces.back().empty()) pieces.emplace_back();
      continue;
    }
    const Vec2 start = a + d * from, end = a + d * to;
    if (pieces.back().empty() || pieces.back().back() != start) {
      if (!pieces.back().empty()) pieces.emplace_back();
      pieces.back().push_back(start);
    }
    pieces.back().push_back(end);
    if (to < 1) pieces.emplace_back();
  }
  std::erase_if(pieces, [](const Path& piece) { return piece.size() < 2; });
  return pieces;
}

/// Half transparent, so that overlapping shapes show where they overlap.
/// Cuts a closed polygon at the edges of a box (Sutherland and Hodgman).
Path clippedPolygon(Path polygon, const ui::Box& box) {
  using Inside = bool (*)(Vec2, const ui::Box&);
  using Cross = Vec2 (*)(Vec2, Vec2, const ui::Box&);
  const std::pair<Inside, Cross> edges[] = {
      {[](Vec2 p, const ui::Box& b) { return p.x >= b.left; },
       [](Vec2 p, Vec2 q, const ui::Box& b) { return p + (q - p) * ((b.left - p.x) / (q.x - p.x)); }},
      {[](Vec2 p, const ui::Box& b) { return p.x <= b.right; },
       [](Vec2 p, Vec2 q, const ui::Box& b) { return p + (q - p) * ((b.right - p.x) / (q.x - p.x)); }},
      {[](Vec2 p, const ui::Box& b) { return p.y >= b.top; },
       [](Vec2 p, Vec2 q, const ui::Box& b) { return p + (q - p) * ((b.top - p.y) / (q.y - p.y)); }},
      {[](Vec2 p, const ui::Box& b) { return p.y <= b.bottom; },
       [](Vec2 p, Vec2 q, const ui::Box& b) { return p + (q - p) * ((b.bottom - p.y) / (q.y - p.y)); }},
  };
  for (const auto& [inside, cross] : edges) {
    Path kept;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
      const Vec2 p = polygon[i], q = polygon[(i + 1) % polygon.size()];
      if (inside(p, box)) kept.push_back(p);
      if (inside(p, box) != inside(q, box)) kept.push_back(cross(p, q, box));
    }
    polygon = std::move(kept);
  }
  return polygon;
}

ui::Color lightShade(ui::Color color) { return color.withAlpha(48); }

/// A multiple of π as text: "π/2", "−3π/4", "2π".
std::string piText(double value) {
  const int quarters = static_cast<int>(std::lround(value / kPi * 4));
  if (quarters == 0) return "0";
  const int divisor = std::gcd(std::abs(quarters), 4);
  const int numerator = quarters / divisor, denominator = 4 / divisor;
  std::string text = numerator < 0 ? "−" : "";
  if (std::abs(numerator) != 1) text += std::to_string(std::abs(numerator));
  text += "π";
  if (denominator != 1) text += "/" + std::to_string(denominator);
  return text;
}

/// A tick's number without an exponent and without trailing zeros, with a typographic minus.
std::string numberText(double value) {
  const std::string text = base::zahlzutext(std::abs(value) < 1e-9 ? 0.0 : std::abs(value), 1, 4);
  return value < -1e-9 ? "−" + text : text;
}

/// A step of 1, 2 or 5 times a power of ten that gives some five to ten ticks.
double niceStep(double span) {
  const double rough = span / 8;
  const double power = std::pow(10, std::floor(std::log10(rough)));
  for (const double factor : {1.0, 2.0, 5.0}) {
    if (factor * power >= rough) return factor * power;
  }
  return 10 * power;
}

/// A text laid out at its place, with the box that it covers.
struct PlacedText {
  Figure text;
  Vec2 at;
  ui::Box box;
};

class DrawingLayout {
 public:
  DrawingLayout(const Drawing& drawing, double room, const ui::Font& font)
      : drawing_(drawing), font_(font), scale_(font.size / 10) {
    const double margin = kMargin * scale_;
    const double width = std::min(room, kLargestWidth * scale_) - 2 * margin;
    const double spanX = drawing.right - drawing.left, spanY = drawing.top - drawing.bottom;
    fitUnits(width);
    // The numbers of a y axis near the left edge stand left of it, and the margin alone may be too narrow for them.
    const double axisInside = (std::clamp(0.0, drawing.left, drawing.right) - drawing.left) * unit_.x;
    const double extra = std::max(0.0, yNumbersWidth() - axisInside - margin);
    if (extra > 0) fitUnits(width - extra);
    origin_ = {margin + extra, -margin};
    figure_.width = spanX * unit_.x + 2 * margin + extra;
    figure_.ascent = spanY * unit_.y + 2 * margin;
    box_ = {origin_.x, origin_.y - spanY * unit_.y, origin_.x + spanX * unit_.x, origin_.y};
  }

  Figure layOut() {
    if (drawing_.grid) addGrid();
    for (const Drawing::Shape& shape : drawing_.shapes) addShape(shape);
    for (const Drawing::AngleMark& angle : drawing_.angles) addAngle(angle);
    std::vector<PlacedText> labels;
    for (const Drawing::Label& label : drawing_.labels) labels.push_back(labelText(label));
    if (drawing_.axes) addAxes(labels);
    for (PlacedText& label : labels) figure_.place(std::move(label.text), label.at);
    return std::move(figure_);
  }

 private:
  void fitUnits(double width) {
    const double spanX = drawing_.right - drawing_.left, spanY = drawing_.top - drawing_.bottom;
    if (drawing_.height > 0) {
      unit_ = {width / spanX, std::min(drawing_.height, kLargestHeight) * scale_ / spanY};
    } else {
      const double unit = std::min(width / spanX, (kLargestHeight * scale_ - 2 * kMargin * scale_) / spanY);
      unit_ = {unit, unit};
    }
  }

  ui::Font numberFont() const {
    ui::Font small = font_;
    small.size *= 0.8;
    small.color = ui::Color::gray(70);
    return small;
  }
  double tickLength() const { return 3 * scale_; }

  /// How far the numbers of the y axis reach to the left of it.
  double yNumbersWidth() const {
    if (!drawing_.axes) return 0;
    double widest = 0;
    forEachTick(drawing_.bottom, drawing_.top, tickStep(drawing_.ticks.y, drawing_.top - drawing_.bottom),
                [&](double y) { widest = std::max(widest, Figure::ofText(numberText(y), numberFont()).width); });
    return widest > 0 ? widest + tickLength() + 2 : 0;
  }

  Vec2 toFigure(Vec2 point) const {
    return origin_ + Vec2{(point.x - drawing_.left) * unit_.x, -(point.y - drawing_.bottom) * unit_.y};
  }

  Path toFigure(const Path& path) const {
    Path points;
    points.reserve(path.size());
    for (const Vec2 point : path) points.push_back(toFigure(point));
    return points;
  }

  ui::Pen penOf(const Drawing::Style& style) const { return {style.color, style.width * scale_, style.line}; }

  void addStroke(Path points, ui::Pen pen) { figure_.strokes.push_back({std::move(points), pen}); }

  void addShape(const Drawing::Shape& shape) {
    if (shape.isDot) return addDot(toFigure(shape.paths[0][0]), shape.style.color);
    // Curves and whole lines end at the range, everything else at the edge of the picture.
    const ui::Box bounds{0, -figure_.ascent, figure_.width, 0};
    for (const Path& path : shape.paths) {
      Path points = toFigure(path);
      if (shape.closed && shape.style.fill) {
        Path inside = clippedPolygon(points, bounds);
        if (inside.size() > 2) figure_.fills.push_back({std::move(inside), lightShade(shape.style.color)});
      }
      if (shape.closed) points.push_back(points.front());
      if (shape.isArrow) addArrowHead(points[points.size() - 2], points.back(), penOf(shape.style));
      for (Path& piece : clipped(points, shape.clipped ? box_ : bounds))
        addStroke(std::move(piece), penOf(shape.style));
    }
  }

  void addDot(Vec2 at, ui::Color color) {
    if (at.x < 0 || at.x > figure_.width || at.y < -figure_.ascent || at.y > 0) return;
    Path disc;
    for (int i = 0; i < 16; ++i)
      disc.push_back(at + kDotRadius * scale_ * Vec2{std::cos(i * kPi / 8), std::sin(i * kPi / 8)});
    figure_.fills.push_back({disc, color});
  }

  void addArrowHead(Vec2 from, Vec2 to, ui::Pen pen) {
    const double length = ui::distance(from, to);
    if (length == 0) return;
    const Vec2 back = (from - to) * (7 * scale_ / length);
    const Vec2 across{-back.y * 0.45, back.x * 0.45};
    figure_.fills.push_back({{to, to + back + across, to + back - across}, pen.color});
  }

  void addAngle(const Drawing::AngleMark& angle) {
    const Vec2 vertex = toFigure(angle.vertex);
    const Vec2 a = toFigure(angle.from) - vertex, b = toFigure(angle.to) - vertex;
    if (ui::length(a) == 0 || ui::length(b) == 0) return;
    const double radius = kAngleRadius * scale_;
    const Vec2 u = a / ui::length(a), v = b / ui::length(b);
    const ui::Pen pen = penOf(angle.style);
    if (std::abs(ui::dot(u, v)) < 1e-3) {
      const double side = 0.7 * radius;
      addStroke({vertex + u * side, vertex + (u + v) * side, vertex + v * side}, pen);
      addDot(vertex + (u + v) * (side / 2), angle.style.color);
      return;
    }
    // On the screen y grows downwards, so the counter-clockwise sweep runs to smaller angles.
    const double start = std::atan2(-u.y, u.x);
    double sweep = std::atan2(-v.y, v.x) - start;
    if (sweep < 0) sweep += 2 * kPi;
    Path arc;
    for (int i = 0; i <= 40; ++i) {
      const double t = start + sweep * i / 40;
      arc.push_back(vertex + radius * Vec2{std::cos(t), -std::sin(t)});
    }
    if (angle.style.fill) {
      Path sector = arc;
      sector.push_back(vertex);
      figure_.fills.push_back({sector, lightShade(angle.style.color)});
    }
    addStroke(std::move(arc), pen);
  }

  double tickStep(double given, double span) const { return given > 0 ? given : niceStep(span); }

  template <typename Each>
  void forEachTick(double from, double to, double step, Each each) const {
    for (double k = std::ceil(from / step - 1e-9); k * step <= to + 1e-9 * step; ++k) {
      if (std::abs(k) > 1e-9) each(k * step);
    }
  }

  void addGrid() {
    const ui::Pen pen{{215, 220, 230}, 1 * scale_};
    const double stepX = tickStep(drawing_.ticks.x, drawing_.right - drawing_.left);
    const double stepY = tickStep(drawing_.ticks.y, drawing_.top - drawing_.bottom);
    forEachTick(drawing_.left, drawing_.right, stepX, [&](double x) {
      addStroke({toFigure({x, drawing_.bottom}), toFigure({x, drawing_.top})}, pen);
    });
    forEachTick(drawing_.bottom, drawing_.top, stepY, [&](double y) {
      addStroke({toFigure({drawing_.left, y}), toFigure({drawing_.right, y})}, pen);
    });
  }

  /// The axes cross at the origin, or at the edge of the range nearest to it.
  /// The numbers give way to the labels, which say more, and the numbers of the x axis to their neighbours where the
  /// picture is narrow.
  void addAxes(const std::vector<PlacedText>& labels) {
    const ui::Pen pen{ui::Color::gray(60), 1 * scale_};
    const double x0 = std::clamp(0.0, drawing_.left, drawing_.right);
    const double y0 = std::clamp(0.0, drawing_.bottom, drawing_.top);
    const Vec2 origin = toFigure({x0, y0});
    const double overhang = 8 * scale_;
    const Vec2 xEnd{box_.right + overhang, origin.y}, yEnd{origin.x, box_.top - overhang};
    addStroke({{box_.left, origin.y}, xEnd}, pen);
    addStroke({{origin.x, box_.bottom}, yEnd}, pen);
    addArrowHead(xEnd - Vec2{1, 0}, xEnd, pen);
    addArrowHead(yEnd + Vec2{0, 1}, yEnd, pen);
    const ui::Font small = numberFont();
    const double tick = tickLength();
    const double stepX = tickStep(drawing_.ticks.x, drawing_.right - drawing_.left);
    const double stepY = tickStep(drawing_.ticks.y, drawing_.top - drawing_.bottom);
    const auto free = [&labels](const ui::Box& box) {
      return std::ranges::none_of(labels, [&box](const PlacedText& label) { return overlap(box, label.box); });
    };
    double lastRight = -1e9;
    forEachTick(drawing_.left, drawing_.right, stepX, [&](double x) {
      const Vec2 at = toFigure({x, y0});
      addStroke({at - Vec2{0, tick}, at + Vec2{0, tick}}, pen);
      if (at.x >= box_.right - 4 * scale_) return;
      PlacedText number =
          placedText(drawing_.ticksInPi ? piText(x) : numberText(x), small, at + Vec2{0, tick + 1}, {0, 1});
      if (number.box.left < lastRight + 3 * scale_ || !free(number.box)) return;
      lastRight = number.box.right;
      figure_.place(std::move(number.text), number.at);
    });
    forEachTick(drawing_.bottom, drawing_.top, stepY, [&](double y) {
      const Vec2 at = toFigure({x0, y});
      addStroke({at - Vec2{tick, 0}, at + Vec2{tick, 0}}, pen);
      if (at.y <= box_.top + 4 * scale_) return;
      PlacedText number = placedText(numberText(y), small, at - Vec2{tick + 1, 0}, {-1, 0});
      if (free(number.box)) figure_.place(std::move(number.text), number.at);
    });
    ui::Font names = font_;
    names.italic = true;
    addText(drawing_.xName, names, xEnd + Vec2{-2 * scale_, -4 * scale_}, {-1, -1});
    addText(drawing_.yName, names, yEnd + Vec2{5 * scale_, 2 * scale_}, {1, 1});
  }

  static bool overlap(const ui::Box& a, const ui::Box& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
  }

  /// A text beside `at`: `side` points from `at` to it, and zero centres it there.
  PlacedText placedText(const std::string& packed, const ui::Font& font, Vec2 at, Vec2 side) const {
    Figure text;
    for (const Span& span : parseSpans(packed)) {
      ui::Font spanFont = font;
      spanFont.bold = span.bold;
      if (span.isFormula()) {
        text.append(layOutFormula(parseFormula(span.text), spanFont, FormulaStyle::Inline));
      } else if (span.kind == Span::Kind::Text) {
        text.append(Figure::ofText(span.text, spanFont));
      }
    }
    const double halfHeight = (text.ascent + text.descent) / 2;
    const Vec2 center = at + Vec2{side.x * (text.width / 2), side.y * halfHeight};
    const Vec2 leftBaseline{center.x - text.width / 2, center.y + halfHeight - text.descent};
    // A text is kept inside the picture.
    const Vec2 shifted{std::clamp(leftBaseline.x, 1.0, std::max(1.0, figure_.width - text.width - 1)),
                       std::clamp(leftBaseline.y, -figure_.ascent + text.ascent + 1, -text.descent - 1)};
    const ui::Box box{shifted.x, shifted.y - text.ascent, shifted.x + text.width, shifted.y + text.descent};
    return {std::move(text), shifted, box};
  }

  void addText(const std::string& packed, const ui::Font& font, Vec2 at, Vec2 side) {
    PlacedText placed = placedText(packed, font, at, side);
    figure_.place(std::move(placed.text), placed.at);
  }

  PlacedText labelText(const Drawing::Label& label) const {
    ui::Font font = font_;
    font.color = label.color;
    const Vec2 gap = label.side * (kLabelGap * scale_);
    // `side` points up in the picture's coordinates, and down on the screen.
    return placedText(label.text, font, toFigure(label.at) + Vec2{gap.x, -gap.y}, {label.side.x, -label.side.y});
  }

  const Drawing& drawing_;
  ui::Font font_;
  double scale_;
  Vec2 unit_;
  Vec2 origin_;
  ui::Box box_;
  Figure figure_;
};

}  // namespace

Drawing parseDrawing(std::span<const std::string> lines) { return DrawingParser().parse(lines); }

Figure layOutDrawing(const Drawing& drawing, double room, const ui::Font& font) {
  return DrawingLayout(drawing, room, font).layOut();
}

}  // namespace pages
