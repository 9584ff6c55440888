#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace topics::simulations {

/// The row that sums up the small parties: it stands for many lists, none of which has a seat of its own.
inline constexpr const char* kOthers = "Sonstige";

/// The votes of the parties of an election and how seats are allotted to them.
struct ElectionInput {
  std::vector<std::int64_t> votes;  ///< by party; 0 for an empty row
  std::vector<std::string> names;   ///< by party, where known; the row kOthers gets no seat
  std::int64_t seats = 500;
  double threshold = 5;         ///< in percent of the total; a party strictly below it gets no seat
  std::int64_t eligible = 0;    ///< 0 when the data give none
  bool countNonVoters = false;  ///< shares of the electorate instead of the votes cast
};

struct Allocation {
  std::int64_t total = 0;           ///< the votes cast, or the electorate when non-voters count
  std::vector<double> shares;       ///< of the total
  std::int64_t belowThreshold = 0;  ///< the votes of the parties that get no seat
  /// By party, for the three methods; empty when no party has passed the threshold.
  std::vector<std::int64_t> dHondt, hareNiemeyer, hagenbachBischoff;
  /// A seat for every full number of votes per seat: the electorate or the total divided by the seats, so that fewer
  /// seats than planned may be given; none for kOthers; empty when there is no such number.
  std::vector<std::int64_t> automatic;
  std::int64_t automaticSum = 0;
};

/// Shares, and the seats by d'Hondt, Hare-Niemeyer and Hagenbach-Bischoff, which all count only the valid votes of the
/// parties that have passed the threshold (never those of kOthers), and by the automatic method. Equal claims go to the
/// party listed first.
Allocation allocateSeats(const ElectionInput& input);

/// Seats in proportion to the highest quotients votes / (seats + 1), beginning with `start`.
std::vector<std::int64_t> highestQuotients(const std::vector<std::int64_t>& votes, std::int64_t seats,
                                           std::vector<std::int64_t> start);
std::vector<std::int64_t> hareNiemeyer(const std::vector<std::int64_t>& votes, std::int64_t seats);
/// The quota is the whole part of votes / (seats + 1), plus one; the seats left go one to a party, by the largest
/// votes / (seats + 1) after the first step.
std::vector<std::int64_t> hagenbachBischoff(const std::vector<std::int64_t>& votes, std::int64_t seats);

/// A slice of the half-circle chart: its name and share, and its angles in degrees from the right end of the
/// diameter, counter-clockwise over the top.
struct ChartSlice {
  std::string name;
  double share = 0;
  double from = 0;
  double to = 0;
  bool nonVoters = false;
};

/// The slices of the chart: parties of at least 2 % that have passed the threshold, in the order of the rows, or,
/// when non-voters count, together with the non-voters sorted by size. A row "Sonstige" at the end is never drawn.
std::vector<ChartSlice> chartSlices(const std::vector<std::string>& names, const std::vector<double>& shares,
                                    double nonVoterShare, double threshold, bool countNonVoters);

/// The year of a catalogue title: the four characters from its first digit on.
std::optional<int> electionYear(const std::string& title);

}  // namespace topics::simulations
