#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "calculators/frame/context.h"

namespace calculators {

/// Collects pieces of text into result lines. A line is written as soon as it is longer than `width`.
class LineFiller {
 public:
  /// The first line begins with `start`, the others with `indent`.
  LineFiller(TRechenkontext& k, std::size_t width, std::string start = "", std::string indent = "")
      : k_(k), width_(width), line_(std::move(start)), indent_(std::move(indent)) {}

  void add(std::string_view piece) {
    line_ += piece;
    if (line_.size() > width_) k_.ausgabezeile(std::exchange(line_, indent_));
  }

  /// Writes the last line, even an empty one.
  void finish(std::string_view end = "") { k_.ausgabezeile(line_.append(end)); }

 private:
  TRechenkontext& k_;
  std::size_t width_;
  std::string line_;
  std::string indent_;
};

}  // namespace calculators
