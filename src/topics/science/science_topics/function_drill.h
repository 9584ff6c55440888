#pragma once

#include <string>
#include <vector>

#include "platform/random.h"
#include "platform/text.h"

namespace topics::science {

/// The function types of the drill, in the order of its list.
inline constexpr int kFunctionTypes = 12;

/// A candidate value of a coefficient: its text as the solution shows it, and its value.
struct CandidateValue {
  std::string text;
  double value = 0;
};
/// The candidates of a and b of one type.
struct TypeValues {
  std::vector<CandidateValue> a, b;
};
/// The task list: three lines for each type, a title, the values of a and the values of b, each value a term followed
/// by a comma. Throws a `platform::Error` for a list that lacks a type or has a type without values.
std::vector<TypeValues> readTaskList(const platform::Lines& lines);

/// A question: the target as a term of numbers, and the same written with the coefficients' texts.
struct DrillTask {
  std::string zielterm;
  std::string loesungstext;
};
DrillTask makeTask(int type, const TypeValues& values, platform::Random& random);

/// Whether the answer is the target: the same text, or values within 0.02 of it at 100 random points of -5 to 5.
bool answerMatches(std::string_view answer, std::string_view target, platform::Random& random);

/// The school grade of so many right answers out of so many questions; 6 without a question.
int schoolGrade(int right, int asked);

}  // namespace topics::science
