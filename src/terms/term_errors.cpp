#include <algorithm>
#include <cctype>
#include <charconv>
#include <optional>
#include <string>

#include "platform/format.h"
#include "platform/text.h"
#include "terms/term.h"

namespace terms {
namespace {

bool isLetter(char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '_'; }
bool isDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

/// Where two factors meet without a sign between them: "3X", "2(X+1)", "(X+1)(X-1)", "(X+1)X". A number is a run of
/// digits that no name precedes, with a decimal point or comma and an exponent such as "1E-3" in it.
std::optional<std::size_t> missingProductSign(std::string_view text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == ')') {
      if (i + 1 < text.size() && (isLetter(text[i + 1]) || isDigit(text[i + 1]) || text[i + 1] == '(')) return i + 1;
      continue;
    }
    if (!isDigit(text[i]) || (i > 0 && (isLetter(text[i - 1]) || isDigit(text[i - 1])))) continue;
    std::size_t end = i;
    while (end < text.size() && (isDigit(text[end]) || text[end] == '.' || text[end] == ',')) ++end;
    const bool exponent = end + 1 < text.size() && (text[end] == 'E' || text[end] == 'e') &&
                          (isDigit(text[end + 1]) || text[end + 1] == '-' || text[end + 1] == '+');
    if (exponent) {
      end += 2;
      while (end < text.size() && isDigit(text[end])) ++end;
    }
    if (end < text.size() && (isLetter(text[end]) || text[end] == '(')) return end;
    i = end - 1;
  }
  return std::nullopt;
}

/// The factor that ends at `at`: a bracket with its content and the name of its function, or a number or name.
std::size_t factorStart(std::string_view text, std::size_t at) {
  if (text[at - 1] != ')') {
    while (at > 0 && (isLetter(text[at - 1]) || isDigit(text[at - 1]) || text[at - 1] == '.' || text[at - 1] == ','))
      --at;
    return at;
  }
  for (int depth = 0; at > 0; --at) {
    depth += text[at - 1] == ')' ? 1 : text[at - 1] == '(' ? -1 : 0;
    if (depth == 0) break;
  }
  if (at > 0) --at;
  while (at > 0 && isLetter(text[at - 1])) --at;  // the name of a function: "SIN(X)"
  return at;
}

/// The factor that starts at `at`.
std::size_t factorEnd(std::string_view text, std::size_t at) {
  if (text[at] != '(') {
    while (at < text.size() && (isLetter(text[at]) || isDigit(text[at]))) ++at;
    return at;
  }
  for (int depth = 0; at < text.size(); ++at) {
    depth += text[at] == '(' ? 1 : text[at] == ')' ? -1 : 0;
    if (depth == 0) return at + 1;
  }
  return text.size();
}

/// Whether the term reads the parameter P: as P itself, or through a keyword that takes it as its second argument,
/// or through a term slot, which may.
bool readsParameter(std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    if (!std::isalpha(static_cast<unsigned char>(text[i]))) {
      ++i;
      continue;
    }
    std::string name;
    for (; i < text.size() && std::isalpha(static_cast<unsigned char>(text[i])); ++i) {
      name += static_cast<char>(std::toupper(static_cast<unsigned char>(text[i])));
    }
    if (name == "P" || name == "LOG" || name == "WP" || name == "EXPP" || name == "BETA" || name == "F") return true;
  }
  return false;
}

bool isKnownCharacter(std::string_view character) {
  constexpr std::string_view kSigns = "0123456789., +-*/%^\\~#&<>;()[]|";
  if (character.size() == 1)
    return std::isalpha(static_cast<unsigned char>(character[0])) ||
           kSigns.find(character[0]) != std::string_view::npos;
  return character == "·" || character == "é" || character == "É";
}

