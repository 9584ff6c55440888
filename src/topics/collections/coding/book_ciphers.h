#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace topics::collections {

/// The result of a book cipher, or the German text that says why it cannot be made.
struct BookCipherResult {
  std::optional<std::string> text;
  std::string problem;
};

/// The Augustus method: each character of the text under the next letter of the key, taken from the lines of the
/// key text; the code (key - character + 97) mod 256 in code page 1252. Encrypting twice with the same key gives the
/// text back. Line breaks stay.
BookCipherResult augustus(std::string_view text, const std::vector<std::string>& keyLines);

/// The Bacon cipher: the five bits of each letter and blank of the text hidden in the case of the letters of the
/// cover text, capital for 1.
BookCipherResult baconEncrypt(std::string_view text, std::string_view cover);
/// Every five letters of the cipher, capitals as 1 and small letters as 0, give a letter, 31 a blank.
std::string baconDecrypt(std::string_view cipher);

}  // namespace topics::collections
