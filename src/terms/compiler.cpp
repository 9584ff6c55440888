#include <algorithm>
#include <cctype>
#include <charconv>
#include <numbers>

#include "terms/program.h"

namespace terms {
namespace {

struct Operator {
  std::string_view symbol;
  int level;
  Code code;
};

constexpr int kLowestLevel = 1;
constexpr Operator kOperators[] = {
    {"+", 1, Code::kAdd},           {"-", 1, Code::kSubtract},  {"&", 1, Code::kArithmeticMean},
    {"#", 1, Code::kGeometricMean}, {"<", 1, Code::kMinimum},   {">", 1, Code::kMaximum},
    {";", 1, Code::kSetP},          {"*", 2, Code::kMultiply},  {"·", 2, Code::kMultiply},
    {"/", 2, Code::kDivide},        {"%", 2, Code::kRemainder}, {"~", 2, Code::kBinomial},
    {"^", 3, Code::kPower},         {"\\", 3, Code::kRoot},
};

struct NamedValue {
  std::string_view name;
  Term::Instruction instruction;
};

/// PI and PHI stand before P, which is their prefix.
constexpr NamedValue kNamedValues[] = {
    {"X", {Code::kX}},
    {"PI", {Code::kNumber, 0, std::numbers::pi}},
    {"PHI", {Code::kNumber, 0, std::numbers::phi}},
    {"É", {Code::kNumber, 0, std::numbers::e}},
    {"P", {Code::kP}},
    {"Q", {Code::kQ}},
    {"R", {Code::kR}},
};

/// K0 to K9: √(2π), 1/π, π², √π, 1/e, e², √e and three unused ones.
constexpr double kConstants[10] = {2.506628274631, 0.3183098861837907, 9.869604401089358, 1.772453850906,
                                   0.367879441171, 7.38905609893,      1.6487212707};

constexpr std::string_view kFunctionInitials = "ABCDEFGHIJLMNOSTVW";
constexpr std::string_view kNumberCharacters = ".0123456789";
constexpr std::string_view kClosingCharacters = ")]|";

/// The text that the compiler reads, with the place in the typed text of each of its characters.
struct Prepared {
  std::string text;
  std::vector<std::size_t> origin;
};

/// Removes blanks and accepts the decimal comma. A sign binds tighter than "^", so the two usual places of -X^2 get
/// a 0 in front that makes the minus a subtraction.
Prepared prepare(std::string_view text) {
  Prepared result;
  for (std::size_t at = 0; at < text.size(); ++at) {
    const char c = text[at];
    if (c == ' ') continue;
    if (result.text.empty() && (c == '-' || c == '+')) {
      result.text += '0';
      result.origin.push_back(at);
    }
    result.text += c == ',' ? '.' : c;
    result.origin.push_back(at);
    if (result.text.ends_with("(-X^")) {
      result.text.insert(result.text.size() - 3, "0");
      result.origin.insert(result.origin.end() - 3, result.origin[result.origin.size() - 3]);
    }
  }
  return result;
}

class Compiler {
 public:
  explicit Compiler(std::string_view text) : text_(text), rest_(text) {}

  std::vector<Term::Instruction> run() && {
    expression();
    if (abandoned_) return {{Code::kUnreadable}};
    return std::move(program_);
  }

  /// The first place where the text could not be read, in the prepared text.
  std::optional<CompileFault> fault() && {
    expression();
    return fault_;
  }

 private:
  /// Reads up to and including a closing character, which may be missing at the end of the text.
  void expression() {
    operations(kLowestLevel);
    if (nextIsOneOf(kClosingCharacters)) {
      if (depth_ == 0 && rest_.size() > 1) note(TermBreak::Kind::StrayBracket);  // the rest is not read
      rest_.remove_prefix(1);
    } else if (!rest_.empty()) {
      abandon(TermBreak::Kind::MissingOperator);
    }
  }

  /// Precedence climbing; every operator associates to the left.
  void operations(int minimumLevel) {
    operand();
    for (const Operator* op = nextOperator(); op != nullptr && op->level >= minimumLevel; op = nextOperator()) {
      rest_.remove_prefix(op->symbol.size());
      if (rest_.empty()) return;  // a trailing operator is ignored, so that a half-typed term keeps its value
      operations(op->level + 1);
      emit(op->code);
    }
  }

