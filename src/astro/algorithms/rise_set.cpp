#include "astro/algorithms/rise_set.h"

#include <algorithm>
#include <array>
#include <optional>

#include "astro/algorithms/sun_moon.h"

namespace astro {
namespace {

constexpr double kSiderealDegreesPerDay = 360.985647;

struct EventRule {
  int side;         ///< -1 east of the meridian, 0 on it, +1 west of it
  double altitude;  ///< of the body's centre, seen from the centre of the Earth
};

EventRule ruleOf(DailyEvent event, double horizon) {
  switch (event) {
    case DailyEvent::Rise: return {-1, horizon};
    case DailyEvent::Set: return {+1, horizon};
    case DailyEvent::MorningCivil: return {-1, -6};
    case DailyEvent::MorningNautical: return {-1, -12};
    case DailyEvent::MorningAstronomical: return {-1, -18};
    case DailyEvent::EveningCivil: return {+1, -6};
    case DailyEvent::EveningNautical: return {+1, -12};
    case DailyEvent::EveningAstronomical: return {+1, -18};
    default: return {0, 0};
  }
}

/// The altitude at which the upper limb touches the horizon: refraction, radius and, for the Moon, parallax.
double horizonAltitude(Luminary body, double distance) {
  return body == Luminary::Sun ? -0.8333 : 0.7275 * horizontalParallax(distance) - 34.0 / 60;
}

std::optional<double> hourAngleOf(const EventRule& rule, double declination, double latitude) {
  const double cosine =
      (SinDeg(rule.altitude) - SinDeg(latitude) * SinDeg(declination)) / (CosDeg(latitude) * CosDeg(declination));
  if (!(std::abs(cosine) <= 1)) return std::nullopt;
  return rule.side * ArcCosDeg(cosine);
}

/// The body's place from half a day before `start` to a day and a half after it, interpolated by cubics between its
/// positions six hours apart, which for the Moon stays within a second of arc.
class Track {
 public:
  struct Place {
    double ra, dec, distance;
  };

  Track(Luminary body, TDateTime start) : first_(start - 2 * kStep) {
    for (int i = 0; i < kNodes; ++i) {
      const TBodyPosition p = positionAt(body, first_ + i * kStep);
      const double ra = i == 0 ? p.ra : nodes_[i - 1].ra + AngleDifference(p.ra, nodes_[i - 1].ra);  // unwrapped
      nodes_[i] = {ra, p.dec, p.distance};
    }
  }

  Place at(TDateTime time) const {
    const double x = (time - first_) / kStep;
    const int i = std::clamp(static_cast<int>(std::floor(x)) - 1, 0, kNodes - 4);
    const double u = x - i;
    // Lagrange's weights of the nodes i to i + 3
    const double w[4] = {-(u - 1) * (u - 2) * (u - 3) / 6, u * (u - 2) * (u - 3) / 2, -u * (u - 1) * (u - 3) / 2,
                         u * (u - 1) * (u - 2) / 6};
    Place place{0, 0, 0};
    for (int k = 0; k < 4; ++k) {
      place.ra += w[k] * nodes_[i + k].ra;
      place.dec += w[k] * nodes_[i + k].dec;
      place.distance += w[k] * nodes_[i + k].distance;
    }
    return place;
  }

 private:
  static constexpr double kStep = 0.25;
  static constexpr int kNodes = 9;

  /// The position at a node, kept for the tracks that follow: the rise, transit and set of one day have the same
  /// nodes, and a day later five of them recur, while the series of the positions cost far more than the rest.
  static TBodyPosition positionAt(Luminary body, TDateTime time) {
    struct Kept {
      Luminary body;
      TDateTime time;
      TBodyPosition position;
    };
    static constexpr std::size_t kMostKept = 2 * kNodes;
    thread_local std::array<std::optional<Kept>, kMostKept> kept;
    thread_local std::size_t next = 0;
    for (const std::optional<Kept>& k : kept) {
      if (k && k->body == body && k->time == time) return k->position;
    }
    const TBodyPosition position = body == Luminary::Sun ? SunPosition(time) : MoonPosition(time);
    kept[next] = Kept{body, time, position};
    next = (next + 1) % kMostKept;
    return position;
  }

