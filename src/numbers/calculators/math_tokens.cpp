#include "numbers/calculators/math_tokens.h"

#include <algorithm>
#include <charconv>

#include "base/field_reading.h"
#include "platform/format.h"
#include "platform/text.h"

namespace numbers {
namespace {

constexpr std::u32string_view kDigits = U"0123456789";
constexpr std::u32string_view kDigitsAndPoint = U"0123456789.";
constexpr std::u32string_view kLetters = U"_abcdefghijklmnopqrstuvwxyzµ";
/// Blanks stand between tokens; one inside a number ends it, so "2 3" is no 23 but two numbers without an operator.
constexpr std::u32string_view kBlanks = U" \t";

tpToken invalidNumber(std::string_view text) {
  return {.kind = tpToken::kNumber, .error = fmt::format("{} ist keine gültige Zahl", base::quoted(text))};
}

}  // namespace

std::string quotedName(std::string_view name) {
  constexpr std::size_t kLongestQuote = 40;
  const std::string head = platform::characters(name, 0, kLongestQuote);
  return fmt::format("\"{}{}\"", head, head.size() < name.size() ? "…" : "");
}

Tokenizer::Tokenizer(std::string_view text) : text_(platform::toUtf32(platform::toLower(text))) {
  std::ranges::replace_if(
      text_, [](char32_t c) { return c == '\r' || c == '\n'; }, U';');
}

tpToken Tokenizer::next() {
  acceptAll(kBlanks);
  start_ = position_;
  if (position_ == text_.size()) return {};
  if (accept(U"+-*/%^(),!=|;")) return {lexeme().front()};
  if (accept(U"$")) return hexadecimalNumber();
  if (accept(kDigitsAndPoint)) return decimalNumber();
  if (accept(kLetters)) return identifier();
  position_ = text_.size();
  return {.error = fmt::format("Falsches Zeichen ({})", platform::toUtf8(text_[start_]))};
}

tpToken Tokenizer::decimalNumber() {
  acceptAll(kDigitsAndPoint);
  if (accept(U"e")) {
    accept(U"+-");
    acceptAll(kDigitsAndPoint);
  }
  const std::optional<extended> value = platform::parseReal(lexeme());
  return value ? tpToken{tpToken::kNumber, *value} : invalidNumber(lexeme());
}

tpToken Tokenizer::hexadecimalNumber() {
  acceptAll(U"0123456789abcdef");
  const std::string text = lexeme();
  std::uint64_t value = 0;
  if (std::from_chars(text.data() + 1, text.data() + text.size(), value, 16).ec != std::errc())
    return invalidNumber(text);
  return {tpToken::kNumber, static_cast<extended>(value)};
}

tpToken Tokenizer::identifier() {
  while (accept(kDigits) || accept(kLetters)) {
  }
  tpToken token{.kind = tpToken::kIdentifier, .name = lexeme()};
  const std::size_t end = position_;
  acceptAll(kBlanks);
  if (accept(U"(")) {
    token.kind = tpToken::kFunction;
  } else {
    position_ = end;
  }
  return token;
}

bool Tokenizer::accept(std::u32string_view characters) {
  if (position_ == text_.size() || characters.find(text_[position_]) == characters.npos) return false;
  ++position_;
  return true;
}

void Tokenizer::acceptAll(std::u32string_view characters) {
  position_ = std::min(text_.find_first_not_of(characters, position_), text_.size());
}

std::string Tokenizer::lexeme() const { return platform::toUtf8(text_.substr(start_, position_ - start_)); }

}  // namespace numbers
