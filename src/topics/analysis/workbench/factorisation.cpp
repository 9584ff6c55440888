#include "topics/analysis/workbench/factorisation.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "base/field_reading.h"
#include "numbers/factoring/driver.h"
#include "numbers/factoring/quadratic_sieve.h"
#include "numbers/factoring/trial_division.h"
#include "numbers/mp/factor_search.h"
#include "numbers/mp/number_theory.h"
#include "platform/text.h"

namespace topics::analysis {
namespace {

using numbers::mp_int;

constexpr std::size_t kMostDigits = 100;
constexpr int kMostFibonacci = 399;
constexpr int kMostMersenne = 319;
constexpr double kMostProthDigits = 84;
constexpr std::uint32_t kTrialLimit = 999'999;

/// The whole numbers between the brackets of a formula, separated by commas; nothing unless the text is just that.
std::optional<std::vector<std::int64_t>> arguments(std::string_view text, std::size_t count) {
  if (text.size() < 3 || text[1] != '(' || text.back() != ')') return std::nullopt;
  const platform::Lines parts = platform::split(text.substr(2, text.size() - 3), ',');
  if (parts.size() != count) return std::nullopt;
  std::vector<std::int64_t> values;
  for (const std::string& part : parts) {
    const std::string trimmed = platform::trim(part);
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(trimmed.data(), trimmed.data() + trimmed.size(), value);
    if (error != std::errc() || end != trimmed.data() + trimmed.size()) return std::nullopt;
    values.push_back(value);
  }
  return values;
}

mp_int fibonacci(int n) {
  mp_int a = 1, b = 1;  // F(0), F(1)
  for (int i = 1; i < n; ++i) {
    a += b;
    std::swap(a, b);
  }
  return b;
}

std::optional<mp_int> formulaValue(std::string_view text) {
  const char kind = text[0];
  if (kind == 'F' || kind == 'M') {
    const auto n = arguments(text, 1);
    if (!n) return std::nullopt;
    const std::int64_t k = (*n)[0];
    if (kind == 'F')
      return k >= 0 && k <= kMostFibonacci ? std::optional(fibonacci(static_cast<int>(k))) : std::nullopt;
    return k >= 1 && k <= kMostMersenne ? std::optional(numbers::power(2, k) - 1) : std::nullopt;
  }
  const auto ab = arguments(text, 2);
  if (!ab) return std::nullopt;
  const std::int64_t a = (*ab)[0], b = (*ab)[1];
  if (a < 1 || b < 1 ||
      std::log10(static_cast<double>(a)) + static_cast<double>(b) * std::log10(2.0) > kMostProthDigits) {
    return std::nullopt;
  }
  const mp_int base = mp_int(a) * numbers::power(2, b);
  return kind == 'P' ? base + 1 : base - 1;
}

bool isSeparator(char c) { return c == ' ' || c == '\'' || c == '\t'; }

std::string digitsText(const mp_int& n) { return numbers::DigitsText(n); }
std::size_t digitsOf(const mp_int& n) { return n.toString().size(); }

/// One run: the parts of n still to be split, and the factors found.
class Run {
 public:
  Run(const FactorisationSettings& settings, const FactorisationReport& report)
      : settings_(settings), report_(report) {}

  FactorisationResult operator()(mp_int n);

 private:
  // The report.
  void write(const std::string& line) const;
  /// A line of the way there, left out where only the factors are asked for.
  void detail(const std::string& line) const;
  void found(const mp_int& factor, bool withDigits = true);
  bool keepGoing();
  /// Counts one batch or checkpoint, and asks whether to go on.
  bool checkpoint();

  // The methods, in the order they are tried.
  mp_int trialDivision(mp_int n);
  /// Pollard's rho, then elliptic curves, for what trial division has left.
  void search(mp_int n);
  /// One call of Pollard's rho; returns what is left of n.
  mp_int pollardStep(mp_int n);
  /// Elliptic curves until the composite m is split into primes; what they cannot split stays in the rest.
  void curves(mp_int m);
  /// Whether a part this small is left to the quadratic sieve at once.
  bool sieveTakesOver(const mp_int& n) const;
  /// The quadratic sieve for the rest, if the settings ask for it, and the last lines.
  void conclude();
  void sieveTheRest();

