#include "base/sprites.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "platform/checked.h"
#include "platform/random.h"
#include "platform/text.h"
#include "platform/ui/canvas.h"

namespace base {
namespace {

constexpr int kTableSize = 1024;

struct RandomTable {
  std::array<float, kTableSize> values{};
  int cursor = 0;

  RandomTable() {
    for (float& value : values) {
      // A real just below 1 may round up to 1 as a float.
      value = std::min(static_cast<float>(platform::randomReal()), std::nextafter(1.0f, 0.0f));
    }
  }
  float next() {
    const float value = values[static_cast<std::size_t>(cursor)];
    cursor = (cursor + 1) % kTableSize;
    return value;
  }
};

RandomTable& randomTable() {
  static RandomTable table;
  return table;
}

int rounded(float value) { return platform::roundClamped(value); }

ui::Rect united(const ui::Rect& a, const ui::Rect& b) {
  if (a.empty()) return b;
  if (b.empty()) return a;
  return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right), std::max(a.bottom, b.bottom)};
}

bool intersect(const ui::Rect& a, const ui::Rect& b) { return !a.intersected(b).empty(); }

void copyPart(ui::Canvas& target, const ui::Bitmap& source, const ui::Rect& rect) {
  if (!rect.empty()) target.copyRect(rect, source, rect);
}

}  // namespace

float RandomBetween(float a, float b) {
  const float low = std::min(a, b), high = std::max(a, b);
  return low + (high - low) * randomTable().next();
}

int RandomIntBetween(int a, int b) {
  const int low = std::min(a, b), high = std::max(a, b);
  const double share = randomTable().next();
  return low + static_cast<int>((static_cast<double>(high) - low + 1) * share);
}

int IntDistance(int x1, int y1, int x2, int y2) {
  const std::int64_t dx = std::int64_t{x2} - x1, dy = std::int64_t{y2} - y1;
  const std::int64_t d = dx * dx + dy * dy;
  std::int64_t r = (d + 1) / 2;
  for (int step = 0; step < 12; ++step) {
    if (r > 0) r = (d / r + r) / 2;
  }
  return static_cast<int>(r);
}

// Toons

void TToon::LoadFrames(const ui::Bitmap& strip, int maxFrames, int columns, int rows, int width, int height,
                       int spacing, ui::Color transparentColor) {
  transparent = transparentColor;
  frameWidth = width;
  frameHeight = height;
  frameCount = std::max(0, std::min(columns * rows, maxFrames));
  spacing = std::max(0, spacing);
  int x = spacing, y = spacing;
  for (int k = 0; k < frameCount; ++k) {
    ui::Bitmap image(width, height, transparent);
    image.canvas().copyRect(ui::Rect{0, 0, width, height}, strip, ui::Rect::fromSize(x, y, width, height));
    masks.push_back(MakeMask(image, transparent));
    images.push_back(std::move(image));
    x += width + spacing;
    if ((k + 1) % std::max(1, columns) == 0) {
      y += height + spacing;
      x = spacing;
    }
  }
}

ui::Bitmap TToon::MakeMask(const ui::Bitmap& frame, ui::Color transparentColor) {
  ui::Bitmap mask(frame.width(), frame.height(), ui::kBlack);
  for (int y = 0; y < frame.height(); ++y) {
    const std::span<const ui::Color> source = frame.row(y);
    const std::span<ui::Color> target = mask.row(y);
    for (std::size_t x = 0; x < source.size(); ++x) {
      if (source[x] == transparentColor) target[x] = ui::kWhite;
    }
  }
  return mask;
}

// Sprites

void TSprite::Move() {
  velocityX += accelerationX;
  velocityY += accelerationY;
  realX += velocityX;
  realY += velocityY;
  x = rounded(realX);
  y = rounded(realY);
  if (x < bounds.left) {
    realX = static_cast<float>(bounds.right);
    x = rounded(realX);
  } else if (y < bounds.top) {
    realY = static_cast<float>(bounds.bottom);
    y = rounded(realY);
  } else if (x > bounds.right) {
    realX = static_cast<float>(bounds.left);
    x = rounded(realX);
  } else if (y > bounds.bottom) {
    realY = static_cast<float>(bounds.top);
    y = rounded(realY);
  }
}