  void operand() {
    const bool negated = accept("-");
    primary();
    if (negated) emit(Code::kNegate);
  }

  void primary() {
    for (const NamedValue& value : kNamedValues) {
      if (accept(value.name)) return program_.push_back(value.instruction);
    }
    if (nextIsOneOf(kNumberCharacters)) return number();
    if (nextIsOneOf(kFunctionInitials)) return call();
    if (accept("K")) return constant();
    if (accept("(")) return nested();
    if (accept("|")) return nested({Code::kAbsolute});
    if (accept("[")) return nested({Code::kFloor});
    const bool letter = !rest_.empty() && std::isalpha(static_cast<unsigned char>(rest_.front()));
    note(letter ? TermBreak::Kind::UnknownName : TermBreak::Kind::MissingOperand);
    emit(Code::kUnreadable);
  }

  void number() {
    const std::string_view digits = rest_.substr(0, rest_.find_first_not_of(kNumberCharacters));
    rest_.remove_prefix(digits.size());
    double value = 0;
    const auto [end, error] = std::from_chars(digits.begin(), digits.end(), value, std::chars_format::fixed);
    if (digits != "." && (error != std::errc() || end != digits.end())) {
      rest_ = text_.substr(static_cast<std::size_t>(digits.data() - text_.data()));  // the fault is the number's
      return abandon(TermBreak::Kind::BadNumber);
    }
    program_.push_back({Code::kNumber, 0, value});
  }

  /// K takes the next character with it, whatever that is.
  void constant() {
    const int index = nextIsOneOf("0123456789") ? rest_.front() - '0' : 0;
    if (!rest_.empty()) rest_.remove_prefix(1);
    program_.push_back({Code::kNumber, 0, kConstants[index]});
  }

  void call() {
    const std::size_t bracket = rest_.find('(');
    if (bracket == std::string_view::npos) return abandon(TermBreak::Kind::UnknownName);
    const std::optional<std::uint8_t> keyword = findKeyword(rest_.substr(0, bracket));
    if (!keyword) return abandon(TermBreak::Kind::UnknownName);
    rest_.remove_prefix(bracket + 1);
    nested({Code::kCall, *keyword});
  }

  void nested() {
    if (depth_ == kMaxNesting) return abandon(TermBreak::Kind::TooDeep, 1);  // at the bracket just read
    ++depth_;
    expression();
    --depth_;
  }

  void nested(Term::Instruction then) {
    nested();
    program_.push_back(then);
  }

  const Operator* nextOperator() const {
    const auto found =
        std::ranges::find_if(kOperators, [&](const Operator& op) { return rest_.starts_with(op.symbol); });
    return found == std::end(kOperators) ? nullptr : found;
  }

  bool nextIsOneOf(std::string_view characters) const {
    return !rest_.empty() && characters.find(rest_.front()) != std::string_view::npos;
  }

  bool accept(std::string_view symbol) {
    if (!rest_.starts_with(symbol)) return false;
    rest_.remove_prefix(symbol.size());
    return true;
  }

  void emit(Code code) { program_.push_back({code}); }

  /// Gives up on a text that has no sensible continuation; the whole term is then a malformed 0.
  void abandon(TermBreak::Kind why, std::size_t back = 0) {
    note(why, back);
    abandoned_ = true;
    rest_ = {};
  }

  /// Keeps the first place where reading failed, and why.
  void note(TermBreak::Kind why, std::size_t back = 0) {
    if (!fault_) fault_ = CompileFault{text_.size() - rest_.size() - back, why};
  }

  std::string_view text_;
  std::string_view rest_;
  std::optional<CompileFault> fault_;
  std::vector<Term::Instruction> program_;
  int depth_ = 0;
  bool abandoned_ = false;
};

}  // namespace

std::vector<Term::Instruction> compile(std::string_view text) { return Compiler(prepare(text).text).run(); }

std::optional<CompileFault> compileFault(std::string_view text) {
  const Prepared prepared = prepare(text);
  std::optional<CompileFault> fault = Compiler(prepared.text).fault();
  if (fault) fault->at = fault->at < prepared.origin.size() ? prepared.origin[fault->at] : text.size();
  return fault;
}

}  // namespace terms
