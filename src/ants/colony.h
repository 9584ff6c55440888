#pragma once

#include <memory>
#include <vector>

#include "ants/ant.h"
#include "platform/ui/bitmap.h"

namespace ants {

/// What a click does, in the order of the window's choices.
enum class Action { Obstacle, Food, Nest, Frighten, Remove };

/// The world with all that lives and stands in it. Every run starts from the same random numbers.
class Colony {
 public:
  Colony();

  Settings settings;

  ui::Size size() const { return map_.size(); }
  const std::vector<std::unique_ptr<THormiguita>>& ants() const { return ants_; }
  const std::vector<std::unique_ptr<Landmark>>& landmarks() const { return landmarks_; }

  /// New ants appear on the letters of the word "Ameisen"; those that stay keep their state.
  void setAntCount(std::size_t count);
  /// Does nothing outside the free area.
  void act(Action action, Vec2 place);
  /// One step of every ant.
  void cycle();
  void draw(ui::Canvas& canvas) const;

 private:
  void frighten(Vec2 place);
  void removeLandmarks(Vec2 place);

  platform::Random random_{1};
  ui::Bitmap background_;
  std::vector<ui::Bitmap> ObstaclePictures;
  TMap map_;
  std::vector<Vec2> birthplaces_;
  std::vector<std::unique_ptr<Landmark>> landmarks_;
  std::vector<std::unique_ptr<THormiguita>> ants_;
};

}  // namespace ants
