#include "chess/setup.h"

#include <algorithm>

#include "platform/format.h"

namespace chess {
namespace {

constexpr std::string_view kGermanLetters = "BSLTDKbsltdk";

char translate(char letter, std::string_view from, std::string_view to) {
  const std::size_t place = from.find(letter);
  return place == std::string_view::npos ? kNoPiece : to[place];
}

}  // namespace

std::string nameOf(Square square) {
  return {static_cast<char>('a' + fileOf(square) - 1), static_cast<char>('0' + rankOf(square))};
}

std::string positionFault(std::string_view letters) {
  if (letters.size() < kSquareCount) return "weniger als 64 Felder";
  for (const auto& [king, side] : {std::pair{'K', "weißen"}, std::pair{'k', "schwarzen"}}) {
    const auto kings = std::ranges::count(letters, king);
    if (kings != 1) return fmt::format("{} {} König", kings == 0 ? "keinen" : "mehr als einen", side);
  }
  for (int square = A8; square <= H1; ++square) {
    const int rank = rankOf(static_cast<Square>(square));
    if ((rank == 1 || rank == 8) && (letters[square - 1] == 'P' || letters[square - 1] == 'p')) {
      return fmt::format("einen Bauern auf {}", nameOf(static_cast<Square>(square)));
    }
  }
  return {};
}

char toGermanLetter(char letter) { return translate(letter, kPieceLetters, kGermanLetters); }
char fromGermanLetter(char letter) { return translate(letter, kGermanLetters, kPieceLetters); }

Placement::Placement(std::string_view letters) {
  letters_.fill(kNoPiece);
  letters = letters.substr(0, std::min(letters.find('\0'), letters_.size()));
  std::ranges::transform(letters, letters_.begin(), [](char letter) { return isPiece(letter) ? letter : kNoPiece; });
}

}  // namespace chess
