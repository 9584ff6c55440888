#include "base/chemical_formula.h"

#include <cmath>
#include <string>

#include "platform/text.h"
#include "platform/ui/font.h"

namespace base {
namespace {

bool isLetter(char32_t c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool isCapital(char32_t c) { return c >= 'A' && c <= 'Z'; }
bool isDigit(char32_t c) { return c >= '0' && c <= '9'; }
bool isBracket(char32_t c) { return c == '(' || c == ')' || c == '[' || c == ']' || c == '{' || c == '}'; }
bool isClosing(char32_t c) { return c == ')' || c == ']' || c == '}'; }
bool startsSubscript(char32_t c) { return isLetter(c) || isClosing(c) || c == '-' || c == '='; }
/// Signs after which, and before which, a letter or digit keeps a pixel of room.
bool isSpacedSign(char32_t c) {
  return isBracket(c) || c == '*' || c == '-' || c == '<' || c == '=' || c == '>' || c == '|';
}
bool endsSubscript(char32_t c) {
  return c == ' ' || isCapital(c) || isBracket(c) || c == '*' || c == '-' || c == '/' || c == '=' || c == '>' ||
         c == '|' || c == '\\';
}
/// The room between a character and the next.
int gapAfter(char32_t c, char32_t next) {
  const bool alnum = isLetter(c) || isDigit(c), nextAlnum = isLetter(next) || isDigit(next);
  return (alnum && (isCapital(next) || isSpacedSign(next)) ? 1 : 0) + (isSpacedSign(c) && nextAlnum ? 1 : 0);
}

}  // namespace

std::vector<FormulaPiece> layOutChemicalFormula(std::string_view formula, ui::Vec2 at, double size) {
  const ui::Font normal{.name = "Verdana", .size = size};
  ui::Font small = normal;
  small.size = 2 * std::nearbyint(size / 3);
  const double lowered = 2 * std::nearbyint(ui::textHeight(normal) / 3.0);
  const std::u32string text = platform::toUtf32(formula);
  std::vector<FormulaPiece> pieces;
  bool subscript = false, crossSeen = false;
  double x = at.x;
  for (std::size_t k = 0; k < text.size(); ++k) {
    const char32_t c = text[k];
    if (k > 0 && !subscript && isDigit(c) && startsSubscript(text[k - 1])) {
      subscript = true;
    } else if (endsSubscript(c)) {
      subscript = false;
    }
    std::string piece = platform::toUtf8(c);
    if (c == '*') piece = " · ";
    if (c == U'×' && !crossSeen) {
      piece = "≡";
      crossSeen = true;
    }
    const ui::Font& font = subscript ? small : normal;
    pieces.push_back({piece, {x, at.y + (subscript ? lowered : 0)}, font.size, subscript});
    x += ui::textWidth(font, piece);
    if (k + 1 < text.size()) x += gapAfter(c, text[k + 1]);
  }
  return pieces;
}

void chemformelzeichnen(ui::Canvas& canvas, ui::Vec2 at, std::string_view formula, double size,
                        ui::Color backgroundColor, ui::Vec2 background) {
  const ui::Canvas::Saved saved = canvas.save();
  canvas.brush = ui::Brush(backgroundColor);
  canvas.fillRect({0, 0, background.x, background.y});
  const ui::Color ink = canvas.font.color;
  for (const FormulaPiece& piece : layOutChemicalFormula(formula, at, size)) {
    canvas.font = ui::Font{.name = "Verdana", .size = piece.size, .color = ink};
    canvas.textOut(piece.at, piece.text);
  }
}

}  // namespace base
