#include "topics/functions/parametric/surface_formula.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <numbers>
#include <string>

#include "platform/format.h"
#include "platform/text.h"

namespace topics::functions {
namespace {

constexpr double kL = kFormulaLimit;

struct Entry {
  std::string_view name;
  int arity;
};

// Code 0 is an integer literal.
constexpr std::array<Entry, 31> kTokens = {{
    {"", 0},    {"$", 0},    {"(", 0},      {")", 0},   {",", 0},   {"+", 2},  {"-", 2},    {"*", 2},
    {"/", 2},   {"SINH", 1}, {"COSH", 1},   {"EXP", 1}, {"LN", 1},  {"^", 2},  {"SQRT", 1}, {"~", 1},
    {"SIN", 1}, {"COS", 1},  {"ARCTAN", 1}, {"TAN", 1}, {"ABS", 1}, {"PI", 0}, {"R", 0},    {"Q", 0},
    {"P", 0},   {"X", 0},    {"Y", 0},      {"U", 0},   {"V", 0},   {"K", 0},  {"T", 0},
}};

enum Code { kLiteral = 0, kStart = 1, kOpen = 2, kClose = 3, kComma = 4, kMultiply = 7, kTime = 30 };

/// The class of a code in the precedence table: N $ ( ) , + - * / F ^ ~ C.
int classOf(int code) {
  switch (code) {
    case 0: return 0;
    case 1:
    case 2:
    case 3:
    case 4:
    case 5:
    case 6:
    case 7:
    case 8: return code;
    case 13: return 10;
    case 15: return 11;
    default: return code >= 21 ? 12 : 9;  // constants and variables, or functions
  }
}

// The action for the newest token (row) over the element below it (column): 0 shift, 1 reduce, 7 a product without
// its sign; anything else is a bracket without its partner.
constexpr int kActions[13][13] = {
    {1, 0, 0, 2, 0, 0, 0, 0, 0, 7, 0, 0, 7},  // N
    {1, 1, 3, 2, 5, 1, 1, 1, 1, 1, 1, 1, 1},  // $
    {7, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 7},  // (
    {1, 4, 1, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1},  // )
    {1, 0, 0, 2, 0, 1, 1, 1, 1, 1, 1, 1, 1},  // ,
    {1, 0, 0, 2, 0, 0, 1, 1, 1, 1, 1, 1, 1},  // +
    {1, 0, 0, 2, 0, 0, 1, 1, 1, 1, 1, 1, 1},  // -
    {1, 0, 0, 2, 0, 0, 0, 0, 1, 1, 1, 1, 1},  // *
    {1, 0, 0, 2, 0, 0, 0, 0, 1, 1, 1, 1, 1},  // /
    {7, 0, 0, 2, 0, 0, 0, 0, 0, 7, 0, 0, 7},  // F
    {1, 0, 0, 2, 0, 0, 0, 0, 0, 1, 0, 0, 1},  // ^
    {7, 0, 0, 2, 0, 0, 0, 0, 0, 7, 0, 0, 7},  // ~
    {7, 0, 0, 2, 0, 0, 0, 0, 0, 7, 0, 0, 7},  // C
};

struct Token {
  FormulaCode code;    ///< [code], or [0, value] for a literal
  std::size_t length;  ///< characters of the text it was read from
  int id() const { return code.front(); }
};

class Parser {
 public:
  explicit Parser(std::string text) : text_(std::move(text)) {}

  std::optional<FormulaCode> run() {
    tokens_.push_back({{kStart}, 1});
    while (true) {
      std::optional<Token> token = scan();
      if (!token) return std::nullopt;
      tokens_.push_back(std::move(*token));
      while (tokens_.size() > 1) {
        const int action = kActions[classOf(tokens_.back().id())][classOf(tokens_[tokens_.size() - 2].id())];
        if (action == 0) break;
        if (action == 7) {
          position_ -= tokens_.back().length;
          tokens_.back() = {{kMultiply}, 0};
        } else if (action != 1) {
          // An unclosed or unmatched bracket: the formula would be only a fragment of what was typed.
          return std::nullopt;
        }
        const std::optional<bool> finished = reduceBelowNewest();
        if (!finished) return std::nullopt;
        if (*finished) return operands_.back();
      }
    }
  }

