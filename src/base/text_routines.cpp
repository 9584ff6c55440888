#include "base/text_routines.h"

#include <algorithm>

#include "base/number_text.h"
#include "base/resources.h"
#include "platform/text.h"
#include "terms/derivative.h"
#include "terms/term_state.h"

namespace base {
namespace {

/// The two fields before the first two blanks, and the rest of the line.
std::array<std::string_view, 3> threeFields(std::string_view line) {
  const auto takeField = [&line] {
    const std::string_view field = line.substr(0, line.find(' '));
    line.remove_prefix(std::min(field.size() + 1, line.size()));
    return field;
  };
  return {takeField(), takeField(), line};
}

void replaceRepeatedly(std::string& text, std::string_view from, std::string_view to) {
  if (platform::contains(to, from)) {
    text = platform::replaceAll(text, from, to);
    return;
  }
  // Only a pair that feeds itself, such as "ab" by "bbaa", needs more steps than this.
  std::size_t stepsLeft = text.size() * text.size();
  for (std::size_t at = text.find(from); at != text.npos && stepsLeft > 0; at = text.find(from), --stepsLeft) {
    text.replace(at, from.size(), to);
  }
}

bool endsOperand(char c) { return platform::isDigit(c) || platform::isAsciiLetter(c) || c == ')'; }

/// The rules take "<" and ">" for the ends of a complete term, and they do not allow for a minus that follows an
/// operator, which binds more tightly than "^".
bool rulesKeepValue(std::string_view term) {
  const auto isTightMinus = [](char before, char c) { return c == '-' && before != '(' && !endsOperand(before); };
  return endsOperand(term.back()) && term.find_first_of("<>") == term.npos &&
         std::ranges::adjacent_find(term, isTightMinus) == term.end();
}

}  // namespace

std::string textvortab(std::string_view text) {
  const std::size_t tab = text.find('\t');
  return std::string(text.substr(0, tab == text.npos ? 0 : tab));
}

void textbistabloeschen(std::string& text) {
  if (const std::size_t tab = text.find('\t'); tab != text.npos) text.erase(0, tab + 1);
}

std::array<double, 3> dreiwertelesen(std::string_view line) {
  const auto [a, b, c] = threeFields(line);
  return {textzuzahl(a), textzuzahl(b), textzuzahl(c)};
}

TwoRealsAndInteger zweiwerteganzzahllesen(std::string_view line) {
  const auto [a, b, n] = threeFields(line);
  return {textzuzahl(a), textzuzahl(b), textzuganz(n)};
}

void textersetzen(std::string& text, std::string_view from, std::string_view to) {
  constexpr std::size_t kLongestText = 255;
  if (platform::characterCount(text) <= kLongestText) replaceRepeatedly(text, from, to);
}

void zeichenersetzen(std::string& text, char from, char to) { std::ranges::replace(text, from, to); }

void termvariablezux(int slot, char letter) { zeichenersetzen(terms::termspeicher.terme.at(slot), letter, 'X'); }

void termxzuvariable(int slot, char letter) {
  std::string& term = terms::termspeicher.terme.at(slot);
  zeichenersetzen(term, 'X', letter);
  term = platform::replaceAll(term, std::string{'E', letter, 'P'}, "EXP");
}

std::string termumformen(std::string_view term) {
  constexpr int kPasses = 2;
  if (term.size() < 2 || !rulesKeepValue(term)) return std::string(term);
  static const std::vector<std::string> rules = textlisteladen("wverein");
  std::string framed = '<' + std::string(term) + '>';
  for (int pass = 0; pass < kPasses; ++pass) {
    for (std::size_t i = 0; i + 1 < rules.size(); i += 2) replaceRepeatedly(framed, rules[i], rules[i + 1]);
  }
  return framed.substr(1, framed.size() - 2);
}

std::string ableitungstext(std::string_view term) { return termumformen(terms::ableitung(term)); }

}  // namespace base
