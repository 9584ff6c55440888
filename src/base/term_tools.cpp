#include "base/term_tools.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <stdexcept>

#include "platform/text.h"
#include "terms/term.h"

namespace base {
namespace {

// Where the language keeps the variables of a task: X itself, then the parameters, P last because LOG and others
// read it as their second argument.
constexpr char kSlots[] = {'X', 'R', 'Q', 'P'};
constexpr std::size_t kMostVariables = std::size(kSlots);

// Values of each sign, zero and one among them, so that a domain that leaves out a point or a half line shows.
constexpr double kSamples[] = {-2.7, -1.3, -0.6, 0, 0.45, 1, 1.9, 3.2};

bool isLetter(char c) { return (c >= 'A' && c <= 'Z') || static_cast<unsigned char>(c) >= 0x80; }
bool isNamePart(char c) { return isLetter(c) || (c >= '0' && c <= '9'); }

std::string normalized(std::string_view text) {
  std::string result;
  for (const char c : text) {
    if (c == ' ' || c == '\t') continue;
    result += c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
  }
  return result;
}

std::string upperVariables(std::string_view variables) {
  std::string result = normalized(variables);
  const bool letters = std::ranges::all_of(result, [](char c) { return c >= 'A' && c <= 'Z'; });
  if (result.size() > kMostVariables || !letters) throw std::logic_error("at most four variable letters");
  return result;
}

/// The slot of each variable: X keeps its own if it is one of them, the others take the free ones in order.
std::string slotsOf(const std::string& variables) {
  std::string free;
  for (const char slot : kSlots) {
    if (slot != 'X' || variables.find('X') == std::string::npos) free += slot;
  }
  std::string slots;
  std::size_t next = 0;
  for (const char variable : variables) slots += variable == 'X' ? 'X' : free[next++];
  return slots;
}

std::string listed(const std::string& variables) {
  if (variables.empty()) return "keine";
  std::string text(1, variables[0]);
  for (std::size_t i = 1; i < variables.size(); ++i) {
    text += (i + 1 == variables.size() ? " und " : ", ") + std::string(1, variables[i]);
  }
  return text;
}

std::string bracketError(const std::string& term) {
  int depth = 0;
  for (const char c : term) {
    depth += c == '(' ? 1 : c == ')' ? -1 : 0;
    if (depth < 0) return "Zu einer schließenden Klammer fehlt die öffnende.";
  }
  return depth > 0 ? "Eine Klammer wird nicht geschlossen." : "";
}

/// A term of the language, with the task's variables in their slots; or the error that the user should read, and
/// for a text that the language cannot read, where it stops and why.
struct Prepared {
  std::string text;
  std::string error;
  std::string reason;
};

/// Where the language stops reading the prepared text, with the place and the character counted in the typed one;
/// `origin` holds the typed place of each prepared character. A missing "*" is named without the example, whose
/// factors the prepared text writes in its slots.
std::string breakOfTyped(const std::string& prepared, const std::vector<std::size_t>& origin, std::string_view typed) {
  std::optional<terms::TermBreak> fault = terms::termBreak(prepared);
  if (!fault) {
    // A slot that has no value: named where the text was read as typed, so that its place is the typed one.
    return prepared == normalized(typed) && typed.find_first_of(" \t") == std::string_view::npos
               ? terms::unreadableReason(prepared).value_or("")
               : "";
  }
  const std::size_t at = platform::characters(prepared, 0, fault->place - 1).size();
  const std::size_t typedAt = at < origin.size() ? origin[at] : typed.size();
  fault->place = platform::characterCount(typed.substr(0, typedAt)) + 1;
  if (fault->token.size() <= 1 && typedAt < typed.size())
    fault->token = platform::characters(typed.substr(typedAt), 0, 1);
  fault->example.clear();
  return terms::termBreakText(*fault);
}

/// Whether a term that reads none of the variables has a value for some value of the parameters: 1/0 has none.
bool hasAValue(const terms::Term& term) {
  const terms::TTermspeicher kept = terms::termspeicher;
  bool found = false;
  for (const double sample : kSamples) {
    terms::termspeicher.P = terms::termspeicher.Q = terms::termspeicher.R = sample;
    found = found || term.evaluate(sample).usable();
  }
  terms::termspeicher = kept;
  return found;
}

Prepared prepare(std::string_view input, const std::string& variables) {
  const std::string term = normalized(input);
  std::vector<std::size_t> typedPlace;  // of each character of `term` in the input
  for (std::size_t at = 0; at < input.size(); ++at) {
    if (input[at] != ' ' && input[at] != '\t') typedPlace.push_back(at);
  }
  if (term.empty()) return {{}, "Es wurde kein Term eingegeben."};
  if (terms::termSlip(input)) return {{}, terms::termfehlertext(input)};  // names the character and its place
  if (std::string error = bracketError(term); !error.empty()) return {{}, std::move(error)};
  // The language takes a missing last operand for zero; a user has forgotten it.
  if (std::string_view("+-*/^(").find(term.back()) != std::string_view::npos) {
    return {{}, "Am Ende des Terms fehlt etwas."};
  }
  const std::string slots = slotsOf(variables);
  Prepared prepared;
  std::vector<std::size_t> origin;  // the typed place of each prepared character
  const auto append = [&](std::string_view text, std::size_t from) {
    prepared.text += text;
    origin.resize(prepared.text.size(), typedPlace[from]);
  };
  bool readsVariable = false;
  for (std::size_t i = 0; i < term.size();) {
    if (!isLetter(term[i])) {
      append(term.substr(i, 1), i);
      ++i;
      continue;
    }
    const std::size_t start = i;
    std::size_t end = i;
    while (end < term.size() && isNamePart(term[end])) ++end;
    const std::string name = term.substr(i, end - i);
    i = end;
    const std::size_t variable = variables.find(name);
    if (name.size() == 1 && variable != std::string::npos) {
      // As in writing, 2x, (x+1)x and x(x+1) are products.
      if (!prepared.text.empty() &&
          (std::isdigit(static_cast<unsigned char>(prepared.text.back())) || prepared.text.back() == ')')) {
        append("*", start);
      }
      append(std::string(1, slots[variable]), start);
      readsVariable = true;
      if (i < term.size() && term[i] == '(') append("*", i);
    } else if (name.size() == 1 && name[0] >= 'A' && name[0] <= 'Z') {
      return {{}, "Die Variable " + name + " ist hier nicht erlaubt, erlaubt: " + listed(variables) + "."};
    } else if (std::ranges::all_of(name, [&](char c) { return variables.find(c) != std::string::npos; })) {
      return {{}, "In " + name + " fehlt ein Malzeichen zwischen den Variablen."};
    } else {
      for (std::size_t k = 0; k < name.size(); ++k) append(name.substr(k, 1), start + k);
    }
  }
  const terms::Term compiled(prepared.text);
  if (terms::termBreak(prepared.text) || compiled.evaluate(kSamples[4]).status == terms::kMalformed)
    return {{}, std::string(kUnreadableTerm), breakOfTyped(prepared.text, origin, input)};
  if (!readsVariable && !hasAValue(compiled)) return {{}, std::string(kUndefinedTerm)};
  return prepared;
}

/// The value of a term at one point: defined, outside its domain, or too large to compare.
struct Sample {
  enum Kind { Defined, Undefined, CutOff } kind;
  double value = 0;
};

/// Sets the slots for the evaluations and puts the shared parameters back afterwards.
class Evaluation {
 public:
  explicit Evaluation(std::string slots) : slots_(std::move(slots)), saved_(terms::termspeicher) {}
  ~Evaluation() { terms::termspeicher = saved_; }
  Evaluation(const Evaluation&) = delete;
  Evaluation& operator=(const Evaluation&) = delete;

