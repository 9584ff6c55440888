#include "numbers/calculators/math_parser.h"

#include <numbers>

#include "numbers/calculators/math_functions.h"
#include "numbers/calculators/math_tokens.h"
#include "platform/format.h"
#include "platform/random.h"
#include "platform/text.h"

namespace numbers {
namespace {

constexpr int kMaxNesting = 200;

bool isWhole(tpValue x) { return x.value == std::trunc(x.value); }
tpValue finite(tpValue x) { return {platform::finite(x.value), platform::finite(x.uncertainty)}; }

/// One pass over a text, by recursive descent. Each level leaves the first token that it has not used in `token_`.
class Evaluation {
 public:
  Evaluation(std::string_view text, TSymbolMap& variables) : tokens_(text), variables_(variables) {}

  TMathParser::Result run() {
    tpValue value;
    advance();
    while (token_.kind != tpToken::kEndOfText) {
      if (accept(tpToken::kEndOfStatement)) continue;
      abandoned_ = false;
      value = expression();
      if (!atEndOfStatement()) abandonStatement(complaintAboutLeftover());
    }
    return {value, error_};
  }

 private:
  tpValue expression() {
    tpValue sum = term();
    while (true) {
      if (accept('+')) {
        sum = finite(sum + term());
      } else if (accept('-')) {
        sum = finite(sum - term());
      } else {
        return sum;
      }
    }
  }

  tpValue term() {
    tpValue product = factor();
    while (true) {
      if (accept('*')) {
        product = finite(product * factor());
      } else if (accept('/')) {
        product = finite(quotient(product, factor()));
      } else if (accept('%')) {
        product = remainder(product, factor());
      } else {
        return product;
      }
    }
  }

  tpValue factor() {
    if (depth_ == kMaxNesting) return abandonStatement("Ausdruck zu tief verschachtelt");
    ++depth_;
    tpValue value = primary();
    if (accept('^')) {
      value = raised(value, factor());
    } else if (accept('!')) {
      value = factorial(value);
    }
    --depth_;
    return finite(value);
  }

  tpValue primary() {
    const tpToken token = token_;
    if (accept(tpToken::kNumber)) return {token.value};
    if (accept(tpToken::kIdentifier)) return accept('=') ? assignment(token.name) : variable(token.name);
    if (accept(tpToken::kFunction)) return call(token.name);
    if (accept('-')) return -factor();
    if (accept('|')) return {std::abs(enclosed('|').value)};
    if (!accept('(')) return token.error.empty() ? fail("Zahl oder Bezeichner erwartet") : tpValue{};
    const tpValue value = expression();
    return accept(')') ? value : abandonStatement(") erwartet");
  }

  /// An expression and its closing character, which may be left out at the end of the statement.
  tpValue enclosed(char closing) {
    const tpValue value = expression();
    return accept(closing) || atEndOfStatement() ? value : abandonStatement(fmt::format("{} erwartet", closing));
  }

  /// A variable keeps its value if the new one could not be computed.
  tpValue assignment(const std::string& name) {
    const int errorsBefore = errorCount_;
    const tpValue value = expression();
    return errorCount_ == errorsBefore ? variables_[name] = value : value;
  }

  tpValue variable(const std::string& name) {
    if (name == "random" || name == "rnd") return {platform::randomReal()};
    const auto found = variables_.find(name);
    return found != variables_.end() ? found->second : fail("unbekannte Konstante " + quotedName(name));
  }

  tpValue call(const std::string& name) {
    const MathFunction* function = findMathFunction(name);
    if (function == nullptr) return abandonStatement("Funktion " + quotedName(name) + " ist nicht definiert");
    const tpValue argument = enclosed(')');
    const std::optional<tpValue> result = function->apply(argument);
    return result ? finite(*result) : fail(platform::replaceAll(function->error, "{}", toText(argument)));
  }

  tpValue quotient(tpValue a, tpValue b) { return b.value == 0 ? fail("Division durch 0", a) : a / b; }

  tpValue remainder(tpValue a, tpValue b) {
    if (!isWhole(a) || !isWhole(b)) return fail("Modulo nur für Ganzzahlwerte", a);
    return b.value == 0 ? fail("Division durch 0", a) : tpValue{std::fmod(a.value, b.value), a.uncertainty};
  }

  tpValue raised(tpValue base, tpValue exponent) {
    if (base.value == 0 && exponent.value < 0) return fail("Division durch 0");
    if (base.value < 0 && !isWhole(exponent)) return fail("Potenz x^y für x<0 nur für ganzzahlige y definiert");
    return power(base, exponent);
  }

  tpValue factorial(tpValue n) {
    if (!isWhole(n)) return fail("Fakultät x! nur für ganzzahlige x definiert");
    if (n.value < 0) return fail("Fakultät x! nur für x>=0 definiert");
    extended product = 1;
    for (int k = 2; k <= n.value; ++k) product = platform::finite(product * k);
    return {product};
  }

  void advance() {
    token_ = tokens_.next();
    if (!token_.error.empty()) {
      error_ = "Fehler: " + token_.error;
      ++errorCount_;
    }
  }

  bool accept(char kind) {
    if (token_.kind != kind) return false;
    advance();
    return true;
  }

  bool atEndOfStatement() const {
    return token_.kind == tpToken::kEndOfStatement || token_.kind == tpToken::kEndOfText;
  }

  std::string_view complaintAboutLeftover() const {
    if (token_.kind == ',') return "Dezimalpunkt statt Komma erwartet";
    return token_.kind == ')' ? ") ohne öffnende Klammer" : "Rechenzeichen erwartet";
  }

  tpValue fail(std::string_view message, tpValue substitute = {}) {
    if (!abandoned_) error_ = fmt::format("Fehler: {}", message);
    ++errorCount_;
    return substitute;
  }

  /// Skips to the end of the statement. After an earlier error that one is the cause, and its message stays.
  tpValue abandonStatement(std::string_view message) {
    if (error_.empty()) fail(message);
    ++errorCount_;
    abandoned_ = true;
    while (!atEndOfStatement()) token_ = tokens_.next();
    return {};
  }

  Tokenizer tokens_;
  tpToken token_;
  TSymbolMap& variables_;
  std::string error_;
  int errorCount_ = 0;
  bool abandoned_ = false;  ///< the statement has been given up, so what fails in it now is only a consequence
  int depth_ = 0;
};

}  // namespace

TMathParser::TMathParser() : variables_{{"pi", {std::numbers::pi_v<extended>}}, {"e", {std::numbers::e_v<extended>}}} {}

TMathParser::Result TMathParser::evaluate(std::string_view text) { return Evaluation(text, variables_).run(); }

void TMathParser::define(std::string_view name, tpValue value) { variables_[platform::toLower(name)] = value; }

}  // namespace numbers
