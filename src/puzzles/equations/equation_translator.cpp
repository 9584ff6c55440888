#include "puzzles/equations/equation_translator.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <optional>
#include <string_view>
#include <utility>

#include "platform/checked.h"
#include "platform/text.h"

namespace puzzles {
namespace {

constexpr std::string_view kSymbols = "()*+-/=>";

bool isCapital(char c) { return c >= 'A' && c <= 'Z'; }
bool isSymbol(char c) { return kSymbols.find(c) != std::string_view::npos; }

/// At most 40 characters of what was typed, so that a long entry gives a message of normal size.
std::string shortened(std::string_view typed) {
  std::string head = platform::characters(typed, 0, 40);
  return head.size() < typed.size() ? head + "…" : head;
}

constexpr std::string_view kBlanks = " \t\r";

bool isBlank(char c) { return kBlanks.find(c) != std::string_view::npos; }
bool isOperandCharacter(char c) { return !isBlank(c) && !isSymbol(c); }

/// Blanks between two operands, which deleting the blanks would join into another one: "3 4" would be 34, "SEND MORE"
/// one word. Gives the message, or nothing.
std::optional<std::string> joinedOperands(std::string_view line) {
  const std::string separators = std::string(kBlanks) + std::string(kSymbols);
  for (std::size_t blank = line.find_first_of(kBlanks); blank != std::string_view::npos;
       blank = line.find_first_of(kBlanks, blank + 1)) {
    const std::size_t next = line.find_first_not_of(kBlanks, blank);
    if (blank == 0 || next == std::string_view::npos) continue;
    if (!isOperandCharacter(line[blank - 1]) || !isOperandCharacter(line[next])) continue;
    const std::size_t before = line.find_last_of(separators, blank - 1);
    const std::size_t leftStart = before == std::string_view::npos ? 0 : before + 1;
    const std::size_t rightEnd = std::min(line.find_first_of(separators, next), line.size());
    return "fehlender Operator zwischen " + shortened(line.substr(leftStart, blank - leftStart)) + " und " +
           shortened(line.substr(next, rightEnd - next));
  }
  return std::nullopt;
}

int stackRank(const std::string& op) {
  if (op == "**") return 3;
  if (op == "~") return 3;
  if (op == "*" || op == "/") return 2;
  if (op == "+" || op == "-") return 1;
  if (op == "(" || op == "=" || op == ">") return 0;
  return -1;
}

int incomingRank(const std::string& op) {
  if (op == "**" || op == "(" || op == "~") return 4;
  if (op == "*" || op == "/") return 2;
  if (op == "+" || op == "-") return 1;
  if (op == "=" || op == ">") return 0;
  return -1;
}

/// The next token of a text without blanks; the text keeps the rest.
std::string nextToken(std::string& text) {
  if (text.empty()) return {};
  std::size_t length = 1;
  if (isSymbol(text[0])) {
    if (text.compare(0, 2, "**") == 0) length = 2;
  } else {
    while (length < text.size() && !isSymbol(text[length])) ++length;
  }
  std::string token = text.substr(0, length);
  text.erase(0, length);
  return token;
}

class LineTranslator {
 public:
  LineTranslator(EquationSet& set, std::vector<std::string>& errors) : set_(set), errors_(errors) {}