 private:
  std::optional<Token> scan() {
    if (position_ >= text_.size()) return std::nullopt;
    if (std::isdigit(static_cast<unsigned char>(text_[position_]))) {
      const std::size_t start = position_;
      int value = 0;
      while (position_ < text_.size() && std::isdigit(static_cast<unsigned char>(text_[position_]))) {
        const int digit = text_[position_++] - '0';
        if ((kFormulaLimit - digit) / 10 >= value) value = 10 * value + digit;
      }
      return Token{{kLiteral, value}, position_ - start};
    }
    for (int code = 1; code < static_cast<int>(kTokens.size()); ++code) {
      if (std::string_view(text_).substr(position_).starts_with(kTokens[code].name)) {
        position_ += kTokens[code].name.size();
        return Token{{code}, kTokens[code].name.size()};
      }
    }
    return std::nullopt;
  }

  /// Reduces the element below the newest token: true when the formula is complete, nothing for an error.
  std::optional<bool> reduceBelowNewest() {
    const std::size_t below = tokens_.size() - 2;
    const Token element = tokens_[below];
    const int code = element.id();
    if (code == kStart) {
      if (operands_.size() != 1) return std::nullopt;
      return true;
    }
    if (code == kOpen) {
      tokens_.erase(tokens_.begin() + below, tokens_.end());
      return false;
    }
    tokens_.erase(tokens_.begin() + below);
    if (code == kComma) return false;
    const int arity = code == kLiteral ? 0 : kTokens[code].arity;
    if (operands_.size() < static_cast<std::size_t>(arity)) return std::nullopt;
    FormulaCode result = element.code;
    std::vector<FormulaCode> taken(operands_.end() - arity, operands_.end());
    operands_.resize(operands_.size() - arity);
    for (const FormulaCode& operand : taken) result.insert(result.end(), operand.begin(), operand.end());
    operands_.push_back(std::move(result));
    return false;
  }

