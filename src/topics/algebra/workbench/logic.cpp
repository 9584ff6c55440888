#include "topics/algebra/workbench/logic.h"

#include "platform/format.h"
#include "platform/text.h"

namespace topics::algebra {
namespace {

/// How tightly an operator binds: 3 for AND, OR, XOR, NAND and NOR, 2 implication, 1 equivalence; 0 ends.
int classOf(char c) {
  switch (c) {
    case '+':
    case '&':
    case '*':
    case '|':
    case '#':
    case '\\':
    case '/': return 3;
    case '>': return 2;
    case '=': return 1;
    default: return 0;
  }
}

bool combine(char op, bool a, bool b) {
  switch (op) {
    case '+':
    case '&': return a && b;
    case '*':
    case '|': return a || b;
    case '#': return a != b;
    case '\\': return !(a && b);
    case '/': return !(a || b);
    case '>': return !a || b;
    case '=': return a == b;
    default: return false;
  }
}

/// Precedence climbing over a well-formed text; malformed parts read as false.
class Evaluator {
 public:
  Evaluator(std::string_view text, const Assignment& values) : text_(text), values_(values) {}

  bool expression() {
    bool value = operand();
    while (next_ > 0) value = chain(value, 0);
    return value;
  }

 private:
  char at() const { return position_ < text_.size() ? text_[position_] : '\0'; }

  void scanOperator() {
    if (position_ >= text_.size()) {
      next_ = 0;
      return;
    }
    op_ = text_[position_++];
    next_ = op_ == ')' ? 0 : classOf(op_);
  }

  bool primary() {
    const char c = at();
    if (c == '(') {
      ++position_;
      return expression();
    }
    if (c == '0' || c == '1') return ++position_, c == '1';
    if (c >= 'A' && c <= 'G') return ++position_, values_[c - 'A'];
    return false;
  }

  /// An operand with the operators that bind tighter than `level`.
  bool operand(int level = 0) {
    bool value;
    if (at() == '-') {
      ++position_;
      value = !operand(3 + 1);  // NOT takes one primary, or a further NOT
    } else {
      value = primary();
    }
    if (level > 3) return value;
    scanOperator();
    while (next_ > level) value = chain(value, level);
    return value;
  }

  bool chain(bool left, int /*outer*/) {
    const int level = next_;
    while (next_ == level && next_ > 0) {
      const char op = op_;
      const bool right = operand(level);
      left = combine(op, left, right);
    }
    return left;
  }

  std::string_view text_;
  const Assignment& values_;
  std::size_t position_ = 0;
  char op_ = '\0';
  int next_ = 0;
};

}  // namespace

bool logikauswerten(std::string_view expression, const Assignment& values) {
  if (expression.empty()) return false;
  return Evaluator(expression, values).expression();
}

std::optional<std::string> logicSyntaxError(std::string_view e) {
  int depth = 0;
  bool wantOperand = true;
  for (std::size_t i = 0; i < e.size(); ++i) {
    const char c = e[i];
    const auto error = [&](std::string_view what) {
      return fmt::format("Der Ausdruck ist beim {}. Zeichen „{}“ fehlerhaft: {}.", platform::characterPlace(e, i),
                         platform::characterAt(e, i), what);
    };
    if (wantOperand) {
      if (c == '(') {
        ++depth;
      } else if (c == '-') {
      } else if ((c >= 'A' && c <= 'G') || c == '0' || c == '1') {
        wantOperand = false;
      } else {
        return error("erwartet wird eine Variable A bis G, 0, 1, „-“ oder „(“");
      }
    } else if (c == ')') {
      if (--depth < 0) return error("zu dieser Klammer fehlt die öffnende");
    } else if (classOf(c) > 0) {
      wantOperand = true;
    } else {
      return error("erwartet wird ein Operator oder „)“");
    }
  }
  if (e.empty() || wantOperand) return std::string("Der Ausdruck endet unvollständig.");
  return std::nullopt;
}

TruthTable truthTable(std::string_view expression) {
  TruthTable table;
  for (char letter = 'G'; letter > 'A'; --letter) {
    if (expression.find(letter) != std::string_view::npos) {
      table.variables = letter - 'A' + 1;
      break;
    }
  }
  for (int i = (1 << table.variables) - 1; i >= 0; --i) {
    Assignment values{};
    for (int k = 0; k < 7; ++k) values[k] = (i >> k & 1) != 0;
    const bool h = logikauswerten(expression, values);
    std::string row;
    for (bool v : values) row += v ? "\t1" : "\t0";
    row += h ? "\t1" : "\t0";
    table.rows.push_back(row);
    if (!h) continue;
    std::string product;
    for (int k = 0; k < table.variables; ++k) {
      if (!product.empty()) product += '+';
      product += (values[k] ? "" : "-") + std::string(1, static_cast<char>('A' + k));
    }
    if (!table.normalForm.empty()) table.normalForm += '*';
    table.normalForm += "(" + product + ")";
  }
  return table;
}

}  // namespace topics::algebra
