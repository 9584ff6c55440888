#include "platform/text.h"

#include <locale.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

#include "platform/error.h"
#include "platform/format.h"

namespace platform {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

/// What code page 1252 has at 0x80 to 0x9F; elsewhere it agrees with Unicode.
constexpr std::u32string_view kCp1252Extras = U"€\x81‚ƒ„…†‡ˆ‰Š‹Œ\x8DŽ\x8F\x90‘’“”•–—˜™š›œ\x9DžŸ";
static_assert(kCp1252Extras.size() == 32);

/// The plain letters under U+00E0 to U+00FF.
constexpr std::u32string_view kUnaccented = U"aaaaaaaceeeeiiiidnooooo÷ouuuuyþy";
static_assert(kUnaccented.size() == 32);

bool isContinuation(char byte) { return (byte & 0xC0) == 0x80; }

/// Takes the first character off a non-empty text; of an invalid sequence it takes one byte.
std::optional<char32_t> takeCharacter(std::string_view& text) {
  const auto lead = static_cast<unsigned char>(text.front());
  text.remove_prefix(1);
  if (lead < 0x80) return lead;
  const std::size_t following = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
  if (lead < 0xC2 || lead > 0xF4 || text.size() < following) return std::nullopt;
  char32_t code = lead & (0x3F >> following);
  for (const char byte : text.substr(0, following)) {
    if (!isContinuation(byte)) return std::nullopt;
    code = code << 6 | (byte & 0x3F);
  }
  constexpr char32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
  if (code < kSmallest[following] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return std::nullopt;
  text.remove_prefix(following);
  return code;
}

void appendCharacter(std::string& text, char32_t code) {
  const int following = code < 0x80 ? 0 : code < 0x800 ? 1 : code < 0x10000 ? 2 : 3;
  constexpr unsigned kLeadMark[] = {0, 0xC0, 0xE0, 0xF0};
  text += static_cast<char>(kLeadMark[following] | code >> (6 * following));
  for (int i = following - 1; i >= 0; --i) text += static_cast<char>(0x80 | (code >> (6 * i) & 0x3F));
}

/// In these ranges the small letter stands 32 places after its capital.
bool isCapital(char32_t c) {
  return (c >= U'A' && c <= U'Z') || (c >= U'À' && c <= U'Þ' && c != U'×') || (c >= U'Α' && c <= U'Ω' && c != 0x3A2);
}
char32_t lowerCase(char32_t c) { return isCapital(c) ? c + 32 : c; }
char32_t upperCase(char32_t c) { return isCapital(c - 32) ? c - 32 : c; }

std::string mapCharacters(std::string_view text, char32_t (*map)(char32_t)) {
  std::string result;
  result.reserve(text.size());
  while (!text.empty()) appendCharacter(result, map(takeCharacter(text).value_or(kReplacement)));
  return result;
}

void skipCharacters(std::string_view& text, std::size_t count) {
  for (; count > 0 && !text.empty(); --count) takeCharacter(text);
}

bool isBlank(char c) { return static_cast<unsigned char>(c) <= ' '; }

std::string_view trimmed(std::string_view text) {
  while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
  return text;
}

template <class Integer>
std::optional<Integer> parseInteger(std::string_view text) {
  text = trimmed(text);
  if (text.size() > 1 && text[0] == '+' && isDigit(text[1])) text.remove_prefix(1);
  Integer value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return value;
}

template <class Number>
Number required(std::optional<Number> number, std::string_view text, std::string_view kind) {
  if (!number) throw ConversionError(fmt::format("„{}“ ist keine gültige {}", characters(text, 0, 60), kind));
  return *number;
}

}  // namespace

std::u32string toUtf32(std::string_view text) {
  std::u32string result;
  result.reserve(text.size());
  while (!text.empty()) result += takeCharacter(text).value_or(kReplacement);
  return result;
}

std::string toUtf8(std::u32string_view characters) {
  std::string result;
  for (const char32_t character : characters) appendCharacter(result, character);
  return result;
}

std::string toUtf8(char32_t character) { return toUtf8({&character, 1}); }

bool isValidUtf8(std::string_view bytes) {
  while (!bytes.empty()) {
    if (!takeCharacter(bytes)) return false;
  }
  return true;
}

std::string fromCp1252(std::string_view bytes) {
  std::string result;
  for (const unsigned char byte : bytes) {
    appendCharacter(result, byte >= 0x80 && byte < 0xA0 ? kCp1252Extras[byte - 0x80] : byte);
  }
  return result;
}

std::string toCp1252(std::string_view text) {
  std::string result;
  for (const char32_t code : toUtf32(text)) {
    if (code < 0x80 || (code >= 0xA0 && code <= 0xFF)) {
      result += static_cast<char>(code);
    } else {
      const std::size_t extra = kCp1252Extras.find(code);
      result += extra == kCp1252Extras.npos ? '?' : static_cast<char>(0x80 + extra);
    }
  }
  return result;
}

std::string decodeText(std::string_view bytes) {
  if (!isValidUtf8(bytes)) return fromCp1252(bytes);
  return std::string(bytes.substr(bytes.starts_with(kByteOrderMark) ? kByteOrderMark.size() : 0));
}

std::string encodeDataText(std::string_view text) {
  std::string bytes = toCp1252(text);
  if (decodeText(bytes) == text) return bytes;
  // The reader takes a leading byte order mark for a mark, so a text that begins with that character keeps it behind
  // one.
  return text.starts_with(kByteOrderMark) ? std::string(kByteOrderMark).append(text) : std::string(text);
}

std::size_t characterCount(std::string_view text) {
  std::size_t count = 0;
  for (; !text.empty(); ++count) takeCharacter(text);
  return count;
}

std::string characters(std::string_view text, std::size_t first, std::size_t count) {
  skipCharacters(text, first);
  std::string_view rest = text;
  skipCharacters(rest, count);
  return std::string(text.substr(0, text.size() - rest.size()));
}

namespace {

/// Where the character that holds byte `at` begins: at most three continuation bytes before it.
std::size_t characterStart(std::string_view text, std::size_t at) {
  std::size_t start = std::min(at, text.size());
  while (start > 0 && at - start < 3 && start < text.size() && isContinuation(text[start])) --start;
  return start;
}

}  // namespace

std::string characterAt(std::string_view text, std::size_t at) {
  if (at >= text.size()) return {};
  const std::size_t start = characterStart(text, at);
  std::string_view rest = text.substr(start);
  const std::optional<char32_t> character = takeCharacter(rest);
  const bool holdsAt = text.size() - rest.size() > at;
  return toUtf8(character && holdsAt ? *character : kReplacement);
}

std::size_t characterPlace(std::string_view text, std::size_t at) {
  return characterCount(text.substr(0, characterStart(text, at))) + 1;
}

std::string padLeft(std::string_view text, std::size_t width, char fill) {
  return std::string(width - std::min(width, characterCount(text)), fill).append(text);
}

std::string repeated(std::string_view text, std::size_t times) {
  std::string result;
  for (std::size_t i = 0; i < times; ++i) result += text;
  return result;
}

std::string toUpper(std::string_view text) { return mapCharacters(text, upperCase); }
std::string toLower(std::string_view text) { return mapCharacters(text, lowerCase); }
bool equalsIgnoringCase(std::string_view a, std::string_view b) { return toLower(a) == toLower(b); }
bool containsIgnoringCase(std::string_view text, std::string_view word) {
  return contains(toLower(text), toLower(word));
}
bool startsWithIgnoringCase(std::string_view text, std::string_view prefix) {
  return toLower(text).starts_with(toLower(prefix));
}

std::string withFirstCaseSwapped(std::string_view text) {
  std::string_view rest = text;
  const std::optional<char32_t> first = text.empty() ? std::nullopt : takeCharacter(rest);
  if (!first) return std::string(text);
  const char32_t swapped = isCapital(*first) ? lowerCase(*first) : upperCase(*first);
  std::string result;
  appendCharacter(result, swapped);
  return result.append(rest);
}

std::string germanSortKey(std::string_view text) {
  const auto plainLetter = [](char32_t c) {
    c = lowerCase(c);
    return c >= U'à' && c <= U'ÿ' ? kUnaccented[c - U'à'] : c;
  };
  return replaceAll(mapCharacters(text, plainLetter), "ß", "ss");
}

bool germanLess(std::string_view a, std::string_view b) {
  const int order = germanSortKey(a).compare(germanSortKey(b));
  return order != 0 ? order < 0 : toLower(a) < toLower(b);
}

std::string trim(std::string_view text) { return std::string(trimmed(text)); }

std::string asOneLine(std::string_view text) {
  std::string line(text);
  std::ranges::replace_if(
      line, [](unsigned char c) { return (c < ' ' && c != '\t') || c == 0x7F; }, ' ');
  return line;
}

std::string replaceAll(std::string_view text, std::string_view from, std::string_view to) {
  std::string result;
  for (std::size_t at = 0; !from.empty() && (at = text.find(from)) != text.npos; text.remove_prefix(at + from.size())) {
    result.append(text.substr(0, at)).append(to);
  }
  return result.append(text);
}

std::string replacedDecimalMark(std::string_view text, char from, char to) {
  const std::string_view digits = text.substr(text.starts_with('-') ? 1 : 0);
  const std::size_t mark = digits.find(from);
  const bool plain = mark != digits.npos && mark + 1 < digits.size() &&
                     std::ranges::all_of(digits, [from](char c) { return isDigit(c) || c == from; }) &&
                     digits.find(from, mark + 1) == digits.npos;
  std::string result(text);
  if (plain) result[text.size() - digits.size() + mark] = to;
  return result;
}

Lines split(std::string_view text, char separator) {
  Lines fields;
  for (std::size_t at = 0; (at = text.find(separator)) != text.npos; text.remove_prefix(at + 1)) {
    fields.emplace_back(text.substr(0, at));
  }
  fields.emplace_back(text);
  return fields;
}

Lines splitWords(std::string_view text) {
  Lines words;
  for (text = trimmed(text); !text.empty(); text = trimmed(text.substr(words.back().size()))) {
    words.emplace_back(text.begin(), std::ranges::find_if(text, isBlank));
  }
  return words;
}

Lines splitLines(std::string_view text) {
  Lines lines;
  while (!text.empty()) {
    lines.emplace_back(text.begin(), std::ranges::find_if(text, [](char c) { return c == '\n' || c == '\r'; }));
    text.remove_prefix(lines.back().size());
    if (text.starts_with('\r')) text.remove_prefix(1);
    if (text.starts_with('\n')) text.remove_prefix(1);
  }
  return lines;
}

std::string join(const Lines& pieces, std::string_view separator) {
  std::string result = joinLines(pieces, separator);
  if (!pieces.empty()) result.resize(result.size() - separator.size());
  return result;
}

std::string joinLines(const Lines& lines, std::string_view lineEnd) {
  std::string result;
  for (const std::string& line : lines) result.append(line).append(lineEnd);
  return result;
}

std::optional<int> parseInt(std::string_view text) { return parseInteger<int>(text); }
std::optional<std::int64_t> parseInt64(std::string_view text) { return parseInteger<std::int64_t>(text); }

std::optional<long double> parseReal(std::string_view text) {
  static const locale_t neutral = newlocale(LC_ALL_MASK, "C", nullptr);
  std::string number = trim(text);
  std::ranges::replace(number, ',', '.');
  if (number.empty() || number.find_first_not_of("0123456789+-.eE") != number.npos) return std::nullopt;
  char* end = nullptr;
  const long double value = strtold_l(number.c_str(), &end, neutral);
  if (*end != '\0' || !std::isfinite(value)) return std::nullopt;
  return value;
}

int toInt(std::string_view text) { return required(parseInt(text), text, "ganze Zahl"); }
std::int64_t toInt64(std::string_view text) { return required(parseInt64(text), text, "ganze Zahl"); }
long double toReal(std::string_view text) { return required(parseReal(text), text, "Zahl"); }

}  // namespace platform
