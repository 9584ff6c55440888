// The standard situations of the Game of Life are the catalogued patterns of their names: each one does what the
// catalogues say of it. Their evolution is judged on an unbounded plane by a simulation of its own, so that neither
// the window's field nor its engine can hide a wrong pattern.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <variant>
#include <vector>

#include "base/resources.h"
#include "topics/simulations/population/life.h"

namespace topics::simulations {
namespace {

/// The living cells of a pattern on the unbounded plane.
class Plane {
 public:
  struct Cell {
    int x, y;
    bool operator==(const Cell&) const = default;
  };

  explicit Plane(const LifeWorld& world) {
    for (int x = 1; x <= world.size; ++x)
      for (int y = 1; y <= world.size; ++y)
        if (world.cells[x][y] == kLiving) living_.insert(key(x, y));
  }

  std::size_t population() const { return living_.size(); }

  void step(int generations = 1) {
    for (int g = 0; g < generations; ++g) {
      std::unordered_map<std::uint64_t, int> neighbours;
      neighbours.reserve(living_.size() * 9);
      for (const std::uint64_t k : living_) {
        const Cell c = cell(k);
        for (int dx = -1; dx <= 1; ++dx)
          for (int dy = -1; dy <= 1; ++dy)
            if (dx != 0 || dy != 0) ++neighbours[key(c.x + dx, c.y + dy)];
      }
      std::unordered_set<std::uint64_t> next;
      for (const auto& [k, n] : neighbours)
        if (n == 3 || (n == 2 && living_.contains(k))) next.insert(k);
      living_ = std::move(next);
    }
  }

  /// The cells sorted, moved so that the smallest x and y are 0; and that move.
  std::pair<std::vector<Cell>, Cell> shape() const {
    std::vector<Cell> cells;
    for (const std::uint64_t k : living_) cells.push_back(cell(k));
    Cell least{INT32_MAX, INT32_MAX};
    for (const Cell& c : cells) least = {std::min(least.x, c.x), std::min(least.y, c.y)};
    for (Cell& c : cells) c = {c.x - least.x, c.y - least.y};
    std::sort(cells.begin(), cells.end(), [](Cell a, Cell b) { return a.x != b.x ? a.x < b.x : a.y < b.y; });
    return {cells, least};
  }

  /// The largest x of a cell that differs from `other`.
  int frontAgainst(const Plane& other) const {
    int front = INT32_MIN;
    for (const std::uint64_t k : living_)
      if (!other.living_.contains(k)) front = std::max(front, cell(k).x);
    for (const std::uint64_t k : other.living_)
      if (!living_.contains(k)) front = std::max(front, cell(k).x);
    return front;
  }

