#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "topics/constructions/ruler_compass/construction.h"
#include "topics/constructions/ruler_compass/construction_picture.h"

namespace base {
class GlyphSketch;
}

/// The mouse tools and the editing of the step list, without a window: each action takes the step lines and returns
/// the lines to append or the new list.
namespace topics::constructions {

/// The mouse tools, numbered as in the menu "Zeichenaktion".
enum class Tool : int {
  Point = 0,
  Segment = 1,
  Circle = 2,
  Line = 3,
  Ray = 4,
  Rectangle = 5,
  CircleThroughThree = 6,
  Triangle = 7,
  Midpoint = 8,
  Arc = 9,
  CircleWithRadius = 10,
  MeasureSegment = 11,
  ArcWithRadius = 12,
  PerpendicularBisector = 13,
  Perpendicular = 14,
  Parallel = 15,
  MeasureAngle = 16,
  PointOnSegment = 17,
  PointOnCircle = 18,
  PointReflection = 19,
  LineReflection = 20,
  Intersection = 21,
  ParallelogramPoint = 22,
  Bisector = 23,
  Vector = 24,
  Translation = 25,
  Rotation = 26,
  Ellipse = 27,
  AnglePoint = 31,
  Bezier = 32,
};

/// One tool as the tool bar and the menu offer it.
struct ToolSpec {
  Tool tool;
  std::string_view hint;  ///< also the button's name
  std::string_view menu;  ///< the item under "Zeichenaktion"
  int clicks;
  std::string_view start;                ///< the prompt when the tool is chosen
  std::array<std::string_view, 3> next;  ///< after the first, second and third click; empty: the usual one
  void (*glyph)(base::GlyphSketch&);
};
const std::vector<ToolSpec>& toolSpecs();
const ToolSpec& specOf(Tool tool);

inline constexpr std::string_view kSecondPointPrompt = "  2.Punkt mit der Maus anklicken";

/// How many objects of each sort have been named; they only feed the automatic names.
struct NameCounters {
  int points = 0;
  int lines = 0;
  int segments = 0;
  int circles = 0;
};

/// "A" to "Z", then "P27", "P28", … for the counter n.
std::string toolPointName(int n);
/// Counts the objects of the lines by the words they contain.
NameCounters countNames(const std::vector<std::string>& lines);
/// The names that the lines give their objects.
std::vector<std::string> namesOf(const std::vector<std::string>& lines);
/// The first name `form(n)`, `form(n + 1)`, … that no line uses; `counter` is left behind it.
std::string unusedName(const std::vector<std::string>& lines, int& counter, std::string (*form)(int));

/// The word that names a step under the mouse ("Strecke ", "Kreis ", …); empty for kinds that are not identified.
std::string_view hoverWord(StepKind kind);

/// A picked point: where it was clicked, in pixels, and its name.
struct Picked {
  Vec2 at;
  std::string name;
};

/// What a click of the editor sees: the lines and the points drawn at the last evaluation.
struct EditorScene {
  std::vector<std::string> lines;
  const Evaluation& evaluation;
  const ConstructionView& view;
  ui::Size size;
};

/// The mouse tools' state: a tool is chosen (armed), its first point is taken (waiting), and so on to its last
/// click, which yields its step lines.
class ConstructionEditor {
 public:
  /// Arms a tool; a tool in progress goes on waiting for its clicks.
  void choose(Tool tool);
  /// Forgets the action in progress.
  void cancel();
  bool armed() const { return armed_; }
  bool waiting() const { return waiting_; }
  bool busy() const { return armed_ || waiting_; }
  Tool tool() const { return tool_; }
  /// Points picked since the tool was chosen.
  int clicks() const { return clicks_; }
  const Picked& first() const { return first_; }
  const Picked& second() const { return second_; }
  const Picked& third() const { return third_; }
  /// The point that fixes the radius of "Kreisbogen mit Radius", in pixels.
  Vec2 radiusPoint() const { return radiusPoint_; }
  const std::string& prompt() const { return prompt_; }

  /// A click of an armed or waiting tool. Returns the lines to append, in order: the free points made where the
  /// click found none, then the tool's own lines after its last click.
  std::vector<std::string> click(Vec2 pixel, const EditorScene& scene);
  /// The step that tool 21 appends for the two objects found at the click; nothing if they do not meet by rule.
  std::optional<std::string> intersectionStep(const StepRecord& hovered, const StepRecord& other,
                                              const std::vector<std::string>& lines);

  NameCounters counters;
  /// The length and angle that the tools use; their references are "-" or the names of what was measured.
  double currentLength = 1;
  double currentAngle = 90;
  std::string lengthReference = "-";
  std::string angleReference = "-";
  /// The text of the length field, which "Kreis mit Radius" writes as typed.
  std::string lengthText;

 private:
  Picked pick(Vec2 pixel, const EditorScene& scene, std::vector<std::string>& made);
  std::vector<std::string> finish(const EditorScene& scene, std::vector<std::string> made);
  class ToolLines;
  std::vector<std::string> toolLines(const EditorScene& scene, const std::vector<std::string>& lines);
  void addRectangle(ToolLines& out, const EditorScene& scene);
  void addCircleWithRadius(ToolLines& out);
  void addPointOnStraight(ToolLines& out, const std::vector<std::string>& lines);
  void addPointOnCircle(ToolLines& out, const std::vector<std::string>& lines);
  std::string freePoint(Vec2 pixel, const EditorScene& scene, const std::vector<std::string>& lines);
  std::string name(const std::vector<std::string>& lines, int& counter, std::string (*form)(int));
  void done();

  Tool tool_ = Tool::Point;
  bool armed_ = false;
  bool waiting_ = false;
  int clicks_ = 0;
  Picked first_, second_, third_, fourth_;
  Vec2 radiusPoint_;
  std::string prompt_;
};

// Editing the list by hand.

/// The kinds that the list editor writes, in the order of their names in the selector.
struct EditorKind {
  std::string_view name;
  StepKind kind;
  std::array<std::string_view, 3> captions;  ///< of the fields 2 to 4; an empty one is hidden
  std::string_view preset3;                  ///< the text that the third field starts with, if any
  std::string_view preset4;
};
const std::vector<EditorKind>& editorKinds();
const EditorKind* editorKind(std::string_view name);

/// The name proposed for a new object of this kind.
std::string proposedName(const EditorKind& kind, const NameCounters& counters, const std::vector<std::string>& lines);
/// Advances the counter of the kind's sort.
void countNew(StepKind kind, NameCounters& counters);

/// The line that the list editor writes from its fields; the pen step from colour, style and width.
std::string composedLine(const EditorKind& kind, std::string_view name, const std::vector<std::string>& fields);
std::string penLine(int color, int style, int width);

/// Whether the line names `name` or its second point `name*` among its fields.
bool refersTo(std::string_view line, std::string_view name);
/// Deletes line `index` and every later line that depends on it, however indirectly. Returns the lines left and
/// the indices of those deleted, in ascending order.
std::pair<std::vector<std::string>, std::vector<int>> withoutStep(const std::vector<std::string>& lines, int index);
/// Gives the object of line `index` a new name, and every later reference to it. Nothing if the name is in use or
/// is no name (empty, or with a tab, "|" or a trailing "*").
std::optional<std::vector<std::string>> renamed(const std::vector<std::string>& lines, int index,
                                                std::string_view name);

}  // namespace topics::constructions
