#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/bitmap.h"
#include "platform/ui/geometry.h"

/// A small sprite engine for one paint box: pictures that move over a background without flicker.
///
/// An album keeps the background, a work buffer of the same size and the canvas that it finally paints on. Toons are
/// the pictures, cut as frames from a strip, each with a mask; pools hold numbered sprites that show a toon, lie in
/// z order and are drawn with the toon's transparent colour left out. Drawing always goes background, then sprites,
/// into the buffer, and then only the changed rectangles reach the canvas.
///
///   TAlbum album(PB1.canvas(), background);
///   album.AddToon("Ball", strip, 1, 1, 1, 40, 40, 0, ui::kBlack);
///   TPool& pool = album.NewPool(10);
///   pool.NewSprite(1, "Ball");
///   pool.SetPosition(1, 100, 50);
///   pool.DrawAll();
namespace base {

/// Draws from a table of 1024 random reals that is made once for the whole program, so the results repeat after 1024
/// draws. The bounds may come in either order.
float RandomBetween(float a, float b);
/// Both bounds can occur.
int RandomIntBetween(int a, int b);
/// The distance of two points, by twelve Newton steps of the integer square root of the squared distance.
int IntDistance(int x1, int y1, int x2, int y2);

/// The frames of one picture, each with its mask: white where the frame has the transparent colour, black elsewhere.
class TToon {
 public:
  /// Cuts up to `maxFrames` frames of `width` × `height`, `columns` in a row, from the strip, with `spacing` pixels
  /// before and between them.
  void LoadFrames(const ui::Bitmap& strip, int maxFrames, int columns, int rows, int width, int height, int spacing,
                  ui::Color transparent);
  static ui::Bitmap MakeMask(const ui::Bitmap& frame, ui::Color transparent);

  ui::Color transparent = ui::kBlack;
  int frameWidth = 0;
  int frameHeight = 0;
  int frameCount = 0;
  std::vector<ui::Bitmap> images;
  std::vector<ui::Bitmap> masks;
  /// Two numbers that the owner keeps with the toon; the engine does not use them.
  int offsetX = 0;
  int offsetY = 0;
};

/// One picture in a pool. Its real position moves by a velocity that changes by an acceleration; all drawing and hit
/// testing use the position rounded to whole pixels.
class TSprite {
 public:
  virtual ~TSprite() = default;
  /// One motion step. A sprite that has wholly left its area comes back in at the other side.
  virtual void Move();

  int number = 0;
  int z = 0;
  int countdown = 0;
  int reload = 0;
  int tag = 0;  ///< free for the owner
  bool shown = false;
  bool sizeChanged = true;  ///< the frame size is taken over from the toon before the next drawing
  TToon* toon = nullptr;
  int frame = 0;
  int rotation = 0;  ///< quarter turns clockwise made so far
  int x = 0, y = 0;
  int halfWidth = 0, halfHeight = 0;  ///< of the toon's frame when it was given; a turn leaves them
  float realX = 0, realY = 0;
  float velocityX = 0, velocityY = 0;
  float accelerationX = 0, accelerationY = 0;
  ui::Rect area{};
  ui::Rect bounds{};     ///< where the position may go before it wraps
  ui::Rect frameRect{};  ///< the part of the frame and mask bitmaps that is drawn
  ui::Rect newRect{}, oldRect{};

  /// Counts the countdown down after a step, and reloads it when it falls below 0.
  void countDown();
  /// Where the sprite lies with its toon's frame size.
  ui::Rect toonRect() const;
};

class TAlbum;

/// Sprites in slots 0 to capacity, drawn from the lowest to the topmost. An operation on a number outside the slots or
/// on an empty slot does nothing, and a query on one returns 0.
class TPool {
 public:
  TPool(TAlbum& album, int capacity);
  TPool(const TPool&) = delete;
  TPool& operator=(const TPool&) = delete;
  /// Puts the background back where the sprites were.
  ~TPool();

