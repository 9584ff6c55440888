#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <vector>

#include "terms/limit_calculus.h"
#include "terms/program.h"
#include "terms/term.h"

// The limits of a term at a border of its domain where a logarithm falls beyond every bound, read by the rules of
// limits at infinity: as a function of the logarithm itself.
namespace terms {

namespace {

using Kind = RuledLimit::Kind;
using Program = std::vector<Term::Instruction>;

/// Whether `part` stands in `program` from step k on, as a whole part.
bool partAt(const Program& program, const std::vector<std::size_t>& starts, std::size_t k, const Program& part) {
  const std::size_t last = k + part.size() - 1;
  return !part.empty() && last < program.size() && starts[last] == k &&
         std::equal(part.begin(), part.end(), program.begin() + static_cast<std::ptrdiff_t>(k), sameStep);
}

/// The rules' limit as a side limit: a value within its error, or ±∞.
std::optional<SideLimit> sideLimit(const std::optional<RuledLimit>& r) {
  if (!r) return std::nullopt;
  if (r->kind == Kind::PlusInfinity || r->kind == Kind::MinusInfinity) return SideLimit{r->kind, 0, 0};
  if (r->kind != Kind::Value || !std::isfinite(r->value) || !std::isfinite(r->error)) return std::nullopt;
  constexpr double kInfinity = std::numeric_limits<double>::infinity();
  if (r->error == 0) return SideLimit{Kind::Value, r->value, r->value};
  return SideLimit{Kind::Value, std::nextafter(r->value - r->error, -kInfinity),
                   std::nextafter(r->value + r->error, kInfinity)};
}

}  // namespace

std::optional<BorderLimit> limitAsTheLogarithmFalls(const Term& term, const Term::PolarPart& logarithm) {
  static const std::optional<std::uint8_t> exponential = findKeyword("EXP");
  const Program& program = term.program_;
  const std::vector<std::size_t> starts = partStarts(program);
  if (starts.empty() || !exponential) return std::nullopt;
  // t = ln u in place of each LN(u), e^t in place of each other u.
  Program through;
  for (std::size_t k = 0; k < program.size();) {
    if (partAt(program, starts, k, logarithm.part.program_)) {
      through.push_back({Term::Instruction::Code::kX});
      k += logarithm.part.program_.size();
    } else if (partAt(program, starts, k, logarithm.argument.program_)) {
      through.push_back({Term::Instruction::Code::kX});
      through.push_back({Term::Instruction::Code::kCall, *exponential});
      k += logarithm.argument.program_.size();
    } else {
      const Term::Instruction::Code code = program[k].code;
      if (code == Code::kX || code == Code::kUnreadable || code == Code::kSetP) return std::nullopt;
      through.push_back(program[k++]);
    }
  }
  Term g(term);
  g.program_ = through;
  const std::optional<SideLimit> limit = sideLimit(limitByRules(g, -1));
  if (!limit) return std::nullopt;
  BorderLimit found{*limit};
  if (limit->kind != Kind::Value || limit->lower != 0 || limit->upper != 0) return found;
  // The sign of the values as they come near: the limit of f/|f|.
  Term sign(term);
  sign.program_ = through;
  sign.program_.insert(sign.program_.end(), through.begin(), through.end());
  sign.program_.push_back({Term::Instruction::Code::kAbsolute});
  sign.program_.push_back({Term::Instruction::Code::kDivide});
  const std::optional<RuledLimit> r = limitByRules(sign, -1);
  if (r && r->kind == Kind::Value && std::abs(r->value) == 1 && r->error < 1) found.approach = r->value > 0 ? 1 : -1;
  return found;
}

}  // namespace terms