void TSprite::countDown() {
  if (reload == 0) return;
  if (--countdown < 0) countdown = reload;
}

ui::Rect TSprite::toonRect() const {
  return toon ? ui::Rect::fromSize(x, y, toon->frameWidth, toon->frameHeight) : ui::Rect{};
}

// Pools

TPool::TPool(TAlbum& album, int capacity)
    : album_(album), capacity_(std::max(0, capacity)), slots_(static_cast<std::size_t>(capacity_) + 1) {}

TPool::~TPool() {
  for (const auto& sprite : slots_) {
    if (sprite && sprite->toon) restoreBackground(sprite->toonRect(), true);
  }
}

void TPool::SetArea(const ui::Rect& area) {
  for (const auto& sprite : slots_) {
    if (!sprite) continue;
    sprite->area = area;
    if (sprite->toon) {
      sprite->bounds = {area.left - sprite->toon->frameWidth, area.top - sprite->toon->frameHeight, area.right,
                        area.bottom};
    }
  }
}

TSprite* TPool::Sprite(int n) const {
  return n >= 0 && n <= capacity_ ? slots_[static_cast<std::size_t>(n)].get() : nullptr;
}

bool TPool::NewSprite(int n, std::string_view toonName) {
  if (!album_.FindToon(toonName) || n < 0 || n > capacity_) return false;
  DeleteSprite(n);
  auto sprite = std::make_unique<TSprite>();
  sprite->number = n;
  sprite->area = album_.bounds();
  TSprite* added = sprite.get();
  slots_[static_cast<std::size_t>(n)] = std::move(sprite);
  // In the drawing order by z, which is 0.
  order_.insert(std::ranges::find_if(order_, [](const TSprite* other) { return other->z >= 0; }), added);
  SetSpriteToon(n, toonName);
  return true;
}

void TPool::SetSpriteToon(int n, std::string_view name) {
  TSprite* sprite = Sprite(n);
  if (!sprite) return;
  TToon* toon = album_.FindToon(name);
  sprite->toon = toon;
  sprite->shown = toon != nullptr;
  if (!toon) return;
  sprite->frame = 0;
  sprite->halfWidth = toon->frameWidth / 2;
  sprite->halfHeight = toon->frameHeight / 2;
  sprite->bounds = {sprite->area.left - toon->frameWidth, sprite->area.top - toon->frameHeight, sprite->area.right,
                    sprite->area.bottom};
  sprite->sizeChanged = true;
}

void TPool::DeleteSprite(int n) {
  TSprite* sprite = Sprite(n);
  if (!sprite) return;
  HideSprite(n);
  unlink(sprite);
  slots_[static_cast<std::size_t>(n)].reset();
}

void TPool::HideSprite(int n) {
  TSprite* sprite = Sprite(n);
  if (!sprite) return;
  sprite->shown = false;
  if (sprite->toon) restoreBackground(sprite->toonRect(), true);
}

void TPool::SetPosition(int n, float x, float y) {
  if (TSprite* sprite = Sprite(n)) {
    sprite->realX = x;
    sprite->realY = y;
  }
}

int TPool::SpriteX(int n) const {
  const TSprite* sprite = Sprite(n);
  return sprite ? rounded(sprite->realX) : 0;
}

int TPool::SpriteY(int n) const {
  const TSprite* sprite = Sprite(n);
  return sprite ? rounded(sprite->realY) : 0;
}

int TPool::HalfWidth(int n) const {
  const TSprite* sprite = Sprite(n);
  return sprite ? sprite->halfWidth : 0;
}

int TPool::HalfHeight(int n) const {
  const TSprite* sprite = Sprite(n);
  return sprite ? sprite->halfHeight : 0;
}

int TPool::ToonOffsetX(int n) const {
  const TSprite* sprite = Sprite(n);
  return sprite && sprite->toon ? sprite->toon->offsetX : 0;
}

int TPool::ToonOffsetY(int n) const {
  const TSprite* sprite = Sprite(n);
  return sprite && sprite->toon ? sprite->toon->offsetY : 0;
}

