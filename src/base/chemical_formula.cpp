#include "base/chemical_formula.h"

#include <cmath>
#include <string>

#include "platform/text.h"

namespace base {
namespace {

bool isLetter(char32_t c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool isDigit(char32_t c) { return c >= '0' && c <= '9'; }
bool isBracket(char32_t c) { return c == '(' || c == ')' || c == '[' || c == ']' || c == '{' || c == '}'; }
bool isClosing(char32_t c) { return c == ')' || c == ']' || c == '}'; }
/// Signs after which, and before which, a letter or digit keeps a pixel of room.
bool isSpacedSign(char32_t c) {
  return isBracket(c) || c == '*' || c == '-' || c == '<' || c == '=' || c == '>' || c == '|';
}
bool endsSubscript(char32_t c) {
  return c == ' ' || (c >= 'A' && c <= 'Z') || isBracket(c) || c == '*' || c == '-' || c == '/' || c == '=' ||
         c == '>' || c == '|' || c == '\\';
}

}  // namespace

void chemformelzeichnen(ui::Canvas& canvas, ui::Vec2 at, std::string_view formula, double size,
                        ui::Color backgroundColor, ui::Vec2 background) {
  const ui::Canvas::Saved saved = canvas.save();
  canvas.fillRect({0, 0, background.x, background.y}, ui::Brush(backgroundColor));
  canvas.brush = ui::Brush::clear();
  ui::Font base = canvas.font;
  base.name = "Verdana";
  base.size = size;
  ui::Font small = base;
  small.size = std::round(size / 3) * 2;
  canvas.font = base;
  const double lowered = 2 * std::round(canvas.textHeight() / 3.0);
  const std::u32string text = platform::toUtf32(formula);
  bool subscript = false, crossSeen = false;
  double x = at.x;
  for (std::size_t k = 0; k < text.size(); ++k) {
    const char32_t c = text[k];
    const char32_t before = k > 0 ? text[k - 1] : U' ';
    if (isDigit(c) && !subscript && (isLetter(before) || isClosing(before) || before == '-' || before == '=')) {
      subscript = true;
    } else if (endsSubscript(c)) {
      subscript = false;
    }
    std::string glyph = platform::toUtf8(c);
    if (c == '*') glyph = " · ";
    if (c == U'×' && !crossSeen) {
      glyph = "≡";
      crossSeen = true;
    }
    canvas.font = subscript ? small : base;
    canvas.textOut(x, at.y + (subscript ? lowered : 0), glyph);
    x += canvas.textWidth(glyph);
    if (k + 1 < text.size()) {
      const char32_t next = text[k + 1];
      const bool alnum = isLetter(c) || isDigit(c), nextAlnum = isLetter(next) || isDigit(next);
      if (alnum && ((next >= 'A' && next <= 'Z') || isSpacedSign(next))) x += 1;
      if (isSpacedSign(c) && nextAlnum) x += 1;
    }
  }
}

}  // namespace base
