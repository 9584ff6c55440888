#include "chess/setup.h"

#include <algorithm>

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

char toGermanLetter(char letter) { return translate(letter, kPieceLetters, kGermanLetters); }
char fromGermanLetter(char letter) { return translate(letter, kGermanLetters, kPieceLetters); }

Placement::Placement(std::string_view letters) {
  letters_.fill(kNoPiece);
  letters = letters.substr(0, std::min(letters.find('\0'), letters_.size()));
  std::ranges::transform(letters, letters_.begin(), [](char letter) { return isPiece(letter) ? letter : kNoPiece; });
}

}  // namespace chess
