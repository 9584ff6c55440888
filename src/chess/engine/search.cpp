#include "chess/engine/search.h"

#include <algorithm>

namespace chess {
namespace {

constexpr int kCaptureOrder = 1'000'000;
constexpr int kPrincipalOrder = 10'000'000;
constexpr int kHalfMovesToDraw = 100;
constexpr int kNodesBetweenStopTests = 1024;

}  // namespace

Searcher::Searcher(const Setup& setup, std::function<bool()> stopRequested)
    : position_(setup), evaluator_(position_), stopRequested_(std::move(stopRequested)) {}

std::optional<SearchResult> Searcher::Think(int depth) {
  int score = 0;
  for (int round = 1; round <= depth && !stop; ++round) {
    followPV = true;
    score = Search(-kMateScore, kMateScore, round);
  }
  if (stop || pvLength[0] == 0) return std::nullopt;
  return SearchResult{pvTable[0][0], score};
}

/// Returns whether the search may go deeper from here.
bool Searcher::enterNode() {
  if (++nodes_ % kNodesBetweenStopTests == 0 && stopRequested_ && stopRequested_()) stop = true;
  const int ply = position_.ply();
  pvLength[ply] = ply;
  return !stop && ply < kMaxPlies - 1 && moves_.size() < kMaxStackedMoves;
}

int Searcher::Search(int low, int high, int depth) {
  if (depth == 0) return Quiesce(low, high);
  if (!enterNode()) return evaluator_.Evaluate(position_);
  const bool inCheck = position_.InCheck(position_.side());
  return tryMoves(low, high, inCheck ? depth + 1 : depth, inCheck);
}

int Searcher::Quiesce(int low, int high) {
  if (!enterNode()) return evaluator_.Evaluate(position_);
  const bool inCheck = position_.InCheck(position_.side());
  if (!inCheck) {
    const int standing = evaluator_.Evaluate(position_);  // nobody is forced to capture
    if (standing >= high) return high;
    low = std::max(low, standing);
  }
  return tryMoves(low, high, 0, inCheck);
}

/// At depth 0 only captures are tried, unless the king has to be saved.
int Searcher::tryMoves(int low, int high, int depth, bool inCheck) {
  const bool allMoves = depth > 0 || inCheck;
  const std::size_t start = moves_.size();
  allMoves ? position_.Generate(moves_) : position_.GenerateCaptures(moves_);
  for (std::size_t i = start; i < moves_.size(); ++i) scores_.push_back(orderingScore(moves_[i]));
  if (followPV) SortPV(start);

  bool canMove = false;
  for (std::size_t i = start; i < moves_.size() && low < high && !stop; ++i) {
    PickBest(i);
    const Move move = moves_[i];
    if (!position_.MakeMove(move)) continue;
    canMove = true;
    const int score = -Search(-high, -low, std::max(depth - 1, 0));
    position_.TakeBack();
    if (score <= low) continue;
    history[move.from][move.to] += depth;
    low = std::min(score, high);
    if (low < high) recordVariation(move);
  }
  moves_.resize(start);
  scores_.resize(start);

  if (allMoves && !canMove) return inCheck ? position_.ply() - kMateScore : 0;
  return position_.halfMoves() > kHalfMovesToDraw ? 0 : low;
}

/// The most valuable victim first, then the cheapest attacker; a promotion ranks like the capture of its new piece.
int Searcher::orderingScore(Move move) const {
  if (move.is(Move::kPromotion)) return kCaptureOrder + 10 * move.promotion;
  if (move.is(Move::kCapture)) return kCaptureOrder + 10 * position_.piece(move.to) - position_.piece(move.from);
  return history[move.from][move.to];
}

void Searcher::SortPV(std::size_t start) {
  const auto principal =
      std::ranges::find(moves_.begin() + start, moves_.end(), pvTable[0][position_.ply()].squares(), &Move::squares);
  followPV = principal != moves_.end();
  if (followPV) scores_[principal - moves_.begin()] += kPrincipalOrder;
}

void Searcher::PickBest(std::size_t start) {
  const std::size_t best = std::max_element(scores_.begin() + start, scores_.end()) - scores_.begin();
  std::swap(moves_[start], moves_[best]);
  std::swap(scores_[start], scores_[best]);
}

void Searcher::recordVariation(Move move) {
  const int ply = position_.ply();
  pvTable[ply][ply] = move;
  pvLength[ply] = pvLength[ply + 1];
  std::copy(pvTable[ply + 1] + ply + 1, pvTable[ply + 1] + pvLength[ply], pvTable[ply] + ply + 1);
}

}  // namespace chess
