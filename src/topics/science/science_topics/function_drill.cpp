#include "topics/science/science_topics/function_drill.h"

#include <cmath>

#include "base/number_text.h"
#include "base/term_tools.h"
#include "platform/error.h"
#include "platform/format.h"
#include "terms/term.h"

namespace topics::science {
namespace {

std::vector<CandidateValue> readValues(const std::string& line) {
  std::vector<CandidateValue> values;
  std::size_t start = 0;
  // Text after the last comma is not a value.
  for (std::size_t comma = line.find(','); comma != std::string::npos; comma = line.find(',', start)) {
    const std::string text = platform::trim(line.substr(start, comma - start));
    start = comma + 1;
    const terms::Term term(text);
    const terms::TermValue value = term.evaluate(0);
    if (text.empty() || !value.usable())
      throw platform::Error(fmt::format("Ungültiger Wert „{}“ in der Aufgabenliste.", text));
    values.push_back({text, value.value});
  }
  return values;
}

CandidateValue negated(CandidateValue v) { return {"-" + v.text, -v.value}; }

}  // namespace

std::vector<TypeValues> readTaskList(const platform::Lines& lines) {
  if (lines.size() < 3 * kFunctionTypes) throw platform::Error("Der Aufgabenliste fehlen Funktionstypen.");
  std::vector<TypeValues> types;
  for (int type = 0; type < kFunctionTypes; ++type) {
    TypeValues values{readValues(lines[3 * type + 1]), readValues(lines[3 * type + 2])};
    if (values.a.empty() || values.b.empty())
      throw platform::Error("Ein Funktionstyp der Aufgabenliste hat keine Werte.");
    types.push_back(std::move(values));
  }
  return types;
}

DrillTask makeTask(int type, const TypeValues& values, platform::Random& random) {
  CandidateValue a = values.a[random.below(int(values.a.size()))];
  CandidateValue b = values.b[random.below(int(values.b.size()))];
  if (random.real() < 0.45) a = negated(a);
  if (random.real() < 0.45) b = negated(b);
  const std::string s = random.real() >= 0.6 ? "-" : "";
  const std::string f = type >= 4 && type != 8 && random.real() < 0.4 ? "COS" : "SIN";
  std::string A = a.text, B = b.text;
  if (a.value > 0 && type == 3) A = "+" + A;
  // b is a summand but in the two types where it multiplies x.
  if (b.value > 0 && type != 6 && type != 11) B = "+" + B;
  // An exponent such as 1/2 needs its brackets.
  if (type == 8 && A.find_first_of("+-*/^", A[0] == '-' ? 1 : 0) != std::string::npos) A = "(" + A + ")";
  if (b.value == 0) B.clear();
  const std::string ta = base::zahlzutextp(a.value, 1, 8), sa = base::zahlmitvorzeichenp(a.value, 1, 8);
  const std::string tb = base::zahlzutextp(b.value, 1, 8), sb = base::zahlmitvorzeichenp(b.value, 1, 8);
  switch (type) {
    case 0:
    case 1: return {ta + "*X" + sb, A + "*X" + B};
    case 2: return {ta + "*X^2" + sb, A + "*X^2" + B};
    case 3: return {s + "(X" + sa + ")^2" + sb, s + "(X" + A + ")^2" + B};
    case 4: return {ta + "*" + f + "(X" + sb + ")", A + "*" + f + "(X" + B + ")"};
    case 5: return {ta + "*" + f + "(X)" + sb, A + "*" + f + "(X)" + B};
    case 6: return {ta + "*" + f + "(" + tb + "*X)", A + "*" + f + "(" + B + "*X)"};
    case 7: return {f + "(" + ta + "*X)" + sb, f + "(" + A + "*X)" + B};
    case 8: return {"X^" + ta + sb, "X^" + A + B};
    case 9: return {f + "(X" + sb + ")", f + "(X" + B + ")"};
    case 10: return {f + "(X)" + sb, f + "(X)" + B};
    default: return {f + "(" + tb + "*X)", f + "(" + B + "*X)"};
  }
}

bool answerMatches(std::string_view answer, std::string_view target, platform::Random& random) {
  if (answer == target) return true;
  if (!base::checkTerm(answer).ok()) return false;
  const terms::Term given{base::termInSlots(answer).text}, wanted{target};
  for (int i = 0; i < 100; ++i) {
    const double x = 10 * random.real() - 5;
    const terms::TermValue p = given.evaluate(x), q = wanted.evaluate(x);
    if (p.usable() != q.usable()) return false;
    if (p.usable() && !(std::abs(p.value - q.value) <= 0.02)) return false;
  }
  return true;
}

int schoolGrade(int right, int asked) {
  if (asked <= 0) return 6;
  const int p = static_cast<int>(std::lround(100.0 * right / asked));
  return p >= 96 ? 1 : p >= 80 ? 2 : p >= 66 ? 3 : p >= 50 ? 4 : p >= 36 ? 5 : 6;
}

}  // namespace topics::science
