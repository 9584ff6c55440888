#include "puzzles/parking/parking_generator.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <stdexcept>

#include "platform/format.h"

namespace puzzles {
namespace {

// The generator works on a compact model: each car keeps its row or column, so a position is one number a car, the
// place of its anchor along its line, 3 bits each. The red car is car 0, in row 3.
constexpr int kTargetRow = 3;
constexpr int kGone = 0;                     ///< The place of a car that has driven out.
constexpr std::size_t kClusterCap = 30'000;  ///< Larger clusters are easy; leaving them out keeps a step short.
constexpr int kRestarts = 60;
constexpr int kClimbSteps = 120;

using State = std::uint64_t;

struct Car {
  bool horizontal = true;
  int line = kTargetRow;  ///< Its row, or its column.
  int length = 2;
  int place = 1;  ///< Its anchor's column, or row.
};

constexpr std::uint64_t cellBit(int col, int row) { return std::uint64_t{1} << ((col - 1) * kParkingSide + row - 1); }

std::uint64_t cellsOf(const Car& car, int place) {
  std::uint64_t bits = 0;
  for (int k = 0; k < car.length; ++k)
    bits |= car.horizontal ? cellBit(place + k, car.line) : cellBit(car.line, place + k);
  return bits;
}

int placeOf(State state, std::size_t car) { return static_cast<int>(state >> (3 * car) & 7); }
State withPlace(State state, std::size_t car, int place) {
  return (state & ~(State{7} << (3 * car))) | State(place) << (3 * car);
}

/// The cars of a park, and the moves of one cell between its positions.
class Park {
 public:
  std::vector<Car> cars;
  bool leaver = false;  ///< Car 1 stands before the red car in its row and leaves at the right edge.

  int exitPlace() const { return kParkingSide + 1 - cars[0].length; }
  State state() const {
    State s = 0;
    for (std::size_t c = 0; c < cars.size(); ++c) s = withPlace(s, c, cars[c].place);
    return s;
  }
  void setState(State s) {
    for (std::size_t c = 0; c < cars.size(); ++c) cars[c].place = placeOf(s, c);
  }
  bool solved(State s) const { return placeOf(s, 0) == exitPlace(); }
  std::uint64_t occupied(State s) const {
    std::uint64_t bits = 0;
    for (std::size_t c = 0; c < cars.size(); ++c) {
      if (placeOf(s, c) != kGone) bits |= cellsOf(cars[c], placeOf(s, c));
    }
    return bits;
  }

  template <class Visit>
  void neighbours(State s, Visit visit) const {
    const std::uint64_t taken = occupied(s);
    for (std::size_t c = 0; c < cars.size(); ++c) {
      const Car& car = cars[c];
      const int p = placeOf(s, c);
      if (p == kGone) continue;
      const auto freeAt = [&](int place) {
        return (taken & (car.horizontal ? cellBit(place, car.line) : cellBit(car.line, place))) == 0;
      };
      if (p > 1 && freeAt(p - 1)) visit(withPlace(s, c, p - 1));
      if (p + car.length <= kParkingSide && freeAt(p + car.length)) {
        const bool out = leaver && c == 1 && p + car.length == kParkingSide;
        visit(withPlace(s, c, out ? kGone : p + 1));
      }
    }
  }

  /// Adds a car at a free place, if one is found.
  bool tryAdd(platform::Random& random) {
    const std::uint64_t taken = occupied(state());
    for (int attempt = 0; attempt < 20; ++attempt) {
      Car car;
      car.horizontal = random.below(2) == 0;
      car.length = random.below(4) == 0 ? 3 : 2;
      car.line = random.between(1, kParkingSide);
      car.place = random.between(1, kParkingSide + 1 - car.length);
      if (car.horizontal && car.line == kTargetRow) continue;  // it would bar the way for good
      if ((cellsOf(car, car.place) & taken) != 0) continue;
      cars.push_back(car);
      return true;
    }
    return false;
  }
};

/// A set of positions with their numbers in the order found: open addressing, as the generator looks up millions.
class PositionIndex {
 public:
  PositionIndex() : slots_(4096, kEmpty) {}

  /// The number of the position, and whether it is new.
  std::pair<int, bool> insert(State s) {
    if (2 * (count_ + 1) > slots_.size()) grow();
    std::size_t k = slot(s);
    while (slots_[k] != kEmpty) {
      if (slots_[k] == s) return {numbers_[k], false};
      k = (k + 1) & (slots_.size() - 1);
    }
    slots_[k] = s;
    numbers_.resize(slots_.size());
    numbers_[k] = static_cast<int>(count_++);
    return {numbers_[k], true};
  }

 private:
  static constexpr State kEmpty = ~State{0};
  std::size_t slot(State s) const {
    return static_cast<std::size_t>((s * 0x9E3779B97F4A7C15u) >> 20) & (slots_.size() - 1);
  }
  void grow() {
    std::vector<State> old = std::move(slots_);
    std::vector<int> oldNumbers = std::move(numbers_);
    slots_.assign(old.size() * 2, kEmpty);
    numbers_.assign(slots_.size(), 0);
    for (std::size_t k = 0; k < old.size(); ++k) {
      if (old[k] == kEmpty) continue;
      std::size_t j = slot(old[k]);
      while (slots_[j] != kEmpty) j = (j + 1) & (slots_.size() - 1);
      slots_[j] = old[k];
      numbers_[j] = oldNumbers[k];
    }
  }

