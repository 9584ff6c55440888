#include "topics/collections/coding/vigenere.h"

#include <algorithm>

#include "base/field_reading.h"
#include "base/number_text.h"
#include "platform/error.h"
#include "platform/format.h"
#include "platform/text.h"

namespace topics::collections {
namespace {

constexpr int kAlphabet = 26;
constexpr int kAfterZ = 'Z' + 1;

std::array<std::string, 8> encipherCaptions(VigenereMethod method) {
  if (method == VigenereMethod::Xor) {
    return {"Klartext", "ASCII-Code I", "Codewort", "ASCII-Code", "XOR-Operation", "", "", "Geheimtext"};
  }
  const char* minus = method == VigenereMethod::FromZero ? "minus 65 = II" : "minus 64 = II";
  return {"Klartext", "ASCII-Code I", "Codewort", "ASCII-Code", minus, "Summe I+II", "Überlauf -26", "Geheimtext"};
}

std::array<std::string, 8> decipherCaptions(VigenereMethod method) {
  if (method == VigenereMethod::Xor) {
    return {"Geheimtext", "ASCII-Code I", "Codewort", "ASCII-Code", "XOR-Operation", "", "", "Klartext"};
  }
  const char* minus = method == VigenereMethod::FromZero ? "minus 65 = II" : "minus 64 = II";
  return {"Geheimtext", "ASCII-Code I", "Codewort", "ASCII-Code", minus, "Differenz I-II", "Überlauf +26", "Klartext"};
}

std::string byteText(unsigned char byte) { return platform::fromCp1252(std::string(1, static_cast<char>(byte))); }

void addColumn(VigenereTable& table, const std::array<std::string, 8>& column) {
  for (std::size_t row = 0; row < column.size(); ++row) table.cells[row].push_back(column[row]);
}

}  // namespace

std::string characterOfCode(int code) {
  code &= 0xFF;  // a character is one byte, so a sum beyond it wraps
  if (code < 32) return platform::toUtf8(static_cast<char32_t>(0x2400 + code));
  if (code == 127) return platform::toUtf8(U'\u2421');
  return byteText(static_cast<unsigned char>(code));
}

VigenereTables vigenereTables(std::string_view plainText, std::string_view key, VigenereMethod method, int columns) {
  std::string plain = platform::toCp1252(plainText.empty() ? kVigenerePlainText : plainText);
  std::string code = platform::toCp1252(key.empty() ? std::string_view("A") : key);
  if (method == VigenereMethod::Caesar) {
    const std::optional<std::int64_t> shift = base::ganzzahlgeprueft(platform::trim(key));
    if (!shift || *shift < 0 || *shift > kCaesarLargestShift)
      throw platform::ConversionError(fmt::format("{} ist keine Codezahl: erlaubt sind ganze Zahlen von 0 bis {}.",
                                                  base::quoted(key), kCaesarLargestShift));
    code = std::string(1, static_cast<char>(*shift + 64));
  }
  const int offset = method == VigenereMethod::FromZero ? 65 : 64;
  const std::size_t n = std::min<std::size_t>(plain.size(), static_cast<std::size_t>(std::max(columns, 0)));
  VigenereTables tables{{encipherCaptions(method), {}}, {decipherCaptions(method), {}}, {}};
  for (std::size_t j = 0; j < n; ++j) {
    const auto p = static_cast<unsigned char>(plain[j]);
    const auto c = static_cast<unsigned char>(code[j % code.size()]);
    const std::string plainChar = byteText(p);
    const std::string keyChar = byteText(c);
    const auto number = [](int value) { return std::to_string(value); };
    if (method == VigenereMethod::Xor) {
      const int x = p ^ c;
      addColumn(tables.encipher, {plainChar, number(p), keyChar, number(c), number(x), "", "", characterOfCode(x)});
      addColumn(tables.decipher, {characterOfCode(x), number(x), keyChar, number(c), number(p), "", "", plainChar});
      tables.cipherText += characterOfCode(x);
      continue;
    }
    const int d = c - offset;
    int s = p + d;
    const int sum = s;
    std::string overflow;
    if (s >= kAfterZ) {
      s -= kAlphabet;
      overflow = number(s);
    }
    const int t = s - d;
    const std::string underflow = t < 'A' ? number(t + kAlphabet) : "";
    addColumn(tables.encipher,
              {plainChar, number(p), keyChar, number(c), number(d), number(sum), overflow, characterOfCode(s)});
    addColumn(tables.decipher,
              {characterOfCode(s), number(s), keyChar, number(c), number(d), number(t), underflow, plainChar});
    tables.cipherText += characterOfCode(s);
  }
  return tables;
}

}  // namespace topics::collections
