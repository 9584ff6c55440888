#include "topics/explanations/fourteen_topics/moving_averages.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

#include "base/field_reading.h"
#include "base/number_text.h"
#include "platform/error.h"
#include "platform/format.h"

namespace topics::explanations {

std::vector<ui::Vec2> mittelwertkurve(const std::vector<ui::Vec2>& pairs, int k) {
  std::vector<ui::Vec2> curve;
  if (k < 1) return curve;
  for (std::size_t i = 0; i + k <= pairs.size(); ++i) {
    ui::Vec2 sum;
    for (int j = 0; j < k; ++j) sum += pairs[i + j];
    curve.push_back({sum.x / k, sum.y / k});
  }
  return curve;
}

std::vector<ui::Vec2> sortedByX(std::vector<ui::Vec2> pairs) {
  std::stable_sort(pairs.begin(), pairs.end(), [](ui::Vec2 p, ui::Vec2 q) { return p.x < q.x; });
  return pairs;
}

platform::Lines pairFileLines(const std::vector<ui::Vec2>& pairs) {
  platform::Lines lines;
  for (const ui::Vec2& p : pairs) lines.push_back(base::zahlzutextp(p.x, 1, 6) + "\t" + base::zahlzutextp(p.y, 1, 6));
  return lines;
}

std::vector<ui::Vec2> readPairFile(const platform::Lines& lines, const ui::FieldRule& rule) {
  std::vector<ui::Vec2> pairs;
  for (std::size_t n = 0; n < lines.size(); ++n) {
    const platform::Lines words = platform::splitWords(lines[n]);
    if (words.empty()) continue;
    const auto refuse = [&](std::string_view why) {
      return platform::Error(fmt::format("Zeile {} der Datei {}: {}", n + 1, why, base::quoted(lines[n])));
    };
    if (pairs.size() == kMaxPairs) throw refuse(fmt::format("folgt auf die höchstens {} Wertepaare", kMaxPairs));
    const auto number = [](const std::string& word) -> std::optional<double> {
      double value = 0;
      const char* end = word.data() + word.size();
      const auto [stop, error] = std::from_chars(word.data(), end, value);
      return error == std::errc() && stop == end && std::isfinite(value) ? std::optional(value) : std::nullopt;
    };
    const std::optional<double> x = words.size() >= 2 ? number(words[0]) : std::nullopt;
    const std::optional<double> y = words.size() >= 2 ? number(words[1]) : std::nullopt;
    if (!x || !y) throw refuse("enthält kein Wertepaar");
    for (const auto& [value, name] : {std::pair{*x, "x"}, std::pair{*y, "y"}}) {
      if (!(value >= rule.min && value <= rule.max)) {
        throw platform::Error(fmt::format("Zeile {} der Datei: {}", n + 1, base::outOfRangeText(rule, name)));
      }
    }
    pairs.push_back({*x, *y});
  }
  return pairs;
}

std::vector<ui::Vec2> noisySine(platform::Random& random) {
  std::vector<ui::Vec2> pairs;
  const int n = 100 + random.below(100);
  for (int i = 0; i < n; ++i) {
    const double x = 14 * random.real() - 7, a = 3 * random.real() + 2;
    pairs.push_back({x, std::sin(x) * a});
  }
  return pairs;
}

}  // namespace topics::explanations
