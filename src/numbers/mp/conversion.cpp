// Numbers to text and back. Digits are handled in chunks that fill one limb; long numbers are halved at a power of the
// radix first, so that conversion is as fast as multiplication and division are.

#include <algorithm>
#include <bit>
#include <ostream>
#include <span>
#include <utility>
#include <vector>

#include "numbers/mp/errors.h"
#include "numbers/mp/kernel.h"
#include "numbers/mp/mp_int.h"

namespace numbers {
namespace {

constexpr std::string_view kDigits = "0123456789abcdefghijklmnopqrstuvwxyz";
constexpr int kNoDigit = 36;
/// Up to this many chunks, working through a number chunk by chunk is faster than halving it.
constexpr std::size_t kHalvingCutoff = 24;

bool isRadix(int radix) { return radix >= 2 && radix <= 36; }

int digitValue(char character) {
  if (character >= '0' && character <= '9') return character - '0';
  if (character >= 'a' && character <= 'z') return character - 'a' + 10;
  if (character >= 'A' && character <= 'Z') return character - 'A' + 10;
  return kNoDigit;
}

class RadixConverter {
 public:
  explicit RadixConverter(int radix) : radix_(radix) {
    for (Limb next = 0; !__builtin_mul_overflow(chunkValue_, radix_, &next); ++chunkLength_) chunkValue_ = next;
  }

  /// The value of a run of valid digits.
  mp_int read(std::string_view digits) {
    if (digits.size() <= kHalvingCutoff * chunkLength_) return readChunkwise(digits);
    const std::size_t level = halvingLevel(digits.size());
    const std::size_t upperLength = digits.size() - (chunkLength_ << level);
    const mp_int upper = read(digits.substr(0, upperLength));
    const mp_int lower = read(digits.substr(upperLength));
    return upper * chunkPower(level) + lower;
  }

  /// Writes |value| right-aligned into a field that is filled with '0' and wide enough.
  void write(mp_int value, std::span<char> field) {
    if (value.limbs().size() <= kHalvingCutoff) return writeChunkwise(std::move(value), field);
    const std::size_t level = halvingLevel(field.size());
    const std::size_t lowerLength = chunkLength_ << level;
    auto [upper, lower] = divRem(value, chunkPower(level));
    write(std::move(upper), field.first(field.size() - lowerLength));
    write(std::move(lower), field.last(lowerLength));
  }

  /// An upper bound: a chunk is less than one digit short of a limb.
  std::size_t fieldWidth(const mp_int& value) const { return value.limbs().size() * (chunkLength_ + 1); }

 private:
  /// The level at which 2^level chunks are between a third and two thirds of `length` digits.
  std::size_t halvingLevel(std::size_t length) const { return std::bit_width(2 * length / 3 / chunkLength_) - 1; }

  /// The place value of the digit above 2^level chunks.
  const mp_int& chunkPower(std::size_t level) {
    while (powers_.size() <= level) powers_.push_back(powers_.empty() ? mp_int(chunkValue_) : square(powers_.back()));
    return powers_[level];
  }

  mp_int readChunkwise(std::string_view digits) const {
    Limbs limbs;
    for (std::size_t start = 0; start < digits.size(); start += chunkLength_) {
      Limb chunk = 0;
      Limb scale = 1;
      for (const char digit : digits.substr(start, chunkLength_)) {
        chunk = chunk * radix_ + digitValue(digit);
        scale *= radix_;
      }
      const Limb top = kernel::multiplyByLimb(limbs.data(), limbs.data(), limbs.size(), scale, chunk);
      if (top != 0) limbs.push_back(top);
    }
    return mp_int::fromLimbs(std::move(limbs));
  }

  void writeChunkwise(mp_int value, std::span<char> field) const {
    for (std::size_t end = field.size(); !value.isZero(); end -= chunkLength_) {
      std::size_t position = end;
      for (Limb chunk = value.divideInPlace(chunkValue_); chunk != 0;) {
        // Dividing by the constant compiles to a multiplication.
        const Limb higher = radix_ == 10 ? chunk / 10 : chunk / radix_;
        field[--position] = kDigits[chunk - higher * radix_];
        chunk = higher;
      }
    }
  }

  Limb radix_;
  Limb chunkValue_ = 1;
  std::size_t chunkLength_ = 0;
  std::vector<mp_int> powers_;
};

/// A number text taken apart. `fault` says what is wrong with it, if anything.
struct NumberText {
  std::string_view digits;
  bool negative = false;
  const char* fault = nullptr;
};

NumberText scan(std::string_view text, int radix) {
  constexpr const char* kInvalidCharacter = "s_mp_read_radix: invalid char in str";
  constexpr const char* kInvalidSyntax = "s_mp_read_radix: invalid number syntax";
  if (!isRadix(radix)) throw MPXRange("s_mp_read_radix: radix out of range");
  const auto isDigit = [radix](char character) { return digitValue(character) < radix; };

  text.remove_prefix(std::min(text.find_first_not_of(" \t"), text.size()));
  if (text.empty()) return {text, false, kInvalidCharacter};
  const bool hasSign = text.front() == '-' || text.front() == '+';
  const std::string_view digits = text.substr(hasSign ? 1 : 0);
  if (digits.empty() || !(hasSign || isDigit(digits.front()))) return {text, false, kInvalidSyntax};
  return {digits, text.front() == '-', std::ranges::all_of(digits, isDigit) ? nullptr : kInvalidCharacter};
}

mp_int valueOf(const NumberText& text, int radix) {
  if (text.fault != nullptr) throw MPXBadArg(text.fault);
  mp_int value = RadixConverter(radix).read(text.digits);
  if (text.negative) value.negate();
  return value;
}

}  // namespace

mp_int::mp_int(std::string_view text, int radix) : mp_int(valueOf(scan(text, radix), radix)) {}

std::optional<mp_int> mp_int::parse(std::string_view text, int radix) {
  const NumberText scanned = scan(text, radix);
  if (scanned.fault != nullptr) return std::nullopt;
  return valueOf(scanned, radix);
}

std::string mp_int::toString(int radix) const {
  if (!isRadix(radix)) throw MPXRange("mp_radix_size: radix out of range");
  if (isZero()) return "0";
  RadixConverter converter(radix);
  std::string text(converter.fieldWidth(*this), '0');
  converter.write(*this, text);
  return text.replace(0, text.find_first_not_of('0'), negative_ ? 1 : 0, '-');
}

std::ostream& operator<<(std::ostream& stream, const mp_int& value) { return stream << value.toString(); }

}  // namespace numbers
