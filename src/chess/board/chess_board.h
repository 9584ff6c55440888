#pragma once

#include "chess/board/board_view.h"
#include "chess/board/game.h"
#include "chess/engine/chess_thread.h"
#include "platform/ui/timer.h"

namespace chess {

/// A chess board on which the user or the engine plays either side.
///
/// Whatever changes the position other than by a move stops the engine, and it stays stopped until `StartThinking`,
/// the user's next move or a change of players.
class TSchachBrett : public BoardView {
 public:
  static constexpr int kMaxSearchDepth = 8;

  explicit TSchachBrett(ui::Container& parent, const ui::Options& options = {});

  const Game& game() const { return game_; }
  std::string GetPosition() const { return std::string(game_.setup().Position.text()); }
  /// 64 letters, or "init" or "newgame" for the standard start. The side to move and its rights stay.
  void SetPosition(std::string_view text);
  bool WhiteToMove() const { return game_.setup().WhiteToMove; }
  /// Giving the move to the other side starts a new record from the current position.
  void setWhiteToMove(bool white);
  /// Ignored unless the square lies on rank 3 or 6.
  void setEnPassant(Square square);
  void setCastlingAllowed(CastleSet rights);

  void NewGame() { setGame(Game()); }
  /// Shows the game at the position where it stands.
  void setGame(Game game);
  /// Plays a move, animated, and raises its events. False if it is not legal or the position changed meanwhile.
  bool DoMove(SquarePair move);
  /// The user's move, which is not animated; afterwards the engine answers if it is its turn.
  bool MovePiece(SquarePair move);

  /// Shows the position before white's or black's move of this number. False if the game has none.
  bool GotoMove(int number, bool white) { return gotoHalfMove(2 * (number - 1) + (white ? 0 : 1)); }
  bool MoveBack() { return gotoHalfMove(game_.halfMove() - 1); }
  bool MoveForward() { return gotoHalfMove(game_.halfMove() + 1); }

  void SaveGame(const std::string& path) const;
  /// Saves the game up to and including a line of its move list, counted from 0.
  void SaveGameUpTo(const std::string& path, int line) const;
  /// Shows the end of the loaded game. A file that cannot be read throws `platform::FileError` and changes nothing.
  void LoadGame(const std::string& path);

  void setComputerPlays(bool white, bool black);
  int SearchDepth() const { return searchDepth_; }
  void setSearchDepth(int halfMoves);
  /// A custom engine is asked through `OnCalculateMove` in place of the built-in one.
  void setCustomEngine(bool custom);
  bool Thinking() const { return engine_.thinking(); }
  /// Lets the engine search if it is the computer's turn.
  void StartThinking();
  void StopThinking();

  using TMoveEvent = std::function<void(SquarePair)>;

  /// Before a pawn is promoted; the handler may change the letter of the new piece.
  std::function<void(SquarePair, char& NewPiece)> OnPromotion;
  // After a move, in this order.
  TMoveEvent OnLegalMove;
  std::function<void(SquarePair, char CapturedPiece)> OnCapture;
  TMoveEvent OnCastle;
  TMoveEvent OnCheck;
  TMoveEvent OnMate;
  TMoveEvent OnStaleMate;
  ui::Handler OnNoMatingMaterial;
  ui::Handler OnThreefoldPosition;
  ui::Handler OnDraw;  ///< After any of the three before.

  std::function<void(SquarePair&)> OnCalculateMove;
  TMoveEvent OnCalculationFailed;  ///< The custom engine's move was not legal.

 private:
  bool acceptsDrop(SquarePair move) const override;
  void dropped(SquarePair move) override { MovePiece(move); }

  void rearrange(const Setup& setup);
  bool gotoHalfMove(int halfMove);
  bool play(SquarePair move);
  void announce(SquarePair move, const MoveOutcome& outcome);
  bool computerToMove() const { return WhiteToMove() ? ComputerPlaysWhite : ComputerPlaysBlack; }
  void askCustomEngine();

  Game game_;
  char promotion_ = 'q';
  bool ComputerPlaysWhite = false;
  bool ComputerPlaysBlack = false;
  bool CustomEngine = false;
  int searchDepth_ = 1;
  bool halted_ = false;  ///< The engine has been stopped, or the game is over.
  ui::Timer customEngineTimer_{form(), [this] { askCustomEngine(); }};
  TChessThread engine_;
};

}  // namespace chess
