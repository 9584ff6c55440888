#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "base/solid_request.h"
#include "demos/engine/construction.h"
#include "platform/ui/field_rule.h"

namespace demos {

class Scene;
class TZeichenkontext;

inline constexpr int kProgramCount = 256;

/// One mouse move with a point in hand. The point already lies at `to`.
struct Drag {
  int point;
  Vec2 from;
  Vec2 to;
};

using Action = std::function<void(Scene&)>;
using DragRule = std::function<void(Scene&, const Drag&)>;
/// Makes the value label of a slider from its position.
using Format = std::function<std::string(const Scene&, int position)>;

/// What the lines of the grid pass through.
enum class Grid { Origin, Corner, PointS };

/// Who draws the axes when they are switched on.
enum class Axes { Engine, Program };

struct SliderFormat {
  int slider;
  Format format;
};

/// What an input field takes. A field that no program names holds free text.
struct FieldTakes {
  int field;
  ui::FieldRule rule;
};

/// A term in X, which must not be empty. `name` names the field in a message where its caption would not.
FieldTakes takesTerm(int field, std::string_view name = {});
/// A number from `min` to `max`.
FieldTakes takesNumber(int field, double min, double max, std::string_view name = {});
/// A number above `min`, up to `max`.
FieldTakes takesNumberAbove(int field, double min, double max, std::string_view name = {});
FieldTakes takesWholeNumber(int field, std::int64_t min, std::int64_t max, std::string_view name = {});

/// Sets the controls for a menu caption that means a special case of the program.
struct Variant {
  std::string caption;
  Action preset;
};

/// A combo box in the title bar.
struct Choice {
  std::string caption{};
  std::vector<std::string> items{};
  int first = 0;  ///< The item chosen when the program opens.
};

/// The user adds points by a click on a free place and removes them by a right click, within these counts.
struct PointLimits {
  int min = 0;
  int max = 0;
};

/// A computation that the button starts and stops. It gathers its result in the scene's state, where the paint
/// routine finds it. It has already run once when the program appears.
struct Experiment {
  Action begin{};
  /// Does the share of one frame and says whether there is more to do.
  std::function<bool(Scene&)> advance{};
  /// Otherwise a change of a point or a control stops the experiment and resets the state.
  bool outlastsChanges = false;
};

/// A demonstration, as it reaches the engine. Only `number` and `paint` are needed; name the others in this order.
struct Program {
  int number = -1;
  std::function<void(TZeichenkontext&)> paint{};

  /// Whether the figure is moved by `versatz` to the middle of the picture.
  bool centred = true;
  /// Draws without anti-aliasing, for flood fills and for reading pixels back.
  bool exactPixels = false;
  Grid grid = Grid::Origin;
  Axes axes = Axes::Engine;
  /// Shows the zoom buttons, which change `zoomfaktor`.
  bool zoom = false;

  /// Sliders that are not named here show their position.
  std::vector<SliderFormat> labels{};
  /// Read through `Scene::fieldValue` and its siblings, which refuse what the rule does not take.
  std::vector<FieldTakes> fields{};
  Choice choice{};
  std::vector<Variant> variants{};

  /// Places the points and prepares the state, after the controls are set. It runs again after every resize.
  Action start{};
  /// Points beyond 1 … `punktanzahl` that can be dragged, such as `kPointS` and `kPointT`.
  std::vector<int> handles{};
  PointLimits points{};
  DragRule drag{};
  /// A left click on a free place.
  std::function<void(Scene&, Vec2 at)> click{};

  /// One step of the simulation.
  Action step{};
  /// Milliseconds to wait after each step, besides the user's delay.
  int pause = 0;
  Action onSimulationStart{};

  // The picture is repainted after each of these.
  std::function<void(Scene&, int slider, int previous)> onSlider{};
  std::function<void(Scene&, int check)> onCheck{};
  Action onRadio{};
  Action onZoom{};
  /// After typed cells have been read.
  Action onTable{};
  Action onButton{};
  /// Whether typing into an input field repaints at once.
  bool liveFields = false;
  /// Shows a solid that the solids calculator asks for ("Körper darstellen"), after the caption's presets.
  std::function<void(Scene&, const base::SolidMeasures&)> showSolid{};

  Experiment experiment{};
};

/// Makes a program known to the engine: `const Registration registration({.number = 7, .paint = …});`
struct Registration {
  explicit Registration(Program program);
};

/// Null if no program has this number.
const Program* findProgram(int number);
/// In ascending order.
std::vector<int> programNumbers();

}  // namespace demos