void TPool::SetZ(int n, int z) {
  TSprite* sprite = Sprite(n);
  if (!sprite) return;
  sprite->z = z;
  unlink(sprite);
  order_.insert(std::ranges::find_if(order_, [z](const TSprite* other) { return other->z >= z; }), sprite);
}

void TPool::BringToFront(int n, int z) {
  TSprite* sprite = Sprite(n);
  if (!sprite) return;
  sprite->z = z;
  unlink(sprite);
  order_.push_back(sprite);
}

void TPool::SetTag(int n, int value) {
  if (TSprite* sprite = Sprite(n)) sprite->tag = value;
}

int TPool::Tag(int n) const {
  const TSprite* sprite = Sprite(n);
  return sprite ? sprite->tag : 0;
}

void TPool::SetVelocity(int n, float vx, float vy) {
  if (TSprite* sprite = Sprite(n)) {
    sprite->velocityX = vx;
    sprite->velocityY = vy;
  }
}

void TPool::StopSprite(int n) {
  if (TSprite* sprite = Sprite(n)) {
    sprite->velocityX = sprite->velocityY = 0;
    sprite->accelerationX = sprite->accelerationY = 0;
  }
}

void TPool::GlideTo(int n, float targetX, float targetY, int steps) {
  TSprite* sprite = Sprite(n);
  if (!sprite || steps < 1) return;
  const auto count = static_cast<float>(steps);
  // The acceleration takes back the velocity that the sprite had, twice over, so that it ends up near the target.
  sprite->accelerationX = -2 * sprite->velocityX / count;
  sprite->accelerationY = -2 * sprite->velocityY / count;
  sprite->velocityX += (targetX - sprite->realX) / count;
  sprite->velocityY += (targetY - sprite->realY) / count;
}

void TPool::SetCountdown(int n, int count) {
  if (TSprite* sprite = Sprite(n)) sprite->countdown = sprite->reload = std::abs(count);
}

int TPool::Countdown(int n) const {
  const TSprite* sprite = Sprite(n);
  return sprite ? sprite->countdown : 0;
}

void TPool::RotateSprite(int n, int k) {
  TSprite* sprite = Sprite(n);
  if (!sprite || !sprite->toon || sprite->toon->images.empty()) return;
  TToon& toon = *sprite->toon;
  ui::Bitmap& image = toon.images.front();
  const int wanted = std::clamp(k, 0, 3);
  do {
    sprite->rotation = (sprite->rotation + 1) % 4;
    if (!image.empty()) image = image.rotated(3);  // three turns counter-clockwise: one clockwise
  } while (sprite->rotation != wanted);
  toon.frameWidth = image.width();
  toon.frameHeight = image.height();
  toon.masks.front() = TToon::MakeMask(image, ui::kBlack);
  sprite->sizeChanged = true;
}

int TPool::HitTest(ui::Point point, int margin) const {
  for (auto it = order_.rbegin(); it != order_.rend(); ++it) {
    const TSprite& sprite = **it;
    if (!sprite.toon) continue;
    if (sprite.x + margin < point.x && sprite.y + margin < point.y &&
        point.x + margin < sprite.x + sprite.toon->frameWidth &&
        point.y + margin < sprite.y + sprite.toon->frameHeight) {
      return sprite.number;
    }
  }
  return -1;
}

void TPool::DrawAll() {
  for (TSprite* sprite : order_) {
    if (!sprite->toon) continue;
    sprite->oldRect = ui::Rect::fromSize(sprite->x, sprite->y, sprite->frameRect.width(), sprite->frameRect.height());
    restoreBackground(sprite->oldRect, false);
  }
  for (TSprite* sprite : order_) {
    if (sprite->toon && sprite->sizeChanged) {
      sprite->frameRect = {0, 0, sprite->toon->frameWidth, sprite->toon->frameHeight};
      sprite->sizeChanged = false;
    }
    sprite->Move();
    sprite->countDown();
  }
  for (TSprite* sprite : order_) {
    if (!sprite->shown || !sprite->toon) continue;
    sprite->newRect = sprite->toonRect();
    stamp(*sprite);
  }
  for (TSprite* sprite : order_) {
    if (!sprite->shown || !sprite->toon) continue;
    sprite->oldRect = united(sprite->oldRect, sprite->newRect);
    copyPart(album_.target(), album_.buffer(), sprite->oldRect);
  }
}

