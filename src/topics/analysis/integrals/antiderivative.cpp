#include "topics/analysis/integrals/antiderivative.h"

#include <array>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <optional>

#include "base/globals.h"
#include "base/number_text.h"
#include "base/resources.h"
#include "base/text_routines.h"
#include "base/user_files.h"
#include "platform/error.h"
#include "platform/format.h"
#include "terms/derivative.h"
#include "terms/term.h"
#include "terms/term_part.h"
#include "terms/term_state.h"

namespace topics::analysis {
namespace {

// A summand is looked up in an encoded form: each name and each linear argument becomes one byte of 169 to 199, each
// number one byte of 200 to 220, so that the numbers of the table's patterns are wildcards.
constexpr int kFirstName = 169;
constexpr int kFirstNumber = 200;
constexpr int kNumberCount = 21;

char code(int value) { return static_cast<char>(value); }
int codeOf(char c) { return static_cast<unsigned char>(c); }
bool isNumberCode(char c) { return codeOf(c) >= kFirstNumber && codeOf(c) < kFirstNumber + kNumberCount; }
bool isCode(char c) { return codeOf(c) >= kFirstName && codeOf(c) < kFirstNumber + kNumberCount; }

std::string linear(int first, std::string_view op) {
  return code(kFirstNumber + first) + std::string(op) + code(kFirstNumber + first + 1);
}

/// In code order, so that ARCCOS goes before COS, SINH before SIN, SQRT before SQR, EXP and PI before P.
const std::array<std::string, 31>& codeNames() {
  static const std::array<std::string, 31> names = {"ARCCOS",
                                                    "ARCTAN",
                                                    "ARCSIN",
                                                    "ARTANH",
                                                    "ARSINH",
                                                    "ARCOSH",
                                                    "SINH",
                                                    "COSH",
                                                    "TANH",
                                                    "SQRT",
                                                    "SQR",
                                                    "EXP",
                                                    "LN",
                                                    "ABS",
                                                    "SIN",
                                                    "COS",
                                                    "TAN",
                                                    "LG",
                                                    "INT",
                                                    "SGN",
                                                    "COT",
                                                    "LD",
                                                    "SEC",
                                                    "PI",
                                                    "P",
                                                    "Q",
                                                    "R",
                                                    linear(0, "*X+"),
                                                    linear(1, "*X+"),
                                                    linear(0, "*X-"),
                                                    linear(1, "*X-")};
  return names;
}

void replaceAll(std::string& text, std::string_view from, std::string_view to) {
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
}

void encodeNames(std::string& text) {
  for (std::size_t i = 0; i < codeNames().size(); ++i)
    replaceAll(text, codeNames()[i], std::string(1, code(kFirstName + static_cast<int>(i))));
}

/// Fixed point with `decimals`, without trailing zeros and point, for a term.
std::string trimmedNumber(double value, int decimals) { return base::zahlzutextp(value, 1, decimals); }

/// A summand with its numbers taken out, each with its value and its text as typed.
struct Encoded {
  std::string text;
  std::vector<double> numbers;
  std::vector<std::string> typed;
};

std::optional<Encoded> encode(std::string_view summand) {
  Encoded result{std::string(summand), {}};
  const auto isNumberChar = [](char c) { return std::isdigit(static_cast<unsigned char>(c)) || c == '.'; };
  for (std::size_t at = 0; at < result.text.size(); ++at) {
    if (!isNumberChar(result.text[at])) continue;
    std::size_t end = at;
    while (end < result.text.size() && isNumberChar(result.text[end])) ++end;
    if (result.numbers.size() == kNumberCount) return std::nullopt;
    const double number = std::strtod(result.text.substr(at, end - at).c_str(), nullptr);
    if (!std::isfinite(number)) return std::nullopt;  // beyond the doubles: no pattern answers for it
    result.numbers.push_back(number);
    result.typed.push_back(result.text.substr(at, end - at));
    result.text.replace(at, end - at, std::string(1, code(kFirstNumber + static_cast<int>(result.numbers.size()) - 1)));
  }
  encodeNames(result.text);
  return result;
}

/// The answer of a pattern with the summand's numbers written back as they were typed: the antiderivative of
/// X-0.000001 is X^2/2-0.000001*X, not a number rounded to the decimals of a table.
std::string decode(std::string text, const std::vector<std::string>& numbers) {
  for (std::size_t i = codeNames().size(); i-- > 0;)
    replaceAll(text, std::string(1, code(kFirstName + static_cast<int>(i))), codeNames()[i]);
  std::string result;
  for (char c : text) {
    if (!isNumberCode(c)) {
      result += c;
      continue;
    }
    const auto index = static_cast<std::size_t>(codeOf(c) - kFirstNumber);
    result += index < numbers.size() ? numbers[index] : "0";
  }
  return result;
}

/// Replaces each [term] by its value; none if one has no value, so that the pattern does not apply to these numbers.
std::optional<std::string> evaluateBrackets(std::string text) {
  for (std::size_t open = text.find('['); open != std::string::npos; open = text.find('[', open)) {
    const std::size_t close = text.find(']', open);
    if (close == std::string::npos) return std::nullopt;
    terms::termspeicher.termstatus = terms::kValid;
    const double value = terms::termwert(text.substr(open + 1, close - open - 1), 0);
    if (terms::termspeicher.termstatus != terms::kValid && terms::termspeicher.termstatus != terms::kStep) {
      return std::nullopt;
    }
    // Every digit that tells the value: a coefficient such as 1/(a+1) stays as exact as the numbers typed.
    const std::string number = terms::termNumber(value);
    text.replace(open, close - open + 1, number);
    open += number.size();
  }
  return text;
}

/// The table in its encoded form, each pattern with its answer.
struct TableEntry {
  std::string pattern;
  std::string answer;
};

std::string encodeTableText(std::string text) {
  std::string result;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '#') {
      result += text[i];
      continue;
    }
    int number = 0;
    while (i + 1 < text.size() && std::isdigit(static_cast<unsigned char>(text[i + 1])))
      number = number * 10 + (text[++i] - '0');
    if (number < 1 || number > kNumberCount)
      throw platform::Error(fmt::format("Platzhalter #{} in der Integraltabelle", number));
    result += code(kFirstNumber + number - 1);
  }
  encodeNames(result);
  return result;
}

