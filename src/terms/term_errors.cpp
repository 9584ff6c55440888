#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <optional>
#include <string>

#include "platform/format.h"
#include "platform/text.h"
#include "terms/program.h"
#include "terms/term.h"
#include "terms/term_state.h"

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

/// Two factors without their "*", as the text has them: "2*X, nicht 2X"; nothing where no two factors meet so.
std::optional<std::string> productExample(std::string_view text) {
  constexpr std::size_t kLongest = 16;  // of a factor in the example
  const std::optional<std::size_t> gap = missingProductSign(text);
  if (!gap) return std::nullopt;
  const std::size_t from = factorStart(text, *gap), to = factorEnd(text, *gap);
  const std::size_t leftStart = std::max(from, *gap - std::min(*gap, kLongest));
  const std::string_view left = text.substr(leftStart, *gap - leftStart);
  const std::string_view right = text.substr(*gap, std::min(to - *gap, kLongest));
  return fmt::format("{}*{}, nicht {}{}", left, right, left, right);
}

/// The length of the name that starts a text: its letters and the digits among them, as in "F2" or "BESSJ0".
std::size_t nameLength(std::string_view text) {
  std::size_t length = 0;
  while (length < text.size() && (isLetter(text[length]) || (length > 0 && isDigit(text[length])))) ++length;
  return std::max<std::size_t>(length, std::min<std::size_t>(1, text.size()));
}

/// A call of a term slot that has no value anywhere, as F2(X) while slot 2 is empty or calls F2 itself: the text reads,
/// but it is malformed wherever it is evaluated.
std::optional<std::string> slotFault(std::string_view text, std::size_t before) {
  const std::string upper = platform::toUpper(text);
  for (std::size_t at = upper.find('F'); at != std::string::npos; at = upper.find('F', at + 1)) {
    const bool named = at > 0 && isLetter(upper[at - 1]);
    if (named || at + 2 >= upper.size() || upper[at + 1] < '1' || upper[at + 1] > '5') continue;
    const std::size_t bracket = upper.find_first_not_of(' ', at + 2);
    if (bracket == std::string::npos || upper[bracket] != '(') continue;
    const std::string slot = upper.substr(at, 2);
    const std::size_t place = platform::characterCount(text.substr(0, at)) + 1 + before;
    const std::string& stored = termspeicher.terme[static_cast<std::size_t>(upper[at + 1] - '0')];
    if (platform::trim(stored).empty()) return fmt::format("der Termspeicher „{}“ an Stelle {} ist leer", slot, place);
    const Term term(stored);
    const bool malformed = std::ranges::all_of(std::array{1.0, 0.37, -1.6, 0.0, 2.9},
                                               [&](double x) { return term.evaluate(x).status == kMalformed; });
    if (malformed)
      return fmt::format("der Term in „{}“ an Stelle {} ist nicht lesbar oder ruft sich selbst auf", slot, place);
  }
  return std::nullopt;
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

std::optional<TermBreak> termBreak(std::string_view text) {
  const std::string upper = platform::toUpper(text);
  const std::optional<CompileFault> fault = compileFault(upper);
  if (!fault) return std::nullopt;
  TermBreak found{.place = platform::characterCount(text.substr(0, fault->at)) + 1,
                  .token = platform::characters(text.substr(fault->at), 0, 1),
                  .kind = fault->kind};
  const std::string_view from = text.substr(fault->at);  // names and numbers as typed
  switch (fault->kind) {
    case TermBreak::Kind::MissingOperator:
      if (const std::optional<std::string> example = productExample(upper); example && *example != "")
        found.example = *example;
      break;
    case TermBreak::Kind::UnknownName: found.token = std::string(from.substr(0, nameLength(from))); break;
    case TermBreak::Kind::BadNumber:
      found.token = std::string(from.substr(0, std::min(from.find_first_not_of("0123456789.,"), from.size())));
      break;
    default: break;
  }
  return found;
}

std::string termBreakText(const TermBreak& fault) {
  const std::string at = fmt::format("an Stelle {}", fault.place);
  switch (fault.kind) {
    case TermBreak::Kind::MissingOperator:
      if (!fault.example.empty())
        return fmt::format("vor „{}“ {} fehlt das Malzeichen „*“: {}", fault.token, at, fault.example);
      return fmt::format("vor „{}“ {} fehlt ein Rechenzeichen", fault.token, at);
    case TermBreak::Kind::MissingOperand:
      if (fault.token.empty()) return fmt::format("{} fehlt eine Zahl oder ein Term", at);
      return fmt::format("vor „{}“ {} fehlt eine Zahl oder ein Term", fault.token, at);
    case TermBreak::Kind::UnknownName:
      if (findKeyword(platform::toUpper(fault.token)))
        return fmt::format("der Funktion „{}“ {} fehlt ihr Argument in Klammern, etwa {}(X)", fault.token, at,
                           platform::toUpper(fault.token));
      return fmt::format("„{}“ {} ist kein Name der Termsprache", fault.token, at);
    case TermBreak::Kind::BadNumber:
      return fmt::format("„{}“ {} ist keine Zahl{}", fault.token, at,
                         std::ranges::count_if(fault.token, [](char c) { return c == '.' || c == ','; }) > 1
                             ? ", sie hat mehr als ein Dezimalzeichen"
                             : "");
    case TermBreak::Kind::TooDeep:
      return fmt::format("die Klammern {} sind tiefer als {}fach verschachtelt", at, kMaxNesting);
    case TermBreak::Kind::StrayBracket:
      return fmt::format("„{}“ {} schließt keine Klammer, und was danach steht, bliebe ungelesen", fault.token, at);
  }
  return {};
}

std::optional<std::string> unreadableReason(std::string_view text, std::size_t before) {
  if (std::optional<TermSlip> slip = termSlip(text)) {
    slip->place += before;
    return termSlipText(*slip);
  }
  if (std::optional<TermBreak> fault = termBreak(text)) {
    fault->place += before;
    return termBreakText(*fault);
  }
  return slotFault(text, before);
}

std::string termfehlertext(std::string_view text) {
  if (std::optional<std::string> reason = unreadableReason(text)) {
    std::string sentence = *reason + ".";
    sentence[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(sentence[0])));
    return sentence;
  }
  const std::optional<std::string> example = productExample(text);
  return fmt::format("Zwischen zwei Faktoren steht immer das Malzeichen „*“: {}.", example.value_or("3*X, nicht 3X"));
}

}  // namespace terms
