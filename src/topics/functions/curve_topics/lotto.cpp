#include "topics/functions/curve_topics/lotto.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>

#include "base/julian_day.h"
#include "platform/format.h"

namespace topics::functions {
namespace {

constexpr int kRecordLines = 9;
/// The Julian day of day number 0, 30 December 1899.
constexpr double kDayZero = 2415018.5;
/// Day numbers of the years 1700 to 2300, far beyond any draw.
constexpr double kEarliestDay = -73000, kLatestDay = 146000;

std::optional<int> integerOf(const std::string& text) {
  if (text.empty() || text.size() > 4) return std::nullopt;
  int value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return value;
}

std::optional<LottoDraw> drawOf(const std::string* record) {
  LottoDraw draw;
  char* end = nullptr;
  draw.day = std::strtod(record[0].c_str(), &end);
  if (end == record[0].c_str() || !(draw.day >= kEarliestDay && draw.day <= kLatestDay)) return std::nullopt;
  draw.midweek = record[1] != "1";
  for (int i = 0; i < 6; ++i) {
    const std::optional<int> number = integerOf(record[2 + i]);
    if (!number || *number < 1 || *number > 49) return std::nullopt;
    draw.numbers[i] = *number;
  }
  const std::optional<int> additional = integerOf(record[8]);
  if (!additional || *additional > 49) return std::nullopt;
  draw.additional = *additional;
  return draw;
}

}  // namespace

std::vector<LottoDraw> lottoDraws(const std::vector<std::string>& lines) {
  std::vector<LottoDraw> draws;
  for (std::size_t i = 0; i + kRecordLines <= lines.size(); i += kRecordLines) {
    if (const std::optional<LottoDraw> draw = drawOf(&lines[i])) draws.push_back(*draw);
  }
  return draws;
}

std::string shortDate(double day) {
  const base::CivilDate date = base::jdzudatum(kDayZero + std::floor(day));
  return fmt::format("{:02}.{:02}.{}", date.day, date.month, date.year);
}

int yearOf(double day) { return base::jdzudatum(kDayZero + std::floor(day)).year; }

int hitsOf(const std::array<int, 6>& tip, const LottoDraw& draw) {
  int hits = 0;
  for (int i = 0; i < 6; ++i) {
    const bool repeated = std::find(tip.begin(), tip.begin() + i, tip[i]) != tip.begin() + i;
    if (!repeated && std::find(draw.numbers.begin(), draw.numbers.end(), tip[i]) != draw.numbers.end()) ++hits;
  }
  return hits;
}

TipEvaluation evaluateTip(const std::array<int, 6>& tip, const std::vector<LottoDraw>& draws) {
  TipEvaluation result;
  for (const LottoDraw& draw : draws) {
    const int hits = hitsOf(tip, draw);
    if (hits < 3) continue;
    const bool with =
        hits <= 5 && draw.additional != 0 && std::find(tip.begin(), tip.end(), draw.additional) != tip.end();
    std::string line =
        shortDate(draw.day) + (draw.midweek ? " Mi" : "") + "\t" + std::to_string(hits) + (with ? " mit ZZ\t" : "\t");
    for (const int number : draw.numbers) line += std::to_string(number) + " ";
    if (draw.additional != 0) line += "," + std::to_string(draw.additional);
    result.lines.push_back(std::move(line));
    ++result.counts[2 * (hits - 3) + (with ? 1 : 0)];
  }
  return result;
}

Frequencies frequencies(const std::vector<LottoDraw>& draws, int from, int to, bool withAdditional, bool sorted) {
  Frequencies result;
  for (const LottoDraw& draw : draws) {
    const int year = yearOf(draw.day);
    if (year < from || year > to) continue;
    ++result.draws;
    for (const int number : draw.numbers) ++result.count[number - 1];
    if (withAdditional && draw.additional != 0) ++result.count[draw.additional - 1];
  }
  for (int k = 0; k < 49; ++k) result.order[k] = k + 1;
  if (sorted) {
    for (int k = 0; k < 48; ++k) {
      for (int j = k + 1; j < 49; ++j) {
        if (result.count[j] > result.count[k]) {
          std::swap(result.count[j], result.count[k]);
          std::swap(result.order[j], result.order[k]);
        }
      }
    }
  }
  return result;
}

}  // namespace topics::functions
