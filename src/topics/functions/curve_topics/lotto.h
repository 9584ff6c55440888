#pragma once

#include <array>
#include <string>
#include <vector>

namespace topics::functions {

/// A draw of "6 aus 49" from the list "zlotto".
struct LottoDraw {
  double day = 0;  ///< counted from 30 December 1899
  bool midweek = false;
  std::array<int, 6> numbers{};
  int additional = 0;  ///< 0 for a draw without one
};

/// The nine-line records of the list: day number, day line ("1" for Saturday), six numbers, the additional number. A
/// record cut short by the end of the list, or one whose day or numbers are out of range, is left out.
std::vector<LottoDraw> lottoDraws(const std::vector<std::string>& lines);

/// "9.10.1955": the date of a day number in the short German form.
std::string shortDate(double day);
int yearOf(double day);

/// How many of the distinct numbers of the tip were drawn.
int hitsOf(const std::array<int, 6>& tip, const LottoDraw& draw);

/// The draws with three or more right numbers, as lines "date[ Mi]\thits[ mit ZZ]\tnumbers[,additional]", and the
/// counters: `counts[2 * (h - 3) + with]` for h right numbers without or with the additional number.
struct TipEvaluation {
  std::vector<std::string> lines;
  std::array<int, 8> counts{};
};
TipEvaluation evaluateTip(const std::array<int, 6>& tip, const std::vector<LottoDraw>& draws);

/// How often each number was drawn in the years from `from` to `to`; `order[k]` is the number of bar k, the most
/// frequent first when sorted, the counts exchanged with it.
struct Frequencies {
  std::array<int, 49> count{};
  std::array<int, 49> order{};
  int draws = 0;
};
Frequencies frequencies(const std::vector<LottoDraw>& draws, int from, int to, bool withAdditional, bool sorted);

}  // namespace topics::functions