  int capacity() const { return capacity_; }
  /// The area of all sprites, for an album whose background has changed its size.
  void SetArea(const ui::Rect& area);
  TSprite* Sprite(int n) const;
  /// Replaces the sprite in slot n by a new one with that toon, at z 0; false if there is no such toon or slot.
  bool NewSprite(int n, std::string_view toonName);
  /// Without such a toon the sprite has none and is not shown.
  void SetSpriteToon(int n, std::string_view name);
  void DeleteSprite(int n);
  /// Takes the sprite off the canvas at once, and keeps it from being drawn.
  void HideSprite(int n);
  /// The rounded position follows with the next motion step.
  void SetPosition(int n, float x, float y);
  int SpriteX(int n) const;
  int SpriteY(int n) const;
  int HalfWidth(int n) const;
  int HalfHeight(int n) const;
  int ToonOffsetX(int n) const;
  int ToonOffsetY(int n) const;
  /// Puts the sprite below the first one whose z is not smaller.
  void SetZ(int n, int z);
  /// Puts the sprite on top, whatever its z.
  void BringToFront(int n, int z);
  void SetTag(int n, int value);
  int Tag(int n) const;
  void SetVelocity(int n, float vx, float vy);
  void StopSprite(int n);
  /// Sets velocity and acceleration so that the sprite arrives near the target after `steps` motion steps.
  void GlideTo(int n, float targetX, float targetY, int steps);
  void SetCountdown(int n, int count);
  int Countdown(int n) const;
  /// Turns the toon's picture clockwise until the sprite has made `k` quarter turns; at least one turn, so asking for
  /// the present orientation turns it once round.
  void RotateSprite(int n, int k);
  /// The topmost sprite whose frame, shrunk by `margin` on every side, holds the point strictly inside; -1 if none.
  int HitTest(ui::Point point, int margin) const;
  /// Erases, moves, draws and shows all sprites.
  void DrawAll();
  /// Moves and redraws one sprite, on top of everything it overlaps, and repairs what it uncovers.
  void MoveSprite(int n);

  /// The drawing order, lowest first.
  const std::vector<TSprite*>& order() const { return order_; }

 private:
  void unlink(TSprite* sprite);
  void stamp(TSprite& sprite);
  void restoreBackground(const ui::Rect& rect, bool show);

  TAlbum& album_;
  int capacity_;
  std::vector<std::unique_ptr<TSprite>> slots_;
  std::vector<TSprite*> order_;
};

/// The background, the work buffer and the canvas they reach, with the toons and pools of the pictures on top.
class TAlbum {
 public:
  TAlbum(ui::Canvas& target, const ui::Bitmap& background);
  TAlbum(const TAlbum&) = delete;
  TAlbum& operator=(const TAlbum&) = delete;
  ~TAlbum();

  /// A new background and buffer of the bitmap's size.
  void SetBackground(const ui::Bitmap& bitmap);
  /// Draw on it to change the background; `Paint` shows the change.
  ui::Bitmap& background() { return background_; }
  ui::Bitmap& buffer() { return buffer_; }
  ui::Canvas& target() { return *target_; }
  int width() const { return background_.width(); }
  int height() const { return background_.height(); }
  ui::Rect bounds() const { return background_.bounds(); }

  /// Copies the background into the whole buffer and the buffer into `rect` of the canvas. That wipes the sprites
  /// from the buffer; `DrawAll` puts them back.
  void Paint(const ui::Rect& rect);
  TToon& AddToon(std::string_view name, const ui::Bitmap& strip, int maxFrames, int columns, int rows, int width,
                 int height, int spacing, ui::Color transparent);
  /// Names are compared in capitals, and a second toon of a name is never found; none if there is no such toon.
  TToon* FindToon(std::string_view name) const;
  void SetToonOffset(std::string_view name, int x, int y);
  TPool& NewPool(int capacity);
  /// Removes all pools and toons; background, buffer and canvas stay.
  void Clear();

 private:
  ui::Canvas* target_;
  ui::Bitmap background_;
  ui::Bitmap buffer_;
  std::vector<std::unique_ptr<TToon>> toonList_;
  std::map<std::string, TToon*> toons_;  ///< by the name in capitals; the first of a name counts
  std::vector<std::unique_ptr<TPool>> pools_;
};

}  // namespace base
