// The time of day in lamps: as three binary numbers, or as six binary-coded decimal digits.

#include "demos/engine/demo.h"
#include "platform/clock.h"
#include "platform/format.h"

namespace demos {
namespace {

constexpr int kWidth = 840;
constexpr int kHeight = 720;
constexpr const char* kUnitNames[] = {"H", "M", "S"};

/// Hours, minutes and seconds.
using Time = std::array<int, 3>;

void drawLamp(TZeichenkontext& k, Vec2 center, bool lit) {
  constexpr double kRadius = 34;
  constexpr double kGlow = 54;
  if (!lit) return k.pen(tint(kSilver, 0.5)).fill(tint(kSilver)).kreisrealversetzt(center, kRadius);
  k.noPen().fill(ui::Brush::radialGradient(center, kGlow, kYellow, kYellow.withAlpha(0)));
  k.kreisrealversetzt(center, kGlow);
  k.ball(center, kRadius, kYellow);
}

/// The bits of `value`, from the lowest at `first` onwards.
void drawBits(TZeichenkontext& k, int value, int bits, Vec2 first, Vec2 pitch) {
  for (int bit = 0; bit < bits; ++bit) drawLamp(k, first + bit * pitch, (value >> bit & 1) != 0);
}

void drawBinary(TZeichenkontext& k, const Time& time) {
  const bool stellenwerte = k.cb2an;

  constexpr int kBits = 6;
  constexpr Vec2 kPitch{kWidth / 8, 130};
  const auto place = [&](int bit, int row) { return Vec2{(kBits - bit) * kPitch.x, 220 + row * kPitch.y}; };
  for (int row = 0; row < std::ssize(time); ++row) {
    drawBits(k, time[row], kBits, place(0, row), {-kPitch.x, 0});
    k.textschreiben(place(-1, row), kUnitNames[row], Anchor::Center);
  }
  if (!stellenwerte) return;
  for (int bit = 0; bit < kBits; ++bit) k.zahlschreiben(place(bit, 3), 1 << bit, Anchor::Bottom);
}

void drawDecimalDigits(TZeichenkontext& k, const Time& time) {
  constexpr int kBits = 4;
  constexpr Vec2 kUpwards{0, -110};
  constexpr Vec2 kHalfPair{50, 0};
  for (int unit = 0; unit < std::ssize(time); ++unit) {
    const Vec2 bottom{(1.5 + 2 * unit) * kWidth / 7, 520};
    drawBits(k, time[unit] / 10, kBits, bottom - kHalfPair, kUpwards);
    drawBits(k, time[unit] % 10, kBits, bottom + kHalfPair, kUpwards);
    k.textschreiben(bottom - kUpwards, kUnitNames[unit], Anchor::Center);
  }
}

void binaeruhrzeichnen(TZeichenkontext& k) {
  const bool uhrzeitInZiffern = k.cb1an;

  const platform::DateTime now = platform::now();
  const Time time{now.hour, now.minute, now.second};
  k.title = k.r2an ? "BCD-Uhr" : "Binäruhr";
  k.check(2).enabled = !k.r2an;

  k.fit(kWidth, kHeight);
  k.font(kGray, 28);
  k.r2an ? drawDecimalDigits(k, time) : drawBinary(k, time);
  if (!uhrzeitInZiffern) return;
  const std::string digits = fmt::format("{:02}:{:02}:{:02}", now.hour, now.minute, now.second);
  k.font(kNavy, 28).textschreiben({kWidth / 2, 80}, digits, Anchor::Center);
}

const Registration registration({
    .number = 241,
    .paint = binaeruhrzeichnen,
    .centred = false,
    .variants = {{"BCD-Uhr", selectRadio(2)}},
    .step = [](Scene&) {},  // the repaint reads the clock
});

}  // namespace
}  // namespace demos