  const FactorisationSettings& settings_;
  const FactorisationReport& report_;
  FactorisationResult result_;
  std::int64_t iterations_ = 0;
  bool stopped_ = false;
};

FactorisationResult Run::operator()(mp_int n) {
  write("Faktorisierung von " + digitsText(n));
  detail("");
  detail("Probedivisionen");
  n = trialDivision(std::move(n));
  if (n != 1) search(std::move(n));
  conclude();
  return std::move(result_);
}

void Run::write(const std::string& line) const {
  if (report_.line) report_.line(line);
}

void Run::detail(const std::string& line) const {
  if (!settings_.factorsOnly) write(line);
}

void Run::found(const mp_int& factor, bool withDigits) {
  write("gefundener Teiler\t" + (withDigits ? digitsText(factor) : factor.toString()));
  result_.factors.push_back(factor);
}

bool Run::keepGoing() {
  if (!stopped_ && report_.keepGoing && !report_.keepGoing()) stopped_ = true;
  return !stopped_;
}

bool Run::checkpoint() {
  ++iterations_;
  if (report_.iterations) report_.iterations(iterations_);
  return keepGoing();
}

bool Run::sieveTakesOver(const mp_int& n) const {
  return settings_.sieveAtOnce && settings_.sieveDigits > static_cast<int>(digitsOf(n));
}

mp_int Run::trialDivision(mp_int n) {
  for (std::uint32_t from = 2; n != 1;) {
    const std::uint32_t p = numbers::smallestPrimeFactor(n, from, kTrialLimit);
    if (p == 0) break;
    while (n % p == 0) {
      n /= p;
      found(p, false);
    }
    from = p + 1;
  }
  return n;
}

void Run::search(mp_int n) {
  detail(" ");
  detail("Faktorisierung von " + digitsText(n));
  if (numbers::mp_is_pprime(n)) {
    detail("wahrscheinlich Primzahl");
    return found(n);
  }
  detail("keine Primzahl");
  if (sieveTakesOver(n)) return result_.rest.push_back(std::move(n));
  detail("Pollard-Rho-Verfahren");
  detail(" ");
  bool prime = false;
  while (!prime && iterations_ < settings_.pollardLimit && keepGoing()) {
    n = pollardStep(std::move(n));
    prime = numbers::mp_is_pprime(n);
    if (!prime && sieveTakesOver(n)) return result_.rest.push_back(std::move(n));
  }
  if (stopped_) return result_.rest.push_back(std::move(n));
  if (prime) {
    detail("wahrscheinlich Primzahl");
    return found(n);
  }
  if (sieveTakesOver(n)) return result_.rest.push_back(std::move(n));
  detail("Faktorisierung mit elliptischen Kurven");
  curves(std::move(n));
}

mp_int Run::pollardStep(mp_int n) {
  mp_int f;
  // At least one batch, however small the limit.
  numbers::mp_pollard_rho(n, f, std::max(1, settings_.pollardLimit / 3), [this] { return checkpoint(); });
  if (stopped_ || f <= 1 || f == n) return n;
  mp_int q = n / f;
  if (numbers::mp_is_pprime(f)) {
    found(f);
  } else {
    detail("nichtprimer Teiler " + f.toString());
    curves(std::move(f));
  }
  detail("Restzahl " + digitsText(q));
  return q;
}

void Run::curves(mp_int m) {
  while (keepGoing()) {
    mp_int f;
    numbers::mp_ecm_simple(m, f, 0, [this] { return checkpoint(); });
    if (stopped_) break;
    if (f <= 1 || f == m) {
      // A failed search ends the run as a stop request does.
      stopped_ = true;
      break;
    }
    mp_int q = m / f;
    if (numbers::mp_is_pprime(f)) {
      found(f);
      detail("Restzahl = " + digitsText(q));
    } else {
      detail("nichtprimer Teiler " + f.toString());
      curves(std::move(f));
      detail("");
    }
    m = std::move(q);
    if (numbers::mp_is_pprime(m)) return found(m);
  }
  result_.rest.push_back(std::move(m));
}

void Run::conclude() {
  if (result_.rest.empty()) return detail("Zahl ist faktorisiert");
  if (settings_.sieveAtOnce) sieveTheRest();
  if (!result_.rest.empty()) {
    for (const mp_int& part : result_.rest) write("nicht zerlegt\t" + digitsText(part));
    write("Faktorisierung unvollständig!");
  }
}

void Run::sieveTheRest() {
  detail("Faktorisierung mit quadratischem Sieb");
  std::vector<mp_int> open = std::move(result_.rest);
  result_.rest.clear();
  const bool finished = numbers::runUntilStopped(report_.keepSieving, [&](const numbers::Poll& poll) {
    // A part leaves the list only when it is done with, so that a stop in the middle keeps it.
    while (!open.empty()) {
      const mp_int m = open.back();
      if (numbers::mp_is_pprime(m, poll)) {
        open.pop_back();
        found(m);
        continue;
      }
      if (const numbers::PerfectPower power = numbers::asPerfectPower(m, poll); power.exponent > 1) {
        open.pop_back();
        open.insert(open.end(), static_cast<std::size_t>(power.exponent), power.root);
        continue;
      }
      const mp_int f = numbers::splitByQuadraticSieve(
          m, [](numbers::SieveStage, double) {}, poll);
      open.pop_back();
      open.push_back(m / f);
      open.push_back(f);
    }
  });
  if (!finished) result_.rest = std::move(open);
}

}  // namespace

std::optional<mp_int> factorisationInput(std::string_view text) {
  const std::string trimmed = platform::trim(text);
  if (trimmed.empty()) return std::nullopt;
  std::optional<mp_int> value;
  std::string upper = trimmed;
  for (char& c : upper) c = c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
  if (std::string_view("FMPR").find(upper[0]) != std::string_view::npos) {
    value = formulaValue(upper);
  } else {
    // Blanks and apostrophes group digits; points are read as in every field of a whole number.
    std::string number = trimmed;
    std::erase_if(number, isSeparator);
    const base::FieldReading reading =
        base::readFieldText(number, {.takes = ui::Takes::WholeNumber, .anyLength = true}, {});
    if (!reading.taken()) return std::nullopt;
    value = mp_int::parse(reading.digits);
  }
  if (!value || *value < 1 || digitsOf(*value) > kMostDigits) return std::nullopt;
  return value;
}

int digitCount(std::string_view text) {
  return static_cast<int>(std::ranges::count_if(text, [](char c) { return c >= '0' && c <= '9'; }));
}

FactorisationResult factorise(const mp_int& n, const FactorisationSettings& settings,
                              const FactorisationReport& report) {
  return Run(settings, report)(n);
}

}  // namespace topics::analysis
