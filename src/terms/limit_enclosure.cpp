#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "terms/enclosure.h"
#include "terms/limit_calculus.h"
#include "terms/program.h"
#include "terms/term.h"

// Limits enclosed to any precision. The rules of limits reckon in doubles, so that 1 + e^-40·sgn x reads 1 from both
// sides of 0. Where they give a part's limit exactly, as 1 for x/x and for sgn x from the right, the part stands for
// a ball about that limit, and the parts free of x keep their own values; a ball over the whole then holds the
// limit, at whatever precision it is computed, wherever every step above those parts is continuous about them.
namespace terms {

namespace {

using Program = std::vector<Term::Instruction>;

/// The largest programs read part by part: each part that holds x asks the rules once.
constexpr std::size_t kLongestProgram = 400;

/// How far about its limit the ball of a part reaches, relative to the limit's size, in bits below the precision:
/// any width proves the steps above it continuous, and one below the precision costs nothing of it.
constexpr long kBelowThePrecision = 8;

bool holdsX(const Program& program, std::size_t from, std::size_t to) {
  return std::any_of(program.begin() + static_cast<std::ptrdiff_t>(from),
                     program.begin() + static_cast<std::ptrdiff_t>(to),
                     [](const Term::Instruction& step) { return step.code == Code::kX; });
}

std::string keyOf(const Program& program, std::size_t from, std::size_t to) {
  std::string key;
  for (std::size_t i = from; i < to; ++i) {
    const auto bits = std::bit_cast<std::uint64_t>(program[i].number);
    key.push_back(static_cast<char>(program[i].code));
    key.push_back(static_cast<char>(program[i].keyword));
    key.append(reinterpret_cast<const char*>(&bits), sizeof bits);
  }
  return key;
}

/// Writes a term free of x for the limit of `program` as x grows: every part whose limit the rules give exactly as
/// the ball v + w·x about it, x in [-1, 1], with a width w below the precision and of its own for each distinct part,
/// so that no two parts that only share their limit read as one.
class LimitWriter {
 public:
  using Make = std::function<Term(Program)>;
  using ProgramOf = std::function<Program(const Term&)>;
  LimitWriter(const Program& program, long precision, Make make, ProgramOf programOf)
      : program_(program),
        starts_(partStarts(program)),
        precision_(precision),
        make_(std::move(make)),
        programOf_(std::move(programOf)) {}

  std::optional<Program> written() {
    if (starts_.empty() || program_.size() > kLongestProgram) return std::nullopt;
    Program out;
    if (!write(0, program_.size(), out)) return std::nullopt;
    return out;
  }

  /// Whether every ball written is about a limit the rules give exactly: then two terms written alike have one limit.
  bool exact() const { return exact_; }

 private:
  bool write(std::size_t from, std::size_t to, Program& out) {
    if (!holdsX(program_, from, to)) {
      out.insert(out.end(), program_.begin() + static_cast<std::ptrdiff_t>(from),
                 program_.begin() + static_cast<std::ptrdiff_t>(to));
      return true;
    }
    const std::optional<RuledLimit> r = limitByRules(partOf(from, to), 1);
    if (exact(r)) {
      ballAbout(r->value, 0, keyOf(program_, from, to), out);
      return true;
    }
    // A part that grows beyond every bound has no ball about its limit, and a step above it none either.
    if (r && (r->kind == RuledLimit::Kind::PlusInfinity || r->kind == RuledLimit::Kind::MinusInfinity)) return false;
    if (besideConstantFactors(from, to, out)) return true;
    const std::size_t written = out.size();
    if (throughItsOperands(from, to, out)) return true;
    out.resize(written);
    // A limit the rules know only to within their rounding, as π/2 of ARCTAN(x): a ball as wide.
    if (!r || r->kind != RuledLimit::Kind::Value || !std::isfinite(r->value) || !std::isfinite(r->error)) return false;
    exact_ = false;
    ballAbout(r->value, r->error, keyOf(program_, from, to), out);
    return true;
  }

  bool throughItsOperands(std::size_t from, std::size_t to, Program& out) {
    const Term::Instruction& last = program_[to - 1];
    if (last.code < Code::kNegate || last.code == Code::kSetP) return false;
    if (last.code < Code::kAdd) {
      if (!write(from, to - 1, out)) return false;
    } else {
      const std::size_t second = starts_[to - 2];
      if (!write(from, second, out) || !write(second, to - 1, out)) return false;
    }
    out.push_back(last);
    return true;
  }

