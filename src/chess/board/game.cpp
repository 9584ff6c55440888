#include "chess/board/game.h"

#include <algorithm>
#include <cctype>

#include "chess/engine/position.h"

namespace chess {
namespace {

/// A missing black king counts as one that cannot be saved.
bool blackKingIsLost(const EnginePosition& position) { return position.squaresOf(kBlack, kKing) == 0; }

Moves playableMoves(EnginePosition& position) {
  return position.side() == kBlack && blackKingIsLost(position) ? Moves{} : position.legalMoves();
}

std::optional<Move> findMove(EnginePosition& position, SquarePair squares, Piece promotion) {
  for (const Move move : playableMoves(position)) {
    if (move.squares() == squares && (!move.is(Move::kPromotion) || move.promotion == promotion)) return move;
  }
  return std::nullopt;
}

Piece promotionPiece(char letter) {
  const std::size_t piece = kPieceLetters.find(static_cast<char>(std::toupper(letter)));
  return piece >= kKnight && piece <= kQueen ? static_cast<Piece>(piece) : kQueen;
}

/// A pawn, rook or queen is enough, and so are two minor pieces of which one is a bishop.
bool hasMatingMaterial(const EnginePosition& position, Side side) {
  constexpr int kEnough = 5;
  constexpr int kWeights[] = {kEnough, 2, 3, kEnough, kEnough};
  int sum = 0;
  for (const Piece piece : {kPawn, kKnight, kBishop, kRook, kQueen}) {
    sum += kWeights[piece] * std::popcount(position.squaresOf(side, piece));
  }
  return sum >= kEnough;
}

MoveOutcome judge(EnginePosition& position) {
  MoveOutcome outcome;
  const bool canReply = !playableMoves(position).empty();
  outcome.check = position.InCheck(position.side()) || blackKingIsLost(position);
  outcome.mate = !canReply && outcome.check;
  outcome.stalemate = !canReply && !outcome.check;
  outcome.noMatingMaterial =
      !outcome.mate && !hasMatingMaterial(position, kWhite) && !hasMatingMaterial(position, kBlack);
  return outcome;
}

std::string notation(const GameRecord& record) {
  const auto [from, to] = record.move;
  const char piece = static_cast<char>(std::toupper(record.moved));
  const int filesCrossed = fileOf(to) - fileOf(from);
  if (piece == 'K' && std::abs(filesCrossed) == 2) return filesCrossed > 0 ? "0-0" : "0-0-0";

  std::string text = piece == 'P' ? std::string() : std::string{toGermanLetter(piece)};
  text += nameOf(from) + (isPiece(record.captured) ? 'x' : '-') + nameOf(to);
  if (record.check) text += '+';
  return text;
}

/// If black begins, white's first record stays without a move.
std::vector<GameRecord> firstRecords(const Setup& start) {
  std::vector<GameRecord> records(start.WhiteToMove ? 1 : 2, {start});
  records.front().setup.WhiteToMove = true;
  return records;
}

}  // namespace

Game::Game(const Setup& start) : Game(firstRecords(start)) {}

Game::Game(std::vector<GameRecord> records) : records_(std::move(records)) {
  records_.back() = {records_.back().setup};
  gotoHalfMove(static_cast<int>(records_.size()) - 1);
}

void Game::rearrange(const Setup& setup) {
  now_ = setup;
  if (!records_[current_].hasMove()) records_[current_].setup = setup;
}

bool Game::IsLegal(SquarePair move) const {
  EnginePosition position(now_);
  return !IsThreefold() && findMove(position, move, kQueen);
}

bool Game::HasLegalMove() const {
  EnginePosition position(now_);
  return !IsThreefold() && !playableMoves(position).empty();
}

bool Game::IsThreefold() const {
  int repetitions = 0;
  for (int earlier = current_ - 2; earlier >= 0; earlier -= 2) {
    repetitions += records_[earlier].hasMove() && records_[earlier].setup.Position == now_.Position;
  }
  return repetitions >= 2;
}

bool Game::isPromotion(SquarePair move) const {
  return onBoard(move.from) && std::toupper(now_.Position[move.from]) == 'P' &&
         rankOf(move.to) == (now_.WhiteToMove ? 8 : 1);
}

std::optional<MoveOutcome> Game::DoMove(SquarePair squares, char promotion) {
  EnginePosition position(now_);
  const std::optional<Move> move = findMove(position, squares, promotionPiece(promotion));
  if (!move || IsThreefold()) return std::nullopt;
  position.MakeMove(*move);

  MoveOutcome outcome = judge(position);
  outcome.castled = move->is(Move::kCastling);
  outcome.captured = move->is(Move::kEnPassant) ? (now_.WhiteToMove ? 'p' : 'P') : now_.Position[squares.to];

  records_.resize(current_);
  records_.push_back({now_, squares, now_.Position[squares.from], now_.Position[squares.to], outcome.check});
  records_.push_back({position.setup()});
  gotoHalfMove(current_ + 1);
  outcome.threefold = IsThreefold();
  return outcome;
}

bool Game::gotoHalfMove(int halfMove) {
  if (halfMove < 0 || halfMove >= std::ssize(records_)) return false;
  current_ = halfMove;
  now_ = records_[current_].setup;
  return true;
}

std::optional<SquarePair> Game::previousMove() const {
  if (current_ == 0 || !records_[current_ - 1].hasMove()) return std::nullopt;
  return records_[current_ - 1].move;
}

std::vector<std::string> Game::GetMoveList() const {
  std::vector<std::string> lines;
  for (std::size_t i = 0; i + 1 < records_.size(); ++i) {
    const std::string start = i % 2 == 0 ? std::to_string(i / 2 + 1) + ". " : "\t";
    lines.push_back(start + (records_[i].hasMove() ? notation(records_[i]) : "..."));
  }
  return lines;
}

Game Game::upTo(int halfMove) const {
  const auto count = std::clamp<std::ptrdiff_t>(halfMove + 1, 1, std::ssize(records_));
  return Game(std::vector(records_.begin(), records_.begin() + count));
}

}  // namespace chess
