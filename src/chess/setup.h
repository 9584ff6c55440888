// Squares and positions as the board, the game files and the engine exchange them.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace chess {

// clang-format off
enum Square : std::uint8_t {
  None,
  A8, B8, C8, D8, E8, F8, G8, H8,
  A7, B7, C7, D7, E7, F7, G7, H7,
  A6, B6, C6, D6, E6, F6, G6, H6,
  A5, B5, C5, D5, E5, F5, G5, H5,
  A4, B4, C4, D4, E4, F4, G4, H4,
  A3, B3, C3, D3, E3, F3, G3, H3,
  A2, B2, C2, D2, E2, F2, G2, H2,
  A1, B1, C1, D1, E1, F1, G1, H1,
};
// clang-format on

inline constexpr int kSquareCount = 64;

constexpr bool onBoard(int square) { return square >= A8 && square <= H1; }
/// Files and ranks count from 1.
constexpr int fileOf(Square square) { return (square - 1) % 8 + 1; }
constexpr int rankOf(Square square) { return 8 - (square - 1) / 8; }
constexpr Square squareOf(int file, int rank) {
  return file < 1 || file > 8 || rank < 1 || rank > 8 ? None : static_cast<Square>((8 - rank) * 8 + file);
}
/// Whether a pawn's double step can pass over the square.
constexpr bool isEnPassantSquare(Square square) {
  return onBoard(square) && (rankOf(square) == 3 || rankOf(square) == 6);
}
/// "e4"
std::string nameOf(Square square);

/// A move as the board sees it.
struct SquarePair {
  Square from = None;
  Square to = None;

  friend bool operator==(SquarePair, SquarePair) = default;
};

enum CanStillCastle { WhiteKingSide = 1, WhiteQueenSide = 2, BlackKingSide = 4, BlackQueenSide = 8 };
/// A sum of `CanStillCastle`.
using CastleSet = std::uint8_t;
inline constexpr CastleSet kAllCastlings = 15;

/// Pawn, knight, bishop, rook, queen and king; white first.
inline constexpr std::string_view kPieceLetters = "PNBRQKpnbrqk";
inline constexpr char kNoPiece = ' ';
inline constexpr std::string_view kStandardStart = "rnbqkbnrpppppppp                                PPPPPPPPRNBQKBNR";

constexpr bool isPiece(char letter) { return kPieceLetters.find(letter) != std::string_view::npos; }
/// What makes the 64 letters from a8 on a position that no game reaches, in which the engine finds no move, as words
/// ("keinen weißen König", "einen Bauern auf e1"); empty if nothing.
std::string positionFault(std::string_view letters);

/// Between "PNBRQK" and "BSLTDK", keeping the case. Any other character gives `kNoPiece`.
char toGermanLetter(char letter);
char fromGermanLetter(char letter);

/// The letter on each square.
class Placement {
 public:
  /// Reads up to 64 letters from a8 on. Whatever is no piece letter leaves its square empty.
  explicit Placement(std::string_view letters = kStandardStart);

  char operator[](Square square) const { return letters_[square - 1]; }
  char& operator[](Square square) { return letters_[square - 1]; }
  std::string_view text() const { return {letters_.data(), letters_.size()}; }

  friend bool operator==(const Placement&, const Placement&) = default;

 private:
  std::array<char, kSquareCount> letters_;
};

/// Everything that decides which moves are possible.
struct Setup {
  Placement Position{};
  bool WhiteToMove = true;
  CastleSet CastlingAllowed = kAllCastlings;
  Square EnPassant = None;

  friend bool operator==(const Setup&, const Setup&) = default;
};

}  // namespace chess
