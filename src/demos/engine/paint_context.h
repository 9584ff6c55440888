#pragma once

#include <algorithm>
#include <array>
#include <functional>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "demos/engine/palette.h"
#include "demos/engine/scene.h"
#include "demos/engine/value_table.h"
#include "platform/ui/canvas.h"

namespace demos {

using ui::Anchor;
using ui::PenStyle;

/// The gear wheels of `zahnradzeichnen` mesh when they have one tooth for so many pixels of radius.
inline constexpr double kRadiusPerTooth = 150.0 / 45;
/// How far the teeth of `zahnradzeichnen` stand out from their roots.
inline constexpr double kToothHeight = 10;
/// The teeth of a wheel with this radius, at least one.
inline int teethOf(double radius) { return std::max(ui::toPixel(radius / 150 * 45), 1); }

/// Which coordinates of a point in the value table the user may type.
enum class Input { None, X, Y, XY };

/// A pair of coordinate axes across the whole picture.
struct AxisCross {
  Vec2 origin;
  Vec2 spacing{kUnit, kUnit};  ///< Pixels from tick to tick.
  Vec2 step{1, 1};             ///< What the numbers grow by from tick to tick; 0 leaves ticks and numbers out.
  std::string_view xName = "x";
  std::string_view yName = "y";
};

/// The scene with a canvas, as a paint routine gets it.
///
/// Routines take figure coordinates, except those in the section "Screen coordinates". They use the current pen,
/// fill and font and leave them as they are. Whatever has a coordinate that is not finite is left out. A paint
/// starts with an ink pen, no fill, a plain 10-point font, an empty value table and an empty result list.
class TZeichenkontext : public Scene {
 public:
  using Scene::Scene;

  /// The canvas itself, in screen coordinates.
  ui::Canvas& leinwand() { return *canvas_; }

  /// For a figure laid out in fixed pixels: scales and centres the rest of this paint so that the picture seems to
  /// be this large. The program must not be `centred` and can have no draggable points.
  void fit(int width, int height);

  /// Images of the points 1 … `punktanzahl` under a mapping, and their images under a second one.
  TPunktmenge bildpunkte;
  TPunktmenge bildpunkte2;

  // Pen, fill and font. The calls can be chained: `k.pen(kBlue, kThick).noFill().polygon({a, b, c})`.

  TZeichenkontext& pen(Color color, double width = kNormal, PenStyle style = PenStyle::Solid);
  TZeichenkontext& dotted(Color color = kGray) { return pen(color, kThin, PenStyle::Dot); }
  TZeichenkontext& dashed(Color color = kGray) { return pen(color, kThin, PenStyle::Dash); }
  TZeichenkontext& noPen() { return pen(kInk, kThin, PenStyle::Clear); }
  TZeichenkontext& fill(const ui::Brush& brush);
  TZeichenkontext& noFill() { return fill(ui::Brush::clear()); }
  TZeichenkontext& font(Color color, double size = 10, bool bold = false);

  // Lines and curves

  void linieintversetzt(Vec2 from, Vec2 to) { linieint(shifted(from), shifted(to)); }
  /// The whole straight line; nothing if the points coincide.
  void geraderealversetzt(Vec2 a, Vec2 b) { geradereal(shifted(a), shifted(b)); }
  void geraderealversetzt(const Line& line) { geraderealversetzt(line.a, line.b); }
  /// From `start` through `through` to the edge of the picture.
  void ray(Vec2 start, Vec2 through);
  void arrow(Vec2 from, Vec2 to) { pfeil(shifted(from), shifted(to)); }
  /// A point that is not finite leaves a gap.
  void polyline(std::span<const Vec2> points);
  void polyline(std::initializer_list<Vec2> points) { polyline(std::span(points.begin(), points.size())); }
  /// The curve `at(t)` for t from `first` to `last`. It is sampled more densely where it runs fast, and has gaps
  /// at poles, at jumps and where `at` is not finite.
  void curve(const std::function<Vec2(double)>& at, double first, double last, int samples = 360);
  /// The graph of y = f(x) in the coordinate system, across the whole picture.
  void graph(const std::function<double(double)>& f);
  /// The same for another origin and other numbers of pixels to the unit.
  void graph(const std::function<double(double)>& f, Vec2 zero, Vec2 unit);
  /// Angles are radians, counter-clockwise from the right; `sweep` may be negative.
  void arc(const Circle& circle, double start, double sweep);
  /// Counter-clockwise from the ray through `from` to the ray through `to`.
  void arc(const Circle& circle, Vec2 from, Vec2 to);

