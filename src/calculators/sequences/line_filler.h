#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "calculators/frame/context.h"

namespace calculators {

/// Puts short pieces of text side by side into result lines.
class LineFiller {
 public:
  /// A line ends as soon as it has more than `width` characters.
  static LineFiller wrappingAfter(TRechenkontext& k, std::size_t width) { return {k, width, 0}; }
  /// A line ends after `count` pieces.
  static LineFiller inColumns(TRechenkontext& k, int count) { return {k, std::string::npos, count}; }

  void add(std::string_view piece) {
    line_ += piece;
    if (++pieces_ == columns_ || line_.size() > width_) finish();
  }

  /// Writes the line that has been begun, if any.
  void finish() {
    if (pieces_ > 0) k_.ausgabezeile(line_);
    line_.clear();
    pieces_ = 0;
  }

 private:
  LineFiller(TRechenkontext& k, std::size_t width, int columns) : k_(k), width_(width), columns_(columns) {}

  TRechenkontext& k_;
  std::size_t width_;
  int columns_;
  std::string line_;
  int pieces_ = 0;
};

}  // namespace calculators
