#pragma once

#include <string>
#include <vector>

#include "demos/engine/paint_context.h"

namespace demos {

/// Notes with exponents and indices: "2^{x+1}" raises the text between the braces, "log_{2}" lowers it.
class FormulaNotes {
 public:
  void add(std::string text, Color color = kInk) { lines_.push_back({std::move(text), color}); }
  /// On a card in the top-left corner, or `indent` pixels to the right of it. Draw it last.
  void draw(TZeichenkontext& k, double indent = 0) const;

 private:
  struct Note {
    std::string text;
    Color color;
  };

  std::vector<Note> lines_;
};

}  // namespace demos
