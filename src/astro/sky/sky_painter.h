#pragma once

#include <optional>
#include <span>

#include "astro/planets/drawn_objects.h"
#include "astro/sky/bodies.h"
#include "astro/sky/catalogue.h"
#include "platform/ui/canvas.h"

namespace astro {

/// How a map lays the sky on its canvas.
class SkyProjection {
 public:
  virtual ~SkyProjection() = default;
  /// Nothing for a direction that the map does not show. The pixel may lie somewhat outside the canvas.
  virtual std::optional<ui::Vec2> project(const Vec3& direction) const = 0;
  /// Nothing for a pixel that shows no sky.
  virtual std::optional<Vec3> directionAt(ui::Vec2 pixel) const = 0;
};

/// What a click on a map can hit.
struct DrawnObjects {
  DrawnObjectList<SkyBody> bodies;
  DrawnObjectList<const Star*> stars;
};

/// The colours of the sky behind the stars.
struct Backdrop {
  ui::Color top{5, 9, 28};
  ui::Color bottom{13, 25, 62};
  double milkyWay = 1;  ///< 0 hides it
};

struct StarStyle {
  double magnitudeLimit = 8;  ///< only brighter stars are drawn
  double size = 1;
  bool colored = true;
  double namesBelow = -10;  ///< stars brighter than this are named
  bool greekLetters = false;
  /// The names wait for the bodies drawn next, and give way to their names: a star's name that would cover another
  /// text or object is left out.
  bool namesGiveWay = false;
};

/// Lines narrower than a pixel are drawn several times as fast.
inline constexpr double kHairline = 0.98;

// The lines that all maps have in common.
inline constexpr ui::Pen kFigurePen{{104, 158, 232, 150}, kHairline};
inline constexpr ui::Pen kBoundaryPen{{168, 120, 200, 110}, kHairline};
inline constexpr ui::Pen kEclipticPen{{255, 208, 104, 190}, kHairline};
inline constexpr ui::Pen kEquatorPen{{92, 208, 176, 170}, kHairline};
inline constexpr ui::Pen kGridPen{{140, 170, 220, 52}, kHairline};

/// The colour of a body's dot.
ui::Color colorOf(SkyBody body);
/// A body's symbol, some ten pixels across. The Moon shows its phase at `jd`.
void drawBodySymbol(ui::Canvas& canvas, SkyBody body, ui::Vec2 at, double jd);

/// Draws the layers of a map, and keeps their labels out of each other's way. It restores the canvas's state when it
/// is destroyed.
class SkyPainter {
 public:
  SkyPainter(ui::Canvas& canvas, const SkyProjection& projection) : SkyPainter(canvas, projection, canvas.bounds()) {}
  /// For a map that fills only a part of the canvas.
  SkyPainter(ui::Canvas& canvas, const SkyProjection& projection, const ui::Rect& area);

  /// For the layers that follow.
  void setProjection(const SkyProjection& projection) { projection_ = &projection; }

  void backdrop(const Backdrop& colors = {});
  void paths(std::span<const SkyPath> paths, const ui::Pen& pen);
  void ecliptic();
  void parallel(double dec, const ui::Pen& pen);
  /// From `-greatestDec` to `greatestDec`.
  void hourCircle(double ra, double greatestDec, const ui::Pen& pen);

  void stars(std::span<const Star> stars, const StarStyle& style);
  void deepSky(double magnitudeLimit, bool named);
  void bodies(BodySet bodies, double jd, bool named = true);

  /// `form` 1 to 3 chooses the Latin, German or abbreviated names; 0 draws none.
  void constellationNames(int form);
  void zodiacSigns(bool named);
  void vernalPoint();
  /// A text centred on a place of the sky. It is left out if another one stands there.
  void caption(const Vec3& direction, std::string_view text, const ui::Font& font);
  /// A text at a fixed place, such as a scale's, which the names drawn after it keep clear of.
  void scaleText(ui::Vec2 at, std::string_view text, const ui::Font& font, ui::Anchor anchor = ui::Anchor::TopLeft);
  /// Keeps a place clear for what is drawn there later, such as the marks along the horizon above its cover.
  void reserve(const ui::Rect& place) { taken_.push_back(place); }
  /// Names the stars whose names wait (see StarStyle::namesGiveWay); bodies() calls it after its own names.
  void placeWaitingNames();

  /// The stars and bodies drawn so far.
  DrawnObjects drawn;

 private:
  /// Nothing unless the place lies on the map.
  std::optional<ui::Vec2> pixelOf(const Vec3& direction) const;
  void path(const SkyPath& path);
  void keepClear(ui::Vec2 object, double radius);
  /// Puts the text at the corner of a round object where it covers least; one that `givesWay` is left out where it
  /// would cover anything.
  void label(ui::Vec2 object, double radius, std::string_view text, const ui::Font& font, bool givesWay = false);

  struct WaitingName {
    ui::Vec2 object;
    double radius;
    std::string text;
    ui::Font font;
  };

  ui::Canvas& canvas_;
  ui::Canvas::Saved saved_;
  const SkyProjection* projection_;
  ui::Rect area_;
  std::vector<ui::Rect> taken_;  ///< by labels and by the objects that they name
  std::vector<WaitingName> waiting_;
};

}  // namespace astro