  Sample at(const terms::Term& term, const std::vector<double>& values) const {
    double x = 0;
    for (std::size_t i = 0; i < slots_.size(); ++i) {
      switch (slots_[i]) {
        case 'X': x = values[i]; break;
        case 'R': terms::termspeicher.R = values[i]; break;
        case 'Q': terms::termspeicher.Q = values[i]; break;
        default: terms::termspeicher.P = values[i]; break;
      }
    }
    const terms::TermValue result = term.evaluate(x);
    if (result.status == terms::kClamped) return {Sample::CutOff};
    return result.usable() ? Sample{Sample::Defined, result.value} : Sample{Sample::Undefined};
  }

 private:
  std::string slots_;
  terms::TTermspeicher saved_;
};

bool sameValue(double a, double b) { return std::abs(a - b) <= 1e-9 * std::max({1.0, std::abs(a), std::abs(b)}); }

/// Every combination of the sample values, one for each variable.
std::vector<std::vector<double>> samplePoints(std::size_t variables) {
  std::vector<std::vector<double>> points{{}};
  for (std::size_t v = 0; v < variables; ++v) {
    std::vector<std::vector<double>> longer;
    for (const auto& point : points) {
      for (const double value : kSamples) {
        longer.push_back(point);
        longer.back().push_back(value);
      }
    }
    points = std::move(longer);
  }
  return points;
}

}  // namespace

TermCheck checkTerm(std::string_view text, std::string_view variables) {
  Prepared prepared = prepare(text, upperVariables(variables));
  return {std::move(prepared.error), std::move(prepared.reason)};
}

SlotTerm termInSlots(std::string_view text, std::string_view variables) {
  Prepared prepared = prepare(text, upperVariables(variables));
  if (!prepared.error.empty()) return {{}, std::move(prepared.error)};
  return {std::move(prepared.text), {}};
}

EquationCheck checkEquation(std::string_view text, std::string_view variables) {
  const std::size_t sign = text.find('=');
  if (sign == std::string_view::npos) return {.error = "Die Gleichung hat kein Gleichheitszeichen."};
  if (text.find('=', sign + 1) != std::string_view::npos) {
    return {.error = "Die Gleichung hat mehr als ein Gleichheitszeichen."};
  }
  EquationCheck check{std::string(text.substr(0, sign)), std::string(text.substr(sign + 1)), {}};
  const std::string allowed = upperVariables(variables);
  if (const std::string error = prepare(check.left, allowed).error; !error.empty()) {
    check.error = "Linke Seite: " + error;
  } else if (const std::string right = prepare(check.right, allowed).error; !right.empty()) {
    check.error = "Rechte Seite: " + right;
  }
  return check;
}

TermComparison compareTerms(std::string_view a, std::string_view b, std::string_view variables) {
  const std::string allowed = upperVariables(variables);
  const Prepared first = prepare(a, allowed), second = prepare(b, allowed);
  if (!first.error.empty() || !second.error.empty()) return {};
  // The same tree. Simplifying first would not do: it turns X/X into 1, which has another domain.
  if (first.text == second.text) return {TermsAre::Equal};

  const terms::Term f(first.text), g(second.text);
  const Evaluation evaluation(slotsOf(allowed));
  bool decided = false;
  for (const std::vector<double>& values : samplePoints(allowed.size())) {
    const Sample u = evaluation.at(f, values), v = evaluation.at(g, values);
    if (u.kind == Sample::CutOff || v.kind == Sample::CutOff || (u.kind == Sample::Undefined && v.kind == u.kind)) {
      continue;
    }
    if (u.kind != v.kind || !sameValue(u.value, v.value)) return {TermsAre::Unequal, values};
    decided = true;
  }
  return {decided ? TermsAre::Equal : TermsAre::Undecided};
}

}  // namespace base
