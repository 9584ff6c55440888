// The angles of a clock's hands, and the angle between them.

#include "demos/engine/demo.h"
#include "platform/clock.h"
#include "platform/format.h"

namespace demos {
namespace {

// Time is counted in tenths of a second.
constexpr int kMinute = 600;
constexpr int kHour = 60 * kMinute;
constexpr int kHalfDay = 12 * kHour;

int timeOf(const Scene& s) { return s.regler1 * kHour + s.regler2 * kMinute + s.regler3; }

/// Carries full minutes and hours over.
void setTime(Scene& s, int time) {
  s.placeSlider(1, time % kHalfDay / kHour);
  s.placeSlider(2, time % kHour / kMinute);
  s.placeSlider(3, time % kMinute);
}

/// Degrees, clockwise from the twelve.
struct Hands {
  double hour;
  double minute;
  double second;

  /// In (−180, 180].
  double difference() const { return 180 - wrap(180 - (minute - hour), 360); }
};

Hands uhrwinkel(int time) {
  const auto angle = [time](int period) { return 360.0 * (time % period) / period; };
  return {angle(kHalfDay), angle(kHour), angle(kMinute)};
}

Vec2 onDial(const Circle& dial, double degrees, double share) {
  return Circle{dial.center, share * dial.radius}.at(toRadians(90 - degrees));
}

void drawDial(TZeichenkontext& k, const Circle& dial) {
  k.pen(kNavy, 5).fill(kWhite).kreisrealversetzt(dial);
  k.pen(kGray, kThin).font(kBlue, limited(dial.radius / 14, 6, 40), true);
  for (int minute = 0; minute < 60; ++minute) {
    if (minute % 5 != 0) k.linieint(onDial(dial, 6 * minute, 0.88), onDial(dial, 6 * minute, 0.92));
  }
  for (int hour = 1; hour <= 12; ++hour) {
    k.point(onDial(dial, 30 * hour, 0.9));
    k.zahlschreiben(onDial(dial, 30 * hour, 0.78), hour, Anchor::Center);
  }
}

void winkelanderuhrzeichnen(TZeichenkontext& k) {
  const bool digitalanzeige = k.cb1an;

  const Circle dial{k.bounds().center(), std::max(std::min(k.malbreite, k.malhoehe) / 2.0 - 30, 1.0)};
  const Hands hands = uhrwinkel(timeOf(k));
  drawDial(k, dial);
  if (digitalanzeige) {
    const std::string digits = fmt::format("{:02}:{:02}:{:02}", k.regler1, k.regler2, k.regler3 / 10);
    k.textschreiben(onDial(dial, 180, 0.36), digits, Anchor::Center);
  }
  const Vec2 hourTip = onDial(dial, hands.hour, 0.5);
  const Vec2 minuteTip = onDial(dial, hands.minute, 0.7);
  k.innerAngleMark(hourTip, dial.center, minuteTip, kGreen, {}, 0.26 * dial.radius);
  k.pen(kInk, 7).linieint(dial.center, hourTip);
  k.pen(kInk, 4).linieint(dial.center, minuteTip);
  k.pen(kRed).linieint(dial.center, onDial(dial, hands.second, 0.75));
  k.ball(dial.center, 8, kRed);

  k.note("Stundenwinkel " + zahlzutext2(hands.hour) + "°");
  k.note("Minutenwinkel " + zahlzutext2(hands.minute) + "°");
  k.note("Differenzwinkel " + zahlzutext2(hands.difference()) + "°", kGreen);
}

void followRealTime(Scene& s) {
  const platform::DateTime now = platform::now();
  setTime(s, now.hour * kHour + now.minute * kMinute + now.second * 10 + (now.millisecond + 50) / 100);
}

const Registration registration({
    .number = 28,
    .paint = winkelanderuhrzeichnen,
    .centred = false,
    .grid = Grid::Corner,
    .labels = {{3, dividedBy(10, 1)}},
    .step = ifChecked(2, followRealTime, [](Scene& s) { setTime(s, timeOf(s) + s.simulationsschritt); }),
    .onSlider = [](Scene& s, int, int) { setTime(s, timeOf(s)); },
});

}  // namespace
}  // namespace demos
