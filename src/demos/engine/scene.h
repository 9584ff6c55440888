#pragma once

#include <any>
#include <array>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "demos/engine/construction.h"
#include "demos/engine/control_panel.h"
#include "platform/error.h"

namespace demos {

struct Program;

/// Pixels to the unit of the coordinate system; also the width of a grid cell.
inline constexpr double kUnit = 50;
/// The room that a figure leaves between its outermost point and the edge of the picture.
inline constexpr double kFigureMargin = 8;

/// The draggable points 1 … `punktanzahl`, the handles S, T, X and Y, and room for constructed points.
using TPunktmenge = std::array<Vec2, 61>;
inline constexpr int kPointS = 0;
inline constexpr int kPointT = 10;
inline constexpr int kPointX = 11;
inline constexpr int kPointY = 12;

/// A text in an input field that the field's rule refuses, with the sentence that says so. The engine shows it on the
/// picture in place of the results.
class FieldRefusal : public platform::ConversionError {
 public:
  using ConversionError::ConversionError;
};

/// Everything about a running demonstration but its canvas: sizes, points, controls, simulation and private state.
///
/// Positions are pixels, y pointing down. *Figure* coordinates, which the point set uses, have the origin of the
/// coordinate system at (`mitte`, `mitte`); the *screen* shows them `versatz` further to the right.
class Scene {
 protected:
  ControlPanel controls_;  // first, because public members refer to it

 public:
  explicit Scene(const Program& program) : program_(program) {}
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  // Sizes and scales

  int programmnummer = 0;
  int malbreite = 0;  ///< Size of the paint box.
  int malhoehe = 0;
  int panelbreite = 0;  ///< Size of the paint box together with the value table below it.
  int panelhoehe = 0;
  double massstab = 1;        ///< Pixels to the unit of the 400 × 400 design square.
  int mitte = 0;              ///< The centre of the design square, in x and in y.
  int versatz = 0;            ///< Whole grid cells that move the figure to the middle of a wide picture.
  int ursprungx = 0;          ///< `mitte + versatz`.
  double zoomfaktor = kUnit;  ///< Pixels to the unit, where the program can zoom.

  int skalierenganz(int designUnits) const { return skalierenrund(designUnits); }
  int skalierenrund(double designUnits) const;
  double skalierenreal(double designUnits) const { return designUnits * massstab; }

  // Figure coordinates

  /// The origin of the coordinate system, or the point so many pixels to the right of it and below it.
  Vec2 origin(double dx = 0, double dy = 0) const { return {mitte + dx, mitte + dy}; }
  /// A point of the design square, on a whole pixel.
  Vec2 design(double x, double y) const { return {skalierenrund(x), skalierenrund(y)}; }
  /// The point that appears at this place of the screen.
  Vec2 screen(double x, double y) const { return {x - versatz, y}; }
  /// Where a point of the figure appears on the screen.
  Vec2 shifted(Vec2 point) const { return {point.x + versatz, point.y}; }
  /// All that is visible.
  Box bounds() const { return {screen(0, 0), screen(malbreite, malhoehe)}; }
  /// By how much a start figure laid out for a picture of 800 × 610 pixels must shrink to fit this one: 1 at that size
  /// and above, and otherwise a whole number of tenths, so that corners given in units keep short coordinates.
  double fitting() const;
  /// The distance from this place to the nearest edge of the picture, less `margin`; 0 if it lies outside.
  double roomAround(Vec2 centre, double margin = kFigureMargin) const;
  /// 1, or less where a figure reaching `reach` pixels from `centre` in any direction would leave the picture: by
  /// that factor it is drawn smaller, while the sliders still give its true measures.
  double shrinkingFor(Vec2 centre, double reach, double margin = kFigureMargin) const;
  /// The same for a figure that reaches these places at full size: the factor by which it must shrink about `centre`
  /// so that all of them stay in the picture. Places that are not finite are passed over.
  double shrinkingFor(Vec2 centre, std::span<const Vec2> reach, double margin = kFigureMargin) const;
  /// From and to the coordinate system, whose y axis points up.
  Vec2 fromUnits(Vec2 units) const { return origin(units.x * zoomfaktor, -units.y * zoomfaktor); }
  Vec2 toUnits(Vec2 point) const { return Vec2{point.x - mitte, mitte - point.y} / zoomfaktor; }

  // Points

  TPunktmenge punktmenge;
  int punktanzahl = 0;

  /// Makes these the points 1, 2, … and sets `punktanzahl`.
  void setPoints(std::span<const Vec2> points);
  void setPoints(std::initializer_list<Vec2> points) { setPoints(std::span(points.begin(), points.size())); }
  /// The same for points given in units, as `fromUnits` takes them, and multiplied by `factor`.
  void setPointsInUnits(std::span<const Vec2> units, double factor = 1);
  /// The points 1 … `punktanzahl`, counted from 0.
  std::span<const Vec2> points() const;
  /// The first N of them, for `const auto [a, b, c] = k.firstPoints<3>()`.
  template <std::size_t N>
  std::array<Vec2, N> firstPoints() const {
    std::array<Vec2, N> first;
    for (std::size_t i = 0; i < N; ++i) first[i] = punktmenge[i + 1];
    return first;
  }

  double pixelabstand(int i, int j) const { return distance(punktmenge.at(i), punktmenge.at(j)); }
  double einheitenabstand(int i, int j) const { return pixelabstand(i, j) / kUnit; }
  /// In hundreds of pixels.
  double punktabstand(int i, int j) const { return pixelabstand(i, j) / 100; }
  double punktabstand2(int i, int j) const { return einheitenabstand(i, j); }

