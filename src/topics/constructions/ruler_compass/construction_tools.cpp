// The mouse tools of the construction window: hints, menu items, clicks, prompts and the pictures of their buttons.

#include <algorithm>

#include "base/glyph_sketch.h"
#include "platform/ui/panels.h"
#include "topics/constructions/ruler_compass/construction_editor.h"

namespace topics::constructions {
namespace {

using Sketch = base::GlyphSketch;
using ui::Vec2;

constexpr ui::Color kInk{62, 74, 94};
constexpr ui::Color kBlue = ui::theme::kAccent;
constexpr ui::Color kRed = ui::theme::kAlert;
constexpr ui::Color kFaint{150, 161, 178};
constexpr Sketch::Look kOutline{kBlue, ui::kTransparent};

void dot(Sketch& s, Vec2 at, ui::Color color = kRed) { s.dot(color, at, 1.9); }

void point(Sketch& s) {
  s.line(kFaint, {{4, 9.5}, {15, 9.5}}, Sketch::kThin);
  s.line(kFaint, {{9.5, 4}, {9.5, 15}}, Sketch::kThin);
  s.dot(kRed, {9.5, 9.5}, 3);
}

void segment(Sketch& s) {
  s.line(kBlue, {{3, 15}, {16, 4}});
  dot(s, {3, 15});
  dot(s, {16, 4});
}

void circle(Sketch& s) {
  s.circle(kOutline, {9.5, 9.5}, 7.5);
  s.line(kInk, {{9.5, 9.5}, {16.5, 6.8}}, Sketch::kThin);
  dot(s, {9.5, 9.5});
}

void line(Sketch& s) {
  s.line(kBlue, {{0.5, 16.5}, {18.5, 2.5}});
  dot(s, {5.5, 12.6});
  dot(s, {13.5, 6.4});
}

void ray(Sketch& s) {
  s.arrow(kBlue, {3, 15}, {18, 3});
  dot(s, {3, 15});
  dot(s, {10, 9.4});
}

void rectangle(Sketch& s) {
  s.box(kOutline, {3, 5}, {16, 14});
  dot(s, {3, 5});
  dot(s, {16, 14});
}

void circleThroughThree(Sketch& s) {
  s.circle(kOutline, {9.5, 9.5}, 7.5);
  dot(s, {2, 9.5});
  dot(s, {13.5, 3.2});
  dot(s, {12.5, 16.4});
}

void triangle(Sketch& s) {
  s.shape({kBlue, ui::kTransparent}, {{2.5, 16}, {16.5, 16}, {7, 3}});
  dot(s, {2.5, 16});
  dot(s, {16.5, 16});
  dot(s, {7, 3});
}

void midpoint(Sketch& s) {
  s.line(kBlue, {{2, 12}, {17, 12}});
  for (const double x : {2.0, 17.0}) s.line(kInk, {{x, 9}, {x, 15}}, Sketch::kThin);
  s.line(kFaint, {{9.5, 3}, {9.5, 16}}, Sketch::kThin);
  s.dot(kRed, {9.5, 12}, 2.4);
}

void arc(Sketch& s) {
  s.arc(kBlue, {9.5, 14}, {8, 8}, 20, 160);
  s.line(kFaint, {{9.5, 14}, {17, 11.3}}, Sketch::kThin);
  dot(s, {9.5, 14}, kInk);
  dot(s, {9.5, 6});
}

void circleWithRadius(Sketch& s) {
  s.circle(kOutline, {8.5, 10.5}, 6.8);
  s.line(kInk, {{8.5, 10.5}, {15.3, 10.5}}, Sketch::kThin);
  s.letter(kRed, {15.5, 3.5}, 6, "r");
  dot(s, {8.5, 10.5});
}

void measureSegment(Sketch& s) {
  s.box({kInk, {255, 236, 170}}, {1.5, 11}, {17.5, 16});
  for (const double x : {4.0, 7.0, 10.0, 13.0, 16.0}) s.line(kInk, {{x, 11}, {x, 13.5}}, Sketch::kThin);
  s.arrow(kBlue, {9.5, 6}, {17, 6}, Sketch::kThin);
  s.arrow(kBlue, {9.5, 6}, {2, 6}, Sketch::kThin);
}

void arcWithRadius(Sketch& s) {
  s.arc(kBlue, {5, 14}, {11, 11}, 0, 90);
  s.line(kInk, {{5, 14}, {12.8, 6.2}}, Sketch::kThin);
  s.letter(kRed, {7, 7}, 6, "r");
  dot(s, {5, 14}, kInk);
}

void perpendicularBisector(Sketch& s) {
  s.line(kInk, {{2, 12}, {17, 12}}, Sketch::kThin);
  dot(s, {2.5, 12});
  dot(s, {16.5, 12});
  s.line(kBlue, {{9.5, 1.5}, {9.5, 18}});
}

void perpendicular(Sketch& s) {
  s.line(kInk, {{1.5, 14}, {18, 14}});
  s.line(kBlue, {{8, 1.5}, {8, 14}});
  s.line(kInk, {{8, 10.5}, {11.5, 10.5}, {11.5, 14}}, Sketch::kThin);
  dot(s, {8, 4.5});
}

void parallel(Sketch& s) {
  s.line(kInk, {{1.5, 11}, {11, 1.5}});
  s.line(kBlue, {{7, 17.5}, {17.5, 7}});
  dot(s, {12.3, 12.2});
}

void measureAngle(Sketch& s) {
  s.line(kInk, {{17, 16}, {3, 16}, {12, 3}});
  s.arc(kRed, {3, 16}, {8, 8}, 0, 55, Sketch::kThin);
  s.letter(kBlue, {13.5, 11.5}, 5.5, "α");
}

void pointOnSegment(Sketch& s) {
  s.line(kInk, {{2, 15}, {17, 4}});
  s.dot(kBlue, {7, 11.3}, 2.6);
  s.arrow(kRed, {10, 13.5}, {14, 10.6}, Sketch::kThin);
}

void pointOnCircle(Sketch& s) {
  s.circle({kInk, ui::kTransparent}, {9.5, 9.5}, 7.3);
  s.dot(kBlue, {14.7, 4.3}, 2.6);
  dot(s, {9.5, 9.5}, kInk);
}

void pointReflection(Sketch& s) {
  s.line(kFaint, {{3, 15}, {16, 4}}, Sketch::kThin);
  s.dot(kBlue, {3, 15}, 2.3);
  s.dot(kRed, {16, 4}, 2.3);
  s.dot(kInk, {9.5, 9.5}, 1.6);
}

void lineReflection(Sketch& s) {
  s.line(kInk, {{9.5, 1.5}, {9.5, 18}});
  s.line(kFaint, {{3, 10}, {16, 10}}, Sketch::kThin);
  s.dot(kBlue, {3.5, 10}, 2.3);
  s.dot(kRed, {15.5, 10}, 2.3);
}

void intersection(Sketch& s) {
  s.line(kBlue, {{2, 16}, {17, 3}});
  s.circle({kInk, ui::kTransparent}, {6, 7}, 5.3);
  s.dot(kRed, {9.6, 10.9}, 2.3);
  s.dot(kRed, {3.2, 14.4}, 1.5);
}

void parallelogramPoint(Sketch& s) {
  s.shape({kBlue, ui::kTransparent}, {{2, 15}, {12, 15}, {17, 5}, {7, 5}});
  dot(s, {2, 15}, kInk);
  dot(s, {12, 15}, kInk);
  dot(s, {17, 5}, kInk);
  s.dot(kRed, {7, 5}, 2.4);
}

void bisector(Sketch& s) {
  s.line(kInk, {{18, 16}, {2, 16}, {12, 2}});
  s.line(kBlue, {{2, 16}, {18, 7.5}});
  dot(s, {2, 16});
}

void vector(Sketch& s) {
  s.arrow(kBlue, {3, 15}, {17, 4}, Sketch::kBold);
  dot(s, {3, 15});
}

void translation(Sketch& s) {
  s.arrow(kInk, {3, 7}, {13, 7}, Sketch::kThin);
  s.dot(kBlue, {5, 14}, 2.3);
  s.arrow(kFaint, {7, 14}, {13, 14}, Sketch::kThin);
  s.dot(kRed, {15.5, 14}, 2.3);
}

void rotation(Sketch& s) {
  s.arcArrow(kBlue, {6, 13}, 9, 0, 70);
  s.line(kFaint, {{6, 13}, {15, 13}}, Sketch::kThin);
  s.dot(kInk, {6, 13}, 1.6);
  dot(s, {15, 13});
}

void ellipse(Sketch& s) {
  s.arc(kBlue, {9.5, 9.5}, {8.3, 5}, 0, 360);
  dot(s, {9.5, 4.5});
  dot(s, {17.8, 9.5});
}

void anglePoint(Sketch& s) {
  s.line(kInk, {{3, 15}, {18, 15}});
  s.line(kBlue, {{3, 15}, {13, 3}});
  s.arc(kRed, {3, 15}, {7, 7}, 0, 50, Sketch::kThin);
  dot(s, {3, 15}, kInk);
  dot(s, {13, 15}, kInk);
}

void bezier(Sketch& s) {
  const Vec2 a{2, 15}, c1{4, 1}, c2{15, 18}, b{17, 4};
  std::vector<Vec2> curve;
  for (int k = 0; k <= 16; ++k) {
    const double t = k / 16.0, u = 1 - t;
    curve.push_back(a * (u * u * u) + c1 * (3 * u * u * t) + c2 * (3 * u * t * t) + b * (t * t * t));
  }
  s.line(kFaint, {a, c1}, Sketch::kThin);
  s.line(kFaint, {b, c2}, Sketch::kThin);
  for (std::size_t k = 1; k < curve.size(); ++k) s.line(kBlue, {curve[k - 1], curve[k]});
  dot(s, a);
  dot(s, b);
}

constexpr std::string_view kPick = "  Punkt mit der Maus anklicken";
constexpr std::string_view kThird = "  3.Punkt mit der Maus anklicken";
constexpr std::string_view kVertex = "  Scheitelpunkt mit der Maus anklicken";
constexpr std::string_view kAngleFirst = "Winkel rechts eintragen und anschließend  Punkt mit der Maus anklicken";

}  // namespace

const std::vector<ToolSpec>& toolSpecs() {
  static const std::vector<ToolSpec> specs{
      {Tool::Point, "Punkt setzen", "Punkt zeichnen", 1, kPick, {}, point},
      {Tool::Segment, "Strecke", "Strecke zeichnen", 2, kPick, {}, segment},
      {Tool::Line, "Gerade", "Gerade zeichnen", 2, kPick, {}, line},
      {Tool::Ray, "Strahl", "Strahl zeichnen", 2, kPick, {}, ray},
      {Tool::Circle, "Kreis", "Kreis zeichnen", 2, kPick, {}, circle},
      {Tool::CircleWithRadius, "Kreis mit Radius", "Kreis mit Radius r zeichnen", 1, kPick, {}, circleWithRadius},
      {Tool::CircleThroughThree,
       "Kreis durch 3 Punkte",
       "Kreis durch 3 Punkte zeichnen",
       3,
       kPick,
       {"", kThird},
       circleThroughThree},
      {Tool::Arc, "Kreisbogen", "Kreisbogen zeichnen", 3, kPick, {"", "  Zielpunkt mit der Maus anklicken"}, arc},
      {Tool::ArcWithRadius, "Kreisbogen mit Radius", "Kreisbogen mit Radius r zeichnen", 2, kPick, {}, arcWithRadius},
      {Tool::Rectangle, "Rechteck", "Rechteck zeichnen", 2, kPick, {}, rectangle},
      {Tool::Triangle, "Dreieck", "Dreieck zeichnen", 3, kPick, {"", kThird}, triangle},
      {Tool::Ellipse, "Ellipse", "Ellipse zeichnen", 2, kPick, {}, ellipse},
      {Tool::Bezier,
       "Bezier-Kurve",
       "Bézier-Kurve zeichnen",
       4,
       "2 Endpunkte und 2 Steuerungspunkte anklicken",
       {"", kThird, "  4.Punkt mit der Maus anklicken"},
       bezier},
      {Tool::Vector, "Vektor", "Pfeil/Vektor zeichnen", 2, kPick, {}, vector},
      {Tool::Midpoint, "Mittelpunkt konstruieren", "Mittelpunkt konstruieren", 2, kPick, {}, midpoint},
      {Tool::PerpendicularBisector,
       "Mittelsenkrechte",
       "Mittelsenkrechte zeichnen",
       2,
       kPick,
       {},
       perpendicularBisector},
      {Tool::Perpendicular,
       "Senkrechte, Lot fällen",
       "Senkrechte zeichnen, Lot fällen",
       3,
       kPick,
       {"", "  Punkt auf der Senkrechten mit der Maus anklicken"},
       perpendicular},
      {Tool::Parallel,
       "Parallele",
       "Parallele zeichnen",
       3,
       kPick,
       {"", "  Punkt auf der Parallelen mit der Maus anklicken"},
       parallel},
      {Tool::Bisector, "Winkelhalbierende", "Winkelhalbierende zeichnen", 3, kPick, {kVertex, kThird}, bisector},
      {Tool::Intersection,
       "Schnittpunkt festlegen",
       "Schnittpunkt festlegen",
       1,
       "  Maus auf Schnittpunkt bewegen und links klicken",
       {},
       intersection},
      {Tool::PointOnSegment, "Punkt auf Strecke", "Punkt auf Strecke", 2, kPick, {}, pointOnSegment},
      {Tool::PointOnCircle,
       "Punkt auf Kreis",
       "Punkt auf Kreis",
       2,
       "  Kreismittelpunkt mit der Maus anklicken",
       {"  Peripheriepunkt mit der Maus anklicken"},
       pointOnCircle},
      {Tool::ParallelogramPoint,
       "Punkt eines Parallelogramms",
       "Parallelogrammpunkt zeichnen",
       3,
       kPick,
       {"", kThird},
       parallelogramPoint},
      {Tool::PointReflection,
       "Punktspiegelung eines Punktes",
       "Punktspiegelung eines Punktes",
       2,
       kPick,
       {},
       pointReflection},
      {Tool::LineReflection,
       "Geradenspiegelung eines Punktes",
       "Geradenspiegelung eines Punktes",
       3,
       kPick,
       {"  1.Punkt der Spiegelgeraden mit der Maus anklicken", "  2.Punkt der Spiegelgeraden mit der Maus anklicken"},
       lineReflection},
      {Tool::Translation,
       "Verschiebung eines Punktes",
       "Verschiebung eines Punktes",
       3,
       kPick,
       {"  Vektoranfangspunkt mit der Maus anklicken", "  Vektorendpunkt mit der Maus anklicken"},
       translation},
      {Tool::Rotation,
       "Drehung eines Punktes",
       "Drehung eines Punktes",
       2,
       kAngleFirst,
       {"  Drehzentrum mit der Maus anklicken"},
       rotation},
      {Tool::AnglePoint, "Winkelpunkt antragen", "Winkelpunkt antragen", 2, kAngleFirst, {kVertex}, anglePoint},
      {Tool::MeasureSegment, "Strecke messen", "Strecke messen", 2, kPick, {}, measureSegment},
      {Tool::MeasureAngle,
       "Winkel messen",
       "Winkel messen",
       3,
       kPick,
       {kVertex, "  2.Punkt auf Schenkel mit der Maus anklicken"},
       measureAngle},
  };
  return specs;
}

const ToolSpec& specOf(Tool tool) {
  const auto& specs = toolSpecs();
  const auto found = std::ranges::find(specs, tool, &ToolSpec::tool);
  return found != specs.end() ? *found : specs.front();
}

}  // namespace topics::constructions