  static bool exact(const std::optional<RuledLimit>& r) {
    return r && r->kind == RuledLimit::Kind::Value && r->error == 0 && std::isfinite(r->value);
  }

  Term partOf(std::size_t from, std::size_t to) const {
    return make_(Program(program_.begin() + static_cast<std::ptrdiff_t>(from),
                         program_.begin() + static_cast<std::ptrdiff_t>(to)));
  }

  /// A product whose factors with x have a limit the rules give exactly, beside factors free of x that their doubles
  /// round, as e^-40·|x|/x: those factors times the ball about that limit.
  bool besideConstantFactors(std::size_t from, std::size_t to, Program& out) {
    const Code code = program_[to - 1].code;
    if (code != Code::kMultiply && code != Code::kDivide && code != Code::kNegate) return false;
    const std::optional<Term::ConstantSplit> split = partOf(from, to).constantFactors();
    if (!split) return false;
    const std::optional<RuledLimit> r = limitByRules(split->rest, 1);
    if (!exact(r)) return false;
    const Program constant = programOf_(split->constant);
    out.insert(out.end(), constant.begin(), constant.end());
    const Program rest = programOf_(split->rest);
    ballAbout(r->value, 0, keyOf(rest, 0, rest.size()), out);
    out.push_back({Code::kMultiply});
    return true;
  }

  /// v + (error + s·2^-(precision + 8))·x, the power exact beyond the doubles.
  void ballAbout(double v, double error, const std::string& key, Program& out) {
    const auto [known, fresh] = widths_.emplace(key, widths_.size());
    const double s = std::max(1.0, std::abs(v)) * (1 + static_cast<double>(known->second) / 64);
    out.push_back({Code::kNumber, 0, v});
    if (error > 0) out.push_back({Code::kNumber, 0, error});
    out.push_back({Code::kNumber, 0, s});
    out.push_back({Code::kNumber, 0, 2});
    out.push_back({Code::kNumber, 0, -static_cast<double>(precision_ + kBelowThePrecision)});
    out.push_back({Code::kPower});
    out.push_back({Code::kMultiply});
    if (error > 0) out.push_back({Code::kAdd});
    out.push_back({Code::kX});
    out.push_back({Code::kMultiply});
    out.push_back({Code::kAdd});
  }

  const Program& program_;
  std::vector<std::size_t> starts_;
  long precision_;
  Make make_;
  ProgramOf programOf_;
  std::map<std::string, std::size_t> widths_;
  bool exact_ = true;
};

/// The limit as a term over x in [-1, 1], whose ball there holds it: nothing where some part is neither known to the
/// rules nor made of such parts, or a step above them is not continuous about them.
std::optional<RuledLimitTerm> limitBall(const Term& approached, long precision) {
  std::optional<RuledLimitTerm> ball = ruledLimitTerm(approached, precision);
  if (!ball || !TermEnclosure(ball->term, TermEnclosure::Mode::Pure).over(-1, 1, precision).regular()) {
    return std::nullopt;
  }
  return ball;
}

}  // namespace

std::optional<RuledLimitTerm> ruledLimitTerm(const Term& term, long precision) {
  const auto make = [&term](Program program) {
    Term part = term;
    part.program_ = std::move(program);
    return part;
  };
  const auto programOf = [](const Term& part) { return part.program_; };
  LimitWriter writer(term.program_, precision, make, programOf);
  const std::optional<Program> program = writer.written();
  if (!program) return std::nullopt;
  return RuledLimitTerm{make(*program), writer.exact()};
}

std::optional<EnclosedJump> jumpByRules(const Term& term, double x, long precision) {
  const std::optional<RuledLimitTerm> right = limitBall(term.approaching(x, 1), precision);
  if (!right) return std::nullopt;
  const std::optional<RuledLimitTerm> left = limitBall(term.approaching(x, -1), precision);
  if (!left) return std::nullopt;
  const Enclosure jump = TermEnclosure(right->term.minus(left->term), TermEnclosure::Mode::Pure).over(-1, 1, precision);
  if (!jump.regular()) return std::nullopt;
  const bool alike =
      right->exact && left->exact && std::ranges::equal(right->term.program_, left->term.program_, sameStep);
  const auto sideOf = [&](const RuledLimitTerm& side) {
    return TermEnclosure(side.term, TermEnclosure::Mode::Pure).over(-1, 1, precision);
  };
  return EnclosedJump{jump, alike, sideOf(*left), sideOf(*right)};
}

}  // namespace terms
