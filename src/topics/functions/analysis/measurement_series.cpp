#include "topics/functions/analysis/measurement_series.h"

#include <cmath>
#include <numeric>

#include "base/number_text.h"
#include "terms/term.h"
#include "terms/term_part.h"

namespace topics::functions {
namespace {

bool isNamePart(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || static_cast<unsigned char>(c) >= 0x80;
}

}  // namespace

std::string withY(std::string_view relation, double y) {
  const std::string value = "(" + base::exactNumberText(y) + ")";
  std::string result;
  for (std::size_t i = 0; i < relation.size();) {
    if (!isNamePart(relation[i])) {
      result += relation[i++];
      continue;
    }
    // A name is a run of letters and digits, so the Y of a function name stays.
    std::size_t end = i;
    while (end < relation.size() && isNamePart(relation[end])) ++end;
    const std::string_view name = relation.substr(i, end - i);
    result += name == "Y" ? value : std::string(name);
    i = end;
  }
  return result;
}

std::optional<double> relationValue(std::string_view relation, MeasuredPair pair) {
  const terms::TermValue value = terms::Term(terms::asPart(withY(relation, pair.y))).evaluate(pair.x);
  if (value.status != terms::kValid) return std::nullopt;
  return value.value;
}

std::optional<double> Spread::relative() const {
  if (mean == 0) return std::nullopt;
  return std::sqrt(variance) / std::abs(mean);
}

std::optional<Spread> spreadOf(const std::vector<double>& values) {
  if (values.size() < 2) return std::nullopt;
  const double n = static_cast<double>(values.size());
  const double mean = std::accumulate(values.begin(), values.end(), 0.0) / n;
  double squares = 0;
  for (const double v : values) squares += (v - mean) * (v - mean);
  const Spread spread{mean, squares / (n - 1)};
  if (!std::isfinite(spread.mean) || !std::isfinite(spread.variance)) return std::nullopt;
  return spread;
}

SeriesAnalysis analyseSeries(const std::vector<MeasuredPair>& pairs, std::string_view userRelation) {
  SeriesAnalysis analysis;
  std::vector<double> proportional, quadratic, user;
  for (const MeasuredPair& p : pairs) {
    proportional.push_back(p.y / p.x);
    quadratic.push_back(p.y / p.x / p.x);
    analysis.userValues.push_back(relationValue(userRelation, p));
    if (analysis.userValues.back()) user.push_back(*analysis.userValues.back());
  }
  analysis.proportional = spreadOf(proportional);
  analysis.quadratic = spreadOf(quadratic);
  analysis.user = spreadOf(user);
  for (std::size_t k = 0; k < kStandardRelations.size(); ++k) {
    std::vector<double> values;
    for (const MeasuredPair& p : pairs) {
      if (const std::optional<double> v = relationValue(kStandardRelations[k], p)) values.push_back(*v);
    }
    const std::optional<Spread> spread = spreadOf(values);
    const std::optional<double> relative = spread ? spread->relative() : std::nullopt;
    if (relative && (!analysis.winner || *relative < analysis.winnerSpread)) {
      analysis.winner = k;
      analysis.winnerSpread = *relative;
    }
  }
  return analysis;
}

double powerOfTenFactor(double largest, double upper) {
  double factor = 1, m = std::abs(largest);
  if (m == 0 || !std::isfinite(m)) return 1;
  while (m > upper) {
    factor *= 10;
    m /= 10;
  }
  while (m < 0.1) {
    factor /= 10;
    m *= 10;
  }
  return factor;
}

}  // namespace topics::functions
