#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "platform/ui/bitmap.h"
#include "topics/triangle/workbench/triangle_picture.h"

namespace topics::triangle {

/// The triangle that the tests draw unless they say otherwise, and the pixel of the origin of its world.
inline constexpr std::array<Point, 3> kDefault = {Point{290, 190}, Point{220, 420}, Point{560, 420}};
inline constexpr Point kOrigin{400, 300};

/// The picture of a triangle, drawn on a bitmap of 800 by 600 pixels with the named objects ticked.
struct DrawnTriangle {
  DrawnTriangle(std::array<Point, 3> vertices, std::initializer_list<std::string_view> ticked)
      : objects(ObjectList::standard()) {
    for (const std::string_view name : ticked) EXPECT_TRUE(objects.setChecked(name, true)) << name;
    paint.emplace(picture.canvas(), objects, vertices, kOrigin, ViewSettings{}, true);
    drawn = drawTrianglePicture(*paint);
  }

  /// Where object i lies, in pixels.
  Vec2 at(int i) const { return paint->real(i); }
  double r() const { return paint->measures.circumradius; }
  /// How many listed lines hold this label, alone or before a tab.
  int count(std::string_view label) const {
    return static_cast<int>(std::ranges::count_if(paint->lines, [&](const std::string& line) {
      return line == label || line.starts_with(std::string(label) + "\t");
    }));
  }

  ui::Bitmap picture{800, 600};
  ObjectList objects;
  std::optional<TrianglePaint> paint;
  bool drawn = false;
};

}  // namespace topics::triangle