  /// False, with its message, at the first fault.
  bool translate(std::string text, const std::string& typed, Postfix& out) {
    std::vector<std::string> stack;
    // An operand is expected at the start, after "(" and after an operator; a minus there is the unary one.
    bool operandExpected = true;
    std::string previous;  // the operator just read, if the last token was one other than a bracket
    while (!text.empty()) {
      std::string token = nextToken(text);
      const std::string before =
          std::exchange(previous, isSymbol(token[0]) && token != "(" && token != ")" ? token : "");
      if (isSymbol(token[0])) {
        if (token == "(") {
          if (!operandExpected) return fail("zwei Operanden ohne Operator in " + typed);
          stack.push_back(token);
          continue;
        }
        if (token == ")") {
          if (operandExpected) return fail("fehlender Operand in " + typed);
          while (!stack.empty() && stack.back() != "(") pop(stack, out);
          if (stack.empty()) return fail("Klammern nicht korrekt in \n" + typed);
          stack.pop_back();
          continue;
        }
        if (operandExpected) {
          if (!before.empty() && token != "-") {
            return fail("zwei Operatoren gefunden, \"" + before + "\" und \"" + token + "\"");
          }
          if (token != "-") return fail("fehlender Operand in " + typed);
          token = "~";
        } else {
          operandExpected = true;
        }
        const bool rightAssociative = token == "**" || token == "~";
        while (!stack.empty() && (rightAssociative ? stackRank(stack.back()) > stackRank(token)
                                                   : stackRank(stack.back()) >= incomingRank(token))) {
          pop(stack, out);
        }
        if (stack.size() >= EquationSet::kMaxDepth) return fail("Die Gleichung ist zu lang: " + typed);
        stack.push_back(token);
        continue;
      }
      if (!operandExpected) return fail("zwei Operanden ohne Operator in " + typed);
      operandExpected = false;
      const auto operand = operandOf(token);
      if (!operand) return false;
      out.push_back(*operand);
    }
    if (operandExpected) return fail("fehlender Operand in " + typed);
    while (!stack.empty()) {
      if (stack.back() == "(") return fail("Klammern nicht korrekt in \n" + typed);
      pop(stack, out);
    }
    return true;
  }

 private:
  bool fail(std::string message) {
    errors_.push_back(std::move(message));
    return false;
  }

  static void pop(std::vector<std::string>& stack, Postfix& out) {
    out.push_back({TOpObj::Operator, stack.back(), 0});
    stack.pop_back();
  }

  std::optional<TOpObj> operandOf(const std::string& token) {
    if (isCapital(static_cast<char>(std::toupper(static_cast<unsigned char>(token[0]))))) {
      const std::string name = platform::toUpper(token);
      auto found = std::find_if(set_.variables.begin(), set_.variables.end(),
                                [&](const std::string& v) { return platform::toUpper(v) == name; });
      if (found == set_.variables.end()) {
        if (set_.variables.size() >= EquationSet::kMaxVariables) {
          fail("Es sind höchstens 40 Variable möglich.");
          return std::nullopt;
        }
        set_.variables.push_back(token);
        found = set_.variables.end() - 1;
      }
      return TOpObj{TOpObj::Variable, {}, found - set_.variables.begin()};
    }
    if (!std::isdigit(static_cast<unsigned char>(token[0]))) {
      fail("fehlerhafter Operator " + shortened(token));
      return std::nullopt;
    }
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(token.data(), token.data() + token.size(), value);
    if (error != std::errc() || end != token.data() + token.size()) {
      fail("fehlerhafte Konstante " + shortened(token));
      return std::nullopt;
    }
    return TOpObj{TOpObj::Constant, {}, value};
  }

