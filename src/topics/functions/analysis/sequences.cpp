#include "topics/functions/analysis/sequences.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "base/exact_sum.h"
#include "base/number_text.h"
#include "platform/format.h"
#include "plot/kinds/context.h"
#include "search/limits.h"
#include "topics/functions/analysis/recursive_limit.h"

namespace topics::functions {
namespace {

constexpr double kLargestSum = 1e10;
/// Beyond this a table is no longer read, and printing it would take long.
constexpr std::ptrdiff_t kMostTableLines = 10'000;
/// A long run asks for progress after so many members.
constexpr std::int64_t kPollEvery = 4096;

double share(std::int64_t done, std::int64_t total) {
  return total <= 0 ? 1 : std::min(1.0, static_cast<double>(done) / static_cast<double>(total));
}

}  // namespace

int recursionDepth(std::string_view term) {
  if (term.find("A(K-2)") != std::string_view::npos) return 2;
  return term.find("A(K-1)") != std::string_view::npos ? 1 : 0;
}

std::string evaluatedSequenceTerm(std::string_view term) {
  const std::string predecessors = platform::replaceAll(platform::replaceAll(term, "A(K-1)", "(R)"), "A(K-2)", "(Q)");
  return plot::replaceName(predecessors, "K", "X");
}

bool isMalformedSequenceTerm(std::string_view term) {
  if (platform::trim(term).empty()) return false;
  return terms::Term(evaluatedSequenceTerm(term)).evaluate(1.0001).status == terms::kMalformed;
}

SequenceMembers::SequenceMembers(std::string_view term, const SequenceStart& start)
    : term_(evaluatedSequenceTerm(term), terms::Term::Range::Wide),
      depth_(recursionDepth(term)),
      k_(start.k0),
      startValuesLeft_(depth_),
      r_(start.a1),
      q_(start.a2) {}

terms::TermValue SequenceMembers::next() {
  terms::TermValue member;
  if (startValuesLeft_ > 0) {
    member.value = startValuesLeft_-- == 2 ? q_ : r_;
  } else {
    terms::termspeicher.Q = q_;
    terms::termspeicher.R = r_;
    member = term_.evaluate(static_cast<double>(k_));
    // Undefined members are passed on all the same, as the value the parser gives them.
    if (depth_ > 1) q_ = r_;
    if (depth_ > 0) r_ = member.value;
  }
  ++k_;
  return member;
}

search::Limit sequenceLimit(std::string_view term, const SequenceStart& start) {
  if (platform::trim(term).empty()) return {};
  if (recursionDepth(term) == 0) {
    return search::limitAtInfinity(evaluatedSequenceTerm(term), 1, {.whole = true});
  }
  return recursiveSequenceLimit(term, start);
}

PartialSum partialSum(std::string_view term, const SequenceStart& start, std::int64_t from, std::int64_t to,
                      const Progress& progress) {
  PartialSum sum;
  SequenceMembers members(term, start);
  const bool recursive = members.depth() > 0;
  // An explicit sequence starts where the sum does; a recursive one has to be run from its beginning.
  if (!recursive) members = SequenceMembers(term, {.a1 = start.a1, .a2 = start.a2, .k0 = from});
  const std::int64_t first = members.index();
  base::ExactSum total;
  bool anyValue = false;
  while (members.index() <= to) {
    const std::int64_t k = members.index();
    if ((k - first) % kPollEvery == kPollEvery - 1 && !progress(share(k - first, to - first))) {
      sum.complete = false;
      return sum;
    }
    const terms::TermValue member = members.next();
    if (k < from) continue;
    if (member.status == terms::kClamped) {
      sum.tooLarge = true;
      return sum;
    }
    if (!member.usable()) continue;
    total.add(member.value);
    anyValue = true;
  }
  sum.withoutValues = !anyValue;
  sum.value = total.value();
  if (!(std::abs(sum.value) <= std::numeric_limits<double>::max())) {
    sum.tooLarge = true;
    sum.value = 0;
  }
  return sum;
}

platform::Lines memberTable(std::string_view term, const SequenceStart& start, std::int64_t last, int decimals,
                            const Progress& progress) {
  platform::Lines lines;
  SequenceMembers members(term, start);
  base::ExactSum running;
  for (int k = 0; k < members.depth(); ++k) running.add(members.next().value);
  extended sum = running.value();
  const std::int64_t first = members.index();
  do {
    const std::int64_t k = members.index();
    if ((k - first) % kPollEvery == kPollEvery - 1 && !progress(share(k - first, last - first))) break;
    const terms::TermValue member = members.next();
    std::string line = fmt::format("{:>3}\t", k);
    if (member.usable()) {
      running.add(member.value);
      sum = running.value();
      line += sequenceNumberText(member.value, 2, decimals) + "\t" + sumText(sum, 2, decimals);
    } else {
      line += member.status == terms::kClamped ? "zu groß" : "unbestimmt";
    }
    lines.push_back(std::move(line));
    if (member.status == terms::kClamped) break;
  } while (members.index() <= last && std::abs(sum) <= kLargestSum && std::ssize(lines) < kMostTableLines);
  return lines;
}

std::string sequenceNumberText(double value, int width, int decimals) {
  constexpr double kPowerFormFrom = 1e15;
  constexpr int kMantissaDecimals = 9;
  if (!(std::abs(value) >= kPowerFormFrom)) return base::zahlzutext(value, width, decimals);
  int exponent = static_cast<int>(std::floor(std::log10(std::abs(value))));
  double mantissa = value / std::pow(10.0, exponent);
  // Rounding may carry the mantissa to 10.
  if (std::abs(std::round(mantissa * 1e9) / 1e9) >= 10) {
    mantissa /= 10;
    ++exponent;
  }
  return base::zahlzutext(mantissa, 1, kMantissaDecimals) + "·10^" + std::to_string(exponent);
}

std::string sumText(extended value, int width, int decimals) {
  constexpr extended kPowerFormFrom = 1e15L;
  if (!(std::abs(value) < kPowerFormFrom) || decimals <= 0) {
    return sequenceNumberText(static_cast<double>(value), width, decimals);
  }
  // The whole part is exact, and so is what is left of it; scaling that rounds once.
  const extended magnitude = std::abs(value), whole = std::trunc(magnitude), unit = std::pow(10.0L, decimals);
  auto wholeDigits = static_cast<std::int64_t>(whole);
  auto fraction = static_cast<std::int64_t>(std::round((magnitude - whole) * unit));
  if (fraction == static_cast<std::int64_t>(unit)) {
    fraction = 0;
    ++wholeDigits;
  }
  const std::string digits = fmt::format("{}{}{:0{}}", value < 0 ? "-" : "", wholeDigits, fraction, decimals);
  return base::scaledDecimalText(digits, decimals);
}

std::string partialSumText(const PartialSum& sum, int decimals) {
  if (!sum.complete) return "";
  // As the table writes a member without a value.
  if (sum.withoutValues) return "unbestimmt";
  return sum.tooLarge ? "zu groß" : sumText(sum.value, 1, decimals);
}

}  // namespace topics::functions
