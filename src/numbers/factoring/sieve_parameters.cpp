#include "numbers/factoring/sieve_parameters.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace numbers {
namespace {

struct SizeRow {
  std::int64_t bits;
  std::size_t wordBits;
  std::size_t baseSize;
  std::size_t blockLength;
};

/// Each row serves the numbers up to its length.
constexpr SizeRow kSmallSizes[] = {{75, 8, 64, 300},     {90, 16, 96, 800},    {105, 16, 224, 1200},
                                   {110, 16, 272, 3000}, {115, 16, 320, 5000}, {120, 16, 560, 6000},
                                   {125, 16, 640, 7000}, {129, 16, 768, 8000}};

/// Lengths between two rows are interpolated.
constexpr SizeRow kLargeSizes[] = {{130, 32, 768, 8000},     {150, 32, 1024, 21000},   {170, 32, 2112, 40000},
                                   {185, 32, 3456, 46000},   {200, 32, 5184, 62000},   {225, 32, 9984, 120000},
                                   {250, 32, 12032, 240000}, {280, 32, 16160, 450000}, {290, 32, 17440, 450000},
                                   {291, 32, 17600, 500000}};

/// Numbers below 40 bits go by the length of their decimal text: each row serves the texts up to its length.
constexpr std::int64_t kShortBits = 40;
constexpr std::pair<std::size_t, SizeRow> kShortSizes[] = {
    {6, {0, 2, 8, 80}}, {8, {0, 2, 9, 100}}, {10, {0, 4, 12, 150}}, {12, {0, 4, 12, 200}}};

SizeRow sizesFor(std::int64_t bits, std::size_t textLength) {
  // Twelve digits hold every number below 2^39.
  if (bits < kShortBits) {
    for (const auto& [longest, sizes] : kShortSizes) {
      if (textLength <= longest) return sizes;
    }
  }
  if (bits < kLargeSizes[0].bits) return *std::ranges::lower_bound(kSmallSizes, bits, {}, &SizeRow::bits);
  const SizeRow* above = std::ranges::upper_bound(kLargeSizes, bits, {}, &SizeRow::bits);
  const SizeRow& below = *std::prev(above);
  if (above == std::end(kLargeSizes)) return below;
  const auto between = [&](std::size_t SizeRow::*column) {
    return below.*column + (above->*column - below.*column) * (bits - below.bits) / (above->bits - below.bits);
  };
  return {bits, 32, between(&SizeRow::baseSize), between(&SizeRow::blockLength)};
}

template <class T>
T SelectByDigits(int digits, int low, int high, T below, T within, T above) {
  return digits < low ? below : digits <= high ? within : above;
}

double allowanceFor(int digits) {
  constexpr int kFirstListed = 65;
  constexpr int kLastListed = 99;
  constexpr double kListed[] = {6, 6, 6.25, 6.75, 7.5, 7.5, 7.5, 7.5, 8, 8.75, 9, 9.25, 9.5, 9.75, 10, 10.25, 10.5};
  if (digits < kFirstListed || digits > kLastListed) return SelectByDigits(digits, 50, 61, 3.0, 4.0, 5.5);
  return kListed[std::min<std::size_t>(digits - kFirstListed, std::size(kListed) - 1)];
}

}  // namespace

SieveParameters ChooseSieveParameters(const mp_int& n) {
  const int digits = static_cast<int>(n.toString().size());
  const SizeRow sizes = sizesFor(n.bitLength(), static_cast<std::size_t>(digits));
  return {.basisgroesse = sizes.baseSize / sizes.wordBits * sizes.wordBits,
          .wortbits = sizes.wordBits,
          .blocklaenge = sizes.blockLength,
          .blocksPerHalf = SelectByDigits<std::size_t>(digits, 50, 62, 8, 10, 12),
          .unsievedPrimes = digits < 53 ? 8 : SelectByDigits<std::size_t>(digits, 64, 70, 11, 13, 16),
          .largePrimeFactor = SelectByDigits<std::uint64_t>(digits, 55, 63, 100, 200, 300),
          .allowance = allowanceFor(digits)};
}

}  // namespace numbers