 private:
  static std::uint64_t key(int x, int y) { return std::uint64_t(std::uint32_t(x)) << 32 | std::uint32_t(y); }
  static Cell cell(std::uint64_t k) { return {int(std::int32_t(k >> 32)), int(std::int32_t(k & 0xffffffff))}; }
  std::unordered_set<std::uint64_t> living_;
};

// What the catalogues say a situation does.
struct Periodic {
  int period;
  int speed = 0;  ///< cells per period: along an axis, or diagonally in each direction
  bool diagonal = false;
};
struct Gun {
  int period;  ///< one glider of five cells each period
};
struct Methuselah {
  int generation;  ///< stable from here on
  int population;  ///< 0 where the catalogues give none
};
struct Spacefiller {};  // population ((t + 17)² + 511) / 4 at every fourth generation t
struct BlinkerShip {};  // the wick grows by one blinker every 156 generations
struct Fuse {};         // the harvester: blocks with as many cells as the wick loses
struct Lightspeed {};   // the reaction runs along the wire one cell a generation
struct GlidersOnly {    // the pattern turns into this many gliders and nothing else
  int gliders;
};
struct TorusAgar {};  // fills the torus and returns after two generations
struct NoClaim {};    // a start whose course no catalogue gives
using Behaviour = std::variant<Periodic, Gun, Methuselah, Spacefiller, BlinkerShip, Fuse, Lightspeed, GlidersOnly,
                               TorusAgar, NoClaim>;

struct Case {
  const char* name;
  Behaviour behaviour;
};

const Case kSituations[] = {
    {"Absolutes Maximum", Spacefiller{}},
    {"Acht Gleiter", GlidersOnly{8}},
    {"Acorn (7-Zell)", Methuselah{5206, 633}},
    {"B-Heptomino", Methuselah{148, 28}},
    {"Blinkende Punkte 1", Periodic{2}},
    {"Blinkende Punkte 2", Periodic{2}},
    {"Blinkende Punkte 3", Periodic{2}},
    {"Blinkende Punkte 4", Periodic{2}},
    {"Blinkende Punkte 5", Periodic{2}},
    {"Blinkende Punkte 6", Periodic{2}},
    {"Blinkende Punkte 7", Periodic{2}},
    {"Blinkende Punkte 8", Periodic{2}},
    {"Blinkende Punkte 9", Periodic{2}},
    {"Blinkende Punkte 10", Periodic{2}},
    {"Blinkendes Schiff", BlinkerShip{}},
    {"Centinal", Periodic{100}},
    {"Drache", Periodic{6, 1}},
    {"Dreieck", Methuselah{173, 0}},
    {"Ein-Hundert-Eins", Periodic{5}},
    {"Enterprise", Periodic{4, 1, true}},
    {"Erntemaschine", Fuse{}},
    {"Eureka", Periodic{30}},
    {"Factory", Gun{144}},
    {"Flasche", Periodic{8}},
    {"Fliege", Periodic{3, 1}},
    {"Flip-Flop", Periodic{2}},
    {"Fontäne", Periodic{4}},
    {"Fünfer-Gruppe", Methuselah{1103, 116}},
    {"Garten Eden", NoClaim{}},
    {"Gleiterkanone", Gun{30}},
    {"Gleiterkanone mit Eater", Periodic{30}},
    {"Großer Gleiter", Periodic{4, 1, true}},
    {"Großes Raumschiff", Periodic{4, 2}},
    {"Hektik", Periodic{30}},
    {"Kanada-Schwan", Periodic{4, 1, true}},
    {"Kater und großer Blinker", Periodic{15}},  // once the cat has become a block
    {"Kette", Periodic{1}},
    {"Kleines Raumschiff", Periodic{4, 2}},
    {"Kreisverkehr", Periodic{100}},
    {"Kreuz 4", Periodic{3}},
    {"Laufband", Periodic{30}},
    {"Leuchtturm, Uhr, Kröte, Ampel", Periodic{2}},
    {"Lichtgeschwindigkeit", Lightspeed{}},
    {"Pulsar", Periodic{3}},
    {"Puls-Shuttle", Periodic{30}},
    {"Quasar", Periodic{3}},
    {"Quilt (Dornwald 1994)", TorusAgar{}},
    {"Race", Periodic{4, 2}},
    {"Relay", Periodic{60}},
    {"Rotation", Periodic{4}},
    {"Rotation 2", Periodic{4}},
    {"Rotation 3", Periodic{8}},
    {"Schnecke", Periodic{5, 1}},
    {"Segelboot", Periodic{16}},
    {"Speichenrad", Periodic{4}},
    {"Spezial-Raumschiff", Periodic{12, 6}},
    {"Stern, Rhombus, Schwimmer, Teich", NoClaim{}},
    {"Super-Raumschiff", Periodic{4, 2}},
    {"Suppressor", Periodic{2, 1}},
    {"Symmetrie", Methuselah{243, 0}},
    {"Symmetrie (ohne Ende ?)", GlidersOnly{4}},
};

/// Whether the plane shows the same shape after `period` generations, moved by a step of the catalogued speed.
void expectPeriodic(Plane plane, const Periodic& p) {
  const auto [before, from] = plane.shape();
  plane.step(p.period);
  const auto [after, to] = plane.shape();
  EXPECT_EQ(after, before);
  const int dx = std::abs(to.x - from.x), dy = std::abs(to.y - from.y);
  if (p.diagonal) {
    EXPECT_EQ(dx, p.speed);
    EXPECT_EQ(dy, p.speed);
  } else {
    EXPECT_EQ(std::max(dx, dy), p.speed);
    EXPECT_EQ(std::min(dx, dy), 0);
  }
}

void expectBehaviour(const LifeWorld& world, const Behaviour& behaviour) {
  Plane plane(world);
  if (const auto* p = std::get_if<Periodic>(&behaviour)) {
    plane.step(20);  // past the settling of a start such as the cat's
    expectPeriodic(plane, *p);
  } else if (const auto* gun = std::get_if<Gun>(&behaviour)) {
    plane.step(2 * gun->period);
    for (int k = 0; k < 3; ++k) {
      const std::size_t before = plane.population();
      plane.step(gun->period);
      EXPECT_EQ(plane.population(), before + 5);
    }
  } else if (const auto* m = std::get_if<Methuselah>(&behaviour)) {
    plane.step(m->generation - 1);
    const std::size_t last = plane.population();
    plane.step();
    const std::size_t settled = plane.population();
    if (m->population > 0) {
      EXPECT_EQ(settled, std::size_t(m->population));
      EXPECT_NE(last, settled);
    }
    for (int g = 0; g < 60; ++g) {
      plane.step();
      EXPECT_EQ(plane.population(), settled) << "generation " << m->generation + g + 1;
    }
  } else if (std::holds_alternative<Spacefiller>(behaviour)) {
    for (int t = 0; t <= 200; t += 4, plane.step(4))
      EXPECT_EQ(plane.population(), std::size_t(((t + 17) * (t + 17) + 511) / 4)) << "generation " << t;
  } else if (std::holds_alternative<BlinkerShip>(behaviour)) {
    plane.step(312);
    for (int k = 0; k < 3; ++k) {
      const std::size_t before = plane.population();
      plane.step(156);
      EXPECT_EQ(plane.population(), before + 3);
    }
  } else if (std::holds_alternative<Fuse>(behaviour)) {
    const std::size_t start = plane.population();
    for (int k = 1; k <= 3; ++k) {
      plane.step(4);
      EXPECT_EQ(plane.population(), start) << "generation " << 4 * k;
    }
  } else if (std::holds_alternative<Lightspeed>(behaviour)) {
    // The wire alone: the same situation without its igniter, which sits left of the first beehive.
    LifeWorld wire = world;
    for (int x = 1; x <= world.size; ++x)
      for (int y = 1; y <= world.size; ++y)
        if (x < 24) wire.cells[x][y] = kEmpty;
    const Plane still(wire);
    plane.step(10);
    const int front10 = plane.frontAgainst(still);
    plane.step(20);
    EXPECT_EQ(plane.frontAgainst(still) - front10, 20);
  } else if (const auto* g = std::get_if<GlidersOnly>(&behaviour)) {
    plane.step(300);
    EXPECT_EQ(plane.population(), std::size_t(5 * g->gliders));
    Plane later = plane;
    later.step(4);
    EXPECT_EQ(later.population(), plane.population());
  } else if (std::holds_alternative<TorusAgar>(behaviour)) {
    const auto field = [](const LifeWorld& w) {
      std::vector<std::uint8_t> cells;
      for (int x = 1; x <= w.size; ++x)
        for (int y = 1; y <= w.size; ++y) cells.push_back(w.cells[x][y]);
      return cells;
    };
    LifeWorld torus = world;
    torus.torus = true;
    torus.step();
    EXPECT_NE(field(torus), field(world));
    torus.step();
    EXPECT_EQ(field(torus), field(world));
    EXPECT_EQ(world.living, 72 * 72 / 4);  // the square dance has 16 of 64 cells living
  }
}

TEST(LifeSituations, EachIsTheCataloguedPatternOfItsName) {
  const std::vector<std::string> list = base::textlisteladen("game");
  std::vector<std::string> names;
  for (const Case& c : kSituations) names.push_back(c.name);
  std::vector<std::string> listed = situationNames(list);
  std::sort(listed.begin(), listed.end());
  std::vector<std::string> expected = names;
  std::sort(expected.begin(), expected.end());
  ASSERT_EQ(listed, expected);

  for (const Case& c : kSituations) {
    SCOPED_TRACE(c.name);
    LifeWorld world;
    ASSERT_TRUE(loadSituation(list, c.name, world));
    // Nothing is clipped: the field holds every cell of the list.
    const auto first = std::find(list.begin(), list.end(), std::string("[") + c.name) + 3;
    const auto last = std::find_if(first, list.end(), [](const std::string& line) { return line.starts_with('['); });
    std::size_t ones = 0;
    for (auto line = first; line != last; ++line) ones += std::count(line->begin(), line->end(), '1');
    EXPECT_GT(world.living, 0);
    EXPECT_EQ(std::size_t(world.living), ones);
    expectBehaviour(world, c.behaviour);
  }
}

}  // namespace
}  // namespace topics::simulations
