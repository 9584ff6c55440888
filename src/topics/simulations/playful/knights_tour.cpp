#include "topics/simulations/playful/knights_tour.h"

#include <algorithm>

#include "platform/clock.h"

namespace topics::simulations {
namespace {

/// The state of a search: visited fields, their numbers of unvisited targets, and the move numbers.
class TourState {
 public:
  TourState(int width, int height) : visited_(width, height), exits_(width, height), tour_{.moves = {width, height}} {
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        for (const auto& m : kKnightMoves) {
          if (visited_.contains(x + m[0], y + m[1])) ++exits_.at(x, y);
        }
      }
    }
  }

  int total() const { return visited_.width * visited_.height; }
  bool free(int x, int y) const { return visited_.contains(x, y) && !visited_.at(x, y); }
  int exits(int x, int y) const { return exits_.at(x, y); }

  void enter(int x, int y) {
    ++tour_.depth;
    visited_.at(x, y) = 1;
    tour_.moves.at(x, y) = tour_.depth;
    changeExits(x, y, -1);
  }
  void leave(int x, int y) {
    --tour_.depth;
    visited_.at(x, y) = 0;
    tour_.moves.at(x, y) = 0;
    changeExits(x, y, 1);
  }

  /// Whether the move to a field keeps every unvisited field reachable.
  bool passesGapRule() const {
    int zero = 0, one = 0;
    for (std::size_t i = 0; i < visited_.fields.size(); ++i) {
      if (visited_.fields[i]) continue;
      if (exits_.fields[i] == 0) ++zero;
      if (exits_.fields[i] == 1) ++one;
    }
    return !(zero > 0 && tour_.depth != total() - 1) && one < 3;
  }

  KnightTour& tour() { return tour_; }

 private:
  void changeExits(int x, int y, int by) {
    for (const auto& m : kKnightMoves) {
      if (free(x + m[0], y + m[1])) exits_.at(x + m[0], y + m[1]) += by;
    }
  }

  KnightBoard visited_, exits_;
  KnightTour tour_;
};

class HeuristicSearch {
 public:
  HeuristicSearch(int width, int height, int milliseconds, const TourStep& step)
      : state_(width, height), deadline_(platform::realTicks() + milliseconds), step_(step) {}

  KnightTour run(int x, int y) {
    search(x, y);
    return finish(state_.tour());
  }

 private:
  /// Returns whether the field was entered.
  bool search(int x, int y) {
    KnightTour& tour = state_.tour();
    if (tour.stopped || platform::realTicks() >= deadline_) return false;
    state_.enter(x, y);
    if (step_ && !step_(tour.moves, tour.depth, tour.steps)) {
      tour.stopped = true;
      return true;
    }
    if (tour.depth == state_.total()) {
      tour.found = true;
      return true;
    }
    for (const auto& [nx, ny] : candidates(x, y)) {
      if (tour.found || tour.stopped) break;
      if (search(nx, ny) && !tour.found) {
        state_.leave(nx, ny);
        ++tour.steps;
      }
    }
    return true;
  }

  /// The free targets by ascending number of exits; among equal numbers a later move first.
  std::vector<std::pair<int, int>> candidates(int x, int y) const {
    std::vector<std::pair<int, int>> list;
    for (const auto& m : kKnightMoves) {
      const int nx = x + m[0], ny = y + m[1];
      if (!state_.free(nx, ny)) continue;
      const auto at = std::find_if(list.begin(), list.end(), [&](const auto& p) {
        return state_.exits(p.first, p.second) >= state_.exits(nx, ny);
      });
      list.insert(at, {nx, ny});
    }
    return list;
  }

  static KnightTour finish(KnightTour tour) {
    if (!tour.found) std::fill(tour.moves.fields.begin(), tour.moves.fields.end(), 0);
    return tour;
  }

  TourState state_;
  std::int64_t deadline_;
  const TourStep& step_;
};

class GapSearch {
 public:
  GapSearch(int width, int height, const TourStep& step) : state_(width, height), step_(step) {}

  KnightTour run(int x, int y) {
    search(x, y);
    KnightTour tour = state_.tour();
    if (!tour.found) std::fill(tour.moves.fields.begin(), tour.moves.fields.end(), 0);
    return tour;
  }

 private:
  /// Returns false once the search has been stopped.
  bool search(int x, int y) {
    KnightTour& tour = state_.tour();
    state_.enter(x, y);
    if (step_ && !step_(tour.moves, tour.depth, tour.steps)) {
      tour.stopped = true;
      return false;
    }
    if (tour.depth == state_.total()) {
      tour.found = true;
      return true;
    }
    for (const auto& m : kKnightMoves) {
      if (tour.found) break;
      const int nx = x + m[0], ny = y + m[1];
      if (!state_.free(nx, ny) || !state_.passesGapRule()) continue;
      if (!search(nx, ny)) return false;
      if (!tour.found) {
        state_.leave(nx, ny);
        ++tour.steps;
      }
    }
    return true;
  }

  TourState state_;
  const TourStep& step_;
};

void markTargets(KnightBoard& board, int x, int y) {
  for (const auto& m : kKnightMoves) {
    if (board.contains(x + m[0], y + m[1]) && board.at(x + m[0], y + m[1]) == 0) board.at(x + m[0], y + m[1]) = -1;
  }
}

}  // namespace

KnightTour heuristicTour(int width, int height, int x, int y, int milliseconds, const TourStep& step) {
  return HeuristicSearch(width, height, milliseconds, step).run(x, y);
}

KnightTour gapTour(int width, int height, int x, int y, const TourStep& step) {
  return GapSearch(width, height, step).run(x, y);
}

MissingTour whyNoTour(int width, int height, int x, int y) {
  if (width == 4 && height == 4) return MissingTour::NoneOnThisBoard;
  // The corner (0, 0) has x + y even.
  if (width * height % 2 == 1 && (x + y) % 2 == 1) return MissingTour::WrongColour;
  return MissingTour::Unknown;
}

void knightGameClick(KnightBoard& board, int x, int y, int& moveNumber) {
  if (!board.contains(x, y)) return;
  const int b = board.at(x, y);
  if (b == 0) return;
  if (b == -1) {
    board.at(x, y) = ++moveNumber;
    for (int& field : board.fields) field = field == -1 ? 0 : field;
    markTargets(board, x, y);
    return;
  }
  for (int& field : board.fields) field = field >= b || field == -1 ? 0 : field;
  if (b == 1) {
    std::fill(board.fields.begin(), board.fields.end(), -1);
    moveNumber = 0;
    return;
  }
  moveNumber = b - 1;
  const auto previous = std::find(board.fields.begin(), board.fields.end(), b - 1) - board.fields.begin();
  markTargets(board, static_cast<int>(previous % board.width), static_cast<int>(previous / board.width));
}

int onwardMoves(const KnightBoard& board, int x, int y) {
  int count = 0;
  for (const auto& m : kKnightMoves) {
    if (board.contains(x + m[0], y + m[1]) && board.at(x + m[0], y + m[1]) <= 0) ++count;
  }
  return count;
}

}  // namespace topics::simulations
