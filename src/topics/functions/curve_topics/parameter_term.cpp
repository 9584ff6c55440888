#include "topics/functions/curve_topics/parameter_term.h"

#include <cmath>

#include "base/number_text.h"
#include "plot/kinds/context.h"

namespace topics::functions {
namespace {

constexpr double kNeutral = 0.015;

}  // namespace

std::string changedTerm(const std::string& f, double a, double b, double c, double d) {
  std::string t = f;
  if (std::abs(a) > kNeutral) t = plot::replaceName(t, "X", "(X" + base::zahlmitvorzeichenp(a, 1, 2) + ")");
  if (std::abs(b - 1) > kNeutral) t = plot::replaceName(t, "X", "((" + base::zahlzutextp(b, 1, 2) + ")*X)");
  if (std::abs(d - 1) > kNeutral) t = base::zahlzutextp(d, 1, 2) + "*(" + t + ")";
  if (std::abs(c) > kNeutral) t += base::zahlmitvorzeichenp(c, 1, 2);
  return t;
}

}  // namespace topics::functions
