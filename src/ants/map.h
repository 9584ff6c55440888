#pragma once

#include <vector>

#include "platform/ui/geometry.h"

namespace ui {
class Canvas;
}

namespace ants {

using ui::Vec2;

class THormiguita;
class TMap;

/// Anything that stands in the world. It is registered in the cell under its position for as long as it lives.
class TMapObject {
 public:
  TMapObject(TMap& map, Vec2 position);
  TMapObject(const TMapObject&) = delete;
  TMapObject& operator=(const TMapObject&) = delete;
  virtual ~TMapObject();

  Vec2 position() const { return position_; }
  void SetPosition(Vec2 position);

  virtual void Draw(ui::Canvas& canvas) const = 0;
  /// Lets an ant nearby react to this object.
  virtual void beSensedBy(THormiguita& ant) = 0;

 protected:
  TMap& map() const { return map_; }

 private:
  TMap& map_;
  Vec2 position_;
};

using TGridList = std::vector<TMapObject*>;

/// The world as a coarse grid, so that an ant finds its neighbours in a few cells however large the colony is.
class TMap {
 public:
  static constexpr int kColumns = 51;
  static constexpr int kRows = 38;

  explicit TMap(ui::Size size) : size_(size), cells_(kColumns * kRows) {}

  ui::Size size() const { return size_; }
  /// Whether a place is inside the margin of the world. Obstacles do not count.
  bool IsFree(Vec2 place) const;

  /// Calls `visit` for every object at most `reach` cells from the cell of `place`. It must not move or remove any.
  template <class Visit>
  void CollectNear(Vec2 place, int reach, Visit visit) const {
    const ui::Rect block = cellsAround(place, reach);
    for (int row = block.top; row < block.bottom; ++row) {
      for (int column = block.left; column < block.right; ++column) {
        for (TMapObject* object : cells_[row * kColumns + column]) visit(*object);
      }
    }
  }

  /// Draws all objects, from the top of the world to its bottom.
  void Render(ui::Canvas& canvas) const;

 private:
  friend class TMapObject;

  ui::Point cellOf(Vec2 place) const;
  ui::Rect cellsAround(Vec2 place, int reach) const;
  TGridList& listAt(Vec2 place);

  ui::Size size_;
  std::vector<TGridList> cells_;
};

}  // namespace ants
