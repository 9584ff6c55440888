#include "topics/collections/coding/text_ciphers.h"

#include <array>
#include <string_view>

#include "platform/text.h"
#include "topics/collections/coding/transposition.h"

namespace topics::collections {
namespace {

constexpr std::string_view kDot = "·";

/// The Morse table in its order: A to Z, Ä, Ö, Ü, 0 to 9, the signs, a second code for brackets, the blank.
constexpr std::array<std::string_view, 49> kMorse = {
    ".-",    "-...",   "-.-.",   "-..",    ".",      "..-.",  "--.",    "....",   "..",    ".---",
    "-.-",   ".-..",   "--",     "-.",     "---",    ".--.",  "--.-",   ".-.",    "...",   "-",
    "..-",   "...-",   ".--",    "-..-",   "-.--",   "--..",  ".-.-",   "---.",   "..--",  "-----",
    ".----", "..---",  "...--",  "....-",  ".....",  "-....", "--...",  "---..",  "----.", ".-.-.-",
    "--.--", "..--..", "---...", ".----.", ".-..-.", "-...-", "-.--.-", "-.--.-", ".-..-"};
constexpr std::u32string_view kCharacters = U"ABCDEFGHIJKLMNOPQRSTUVWXYZÄÖÜ0123456789.,?:'\"-(";

std::string withDots(std::string_view code) { return platform::replaceAll(code, ".", kDot); }

int indexOf(char32_t c) {
  if (c >= U'a' && c <= U'z') c = c - U'a' + U'A';
  if (c == U'ä') c = U'Ä';
  if (c == U'ö') c = U'Ö';
  if (c == U'ü') c = U'Ü';
  if (c == U')') c = U'(';
  if (c == U' ') return 48;
  const std::size_t at = kCharacters.find(c);
  return at == std::u32string_view::npos ? -1 : static_cast<int>(at);
}

char32_t characterOf(int index) {
  if (index == 46) return U'|';
  if (index == 48) return U' ';
  return index >= 0 && index < static_cast<int>(kCharacters.size()) ? kCharacters[static_cast<std::size_t>(index)] : 0;
}

}  // namespace

TranspositionMatrix transpositionMatrix(std::string_view text, int columns) {
  TranspositionMatrix m;
  m.columns = std::max(columns, 1);
  m.cells = platform::toCp1252(platform::replaceAll(platform::replaceAll(text, "\r\n", ""), "\n", ""));
  m.length = static_cast<int>(m.cells.size());
  const int remainder = m.length % m.columns;
  if (remainder != 0) m.cells.append(static_cast<std::size_t>(m.columns - remainder), ' ');
  m.rows = static_cast<int>(m.cells.size()) / m.columns;
  return m;
}

std::string transpositionEncode(const TranspositionMatrix& m) {
  return platform::fromCp1252(matrixkodieren(m.cells, m.columns, m.rows));
}

std::string transpositionDecode(const TranspositionMatrix& m) {
  return platform::fromCp1252(matrixdekodieren(m.cells, m.columns, m.rows));
}

std::string morseEncode(std::string_view text) {
  std::string morse;
  for (const char32_t c : platform::toUtf32(text)) {
    if (c == U'ß') {
      morse += withDots(kMorse[18]) + " " + withDots(kMorse[18]) + " ";
      continue;
    }
    // A line break stands for the two characters CR and LF, neither of which has a code.
    if (c == U'\n') morse += ' ';
    const int index = indexOf(c);
    if (index >= 0) morse += withDots(kMorse[static_cast<std::size_t>(index)]);
    morse += ' ';
  }
  return morse;
}

std::string morseDecode(std::string_view morse) {
  std::u32string text;
  std::string token;
  const auto flush = [&] {
    if (token.empty()) return;
    const std::string plain = platform::replaceAll(token, kDot, ".");
    for (std::size_t i = 0; i < kMorse.size(); ++i) {
      if (kMorse[i] == plain) {
        text += characterOf(static_cast<int>(i));
        break;
      }
    }
    token.clear();
  };
  for (const char32_t c : platform::toUtf32(morse)) {
    if (c == U' ') {
      flush();
    } else {
      token += platform::toUtf8(c);
    }
  }
  flush();
  return platform::toUtf8(text);
}

std::string polluxEncode(std::string_view morse, bool letters, const std::function<int(int count)>& pick) {
  const std::string_view dots = letters ? "AFGMNQSWY" : "2389";
  const std::string_view dashes = letters ? "BEHKLOPTX" : "147";
  const std::string_view blanks = letters ? "CDIJRUVZ" : "056";
  std::string cipher;
  const auto draw = [&](std::string_view group) {
    cipher += group[static_cast<std::size_t>(pick(static_cast<int>(group.size())))];
  };
  for (const char32_t c : platform::toUtf32(morse)) {
    if (c == U'·') {
      draw(dots);
    } else if (c == U'-') {
      draw(dashes);
    } else if (c == U' ') {
      draw(blanks);
    }
  }
  return cipher;
}

std::string polluxToMorse(std::string_view cipher) {
  constexpr std::string_view kDashes = "147BEHKLOPTX";
  constexpr std::string_view kDots = "2389AFGMNQSWY";
  std::string morse;
  for (const char32_t c : platform::toUtf32(cipher)) {
    const bool ascii = c < 128;
    if (ascii && kDashes.find(static_cast<char>(c)) != std::string_view::npos) {
      morse += '-';
    } else if (ascii && kDots.find(static_cast<char>(c)) != std::string_view::npos) {
      morse += kDot;
    } else {
      morse += ' ';
    }
  }
  return morse;
}

}  // namespace topics::collections
