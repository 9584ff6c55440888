#pragma once

#include <string>
#include <string_view>

#include "platform/checked.h"

namespace numbers {

/// A word of the language of `TMathParser`.
struct tpToken {
  /// A token of one character has that character as its kind.
  enum Kind : char { kEndOfText, kNumber, kIdentifier, kFunction, kEndOfStatement = ';' };

  char kind = kEndOfText;
  extended value = 0;      ///< of a number
  std::string name = {};   ///< of an identifier or function; a function token includes its "("
  std::string error = {};  ///< why it could not be read properly
};

/// A name as an error text quotes it: in double quotes, cut to 40 characters, so that a long line gives a short error.
std::string quotedName(std::string_view name);

/// Cuts a text into tokens. Letter case does not count, blanks only part tokens, and a line break ends a statement.
class Tokenizer {
 public:
  explicit Tokenizer(std::string_view text);

  tpToken next();

 private:
  tpToken decimalNumber();
  tpToken hexadecimalNumber();
  tpToken identifier();
  /// Takes the next character if it is one of `characters`.
  bool accept(std::u32string_view characters);
  void acceptAll(std::u32string_view characters);
  /// What has been taken since the token began.
  std::string lexeme() const;

  std::u32string text_;
  std::size_t start_ = 0;
  std::size_t position_ = 0;
};

}  // namespace numbers