  // Closed shapes

  void kreisrealversetzt(Vec2 center, double radius) { kreisreal(shifted(center), radius); }
  void kreisrealversetzt(const Circle& circle) { kreisrealversetzt(circle.center, circle.radius); }
  /// An ellipse whose first semi-axis points in the direction `angle`.
  void ellipse(Vec2 center, double a, double b, double angle = 0);
  void sector(const Circle& circle, double start, double sweep);
  void polygon(std::span<const Vec2> corners);
  void polygon(std::initializer_list<Vec2> corners) { polygon(std::span(corners.begin(), corners.size())); }
  void rectangle(Vec2 corner, Vec2 opposite);
  /// A rod 20 pixels wide that reaches 20 pixels beyond both ends.
  void stabzeichnen(Color color, Vec2 from, Vec2 to);
  /// A shaded sphere.
  void ball(Vec2 center, double radius, Color color);
  /// Marks the angle at `vertex` that turns counter-clockwise from `from` to `to`, and names it.
  void angleMark(Vec2 from, Vec2 vertex, Vec2 to, Color color, std::string_view name = {}, double radius = 30);
  /// The same for whichever of the two angles is at most 180°.
  void innerAngleMark(Vec2 a, Vec2 vertex, Vec2 b, Color color, std::string_view name = {}, double radius = 30);

  // Text. It never has a background, whatever the fill.

  void textschreiben(Vec2 at, std::string_view text, Anchor anchor = Anchor::TopLeft);
  /// Writes beside `point`, on the side where least has been drawn so far.
  void label(Vec2 point, std::string_view text, Color color = kInk);
  /// Adds a line to the card in the top-left corner, which lies above everything else. Where the card would cover a
  /// text there, it goes to another corner.
  void note(std::string text, Color color = kInk);
  /// Lays the lines of the card out in so many columns for this paint, row by row: a wide picture then loses less
  /// of its height to the card. An empty line keeps its place.
  void noteColumns(int columns) { noteColumns_ = std::max(columns, 1); }
  /// Lets the card leave the top-left corner for this paint where it would cover any of the figure there, for a
  /// figure that fills the picture in changing shapes.
  void noteWherever() { noteWherever_ = true; }
  /// A centred line at the top of the picture.
  void headline(std::string_view text);
  /// Says in the middle of the picture why there is no figure.
  void complain(std::string_view text);
  /// Takes back what the paint has written so far, so that no result stands beside the refusal, and shows the
  /// refusal on top of the picture when the paint ends.
  void refuse(std::string_view text);

  // Points. Draw them last, so that they lie on top and their labels can avoid the lines.

  /// A dot with its label: yellow for a constructed point, red for one that can be dragged.
  void point(Vec2 at, std::string_view name = {}, Color color = kYellow);
  /// The points 1 … `punktanzahl` in red, named A, B, C …
  void punktezeichnen();
  /// The same with other names.
  void punktezeichnen(std::initializer_list<std::string_view> names);
  /// The dots of points, and the places that `keepInView` was given, that this paint has drawn outside the picture,
  /// in the coordinates of their drawing.
  const std::vector<Vec2>& strayDots() const { return strayDots_; }
  /// Counts this place of the figure, which must be seen, among the stray dots if it lies outside the picture or
  /// nearer to its edge than `margin`. A place that is not finite is not drawn and so not counted.
  void keepInView(Vec2 at, double margin = 0);
  /// The places of the circles, arcs, ellipses and closed curves that this paint has drawn outside the picture, in the
  /// coordinates of their drawing: those that lie farthest out, left, right, up and down. Such a shape must be seen
  /// whole, as the figure's points must.
  const std::vector<Vec2>& strayShapes() const { return strayShapes_; }
  /// Counts the places of a round shape or closed curve on the screen that lie farthest out among the stray shapes.
  void keepOutlineInView(std::span<const Vec2> screenPoints);
  /// The same for the arc of a circle on the screen, from `start` through `sweep` radians.
  void keepArcInView(Vec2 center, double radius, double start, double sweep);
  void punktezeichnentransparent() { punktezeichnen(); }
  /// `bildpunkte` in green, named A', B' …, and `bildpunkte2` in blue, named A", B" …
  void bildpunktezeichnen();
  void bildpunkte2zeichnen();
  void punktszeichnen() { punktbenennenversetzt(kPointS, "S"); }
  void punktbenennenversetzt(int i, std::string_view name) { point(punktmenge.at(i), name); }

  // Lines between numbered points

