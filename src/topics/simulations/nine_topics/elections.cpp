#include "topics/simulations/nine_topics/elections.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace topics::simulations {

namespace {

std::int64_t sum(const std::vector<std::int64_t>& values) {
  return std::accumulate(values.begin(), values.end(), std::int64_t{0});
}

/// The index of the largest value; the first of equal ones.
template <class Value>
std::size_t largest(const std::vector<Value>& values) {
  return std::max_element(values.begin(), values.end()) - values.begin();
}

bool isOthers(const ElectionInput& input, std::size_t party) {
  return party < input.names.size() && input.names[party] == kOthers;
}

}  // namespace

std::vector<std::int64_t> highestQuotients(const std::vector<std::int64_t>& votes, std::int64_t seats,
                                           std::vector<std::int64_t> start) {
  std::int64_t given = sum(start);
  std::vector<double> quotient(votes.size());
  for (std::size_t i = 0; i < votes.size(); ++i) quotient[i] = static_cast<double>(votes[i]) / (start[i] + 1);
  for (; given < seats; ++given) {
    const std::size_t winner = largest(quotient);
    if (quotient[winner] <= 0) break;
    ++start[winner];
    quotient[winner] = static_cast<double>(votes[winner]) / (start[winner] + 1);
  }
  return start;
}

std::vector<std::int64_t> hareNiemeyer(const std::vector<std::int64_t>& votes, std::int64_t seats) {
  const std::int64_t total = sum(votes);
  std::vector<std::int64_t> result(votes.size(), 0);
  if (total <= 0) return result;
  std::vector<long double> remainder(votes.size());
  for (std::size_t i = 0; i < votes.size(); ++i) {
    const long double quota = static_cast<long double>(seats) * votes[i] / total;
    result[i] = static_cast<std::int64_t>(std::floor(quota));
    remainder[i] = quota - result[i];
  }
  // Each party gets at most one seat for its remainder.
  for (std::int64_t given = sum(result); given < seats; ++given) {
    const std::size_t winner = largest(remainder);
    if (remainder[winner] <= 0) break;
    ++result[winner];
    remainder[winner] = 0;
  }
  return result;
}

std::vector<std::int64_t> hagenbachBischoff(const std::vector<std::int64_t>& votes, std::int64_t seats) {
  const std::int64_t total = sum(votes);
  std::vector<std::int64_t> result(votes.size(), 0);
  if (total <= 0) return result;
  const std::int64_t quota = total / (seats + 1) + 1;
  for (std::size_t i = 0; i < votes.size(); ++i) result[i] = votes[i] / quota;
  // The seats left go by the quotients of the first step, and a party that has one of them is not asked again, so
  // no party gets two: votes 50 and 262 for 27 seats give 5 and 22, where d'Hondt gives 4 and 23.
  std::vector<double> quotient(votes.size());
  for (std::size_t i = 0; i < votes.size(); ++i) quotient[i] = static_cast<double>(votes[i]) / (result[i] + 1);
  for (std::int64_t given = sum(result); given < seats; ++given) {
    const std::size_t winner = largest(quotient);
    if (quotient[winner] <= 0) break;
    ++result[winner];
    quotient[winner] = 0;
  }
  return result;
}

Allocation allocateSeats(const ElectionInput& input) {
  Allocation result;
  const std::size_t parties = input.votes.size();
  const std::int64_t cast = sum(input.votes);
  std::int64_t total = cast;
  if (input.countNonVoters && input.eligible > 0)
    total = (total + input.eligible - 1) / input.eligible * input.eligible;
  result.total = total;
  if (total <= 0) return result;
  std::vector<std::int64_t> passed = input.votes;
  result.shares.resize(parties);
  for (std::size_t i = 0; i < parties; ++i) {
    result.shares[i] = static_cast<double>(input.votes[i]) / total;
    if (100 * result.shares[i] < input.threshold || isOthers(input, i)) passed[i] = 0;
  }
  result.belowThreshold = cast - sum(passed);
  if (sum(passed) > 0) {
    result.dHondt = highestQuotients(passed, input.seats, std::vector<std::int64_t>(parties, 0));
    result.hareNiemeyer = hareNiemeyer(passed, input.seats);
    result.hagenbachBischoff = hagenbachBischoff(passed, input.seats);
  }
  const double perSeat = static_cast<double>(input.eligible > 0 ? input.eligible : total) / input.seats;
  if (perSeat > 0) {
    for (std::size_t i = 0; i < parties; ++i) {
      result.automatic.push_back(isOthers(input, i) ? 0
                                                    : static_cast<std::int64_t>(std::floor(input.votes[i] / perSeat)));
    }
    result.automaticSum = sum(result.automatic);
  }
  return result;
}

std::vector<ChartSlice> chartSlices(const std::vector<std::string>& names, const std::vector<double>& shares,
                                    double nonVoterShare, double threshold, bool countNonVoters) {
  std::vector<ChartSlice> entries;
  std::size_t count = std::min(names.size(), shares.size());
  if (count > 0 && names[count - 1] == kOthers) --count;
  for (std::size_t i = 0; i < count; ++i) entries.push_back({names[i].substr(0, 20), shares[i]});
  if (countNonVoters) {
    entries.insert(entries.begin(), {"Nichtwähler", nonVoterShare, 0, 0, true});
    std::stable_sort(entries.begin(), entries.end(),
                     [](const ChartSlice& a, const ChartSlice& b) { return a.share > b.share; });
    entries.pop_back();  // as many entries as parties: the smallest drops out
  }
  double total = 0;
  for (const ChartSlice& entry : entries) {
    if (100 * entry.share >= threshold) total += entry.share;
  }
  std::vector<ChartSlice> slices;
  double angle = 0;
  for (const ChartSlice& entry : entries) {
    if (100 * entry.share < threshold || 100 * entry.share < 2 || total <= 0) continue;
    ChartSlice slice = entry;
    slice.from = angle;
    slice.to = angle + 180 * entry.share / total;
    angle = slice.to;
    slices.push_back(slice);
  }
  return slices;
}

std::optional<int> electionYear(const std::string& title) {
  const std::size_t digit = title.find_first_of("0123456789");
  if (digit == std::string::npos || digit + 4 > title.size()) return {};
  int year = 0;
  for (std::size_t k = digit; k < digit + 4; ++k) {
    if (title[k] < '0' || title[k] > '9') return {};
    year = 10 * year + (title[k] - '0');
  }
  return year;
}

}  // namespace topics::simulations
