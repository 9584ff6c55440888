#include "ants/colony.h"

#include "ants/pictures.h"

namespace ants {
namespace {

/// Ants hardly ever hit a crumb below this radius, so it counts as eaten.
constexpr double kSmallestCrumb = 0.25;

/// The free pixels that the word covers, or all free pixels if the font writes none.
std::vector<Vec2> placesOnWord(const TMap& map, std::string_view word) {
  ui::Bitmap mask(map.size());
  mask.canvas().font = {.size = 88, .bold = true};
  mask.canvas().textOut(mask.bounds().center(), word, ui::Anchor::Center);

  std::vector<Vec2> free;
  std::vector<Vec2> covered;
  for (int y = 0; y < mask.height(); ++y) {
    for (int x = 0; x < mask.width(); ++x) {
      if (map.IsFree({x, y})) (mask.pixel(x, y).luminance() < 128 ? covered : free).emplace_back(x, y);
    }
  }
  return covered.empty() ? free : covered;
}

}  // namespace

Colony::Colony()
    : background_(kPictures("t17")), map_(background_.size()), birthplaces_(placesOnWord(map_, "Ameisen")) {
  for (int stone = kFirstStone; stone <= kLastStone; ++stone)
    ObstaclePictures.push_back(kPictures(std::to_string(stone)));
}

void Colony::setAntCount(std::size_t count) {
  if (count < ants_.size()) {
    for (const auto& ant : ants_) ant->forgetOthers();
    ants_.resize(count);
  }
  while (ants_.size() < count) {
    const Vec2 place = birthplaces_[random_.below64(std::ssize(birthplaces_))];
    ants_.push_back(std::make_unique<THormiguita>(map_, place, settings, random_));
  }
}

void Colony::act(Action action, Vec2 place) {
  if (!map_.IsFree(place)) return;
  if (action == Action::Remove) return removeLandmarks(place);
  frighten(place);
  if (action == Action::Obstacle) {
    const ui::Bitmap& picture = ObstaclePictures[random_.below64(std::ssize(ObstaclePictures))];
    landmarks_.push_back(std::make_unique<TObstaculo>(map_, place, picture));
  } else if (action == Action::Food) {
    landmarks_.push_back(std::make_unique<TComida>(map_, place, random_.real(5, 15)));
  } else if (action == Action::Nest) {
    landmarks_.push_back(std::make_unique<TCueva>(map_, place));
  }
}

void Colony::frighten(Vec2 place) {
  map_.CollectNear(place, 3, [place](TMapObject& object) {
    if (auto* ant = dynamic_cast<THormiguita*>(&object)) ant->face(ant->position() - place);
  });
}

void Colony::removeLandmarks(Vec2 place) {
  TGridList near;
  map_.CollectNear(place, 1, [&near](TMapObject& object) { near.push_back(&object); });
  for (const TMapObject* object : near) {
    std::erase_if(landmarks_, [object](const auto& landmark) { return landmark.get() == object; });
  }
}

void Colony::cycle() {
  for (const auto& ant : ants_) ant->Step();
  std::erase_if(landmarks_, [](const auto& landmark) { return landmark->radius < kSmallestCrumb; });
}

void Colony::draw(ui::Canvas& canvas) const {
  canvas.draw(0, 0, background_);
  map_.Render(canvas);
}

}  // namespace ants