void TPool::MoveSprite(int n) {
  TSprite* sprite = Sprite(n);
  if (!sprite || !sprite->toon) return;
  sprite->oldRect = sprite->sizeChanged ? ui::Rect::fromSize(sprite->x, sprite->y, sprite->frameRect.width(),
                                                             sprite->frameRect.height())
                                        : sprite->toonRect();
  restoreBackground(sprite->oldRect, false);
  for (TSprite* other : order_) {
    if (other == sprite || !other->shown || !other->toon) continue;
    if (intersect(other->toonRect(), sprite->oldRect)) {
      other->newRect = other->toonRect();
      stamp(*other);
    }
  }
  if (sprite->sizeChanged) {
    sprite->frameRect = {0, 0, sprite->toon->frameWidth, sprite->toon->frameHeight};
    sprite->sizeChanged = false;
  }
  sprite->Move();
  sprite->countDown();
  sprite->newRect = sprite->toonRect();
  if (sprite->shown) stamp(*sprite);
  sprite->oldRect = united(sprite->oldRect, sprite->newRect);
  copyPart(album_.target(), album_.buffer(), sprite->oldRect);
}

void TPool::unlink(TSprite* sprite) { std::erase(order_, sprite); }

// The mask clears the sprite's pixels by AND, and the frame, black outside, adds its colours by OR.
void TPool::stamp(TSprite& sprite) {
  const TToon& toon = *sprite.toon;
  const auto frame = static_cast<std::size_t>(sprite.frame);
  if (frame >= toon.images.size()) return;
  ui::Canvas& buffer = album_.buffer().canvas();
  const auto saved = buffer.save();
  buffer.copyMode = ui::CopyMode::And;
  buffer.copyRect(sprite.newRect, toon.masks[frame], sprite.frameRect);
  buffer.copyMode = ui::CopyMode::Or;
  buffer.copyRect(sprite.newRect, toon.images[frame], sprite.frameRect);
}

void TPool::restoreBackground(const ui::Rect& rect, bool show) {
  copyPart(album_.buffer().canvas(), album_.background(), rect);
  if (show) copyPart(album_.target(), album_.buffer(), rect);
}

// Albums

TAlbum::TAlbum(ui::Canvas& target, const ui::Bitmap& background) : target_(&target) { SetBackground(background); }

TAlbum::~TAlbum() { Clear(); }

void TAlbum::SetBackground(const ui::Bitmap& bitmap) {
  background_ = ui::Bitmap(bitmap.width(), bitmap.height());
  background_.canvas().draw(0, 0, bitmap);
  buffer_ = background_;
}

void TAlbum::Paint(const ui::Rect& rect) {
  buffer_.canvas().copyRect(bounds(), background_, bounds());
  target_->stretchDraw(rect, buffer_);
}

TToon& TAlbum::AddToon(std::string_view name, const ui::Bitmap& strip, int maxFrames, int columns, int rows, int width,
                       int height, int spacing, ui::Color transparent) {
  auto toon = std::make_unique<TToon>();
  toon->LoadFrames(strip, maxFrames, columns, rows, width, height, spacing, transparent);
  toons_.emplace(platform::toUpper(name), toon.get());
  toonList_.push_back(std::move(toon));
  return *toonList_.back();
}

TToon* TAlbum::FindToon(std::string_view name) const {
  const auto found = toons_.find(platform::toUpper(name));
  return found == toons_.end() ? nullptr : found->second;
}

void TAlbum::SetToonOffset(std::string_view name, int x, int y) {
  if (TToon* toon = FindToon(name)) {
    toon->offsetX = x;
    toon->offsetY = y;
  }
}

TPool& TAlbum::NewPool(int capacity) {
  pools_.push_back(std::make_unique<TPool>(*this, capacity));
  return *pools_.back();
}

void TAlbum::Clear() {
  pools_.clear();
  toons_.clear();
  toonList_.clear();
}

}  // namespace base
