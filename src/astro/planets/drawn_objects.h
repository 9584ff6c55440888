#pragma once

#include <string>
#include <utility>
#include <vector>

namespace astro {

/// What a star map drew where, kept until the next drawing so that a click can be matched to an object. A window
/// owns one list for its planets and one for all other objects, and defines the layout of the lines.
class DrawnObjectList {
 public:
  void leeren() { *this = {}; }

  void anfuegen(std::string line) {
    lines_.push_back(std::move(line));
    ++cursor_;
  }

  /// Reading starts over at the first line.
  void rewind() { cursor_ = 0; }
  bool ende() const { return cursor_ >= lines_.size(); }

  /// The next line; empty at the end.
  std::string lesen() { return ende() ? std::string() : lines_[cursor_++]; }

 private:
  std::vector<std::string> lines_;
  std::size_t cursor_ = 0;
};

}  // namespace astro
