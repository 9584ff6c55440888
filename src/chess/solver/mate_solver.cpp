#include "chess/solver/mate_solver.h"

#include <algorithm>
#include <tuple>

#include "platform/text.h"

namespace chess {
namespace {

constexpr std::size_t kRowLength = 8;
constexpr int kMaxPawns = 8;
constexpr int kMaxPieces = 16;
constexpr unsigned kNodesBetweenPolls = 256;

bool isPossibleArmy(std::string_view letters, std::string_view army) {
  const auto count = [letters](char piece) { return std::ranges::count(letters, piece); };
  const auto pieces = std::ranges::count_if(letters, [army](char letter) { return army.find(letter) != army.npos; });
  return count(army[kKing]) == 1 && count(army[kPawn]) <= kMaxPawns && pieces <= kMaxPieces;
}

/// Decides which of several solutions is named: piece by piece, and of a pawn's moves the pushes first, then the
/// captures to its right and to its left, each promoting to the queen first.
auto namingOrder(Move move) {
  const int pawnCapture = move.is(Move::kEnPassant)                             ? 10
                          : move.is(Move::kPawnMove) && move.is(Move::kCapture) ? std::abs(move.to - move.from)
                                                                                : 0;
  return std::tuple(move.from, pawnCapture, -move.promotion);
}

}  // namespace

std::string stellungstext(const Placement& position) {
  std::string text;
  for (std::size_t first = 0; first < kSquareCount; first += kRowLength) {
    text.append(position.text().substr(first, kRowLength)) += '/';
  }
  for (std::size_t run = kRowLength; run > 0; --run) {
    text = platform::replaceAll(text, std::string(run, kNoPiece), std::to_string(run));
  }
  return text;
}

std::optional<Placement> stellungeinlesen(std::string_view text) {
  std::string letters;
  std::size_t rows = 0;
  for (const char c : text) {
    if (isPiece(c)) {
      letters += c;
    } else if (c >= '1' && c <= '8') {
      letters.append(c - '0', kNoPiece);
    } else if (c != '/' || letters.size() != ++rows * kRowLength) {
      return std::nullopt;
    }
  }
  const bool complete = text.ends_with('/') && letters.size() == kSquareCount;
  if (!complete || !isPossibleArmy(letters, "PNBRQK") || !isPossibleArmy(letters, "pnbrqk")) return std::nullopt;
  return Placement(letters);
}

std::string zugtext(const EnginePosition& position, Move move) {
  if (move == Move{}) return "(no move)";
  std::string text;
  if (!move.is(Move::kPawnMove)) text += kPieceLetters[position.piece(move.from)];
  text += nameOf(move.squares().from) + (move.is(Move::kCapture) ? 'x' : '-') + nameOf(move.squares().to);
  if (move.is(Move::kPromotion)) text += {'=', kPieceLetters[move.promotion]};
  if (move.is(Move::kCastling)) text += move.to > move.from ? " OO" : " OOO";
  if (move.is(Move::kEnPassant)) text += " e.p";
  return text;
}

MateSearch::MateSearch(const Placement& position, Side side, std::function<bool()> keepGoing)
    : position_({position, side == kWhite}), keepGoing_(std::move(keepGoing)) {}

Moves MateSearch::keyMoves(int n, std::size_t limit) {
  movesByPly_.resize(2 * n);
  refutations_.resize(2 * n);
  Moves& candidates = generate();
  std::ranges::stable_sort(candidates, {}, namingOrder);
  Moves keys;
  for (const Move move : candidates) {
    if (keys.size() < limit && forcesMate(move, n)) keys.push_back(move);
  }
  return keys;
}

Moves& MateSearch::generate() {
  Moves& moves = movesByPly_[position_.ply()];
  moves.clear();
  position_.Generate(moves);
  return moves;
}

/// Whether the side to move mates by force.
bool MateSearch::mattsuche(int movesLeft) {
  if (++nodes_ % kNodesBetweenPolls == 0 && keepGoing_ && !keepGoing_()) aborted_ = true;
  return std::ranges::any_of(generate(), [&](Move move) { return forcesMate(move, movesLeft); });
}

bool MateSearch::forcesMate(Move move, int movesLeft) {
  if (aborted_ || !position_.MakeMove(move)) return false;
  const bool mates = movesLeft == 1 ? position_.InCheck(position_.side()) && !hatzug() : everyReplyLoses(movesLeft - 1);
  position_.TakeBack();
  return mates;
}

bool MateSearch::everyReplyLoses(int movesLeft) {
  Moves& replies = generate();
  Move& refutation = refutations_[position_.ply()];
  if (const auto known = std::ranges::find(replies, refutation); known != replies.end()) std::swap(*known, replies[0]);

  bool canReply = false;
  for (const Move reply : replies) {
    if (!position_.MakeMove(reply)) continue;
    canReply = true;
    const bool loses = mattsuche(movesLeft);
    position_.TakeBack();
    if (!loses) {
      refutation = reply;
      return false;
    }
  }
  return canReply || position_.InCheck(position_.side());
}

/// Whether the side to move has a legal move.
bool MateSearch::hatzug() {
  const bool found = std::ranges::any_of(generate(), [this](Move move) { return position_.MakeMove(move); });
  if (found) position_.TakeBack();
  return found;
}

std::optional<MateSolution> mattloeser(std::string_view positionText, int n, Side side,
                                       std::function<bool()> keepGoing) {
  constexpr int kLongestMate = 1000;  // bounds the memory for an absurd request
  const std::optional<Placement> position = stellungeinlesen(positionText);
  if (!position) return std::nullopt;
  MateSearch search(*position, side, std::move(keepGoing));
  for (int moves = 1; moves <= std::min(n, kLongestMate); ++moves) {
    const Moves keys = search.keyMoves(moves, 1);
    if (!keys.empty()) return MateSolution{moves, zugtext(search.position(), keys[0])};
  }
  return std::nullopt;
}

}  // namespace chess
