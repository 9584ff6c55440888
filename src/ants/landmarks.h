#pragma once

#include "ants/map.h"

namespace ui {
class Bitmap;
}

namespace ants {

/// Something round that the user has put into the world.
class Landmark : public TMapObject {
 public:
  Landmark(TMap& map, Vec2 position, double radius) : TMapObject(map, position), radius(radius) {}

  double radius;
};

/// A stone, along which ants slide.
class TObstaculo : public Landmark {
 public:
  /// The picture must outlive the obstacle.
  TObstaculo(TMap& map, Vec2 position, const ui::Bitmap& picture) : Landmark(map, position, 15), picture_(picture) {}

  void Draw(ui::Canvas& canvas) const override;
  void beSensedBy(THormiguita& ant) override;

 private:
  const ui::Bitmap& picture_;
};

/// A heap of food, which shrinks with every bite.
class TComida : public Landmark {
 public:
  using Landmark::Landmark;

  void Draw(ui::Canvas& canvas) const override;
  void beSensedBy(THormiguita& ant) override;
};

/// An entrance to the nest.
class TCueva : public Landmark {
 public:
  TCueva(TMap& map, Vec2 position) : Landmark(map, position, 10) {}

  void Draw(ui::Canvas& canvas) const override;
  void beSensedBy(THormiguita& ant) override;
};

}  // namespace ants