  TDateTime first_;
  std::array<Place, kNodes> nodes_;
};

/// How far the body is past the event at a moment: its altitude above that of the event, or for a transit its hour
/// angle. It grows through a rise and a transit and falls through a set.
class EventDistance {
 public:
  EventDistance(Luminary body, DailyEvent event, TDateTime start, double latitude, double westLongitude)
      : body_(body),
        event_(event),
        latitude_(latitude),
        start_(start),
        siderealTime_(ApparentSiderealTime(start) - westLongitude),
        track_(body, start) {}

  double operator()(TDateTime time) const {
    const Track::Place place = track_.at(time);
    const double hourAngle = siderealTime_ + kSiderealDegreesPerDay * (time - start_) - place.ra;
    if (event_ == DailyEvent::Transit) return AngleDifference(hourAngle, 0);
    const EventRule rule = ruleOf(event_, horizonAltitude(body_, place.distance));
    const double altitude =
        ArcSinDeg(SinDeg(latitude_) * SinDeg(place.dec) + CosDeg(latitude_) * CosDeg(place.dec) * CosDeg(hourAngle));
    return altitude - rule.altitude;
  }

  /// Whether the event is a crossing from below to above zero.
  bool upwards() const { return event_ == DailyEvent::Transit || ruleOf(event_, 0).side < 0; }

  /// A transit counts only on a day on which the body crosses the horizon.
  bool counts(TDateTime time) const {
    return event_ != DailyEvent::Transit || hourAngleOf({0, 0}, track_.at(time).dec, latitude_).has_value();
  }

