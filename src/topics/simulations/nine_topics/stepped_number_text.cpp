#include "topics/simulations/nine_topics/stepped_number_text.h"

#include "base/number_text.h"

namespace topics::simulations {

std::string zehnerpotenztext(double x) {
  // A mantissa that rounds up to 10 stays as it is: "10·10^-8".
  const base::PowerOfTen p = base::powerOfTen(x);
  return base::zahlzutext(p.mantissa, 1, 7) + "·10^" + std::to_string(p.power);
}

std::string zahlzutextgestuft(double x) {
  const double size = std::abs(x);
  if (size == 0) return "0";
  if (size < 1e-6 || size > 1e9) return zehnerpotenztext(x);
  if (size < 0.001) return base::zahlzutext(x, 1, 6);
  if (size < 1) return base::zahlzutext(x, 1, 4);
  if (size < 100) return base::zahlzutext(x, 1, 2);
  if (size < 100000) return base::zahlzutext(x, 1, 1);
  return base::zahlzutext(x, 1, 0);
}

}  // namespace topics::simulations
