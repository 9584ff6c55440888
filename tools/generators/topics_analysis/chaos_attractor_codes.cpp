// The list "attrak" of the fractals window: letter codes of quadratic (12 letters) and cubic (20 letters) maps of the
// plane whose orbits are strange attractors. They are found by trying codes from a fixed seed and keeping those whose
// orbit stays bounded, spreads over the picture and has a positive Lyapunov exponent.

#include <algorithm>
#include <string>
#include <vector>

#include "generators/generator.h"
#include "platform/format.h"
#include "platform/random.h"
#include "topics/analysis/chaos/iterated_systems.h"

namespace tools {
namespace {

using topics::analysis::SystemState;

constexpr int kCodesPerKind = 40;

/// Whether the orbit of the code, after its first steps, fills a good part of the square −2 … 2 of the picture.
bool framed(int position, const std::string& code) {
  SystemState s;
  s.code = topics::analysis::codeCoefficients(code);
  topics::analysis::startOrbit(position, s);
  double x1 = 1e9, x2 = -1e9, y1 = 1e9, y2 = -1e9;
  for (int i = 0; i < 20000; ++i) {
    topics::analysis::mapStep(position, s);
    if (i < 200) continue;
    x1 = std::min(x1, s.x), x2 = std::max(x2, s.x), y1 = std::min(y1, s.y), y2 = std::max(y2, s.y);
  }
  return x1 > -2 && x2 < 2 && y1 > -2 && y2 < 2 && x2 - x1 > 1.2 && y2 - y1 > 1.2;
}

std::vector<std::string> attractorCodes(int position, int letters, platform::Random& random) {
  std::vector<std::string> codes;
  while (static_cast<int>(codes.size()) < kCodesPerKind) {
    std::string code;
    for (int i = 0; i < letters; ++i) code += static_cast<char>('A' + random.below(25));
    const std::optional<double> exponent = topics::analysis::codeLyapunovExponent(position, code, 4000);
    if (exponent && *exponent > 0.05 && framed(position, code)) codes.push_back(code);
  }
  std::sort(codes.begin(), codes.end());
  return codes;
}

}  // namespace

void generate(const Output& output) {
  platform::Random random(1977);
  platform::Lines lines{"Quadratische Abbildungen (12 Buchstaben)"};
  for (const std::string& code : attractorCodes(37, 12, random)) lines.push_back(" " + code);
  lines.push_back("Kubische Abbildungen (20 Buchstaben)");
  for (const std::string& code : attractorCodes(38, 20, random)) lines.push_back(" " + code);
  output.writeList("000/zulamp/attrak", lines);
}

}  // namespace tools