 private:
  Luminary body_;
  DailyEvent event_;
  double latitude_;
  TDateTime start_;
  double siderealTime_;  ///< local, at `start_`
  Track track_;
};

/// The zero of `f` between `a` and `b`, where its signs differ, to a twentieth of a second: by false position, with
/// the Illinois method's halving of the value at an end that stays, and a bisection where that would not narrow.
TDateTime zeroBetween(const EventDistance& f, TDateTime a, TDateTime b) {
  constexpr double kTolerance = 0.05 / kSecondsPerDay;
  double fa = f(a), fb = f(b);
  constexpr int kMostSteps = 100;  // bisections alone would need 35
  int kept = 0;                    ///< -1 while `a` stays, +1 while `b` stays
  for (int step = 0; step < kMostSteps && b - a > kTolerance; ++step) {
    TDateTime x = fa == fb ? (a + b) / 2 : a - fa * (b - a) / (fb - fa);
    if (!(x > a + kTolerance / 4 && x < b - kTolerance / 4)) x = (a + b) / 2;
    const double fx = f(x);
    if (fx == 0) return x;
    if ((fx < 0) == (fa < 0)) {
      a = x, fa = fx;
      if (kept == 1) fb /= 2;
      kept = 1;
    } else {
      b = x, fb = fx;
      if (kept == -1) fa /= 2;
      kept = -1;
    }
  }
  return (a + b) / 2;
}

/// Where `f` has its least (or greatest) value between `a` and `b`, by golden sections.
TDateTime turnBetween(const EventDistance& f, TDateTime a, TDateTime b, bool least) {
  constexpr double kGolden = 0.6180339887498949;
  constexpr double kTolerance = 1.0 / kSecondsPerDay;
  while (b - a > kTolerance) {
    const TDateTime x = b - kGolden * (b - a), y = a + kGolden * (b - a);
    const bool xBetter = least ? f(x) < f(y) : f(x) > f(y);
    (xBetter ? b : a) = xBetter ? y : x;
  }
  return (a + b) / 2;
}

}  // namespace

std::vector<TDateTime> RiseSetTransitsWithin(Luminary body, DailyEvent event, TDateTime start, double latitude,
                                             double westLongitude) {
  struct Sample {
    TDateTime time;
    double value;
  };
  // Samples a third of an hour apart see every crossing of the Moon but a graze of the altitude, which shows as a turn
  // towards it between three samples on one side. One more on either side finds a graze at midnight.
  constexpr int kSamplesPerDay = 72;
  const EventDistance distance(body, event, start, latitude, westLongitude);
  std::vector<Sample> samples;
  for (int i = -1; i <= kSamplesPerDay + 1; ++i) {
    const TDateTime time = start + double(i) / kSamplesPerDay;
    samples.push_back({time, distance(time)});
  }
  std::vector<TDateTime> events;
  const auto addCrossing = [&](Sample a, Sample b) {
    const bool wanted = distance.upwards() ? a.value < 0 && b.value >= 0 : a.value >= 0 && b.value < 0;
    if (!wanted) return;
    const TDateTime time = zeroBetween(distance, a.time, b.time);
    if (time >= start && time < start + 1 && distance.counts(time)) events.push_back(time);
  };
  for (std::size_t i = 0; i + 1 < samples.size(); ++i) addCrossing(samples[i], samples[i + 1]);
  for (std::size_t i = 1; event != DailyEvent::Transit && i + 1 < samples.size(); ++i) {
    const Sample before = samples[i - 1], here = samples[i], after = samples[i + 1];
    const bool below = here.value < 0;
    if ((before.value < 0) != below || (after.value < 0) != below) continue;
    const bool towardsZero = below ? here.value > before.value && here.value >= after.value
                                   : here.value < before.value && here.value <= after.value;
    if (!towardsZero) continue;
    const TDateTime nearest = turnBetween(distance, before.time, after.time, !below);
    const Sample turn{nearest, distance(nearest)};
    if ((turn.value < 0) == below) continue;
    addCrossing(before, turn);
    addCrossing(turn, after);
  }
  std::ranges::sort(events);
  return events;
}

std::vector<TDateTime> RiseSetTransitsOnLocalDay(Luminary body, DailyEvent event, TDateTime localMidnight, double zone,
                                                 double latitude, double westLongitude) {
  return RiseSetTransitsWithin(body, event, std::floor(localMidnight) - zone / 24, latitude, westLongitude);
}

double Interpolate3(double y1, double y2, double y3, double n) {
  const double before = AngleDifference(y2, y1);
  const double after = AngleDifference(y3, y2);
  return y2 + n / 2 * (before + after + n * (after - before));
}

TDateTime RiseSetTransit(Luminary body, DailyEvent event, TDateTime date, double latitude, double westLongitude) {
  const TDateTime midnight = std::floor(date);
  const auto position = body == Luminary::Sun ? SunPosition : MoonPosition;
  const TBodyPosition yesterday = position(midnight - 1);
  const TBodyPosition today = position(midnight);
  const TBodyPosition tomorrow = position(midnight + 1);
  const EventRule rule = ruleOf(event, horizonAltitude(body, today.distance));
  const double siderealTime = ApparentSiderealTime(midnight) - westLongitude;

  // Turn the Earth on until the hour angle is right, then allow for the body's own motion meanwhile, and so on.
  constexpr int kMaxSteps = 20;
  constexpr double kTolerance = 0.05 / kSecondsPerDay;
  double time = 0;
  for (int step = 0; step < kMaxSteps; ++step) {
    const std::optional wanted =
        hourAngleOf(rule, Interpolate3(yesterday.dec, today.dec, tomorrow.dec, time), latitude);
    if (!wanted) return kNoEvent;
    const double hourAngle =
        siderealTime + kSiderealDegreesPerDay * time - Interpolate3(yesterday.ra, today.ra, tomorrow.ra, time);
    const double turn = step == 0 ? NormalizeDegrees(*wanted - hourAngle) : AngleDifference(*wanted, hourAngle);
    time += turn / kSiderealDegreesPerDay;
    if (std::abs(turn / kSiderealDegreesPerDay) < kTolerance) break;
  }
  return midnight + time;
}

}  // namespace astro