  void streckeversetzt(int i, int j) { linieintversetzt(punktmenge.at(i), punktmenge.at(j)); }
  void dreieckstrecken(int i, int j, int k);
  /// These have their own pen: ink for the points, blue for their images.
  void streckeschwarz(int i, int j);
  void bildstrecke(int i, int j);
  void bildstrecke2(int i, int j);
  /// The closed polygon through the points 1 … `punktanzahl` or their images, with the current fill.
  void punktevieleck();
  void bildvieleck();
  void bildvieleck2();

  // Screen coordinates. In a program that is not `centred` they are the same as figure coordinates.

  void linieint(Vec2 from, Vec2 to) { canvas_->line(from, to); }
  void geradereal(Vec2 a, Vec2 b);
  void pfeil(Vec2 from, Vec2 to);
  /// A circle of the figure, which must be seen whole.
  void kreisreal(Vec2 center, double radius);
  void punktscheibe(Vec2 at);
  void zahlschreiben(Vec2 at, long long number, Anchor anchor = Anchor::TopLeft);
  /// A gear wheel whose teeth are `toothHeight` high and end on the circle with this radius.
  void zahnradzeichnen(int teeth, Vec2 center, double radius, double phase, double toothHeight = kToothHeight);

  // Grids and axes. The engine draws them as the program's record and the user's switches say.

  /// Lines 50 pixels apart that pass through `through`, from the row `top` downwards.
  void grid(Vec2 through, double top);
  void millimetrePaper(Vec2 through, double top);

  void axes(const AxisCross& cross);
  void achsenkreuz() { axes({.origin = origin()}); }
  void achsenkreuzzoom() { axes({.origin = origin(), .spacing = {zoomfaktor, zoomfaktor}}); }
  /// Ticks and numbers without the axes.
  void axisScales(const AxisCross& cross);

  // Pictures

  /// A named picture of the picture library, which is loaded once.
  const ui::Bitmap& picture(std::string_view name);

  // Result list and value table. Columns count from 0 to 8, rows from 1; row 0 is the header.

  void result(std::string line) { results_.push_back(std::move(line)); }

  void cell(int column, int row, std::string text) { table_.at(column, row).text = std::move(text); }
  /// Several cells side by side.
  void cells(int column, int row, std::initializer_list<std::string> texts);
  /// A coloured cell. `read` gets what the user types; it runs later, so it must capture by value.
  void inputCell(int column, int row, std::string text, CellReader read);
  /// Name, x and y of point `i` in three cells.
  void tabellenpunkt(int column, int row, std::string_view name, int i, Input input = Input::None);
  void tabellenpunktname(int column, int row, std::string_view name, int i) { tabellenpunkt(column, row, name, i); }
  /// The same for any point.
  void tabellenpunkt(int column, int row, std::string_view name, Vec2 point);
  /// The same for an image point; the name gets a prime.
  void tabellenbildpunkt(int column, int row, std::string_view name, int i);
  /// Point `i` under its letter, to be typed. Beyond `punktanzahl` the cells are empty, and typing adds the point.
  void pointInput(int column, int row, int i);
  /// `pointInput` for all points, and for all that can be added, in up to three groups of `rows` rows.
  void pointTable(int rows = 5);
  /// The places of points 1 … 10 and of images 1 … 7 in the table of a mapping.
  void punktintabelle(int i, Input input = Input::None);
  void bildpunktintabelle(int i);

 private:
  friend class Demonstration;

  struct Note {
    std::string text;
    Color color;
  };

  void beginPaint(ui::Canvas& canvas);
  void endPaint(ui::Size box);
  void drawNotes();
  void drawPoints(const TPunktmenge& set, Color color, std::string_view suffix);
  void drawOutline(const TPunktmenge& set, Color color);
  void drawSegment(Vec2 from, Vec2 to, Color color);
  std::span<const Vec2> onScreen(std::span<const Vec2> points);

  ui::Canvas* canvas_ = nullptr;
  ValueTable table_;
  std::vector<std::string> results_;
  std::vector<Note> notes_;
  std::string refusal_;
  int noteColumns_ = 1;
  bool noteWherever_ = false;
  std::vector<Box> written_;  ///< Where this paint has put texts, which labels keep clear of.
  std::vector<Vec2> strayDots_;
  std::vector<Vec2> strayShapes_;
  std::vector<Vec2> shiftedPoints_;
  std::vector<std::pair<std::string, std::shared_ptr<const ui::Bitmap>>> bilder_;
};

}  // namespace demos
