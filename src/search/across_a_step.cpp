#include "search/across_a_step.h"

#include <array>
#include <cctype>
#include <optional>
#include <string>
#include <vector>

#include "terms/enclosure.h"
#include "terms/rational_form.h"
#include "terms/term.h"

namespace search {
namespace {

using terms::Enclosure;
using terms::TermEnclosure;

/// The precisions at which the two sides are told apart, the higher ones for a jump as small as 2·e^-100.
constexpr std::array<long, 3> kPrecisions = {64, 256, 1024};

/// A sign as the language writes it, and what it reads below, at and above the place where its argument is 0.
struct SignStep {
  std::string_view name;
  std::array<std::string_view, 3> values;
};
constexpr std::array<SignStep, 2> kSigns{{{"SGN", {"(0-1)", "(0)", "(1)"}}, {"HEAVISIDE", {"(0)", "(1/2)", "(1)"}}}};

bool partOfAName(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_' || c == '.'; }

/// The place after the bracket that opens at `open`, or npos.
std::size_t afterTheBracket(const std::string& text, std::size_t open) {
  int depth = 0;
  for (std::size_t at = open; at < text.size(); ++at) {
    depth += text[at] == '(' ? 1 : text[at] == ')' ? -1 : 0;
    if (depth == 0) return at + 1;
  }
  return std::string::npos;
}

/// A sign in the text: where its name begins, the place after its bracket, its argument and which sign it is.
struct Occurrence {
  std::size_t from = 0, to = 0;
  std::string argument;
  const SignStep* sign = nullptr;
};

std::vector<Occurrence> signsIn(const std::string& text) {
  std::vector<Occurrence> found;
  for (const SignStep& sign : kSigns) {
    const std::string opening = std::string(sign.name) + "(";
    for (std::size_t at = text.find(opening); at != std::string::npos; at = text.find(opening, at + 1)) {
      if (at > 0 && partOfAName(text[at - 1])) continue;
      const std::size_t open = at + sign.name.size(), end = afterTheBracket(text, open);
      if (end == std::string::npos) return {};
      found.push_back({at, end, text.substr(open + 1, end - open - 2), &sign});
    }
  }
  return found;
}

/// The text with each sign of the argument u read as its value on one side (0 below, 1 at, 2 above).
std::string branch(const std::string& text, const std::vector<Occurrence>& signs, const std::string& u, int side) {
  std::string result;
  std::size_t done = 0;
  for (const Occurrence& s : signs) {
    if (s.argument != u || s.from < done) continue;
    result += text.substr(done, s.from - done);
    result += s.sign->values[static_cast<std::size_t>(side)];
    done = s.to;
  }
  return result + text.substr(done);
}

/// Whether u is X or a single call NAME(…), which stands as a factor wherever its text does.
bool atom(const std::string& u) {
  if (u == "X") return true;
  const std::size_t open = u.find('(');
  if (open == 0 || open == std::string::npos) return false;
  for (std::size_t at = 0; at < open; ++at) {
    if (std::isalpha(static_cast<unsigned char>(u[at])) == 0) return false;
  }
  return afterTheBracket(u, open) == u.size();
}

/// The text with 0 in place of each occurrence of the part u: of X or of a call wherever its text stands on its own,
/// of any other part where it stands in brackets, so that each is the part u itself.
std::string withZeroFor(const std::string& text, const std::string& u) {
  if (u == "X") return terms::withInPlaceOfX(text, "0");
  const std::string part = atom(u) ? u : "(" + u + ")";
  std::string result;
  std::size_t done = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
    if (at < done || (atom(u) && at > 0 && partOfAName(text[at - 1]))) continue;
    result += text.substr(done, at - done) + "(0)";
    done = at + part.size();
  }
  return result + text.substr(done);
}

Enclosure over(const std::string& text, double lo, double hi, long precision = 64) {
  return TermEnclosure(terms::Term(text), TermEnclosure::Mode::Pure).over(lo, hi, precision);
}

/// The argument of the signs that may turn in [lo, hi], where all of them share it and it is continuous there.
std::optional<std::string> turningArgument(const std::vector<Occurrence>& signs, double lo, double hi) {
  std::optional<std::string> turning;
  for (const Occurrence& s : signs) {
    if (turning == s.argument) continue;
    const Enclosure u = over(s.argument, lo, hi);
    if (u.regular() && u.excludesZero()) continue;
    if (turning || !u.regular()) return std::nullopt;
    turning = s.argument;
  }
  return turning;
}

std::string difference(const std::string& a, const std::string& b) { return "(" + a + ")-(" + b + ")"; }

/// The branches of the signs of one argument u on [lo, hi], each with a value at every place there and continuous,
/// and each with 0 for u: below, at and above its zero.
struct SignBranches {
  std::string u;
  std::array<std::string, 3> atTheZero;
  /// Whether u passes 0 in [lo, hi].
  bool turns = false;
};

std::optional<SignBranches> signBranches(const std::string& f, double lo, double hi) {
  const std::vector<Occurrence> signs = signsIn(f);
  const std::optional<std::string> u = turningArgument(signs, lo, hi);
  if (!u) return std::nullopt;
  SignBranches b{.u = *u};
  for (int side = 0; side < 3; ++side) {
    const std::string text = branch(f, signs, *u, side);
    if (!over(text, lo, hi).regular()) return std::nullopt;
    b.atTheZero[side] = withZeroFor(text, *u);
  }
  const Enclosure below = over(*u, lo, lo), above = over(*u, hi, hi);
  b.turns = below.regular() && above.regular() && below.excludesZero() && above.excludesZero() &&
            (below.lower > 0) != (above.lower > 0);
  return b;
}

/// At a zero of u each branch has the value it has with 0 for u: where those of both sides are that at the zero, f
/// is continuous there.
bool continuous(const SignBranches& b) {
  const auto alike = [&](int side) {
    return terms::vanishesFormally(terms::Term(difference(b.atTheZero[side], b.atTheZero[1])));
  };
  return alike(0) && alike(2);
}

/// What the branches of the signs of one argument tell.
std::optional<AcrossAStep> bySigns(const std::string& f, double lo, double hi) {
  const std::optional<SignBranches> b = signBranches(f, lo, hi);
  if (!b) return std::nullopt;
  if (continuous(*b)) return AcrossAStep::Continuous;
  if (!b->turns) return std::nullopt;
  for (const long precision : kPrecisions) {
    const Enclosure apart = over(difference(b->atTheZero[0], b->atTheZero[2]), lo, hi, precision);
    if (apart.regular() && apart.excludesZero()) return AcrossAStep::Jump;
  }
  return std::nullopt;
}

std::string typedUpper(std::string_view f) {
  std::string text;
  for (const char c : f) {
    if (c != ' ') text += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  }
  return text;
}

}  // namespace

AcrossAStep acrossAStep(std::string_view f, double lo, double hi) {
  const std::string text = typedUpper(f);
  if (const std::optional<AcrossAStep> told = bySigns(text, lo, hi)) return *told;
  const TermEnclosure series(terms::Term(text), TermEnclosure::Mode::Pure);
  for (const long precision : kPrecisions) {
    const std::optional<TermEnclosure::Kink> kink = series.kinkWithin(lo, hi, precision);
    if (kink && kink->valuesApart) return AcrossAStep::Jump;
  }
  return AcrossAStep::Undecided;
}

bool zeroWhereASignTurns(std::string_view f, double lo, double hi) {
  const std::optional<SignBranches> b = signBranches(typedUpper(f), lo, hi);
  return b && b->turns && continuous(*b) && terms::vanishesFormally(terms::Term(b->atTheZero[1]));
}

}  // namespace search