  std::vector<State> slots_;
  std::vector<int> numbers_;
  std::size_t count_ = 0;
};

/// Every position a park can reach with its distance from the nearest solved one; empty if none is solved.
struct Cluster {
  std::vector<State> states;
  std::vector<int> distance;
  int hardest = -1;  ///< The index of a farthest position.
};

Cluster analyse(const Park& park) {
  Cluster cluster;
  PositionIndex index;
  std::vector<int> edges, firstEdge{0};  // the neighbours of position k are edges[firstEdge[k] … firstEdge[k + 1])
  cluster.states.push_back(park.state());
  index.insert(park.state());
  for (std::size_t next = 0; next < cluster.states.size(); ++next) {
    park.neighbours(cluster.states[next], [&](State s) {
      const auto [number, added] = index.insert(s);
      if (added) cluster.states.push_back(s);
      edges.push_back(number);
    });
    firstEdge.push_back(static_cast<int>(edges.size()));
    if (cluster.states.size() > kClusterCap) return {};
  }
  cluster.distance.assign(cluster.states.size(), -1);
  std::vector<int> queue;
  for (std::size_t k = 0; k < cluster.states.size(); ++k) {
    if (park.solved(cluster.states[k])) {
      cluster.distance[k] = 0;
      queue.push_back(static_cast<int>(k));
    }
  }
  if (queue.empty()) return {};
  for (std::size_t next = 0; next < queue.size(); ++next) {
    const auto k = static_cast<std::size_t>(queue[next]);
    cluster.hardest = queue[next];
    for (int e = firstEdge[k]; e < firstEdge[k + 1]; ++e) {
      const auto j = static_cast<std::size_t>(edges[static_cast<std::size_t>(e)]);
      if (cluster.distance[j] >= 0) continue;
      cluster.distance[j] = cluster.distance[k] + 1;
      queue.push_back(static_cast<int>(j));
    }
  }
  return cluster;
}

/// The fewest cells from the park's own position to a solved one, or -1.
int distanceToExit(const Park& park) {
  std::vector<std::pair<State, int>> queue{{park.state(), 0}};
  PositionIndex seen;
  seen.insert(park.state());
  for (std::size_t next = 0; next < queue.size(); ++next) {
    const auto [s, d] = queue[next];
    if (park.solved(s)) return d;
    park.neighbours(s, [&](State t) {
      if (seen.insert(t).second) queue.emplace_back(t, d + 1);
    });
    if (queue.size() > kClusterCap) return -1;
  }
  return -1;
}

Park startPark(platform::Random& random, bool truck, bool leaver) {
  Park park;
  park.leaver = leaver;
  park.cars.push_back({true, kTargetRow, truck ? 3 : 2, 1});
  park.cars[0].place = random.between(1, leaver ? 1 : park.exitPlace() - 1);
  if (leaver) {
    const int first = park.cars[0].place + park.cars[0].length;
    park.cars.push_back({true, kTargetRow, 2, random.between(first, kParkingSide - 2)});
  }
  const int count = random.between(7, 10);
  while (static_cast<int>(park.cars.size()) < count && park.tryAdd(random)) {
  }
  return park;
}

Park mutated(Park park, platform::Random& random) {
  const std::size_t fixed = park.leaver ? 2 : 1;
  const int kind = random.below(3);
  if (kind != 0 && park.cars.size() > fixed) {
    park.cars.erase(park.cars.begin() +
                    static_cast<std::ptrdiff_t>(
                        fixed + static_cast<std::size_t>(random.below(static_cast<int>(park.cars.size() - fixed)))));
  }
  if (kind != 1 && park.cars.size() < kMaxVehicles) park.tryAdd(random);
  return park;
}

/// How hard the park is, and the park at its hardest position within `most` cells.
struct Rating {
  int steps = -1;
  Park park;
};

Rating rate(Park park, int most) {
  if (park.leaver) {
    const int d = distanceToExit(park);
    return {d <= most ? d : -1, park};
  }
  const Cluster cluster = analyse(park);
  if (cluster.hardest < 0) return {-1, park};
  int best = -1;
  for (std::size_t k = 0; k < cluster.states.size(); ++k) {
    const int d = cluster.distance[k];
    if (d <= most && (best < 0 || d > cluster.distance[static_cast<std::size_t>(best)])) best = static_cast<int>(k);
  }
  if (best < 0) return {-1, park};
  park.setState(cluster.states[static_cast<std::size_t>(best)]);
  return {cluster.distance[static_cast<std::size_t>(best)], park};
}

ParkingTask taskOf(const Park& park, int steps, platform::Random& random) {
  std::vector<std::string> colors{"LIME",    "ORANGE",  "PURPLE", "LTPURPLE", "YELLOW", "LTYELLOW", "BLUE",
                                  "DKBLUE",  "LTBLUE",  "AQUA",   "FUCHSIA",  "GRAY",   "DKGRAY",   "GREEN",
                                  "LTGREEN", "DKGREEN", "OLIVE",  "WHITE",    "TAN"};
  random.shuffle(colors);
  ParkingTask task;
  task.steps = steps;
  for (std::size_t c = 0; c < park.cars.size(); ++c) {
    const Car& car = park.cars[c];
    ParkingTask::Car out;
    out.col = car.horizontal ? car.place : car.line;
    out.row = car.horizontal ? car.line : car.place;
    out.length = car.length;
    out.orientation = car.horizontal ? (random.below(2) == 0 ? Drive::Left : Drive::Right)
                                     : (random.below(2) == 0 ? Drive::Up : Drive::Down);
    if (c == 0 || (park.leaver && c == 1)) out.orientation = Drive::Right;
    out.color = c == 0 ? "RED" : colors[(c - 1) % colors.size()];
    task.cars.push_back(out);
  }
  return task;
}

Drive transposedSide(Drive side) {
  static constexpr Drive kImage[] = {Drive::Up, Drive::Down, Drive::Left, Drive::Right};
  return kImage[static_cast<int>(side)];
}

}  // namespace

std::vector<std::string> ParkingTask::lines(std::string_view title) const {
  std::vector<std::string> out{fmt::format("CASE,{}", title)};
  for (std::size_t c = 0; c < cars.size(); ++c) {
    const Car& car = cars[c];
    std::string line =
        fmt::format("{},{},{},{},{}", car.col, car.row, sideLetter(car.orientation), car.length, car.color);
    if (c == 0) line += fmt::format(",{}", sideLetter(exit));
    out.push_back(line);
  }
  return out;
}

ParkingTask ParkingTask::mirrored() const {
  ParkingTask image = *this;
  for (Car& car : image.cars) {
    const bool horizontal = isHorizontal(car.orientation);
    car.col = kParkingSide + 1 - car.col - (horizontal ? car.length - 1 : 0);
    if (horizontal) car.orientation = opposite(car.orientation);
  }
  if (isHorizontal(exit)) image.exit = opposite(exit);
  return image;
}

ParkingTask ParkingTask::transposed() const {
  ParkingTask image = *this;
  for (Car& car : image.cars) {
    std::swap(car.col, car.row);
    car.orientation = transposedSide(car.orientation);
  }
  image.exit = transposedSide(exit);
  return image;
}

std::optional<ParkingTask> generateParkingTask(platform::Random& random, int least, int most, bool truck, bool leaver) {
  for (int restart = 0; restart < kRestarts; ++restart) {
    Rating best = rate(startPark(random, truck, leaver), most);
    for (int step = 0; step < kClimbSteps && best.steps < least; ++step) {
      Rating next = rate(mutated(best.park, random), most);
      if (next.steps >= best.steps) best = std::move(next);
    }
    if (best.steps >= least) return taskOf(best.park, best.steps, random);
  }
  return std::nullopt;
}

const std::vector<ParkingLevel>& parkingLevels() {
  static const std::vector<ParkingLevel> kLevels{{"Anfänger", 8, 4, 9},
                                                 {"Leicht", 8, 10, 17},
                                                 {"Mittel", 8, 18, 27},
                                                 {"Schwer", 8, 28, 38},
                                                 {"Experte", 8, 39, 50}};
  return kLevels;
}

std::vector<std::string> makeParkingList(std::uint64_t seed) {
  platform::Random random(seed);
  std::vector<std::string> list{
      "; Parkhaus: Spielstufen mit je acht Aufgaben, jede mit einer kürzesten Lösung geprüft"};
  const auto add = [&](const ParkingTask& task, const std::string& title) {
    for (const std::string& line : task.lines(title)) list.push_back(line);
  };
  const auto made = [&](int least, int most, bool truck = false, bool leaver = false) {
    for (int attempt = 0; attempt < 20; ++attempt) {
      if (auto task = generateParkingTask(random, least, most, truck, leaver)) return *task;
    }
    throw std::runtime_error(fmt::format("no parking case of {} to {} cells", least, most));
  };
  for (const ParkingLevel& level : parkingLevels()) {
    for (int k = 0; k < level.cases; ++k) {
      const int least = level.least + (level.most - level.least) * k / level.cases;
      add(made(least, level.most), fmt::format("{}-{}", level.name, k + 1));
    }
  }
  add(made(14, 22).mirrored(), "Sonderfall-links");
  add(made(14, 22).mirrored().transposed(), "Sonderfall-oben");
  add(made(14, 22).transposed(), "Sonderfall-unten");
  add(made(16, 26, true), "Sonderfall-Lkw");
  add(made(16, 30, false, true), "Sonderfall-Vorfahrt");
  add(made(14, 30, true, true).transposed(), "Sonderfall-Lkw_unten");
  return list;
}

}  // namespace puzzles
