#include "calculators/frame/context.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

#include "base/number_text.h"
#include "platform/text.h"

namespace calculators {
namespace {

constexpr std::size_t kBlockDigits = 10;

/// The integer that a text starts with, held within the range of an int.
int leadingInteger(std::string_view text) {
  using Limits = std::numeric_limits<int>;
  return static_cast<int>(
      std::clamp<long long>(std::strtoll(std::string(text).c_str(), nullptr, 10), Limits::min(), Limits::max()));
}

int takeDatePiece(std::string_view& text) {
  const std::size_t point = text.find('.');
  if (point == text.npos) return 0;
  const int value = leadingInteger(text.substr(0, point));
  text.remove_prefix(point + 1);
  return value;
}

/// Like `textzuganz64`, but a decimal number beyond the range gives the nearest end of it.
std::int64_t saturatedInteger(const std::string& text) {
  char* end = nullptr;
  const std::int64_t value = std::strtoll(text.c_str(), &end, 10);
  return *end == '\0' ? value : base::textzuganz64(text);
}

}  // namespace

Datum datumzerlegen(std::string_view text) { return {takeDatePiece(text), takeDatePiece(text), leadingInteger(text)}; }

int TRechenkontext::eingabeganz(int input) const { return base::textzuganz(platform::trim(text(input))); }
std::int64_t TRechenkontext::eingabeganz64(int input) const { return base::textzuganz64(platform::trim(text(input))); }
double TRechenkontext::eingabezahl(int input) const { return base::feldzahl(text(input)); }

std::int64_t TRechenkontext::eingabebegrenzt64(int input, std::int64_t low, std::int64_t high) {
  const std::int64_t value = std::min(std::max(saturatedInteger(platform::trim(text(input))), low), high);
  eingabesetzen(input, value);
  return value;
}

Datum TRechenkontext::eingabedatum() {
  const Datum date = datumzerlegen(text(1));
  ausgabezeile("Tag\t{}", date.tag);
  ausgabezeile("Monat\t{}", date.monat);
  ausgabezeile("Jahr\t{}", date.jahr);
  return date;
}

void TRechenkontext::ausgabezeile(std::string_view text) { lines.emplace_back(text); }
void TRechenkontext::ausgabeganz(std::int64_t n) { ausgabezeile("{}", n); }
void TRechenkontext::ausgabetab(std::string_view text) { ausgabezeile("\t{}", text); }
void TRechenkontext::ausgabetabganz(std::int64_t n) { ausgabezeile("\t{}", n); }
void TRechenkontext::ausgabeeingerueckt(std::string_view text) { ausgabezeile("    {}", text); }

void TRechenkontext::appendFormatted(fmt::string_view pattern, fmt::format_args arguments) {
  lines.push_back(fmt::vformat(pattern, arguments));
}

void TRechenkontext::ausgabeeinfuegen(std::size_t index, std::string_view text) {
  lines.emplace(lines.begin() + std::min(index, lines.size()), text);
}

void TRechenkontext::ausgabelangzahl(std::string_view digits) {
  for (std::size_t at = 0; at < digits.size(); at += 2 * kBlockDigits) {
    const std::size_t second = std::min(at + kBlockDigits, digits.size());
    ausgabezeile("  {} {}", digits.substr(at, kBlockDigits), digits.substr(second, kBlockDigits));
  }
}

void TRechenkontext::ausgabelangzahlmitlaenge(std::string_view digits) {
  ausgabelangzahl(digits);
  ausgabeeinfuegen(1, "hat " + base::anzahltext(static_cast<std::int64_t>(digits.size() - digits.starts_with('-')),
                                                "Ziffer", "Ziffern"));
}

bool TRechenkontext::rechnungaktiv() {
  stopped_ = stopped_ || (poll_ && !poll_(*this));
  return !stopped_;
}

void TRechenkontext::checkpoint() {
  if (!rechnungaktiv()) throw Stopped();
}

std::function<void()> TRechenkontext::poll() {
  return [this] { checkpoint(); };
}

}  // namespace calculators
