#pragma once

#include <optional>
#include <vector>

#include "platform/ui/geometry.h"

namespace astro {

/// What a star map drew where, kept until the next drawing so that a click can be matched to an object. A map has one
/// list for the planets and one for the stars.
template <class Object>
class DrawnObjectList {
 public:
  void anfuegen(ui::Vec2 at, Object object) { entries_.push_back({ui::toPoint(at), object}); }

  /// The first object that was drawn within four pixels of the point.
  std::optional<Object> objectAt(ui::Point point) const {
    constexpr int kReach = 4;
    for (const auto& [at, object] : entries_) {
      if (std::abs(at.x - point.x) <= kReach && std::abs(at.y - point.y) <= kReach) return object;
    }
    return std::nullopt;
  }

 private:
  struct Entry {
    ui::Point at;
    Object object;
  };
  std::vector<Entry> entries_;
};

}  // namespace astro
