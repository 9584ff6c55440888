#include "chess/board/chess_board.h"

#include <algorithm>

#include "chess/board/game_file.h"
#include "platform/files.h"

namespace chess {
namespace {

constexpr int kCustomEngineMilliseconds = 500;

template <class Event, class... Arguments>
void raise(const Event& event, Arguments&&... arguments) {
  if (event) event(std::forward<Arguments>(arguments)...);
}

}  // namespace

TSchachBrett::TSchachBrett(ui::Container& parent, const ui::Options& options) : BoardView(parent, options) {}

// The position

void TSchachBrett::setGame(Game game) {
  StopThinking();
  game_ = std::move(game);
  show(game_.setup().Position);
}

void TSchachBrett::rearrange(const Setup& setup) {
  StopThinking();
  game_.rearrange(setup);
  show(setup.Position);
}

void TSchachBrett::SetPosition(std::string_view text) {
  const bool standard = platform::equalsIgnoringCase(text, "init") || platform::equalsIgnoringCase(text, "newgame");
  Setup setup = game_.setup();
  setup.Position = Placement(standard ? kStandardStart : text);
  rearrange(setup);
}

void TSchachBrett::setWhiteToMove(bool white) {
  if (white == WhiteToMove()) return StopThinking();
  setGame(Game(Setup{game_.setup().Position, white, game_.setup().CastlingAllowed}));
}

void TSchachBrett::setEnPassant(Square square) {
  if (!isEnPassantSquare(square)) return;
  Setup setup = game_.setup();
  setup.EnPassant = square;
  rearrange(setup);
}

void TSchachBrett::setCastlingAllowed(CastleSet rights) {
  Setup setup = game_.setup();
  setup.CastlingAllowed = rights & kAllCastlings;
  rearrange(setup);
}

bool TSchachBrett::gotoHalfMove(int halfMove) {
  StopThinking();
  if (!game_.gotoHalfMove(halfMove)) return false;
  show(game_.setup().Position);
  return true;
}

void TSchachBrett::SaveGame(const std::string& path) const { platform::writeFile(path, encodeGame(game_)); }

void TSchachBrett::SaveGameUpTo(const std::string& path, int line) const {
  platform::writeFile(path, encodeGame(game_.upTo(line + 1)));
}

void TSchachBrett::LoadGame(const std::string& path) {
  constexpr std::size_t kLargestGame = 4 << 20;  // many thousand moves
  setGame(decodeGame(platform::readFile(path, kLargestGame)));
}

// Moves

bool TSchachBrett::acceptsDrop(SquarePair move) const { return !Thinking() && !animating() && game_.IsLegal(move); }

bool TSchachBrett::DoMove(SquarePair move) {
  if (!game_.IsLegal(move)) return false;
  if (AnimateMoves && showing() && !AnimateMove(move)) return false;
  return play(move);
}

bool TSchachBrett::MovePiece(SquarePair move) {
  StopThinking();
  halted_ = false;
  const bool played = game_.IsLegal(move) && play(move);
  if (!halted_) StartThinking();
  return played;
}

bool TSchachBrett::play(SquarePair move) {
  if (game_.isPromotion(move)) raise(OnPromotion, move, promotion_);
  const std::optional<MoveOutcome> outcome = game_.DoMove(move, promotion_);
  if (!outcome) return false;
  if (outcome->mate || outcome->draw()) halted_ = true;
  show(game_.setup().Position);
  announce(move, *outcome);
  return true;
}

void TSchachBrett::announce(SquarePair move, const MoveOutcome& outcome) {
  raise(OnLegalMove, move);
  if (isPiece(outcome.captured)) raise(OnCapture, move, outcome.captured);
  if (outcome.castled) raise(OnCastle, move);
  if (outcome.check) raise(OnCheck, move);
  if (outcome.mate) raise(OnMate, move);
  if (outcome.stalemate) raise(OnStaleMate, move);
  if (outcome.noMatingMaterial) raise(OnNoMatingMaterial);
  if (outcome.threefold) raise(OnThreefoldPosition);
  if (outcome.draw()) raise(OnDraw);
}

// The engine

void TSchachBrett::setComputerPlays(bool white, bool black) {
  StopThinking();
  ComputerPlaysWhite = white;
  ComputerPlaysBlack = black;
  StartThinking();
}

void TSchachBrett::setSearchDepth(int halfMoves) { searchDepth_ = std::clamp(halfMoves, 1, kMaxSearchDepth); }

void TSchachBrett::setCustomEngine(bool custom) {
  engine_.stop();
  CustomEngine = custom;
  customEngineTimer_.setInterval(custom ? kCustomEngineMilliseconds : 0);
}

void TSchachBrett::StartThinking() {
  halted_ = false;
  if (CustomEngine || Thinking() || animating() || !computerToMove() || !game_.HasLegalMove()) return;
  engine_.start(game_.setup(), searchDepth_, [this](SquarePair move) {
    if (DoMove(move) && !halted_) StartThinking();
  });
}

void TSchachBrett::StopThinking() {
  engine_.stop();
  cancelAnimation();
  halted_ = true;
}

void TSchachBrett::askCustomEngine() {
  if (halted_ || !computerToMove()) return;
  SquarePair move;
  raise(OnCalculateMove, move);
  if (!DoMove(move) && !halted_) raise(OnCalculationFailed, move);
}

}  // namespace chess
