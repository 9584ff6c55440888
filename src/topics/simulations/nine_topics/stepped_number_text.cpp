#include "topics/simulations/nine_topics/stepped_number_text.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "base/number_text.h"

namespace topics::simulations {

std::string zehnerpotenztext(double x) {
  char scientific[40];
  std::snprintf(scientific, sizeof scientific, "%.16e", x);
  char* exponent = std::strchr(scientific, 'e');
  *exponent = '\0';
  const double mantissa = std::strtod(scientific, nullptr);
  const long power = std::strtol(exponent + 1, nullptr, 10);
  return base::zahlzutext(mantissa, 1, 7) + "·10^" + std::to_string(power);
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
