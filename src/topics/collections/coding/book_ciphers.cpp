#include "topics/collections/coding/book_ciphers.h"

#include <algorithm>

#include "platform/text.h"

namespace topics::collections {
namespace {

bool capital(unsigned char c) { return c >= 'A' && c <= 'Z'; }
bool small(unsigned char c) { return c >= 'a' && c <= 'z'; }
unsigned char upper(unsigned char c) { return small(c) ? static_cast<unsigned char>(c - 32) : c; }

/// The bytes of a memo text as the cipher counts them: code page 1252, each line break a CR LF.
std::string bytesOf(std::string_view text) {
  return platform::toCp1252(platform::replaceAll(platform::replaceAll(text, "\r\n", "\n"), "\n", "\r\n"));
}

std::string textOf(std::string_view bytes) { return platform::replaceAll(platform::fromCp1252(bytes), "\r\n", "\n"); }

/// The key doubled until it is at least `length` long, and then once more.
std::string doubled(std::string key, std::size_t length) {
  if (key.empty()) return key;
  while (key.size() < length) key += key;
  return key + key;
}

std::string characterAt(std::string_view bytes, std::size_t i) {
  return platform::fromCp1252(std::string(1, bytes[i]));
}

}  // namespace

BookCipherResult augustus(std::string_view text, const std::vector<std::string>& keyLines) {
  const std::string s = bytesOf(text);
  if (s.empty()) return {};
  // The key from the lines, the last one included, so that a key of one line works as well.
  std::string key;
  for (std::size_t line = 0; line < keyLines.size() && key.size() < s.size(); ++line) key += bytesOf(keyLines[line]);
  std::transform(key.begin(), key.end(), key.begin(),
                 [](char c) { return static_cast<char>(upper(static_cast<unsigned char>(c))); });
  if (std::none_of(key.begin(), key.end(), [](char c) { return capital(static_cast<unsigned char>(c)); })) {
    return {.problem = "Der Codetext enthält keinen Buchstaben von A bis Z, der als Schlüssel dienen könnte."};
  }
  key = doubled(key, s.size());
  std::string result;
  std::size_t j = 0;
  for (std::size_t i = 0; i < s.size(); ++i, ++j) {
    while (j < key.size() && !capital(static_cast<unsigned char>(key[j]))) ++j;
    const auto c = static_cast<unsigned char>(s[i]);
    if (c == '\n' || c == '\r') {
      result += static_cast<char>(c);
    } else if (j + 1 < key.size()) {
      const int code = (static_cast<unsigned char>(key[j]) - c + 97 + 256) % 256;
      // Control codes would not survive in a text field, and a line break would be taken for one.
      if (code < 32) {
        return {.problem = "Das Zeichen „" + characterAt(s, i) + "“ an Stelle " + std::to_string(i + 1) +
                           " lässt sich mit diesem Codetext nicht verschlüsseln: Es ergäbe ein Steuerzeichen."};
      }
      result += static_cast<char>(code);
    }
  }
  return {.text = textOf(result)};
}

BookCipherResult baconEncrypt(std::string_view text, std::string_view cover) {
  const std::string p = bytesOf(text);
  std::string k = bytesOf(cover);
  if (p.empty() || k.empty()) return {};
  std::transform(k.begin(), k.end(), k.begin(),
                 [](char c) { return static_cast<char>(upper(static_cast<unsigned char>(c))); });
  const auto encodable = [](unsigned char c) { return capital(upper(c)) || c == ' '; };
  const std::size_t letters = static_cast<std::size_t>(
      std::count_if(k.begin(), k.end(), [](char c) { return capital(static_cast<unsigned char>(c)); }));
  const std::size_t needed = 5 * static_cast<std::size_t>(std::count_if(p.begin(), p.end(), [&](char c) {
                               return encodable(static_cast<unsigned char>(c));
                             }));
  if (letters == 0) return {.problem = "Der Codetext enthält keinen Buchstaben, der die Geheimschrift tragen könnte."};
  k = doubled(k, 5 * p.size());
  // Doubling gives every letter-poor cover enough letters in the end; check once that it does.
  while (static_cast<std::size_t>(
             std::count_if(k.begin(), k.end(), [](char c) { return capital(static_cast<unsigned char>(c)); })) < needed)
    k += k;
  std::string result;
  std::size_t j = 0;
  for (const char ch : p) {
    const auto c = static_cast<unsigned char>(ch);
    if (!encodable(c)) continue;
    const int value = c == ' ' ? 31 : upper(c) - 'A';
    for (int bit = 4; bit >= 0; --bit) {
      while (j < k.size() && !capital(static_cast<unsigned char>(k[j]))) result += k[j++];
      if (j >= k.size()) break;
      const auto letter = static_cast<unsigned char>(k[j++]);
      result += static_cast<char>((value >> bit) & 1 ? letter : letter + 32);
    }
  }
  return {.text = textOf(result)};
}

std::string baconDecrypt(std::string_view cipher) {
  std::string result;
  int value = 0, bits = 0;
  for (const char ch : bytesOf(cipher)) {
    const auto c = static_cast<unsigned char>(ch);
    if (!capital(c) && !small(c)) continue;
    value = value * 2 + (capital(c) ? 1 : 0);
    if (++bits == 5) {
      result += value == 31 ? ' ' : static_cast<char>(65 + value);
      value = 0;
      bits = 0;
    }
  }
  return textOf(result);
}

}  // namespace topics::collections