/// How a run of digits and decimal marks reads as a double: nothing where it is one, or where it is no number at all.
std::optional<TermSlip::Kind> beyondRange(std::string_view run) {
  std::string digits(run);
  std::ranges::replace(digits, ',', '.');
  double value = 0;
  const auto [end, error] =
      std::from_chars(digits.data(), digits.data() + digits.size(), value, std::chars_format::fixed);
  if (error != std::errc::result_out_of_range) return std::nullopt;
  const std::size_t firstDigit = digits.find_first_of("123456789");
  const bool whole = firstDigit < digits.find('.');
  return whole ? TermSlip::Kind::NumberTooLarge : TermSlip::Kind::NumberTooSmall;
}

}  // namespace

std::optional<TermSlip> numberBeyondRange(std::string_view text) {
  constexpr std::string_view kMarks = "0123456789.,";
  for (std::size_t at = text.find_first_of(kMarks); at != text.npos; at = text.find_first_of(kMarks, at)) {
    const std::size_t end = std::min(text.find_first_not_of(kMarks, at), text.size());
    const bool named = at > 0 && isLetter(text[at - 1]);
    if (const std::optional<TermSlip::Kind> kind = named ? std::nullopt : beyondRange(text.substr(at, end - at)))
      return TermSlip{platform::characterCount(text.substr(0, at)) + 1, std::string(text.substr(at, end - at)), *kind};
    at = end;
  }
  return std::nullopt;
}

std::optional<TermSlip> termSlip(std::string_view text) {
  std::size_t place = 0;
  for (std::size_t at = 0; at < text.size(); ++place) {
    const std::string character = platform::characters(text.substr(at), 0, 1);
    at += std::max<std::size_t>(character.size(), 1);
    if (!isKnownCharacter(character)) return TermSlip{place + 1, character};
    if (character == ";" && !readsParameter(text)) return TermSlip{place + 1, character};
  }
  return numberBeyondRange(text);
}

std::string termSlipText(const TermSlip& slip) {
  constexpr std::size_t kShownDigits = 12;
  if (slip.kind != TermSlip::Kind::Character) {
    const std::string shown =
        slip.character.size() > kShownDigits ? slip.character.substr(0, kShownDigits) + "…" : slip.character;
    return fmt::format("die Zahl „{}“ an Stelle {} {}", shown, slip.place,
                       slip.kind == TermSlip::Kind::NumberTooLarge ? "ist zu groß für die Rechnung"
                                                                   : "liegt zu nahe an 0 für die Rechnung");
  }
  if (slip.character == ";") {
    return fmt::format(
        "„;“ an Stelle {} setzt nur den Parameter P, den der Term nirgends liest; ein Dezimalkomma ist "
        "„,“",
        slip.place);
  }
  const std::string shown = slip.character == "\t" ? "ein Tabulator" : "das Zeichen „" + slip.character + "“";
  return fmt::format("{} an Stelle {} kommt in Termen nicht vor", shown, slip.place);
}

std::string termfehlertext(std::string_view text) {
  constexpr std::size_t kLongest = 16;  // of a factor in the example
  if (const std::optional<TermSlip> slip = termSlip(text)) {
    std::string sentence = termSlipText(*slip) + ".";
    sentence[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(sentence[0])));
    return sentence;
  }
  const std::optional<std::size_t> gap = missingProductSign(text);
  if (!gap) return "Zwischen zwei Faktoren steht immer das Malzeichen „*“: 3*X, nicht 3X.";
  const std::size_t from = factorStart(text, *gap), to = factorEnd(text, *gap);
  const std::size_t leftStart = std::max(from, *gap - std::min(*gap, kLongest));
  const std::string_view left = text.substr(leftStart, *gap - leftStart);
  const std::string_view right = text.substr(*gap, std::min(to - *gap, kLongest));
  return fmt::format("Zwischen zwei Faktoren steht immer das Malzeichen „*“: {}*{}, nicht {}{}.", left, right, left,
                     right);
}

}  // namespace terms