std::vector<TableEntry> encodedTable() {
  std::vector<TableEntry> table;
  for (const OwnAntiderivative& pair : standardIntegrals()) {
    table.push_back({encodeTableText(pair.term), encodeTableText(pair.antiderivative)});
  }
  return table;
}

std::optional<std::string> lookUp(const Encoded& summand, const std::vector<TableEntry>& table) {
  for (const TableEntry& entry : table) {
    if (entry.pattern != summand.text) continue;
    std::optional<std::string> answer = evaluateBrackets(decode(entry.answer, summand.typed));
    if (!answer) continue;
    base::textersetzen(*answer, "--", "+");
    base::textersetzen(*answer, "+-", "-");
    return answer;
  }
  return std::nullopt;
}

/// The summand with the numbers that equal `literal` written out again, as the patterns that need them spell them.
Encoded withLiteral(Encoded summand, double literal) {
  std::string text;
  for (char c : summand.text) {
    const bool replace =
        isNumberCode(c) && summand.numbers[static_cast<std::size_t>(codeOf(c) - kFirstNumber)] == literal;
    text += replace ? trimmedNumber(literal, 4) : std::string(1, c);
  }
  summand.text = text;
  return summand;
}

const std::string* ownAnswer(std::string_view term, const std::vector<OwnAntiderivative>& own) {
  for (const OwnAntiderivative& pair : own) {
    if (pair.term == term) return &pair.antiderivative;
  }
  return nullptr;
}

std::optional<std::string> summandAntiderivative(std::string_view summand, const std::vector<OwnAntiderivative>& own,
                                                 const std::vector<TableEntry>& table) {
  if (summand.empty() || summand == "0") return "0";
  if (const std::string* answer = ownAnswer(summand, own)) return *answer;
  // A byte that could be taken for a code is no term of ours.
  for (char c : summand) {
    if (isCode(c)) return std::nullopt;
  }
  const std::optional<Encoded> encoded = encode(summand);
  if (!encoded) return std::nullopt;
  if (auto answer = lookUp(*encoded, table)) return answer;
  for (double literal : {1.0, 2.0, 3.0}) {
    if (auto answer = lookUp(withLiteral(*encoded, literal), table)) return answer;
  }
  return std::nullopt;
}

/// The summands of a term that begins with its sign, each with the sign before it.
std::vector<std::pair<char, std::string>> summands(std::string_view term) {
  std::vector<std::pair<char, std::string>> result;
  int depth = 0;
  for (char c : term) {
    if (depth == 0 && (c == '+' || c == '-')) {
      result.emplace_back(c, "");
      continue;
    }
    if (c == '(') ++depth;
    if (c == ')') --depth;
    result.back().second += c;
  }
  return result;
}

}  // namespace

std::vector<OwnAntiderivative> standardIntegrals() {
  const std::vector<std::string> lines = base::textlisteladen("inte0");
  std::vector<OwnAntiderivative> pairs;
  for (std::size_t i = 0; i + 1 < lines.size(); i += 2) pairs.push_back({lines[i], lines[i + 1]});
  return pairs;
}

std::string ownLibraryFlaw(const std::vector<std::string>& lines) {
  return lines.size() % 2 == 0 ? "" : "Sie endet mitten in einem Paar aus Term und Stammfunktion.";
}

std::vector<OwnAntiderivative> ownAntiderivatives() {
  // Without a library of one's own, or with a damaged one, the table alone answers.
  const std::vector<std::string> lines = base::loadUserList(base::nutzerordner + "minte.c00", kOwnLibraryLimits,
                                                            "Es gilt die eingebaute Tabelle.", {}, ownLibraryFlaw)
                                             .value_or(std::vector<std::string>{});
  std::vector<OwnAntiderivative> pairs;
  for (std::size_t i = 0; i + 1 < lines.size(); i += 2) pairs.push_back({lines[i], lines[i + 1]});
  return pairs;
}

std::string stammfunktionsuchen(std::string_view term, const std::vector<OwnAntiderivative>& own) {
  if (const std::string* answer = ownAnswer(term, own)) return base::termumformen(*answer);
  std::string text;
  for (char c : term) {
    if (c != ' ') text += c == ',' ? '.' : c;
  }
  if (text.empty()) return "0";
  if (text.front() != '+' && text.front() != '-') text.insert(text.begin(), '+');
  const std::vector<TableEntry> table = encodedTable();
  std::string sum;
  for (const auto& [sign, summand] : summands(text)) {
    const std::optional<std::string> answer = summandAntiderivative(summand, own, table);
    if (!answer) return std::string(kNotFound);
    sum += sign == '+' ? "+" + *answer : "-" + terms::asPart(*answer);
  }
  replaceAll(sum, "+-", "-");
  if (sum.starts_with('+')) sum.erase(0, 1);
  return base::termumformen(sum);
}

std::string stammfunktionsuchen(std::string_view term) { return stammfunktionsuchen(term, ownAntiderivatives()); }

}  // namespace topics::analysis
