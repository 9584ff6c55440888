#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/geometry.h"

namespace ui {

/// The texts that can be read on a picture, for the test driver. It stays empty unless it is `enabled`.
class TextLog {
 public:
  static void setEnabled(bool enabled);
  static bool enabled();

  void add(Vec2 center, std::string_view text);
  /// Forgets the texts whose centre has been painted over.
  void cover(const Box& area);
  /// Takes over the texts in `part` of another picture, which has been drawn into `target`.
  void copyFrom(const TextLog& source, const Box& part, const Box& target);
  std::vector<std::string> texts() const;

 private:
  struct Entry {
    Vec2 center;
    std::string text;
  };
  std::vector<Entry> entries_;
};

}  // namespace ui