  std::string text_;
  std::size_t position_ = 0;
  std::vector<Token> tokens_;
  std::vector<FormulaCode> operands_;
};

double clamped(double value) { return std::clamp(value, -kL, kL); }
bool fault(double value) { return !std::isfinite(value); }

double apply(int code, double a, double b, const FormulaVariables& v) {
  const auto clampedOr = [](double value, double onFault) { return fault(value) ? onFault : clamped(value); };
  switch (code) {
    case 5: return clampedOr(a + b, std::copysign(kL, std::abs(a) >= std::abs(b) ? a : b));
    case 6: {
      const double onFault = std::abs(a) >= std::abs(b) ? (a > 0 ? kL : -kL) : (b > 0 ? -kL : kL);
      return clampedOr(a - b, onFault);
    }
    case 7: return clampedOr(a * b, (a < 0) == (b < 0) ? kL : -kL);
    case 8: return clampedOr(a / b, a > 0 ? kL : a == 0 ? 0 : -kL);
    case 9: return clampedOr(std::sinh(a), 0);
    case 10: return clampedOr(std::cosh(a), 0);
    case 11: {
      const double e = std::exp(a);
      return fault(e) ? (a > 0 ? kL : 0) : std::min(e, kL);
    }
    case 12: return clampedOr(std::log(a), a > 0 ? kL : -kL);
    case 13: return clampedOr(std::pow(a, b), 0);
    case 14: return clampedOr(std::sqrt(std::abs(a)), 0);
    case 15: return clampedOr(-a, 0);
    case 16: return fault(std::sin(a)) ? 0 : std::sin(a);
    case 17: return fault(std::cos(a)) ? 0 : std::cos(a);
    case 18: return clampedOr(std::atan(a), 0);
    case 19: return clampedOr(std::tan(a), 0);
    case 20: return fault(a) ? 0 : std::abs(a);
    case 21: return std::numbers::pi;
    case 22: return v.r;
    case 23: return v.q;
    case 24: return v.p;
    case 25: return v.x;
    case 26: return v.y;
    case 27: return v.u;
    case 28: return v.v;
    case 30: return v.t;
    default: return 0;  // K has no value
  }
}

double evaluateAt(const FormulaCode& code, std::size_t& index, const FormulaVariables& v) {
  if (index >= code.size()) return 0;
  const int op = code[index++];
  if (op == kLiteral) return index < code.size() ? code[index++] : 0;
  const int arity = op > 0 && op < static_cast<int>(kTokens.size()) ? kTokens[op].arity : 0;
  const double a = arity >= 1 ? evaluateAt(code, index, v) : 0;
  const double b = arity >= 2 ? evaluateAt(code, index, v) : 0;
  return apply(op, a, b, v);
}

/// Walks the code and calls `visit` with each operator code, skipping the values of literals.
template <class Visit>
void forEachOperator(const FormulaCode& code, Visit visit) {
  for (std::size_t i = 0; i < code.size(); ++i) {
    if (code[i] == kLiteral) {
      visit(kLiteral, code[i + 1 < code.size() ? i + 1 : i]);
      ++i;
    } else {
      visit(code[i], 0);
    }
  }
}

}  // namespace

std::optional<std::string> formulaFault(std::string_view formula) {
  // The places count characters of the text as typed, blanks among them.
  int depth = 0;
  std::size_t place = 0, lastOpen = 0;
  for (std::size_t at = 0; at < formula.size();) {
    const std::size_t length = platform::characters(formula.substr(at), 0, 1).size();
    ++place;
    const char c = static_cast<char>(std::toupper(static_cast<unsigned char>(formula[at])));
    if (c == ' ' || std::isdigit(static_cast<unsigned char>(c))) {
      at += length;
      continue;
    }
    const std::string rest = platform::toUpper(formula.substr(at));
    const auto known = std::find_if(kTokens.begin() + 2, kTokens.end(),
                                    [&](const Entry& token) { return rest.starts_with(token.name); });
    if (known == kTokens.end()) {
      const std::string shown(formula.substr(at, length));
      return fmt::format("„{}“ an Stelle {} kommt in den Formeln nicht vor{}", shown, place,
                         c == '.' ? "; Zahlen sind hier ganze Zahlen" : "");
    }
    if (c == '(') ++depth, lastOpen = place;
    if (c == ')' && --depth < 0) return fmt::format("zu „)“ an Stelle {} fehlt die öffnende Klammer", place);
    place += platform::characterCount(known->name) - 1;
    at += known->name.size();
  }
  if (depth > 0) return fmt::format("die Klammer an Stelle {} wird nicht geschlossen", lastOpen);
  return std::nullopt;
}

std::optional<FormulaCode> compileFormula(std::string_view formula) {
  std::string text(formula);
  if (!text.empty() && text.front() == '-') text.front() = '~';
  for (std::size_t at = text.find("(-"); at != std::string::npos; at = text.find("(-", at)) text[at + 1] = '~';
  text += '$';
  std::erase(text, ' ');
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
  if (text == "$") return std::nullopt;
  return Parser(std::move(text)).run();
}

double evaluateFormula(const FormulaCode& code, const FormulaVariables& variables) {
  std::size_t index = 0;
  return evaluateAt(code, index, variables);
}

bool usesTime(const FormulaCode& code) {
  bool time = false;
  forEachOperator(code, [&](int op, int) { time = time || op == kTime; });
  return time;
}

std::string formulaText(const FormulaCode& code) {
  std::string text;
  forEachOperator(code, [&](int op, int value) {
    if (!text.empty()) text += ' ';
    text += op == kLiteral ? std::to_string(value) : std::string(kTokens[op].name);
  });
  return text;
}

}  // namespace topics::functions
