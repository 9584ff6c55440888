#include "ants/map.h"

#include <algorithm>

namespace ants {

TMapObject::TMapObject(TMap& map, Vec2 position) : map_(map), position_(position) {
  map_.listAt(position_).push_back(this);
}

TMapObject::~TMapObject() { std::erase(map_.listAt(position_), this); }

void TMapObject::SetPosition(Vec2 position) {
  TGridList& from = map_.listAt(position_);
  TGridList& to = map_.listAt(position);
  position_ = position;
  if (&from == &to) return;
  std::erase(from, this);
  to.push_back(this);
}

bool TMap::IsFree(Vec2 place) const {
  constexpr int kMargin = 20;
  constexpr int kBottomMargin = 30;
  return place.x > kMargin && place.x < size_.width - kMargin && place.y > kMargin &&
         place.y < size_.height - kBottomMargin;
}

void TMap::Render(ui::Canvas& canvas) const {
  for (const TGridList& cell : cells_) {
    for (const TMapObject* object : cell) object->Draw(canvas);
  }
}

ui::Point TMap::cellOf(Vec2 place) const {
  return {static_cast<int>(std::clamp(place.x * kColumns / size_.width, 0.0, kColumns - 1.0)),
          static_cast<int>(std::clamp(place.y * kRows / size_.height, 0.0, kRows - 1.0))};
}

ui::Rect TMap::cellsAround(Vec2 place, int reach) const {
  const ui::Point cell = cellOf(place);
  return ui::Rect::fromSize(cell.x, cell.y, 1, 1).inflated(reach).intersected({0, 0, kColumns, kRows});
}

TGridList& TMap::listAt(Vec2 place) {
  const ui::Point cell = cellOf(place);
  return cells_[cell.y * kColumns + cell.x];
}

}  // namespace ants
