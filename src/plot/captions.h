#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/canvas.h"

namespace plot {

/// The texts that name the curves of a picture. Most stand in numbered places, one below the other, from which the
/// user can drag them away.
class Captions {
 public:
  /// Puts all captions back in their places.
  void resetPlaces() { textorte_.clear(); }
  ui::Point place(int index) const;
  void move(int index, ui::Point to) { textorte_[index] = to; }
  /// The number of the caption under `point` in the picture drawn last.
  std::optional<int> hit(ui::Point point) const;

  /// Starts a new picture.
  void begin(const ui::Canvas& canvas);
  /// In the canvas's font. If the place is taken, the text goes to the next free one below.
  void add(const ui::Canvas& canvas, int index, std::string text);
  /// A caption that cannot be dragged.
  void addFixed(const ui::Canvas& canvas, ui::Point at, std::string text);
  /// Moves the captions that stand in their places, all together, off the bands where the axes write their numbers
  /// and names: to the right of a column, below a row. Where the picture is too narrow for them right of the column,
  /// they go down instead, below the `texts` of the column that they would cross, as far as the picture allows.
  void keepClearOf(const std::vector<ui::Rect>& bands, const std::vector<ui::Rect>& texts, ui::Size picture);
  /// Writes them all, last of all, so that no curve runs through them.
  void draw(ui::Canvas& canvas) const;

 private:
  struct Caption {
    std::optional<int> index;
    ui::Rect box;
    std::string text;
    ui::Color color;
  };

  std::map<int, ui::Point> textorte_;  // only of those that have been moved
  std::vector<Caption> captions_;
  int lineHeight_ = 20;
};

inline Captions captions;

}  // namespace plot