  /// A figure coordinate in units of `zoomfaktor` pixels, with up to five decimals; the short forms have up to two.
  std::string xwerttext(double x) const;
  std::string ywerttext(double y) const;
  std::string xwerttextkurz(double x) const;
  std::string ywerttextkurz(double y) const;

  // Controls, to read. Sliders have the numbers 1, 2, 3, 4, 6, 7 and 8.

  const int& regler1 = controls_.sliders[1].position;
  const int& regler2 = controls_.sliders[2].position;
  const int& regler3 = controls_.sliders[3].position;
  const int& regler4 = controls_.sliders[4].position;
  const int& regler6 = controls_.sliders[6].position;
  const int& regler7 = controls_.sliders[7].position;
  const int& regler8 = controls_.sliders[8].position;
  const bool& cb1an = controls_.checks[1].checked;
  const bool& cb2an = controls_.checks[2].checked;
  const bool& cb3an = controls_.checks[3].checked;
  const bool& cb4an = controls_.checks[4].checked;
  const bool& cb5an = controls_.checks[5].checked;
  const bool& cb6an = controls_.checks[6].checked;
  const bool& r1an = controls_.radios[1].checked;
  const bool& r2an = controls_.radios[2].checked;
  const bool& r3an = controls_.radios[3].checked;

  /// The number of the selected radio button, 1 … 7.
  int selectedRadio() const;

  // Input fields, read by the rules of `Program::fields`. What a rule refuses throws `FieldRefusal`, so a routine
  // reads its fields before it draws or changes anything.

  /// The number in an input field, as typed: a decimal number or a term without X such as "2*PI".
  double fieldValue(int number) const;
  /// The same, but an empty field gets `fallback`, and shows it.
  double fieldValueOr(int number, double fallback);
  /// Puts the value used in place of what was typed into a field, which then says so.
  void showValueUsed(int number, std::string text);
  std::int64_t fieldWholeNumber(int number) const;
  /// With a range that depends on other fields, such as the successes of so many trials.
  std::int64_t fieldWholeNumber(int number, std::int64_t min, std::int64_t max) const;
  /// The term in an input field, in capitals.
  std::string fieldTerm(int number) const;
  /// The term in an input field as a function of X, compiled once. It gives NaN where the term has no value.
  std::function<double(double)> fieldFunction(int number) const;

  int choice = 0;  ///< The index chosen in the title bar's combo box; see `Program::choice`.
  bool gitteran = false;
  bool millimetergitteran = false;
  bool achsenschalter = false;

  // Controls, to change. The window follows after every event.

  std::string title;  ///< The program's name, unless it is overwritten.

  Slider& slider(int number) { return controls_.sliders.at(number); }
  const Slider& slider(int number) const { return controls_.sliders.at(number); }
  Option& check(int number) { return controls_.checks.at(number); }
  const Option& check(int number) const { return controls_.checks.at(number); }
  Option& radio(int number) { return controls_.radios.at(number); }
  Field& field(int number) { return controls_.fields.at(number); }
  const Field& field(int number) const { return controls_.fields.at(number); }

  /// Moves a slider to the nearest position that its range allows. If that is a change, `Program::onSlider` runs.
  void setSlider(int number, double position);
  /// The same without `Program::onSlider`.
  void placeSlider(int number, double position);
  /// Changes a slider's range and moves it inside. A minimum above the maximum is ignored.
  void setRange(int number, int min, int max);
  void setMin(int number, int min) { setRange(number, min, slider(number).max); }
  void setMax(int number, int max) { setRange(number, slider(number).min, max); }
  /// `Program::onRadio` does not run.
  void selectRadio(int number);

  // Simulation

  bool simulationlaeuft = false;    ///< Clear it to stop the simulation.
  int simulationsschritt = 1;       ///< The user's step size, 0 … 20.
  double simulationszeit = 0;       ///< Time or angle of the programs that are driven by one; 0 at the start.
  bool simulationsrichtung = true;  ///< Whether swinging values grow.
  long long simulationsstart = 0;   ///< The clock's milliseconds when the simulation was started.
  int schrittgrenze = 0;            ///< The end of a counted animation.

  /// Seconds since `simulationsstart`.
  double secondsRunning() const;
  /// One step of a value that swings between two bounds, `speed` times the step size long.
  double swing(double value, double low, double high, double speed = 1);

  /// The trace of a moving point; empty at the start.
  std::vector<Vec2> spur;
  /// Appends to the trace and drops its oldest points beyond `limit`.
  void addTrace(Vec2 point, int limit);

  // Private state

  /// The program's own state: a copyable `T`, made at the first call and dropped at every set-up. One type a program.
  template <typename T>
  T& state() {
    if (!state_.has_value()) state_.emplace<T>();
    return std::any_cast<T&>(state_);
  }
  void resetState() { state_.reset(); }

  /// A named text list of the resource library, which is loaded once.
  const std::vector<std::string>& datenliste(std::string_view name);

 protected:
  friend class Demonstration;

  /// Writes the slider's value label in the program's format.
  void relabel(int number);

  const Program& program_;

 private:
  std::any state_;
  std::string listName_;
  std::vector<std::string> list_;
};

/// "(x | y)" with up to two decimals.
std::string punkttext(double x, double y);
inline std::string punkttext(Vec2 units) { return punkttext(units.x, units.y); }

/// "A" … "Z" for the points 1 … 26, then "a", "b", …
std::string pointName(int index);

}  // namespace demos