  EquationSet& set_;
  std::vector<std::string>& errors_;
};

/// Every bracket closes one that was opened before.
bool bracketsMatch(const std::string& text) {
  int open = 0;
  for (const char c : text) {
    open += c == '(' ? 1 : c == ')' ? -1 : 0;
    if (open < 0) return false;
  }
  return open == 0;
}

/// Exactly one relation in the line.
bool oneRelation(const std::string& text) {
  return std::count_if(text.begin(), text.end(), [](char c) { return c == '=' || c == '>'; }) == 1;
}

/// base^exponent by squaring; nothing for a negative exponent, an overflow error where the power leaves 64 bits.
std::optional<std::int64_t> power(std::int64_t base, std::int64_t exponent) {
  if (exponent < 0) return std::nullopt;
  if (base == 0 || base == 1) return exponent == 0 ? 1 : base;
  if (base == -1) return exponent % 2 == 0 ? 1 : -1;
  std::int64_t result = 1;
  for (std::int64_t factor = base;; factor = platform::multiply(factor, factor)) {
    if (exponent % 2 == 1) result = platform::multiply(result, factor);
    exponent /= 2;
    if (exponent == 0) return result;
  }
}

}  // namespace

std::string lettersAsDigits(const std::string& line) {
  const std::string text = platform::toUpper(line);
  std::string result;
  for (std::size_t i = 0; i < text.size();) {
    std::size_t run = 0;
    while (i + run < text.size() && isCapital(text[i + run])) ++run;
    if (run < 2) {
      result += text[i++];
      continue;
    }
    result += std::string(run, '(') + text[i] + ")";
    for (std::size_t k = 1; k < run; ++k) result += std::string("*10+") + text[i + k] + ")";
    i += run;
  }
  return result;
}

Translation translateEquations(const std::vector<std::string>& lines, bool singleLetters) {
  Translation translation;
  LineTranslator translator(translation.set, translation.errors);
  for (const std::string& line : lines) {
    const std::string typed = shortened(line);  // as the messages quote it
    std::string text;
    for (const char c : line) {
      if (!isBlank(c)) text += c;
    }
    if (text.empty() || text[0] == ';') continue;
    if (const std::optional<std::string> joined = joinedOperands(line)) {
      translation.errors.push_back(*joined + " in\n" + typed);
      continue;
    }
    if (singleLetters) text = lettersAsDigits(text);
    if (!bracketsMatch(text)) {
      translation.errors.push_back("Klammern nicht korrekt in \n" + typed);
      continue;
    }
    if (!oneRelation(text)) {
      translation.errors.push_back("= oder > muss enthalten sein\n" + typed);
      continue;
    }
    if (translation.set.equations.size() >= EquationSet::kMaxEquations) {
      translation.errors.push_back("Es sind höchstens 40 Gleichungen möglich.");
      break;
    }
    Postfix postfix;
    if (!translator.translate(text, typed, postfix)) {
      translation.errors.push_back("fehlerhafte Gleichung " + typed);
      break;
    }
    translation.set.equations.push_back(std::move(postfix));
  }
  return translation;
}

std::vector<std::int64_t> readValues(const std::string& text, std::vector<std::string>& errors) {
  std::vector<std::int64_t> values;
  for (const std::string& part : platform::split(text, ',')) {
    const std::string trimmed = platform::trim(part);
    if (trimmed.empty()) continue;
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(trimmed.data(), trimmed.data() + trimmed.size(), value);
    if (error != std::errc() || end != trimmed.data() + trimmed.size()) {
      errors.push_back("fehlerhafte Ziffer " + shortened(trimmed));
      continue;
    }
    // A search over fewer values than typed would miss solutions without a word.
    if (values.size() == EquationSet::kMaxValues) {
      errors.push_back("mehr als " + std::to_string(EquationSet::kMaxValues) + " Werte");
      break;
    }
    values.push_back(value);
  }
  return values;
}

bool gleichungpruefen(const Postfix& equation, const std::int64_t* values) {
  std::array<std::int64_t, EquationSet::kMaxDepth + 1> stack{};
  std::size_t depth = 0;
  bool relation = false;
  for (const TOpObj& token : equation) {
    if (token.kind != TOpObj::Operator) {
      if (depth >= stack.size()) return false;
      stack[depth++] = token.kind == TOpObj::Variable ? values[token.value] : token.value;
      continue;
    }
    if (token.op == "~") {
      if (depth < 1) return false;
      stack[depth - 1] = platform::subtract(std::int64_t{0}, stack[depth - 1]);
      continue;
    }
    if (depth < 2) return false;
    const std::int64_t right = stack[--depth];
    std::int64_t& left = stack[depth - 1];
    const std::string& op = token.op;
    if (op == "=" || op == ">") {
      relation = op == "=" ? left == right : left > right;
      continue;
    }
    // A value beyond 64 bits is no answer either way: the overflow is reported, not taken for a failed equation.
    if (op == "+") left = platform::add(left, right);
    if (op == "-") left = platform::subtract(left, right);
    if (op == "*") left = platform::multiply(left, right);
    if (op == "/") {
      if (right == 0) return false;
      left = platform::divide(left, right);
    }
    if (op == "**") {
      const auto raised = power(left, right);
      if (!raised) return false;
      left = *raised;
    }
  }
  return relation;
}

std::optional<std::string> variableCountError(const EquationSet& set, std::size_t values, bool valuesMayRepeat) {
  if (valuesMayRepeat || set.variables.size() <= values) return std::nullopt;
  return "Variablenzahl (" + std::to_string(set.variables.size()) + ") überschreitet mögliche Ziffernanzahl (" +
         std::to_string(values) + ")";
}

}  // namespace puzzles
