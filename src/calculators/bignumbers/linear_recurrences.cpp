// Fibonacci numbers and the other sequences in which each member is a linear combination of those before it.

#include <algorithm>
#include <limits>

#include "calculators/bignumbers/long_results.h"

namespace calculators {
namespace {

constexpr int kLargestInt = std::numeric_limits<int>::max();

/// x(i) = weights[0]·x(i−1) + weights[1]·x(i−2) + ... + constant
struct Recurrence {
  int firstIndex;
  std::vector<mp_int> start;
  std::vector<int> weights;
  int constant = 0;
};

/// Runs a recurrence forward, keeping only as many members as it has start values.
class Sequence {
 public:
  Sequence(TRechenkontext& k, Recurrence recurrence) : k_(k), window_(std::move(recurrence)) {}

  /// The index must not lie before those still kept.
  mp_int operator[](int index) {
    while (index >= window_.firstIndex + std::ssize(window_.start)) advance();
    return window_.start.at(index - window_.firstIndex);
  }

 private:
  void advance() {
    std::vector<mp_int>& members = window_.start;
    mp_int next = window_.constant;
    auto member = members.rbegin();
    for (const int weight : window_.weights) {
      if (weight == 1) {
        next += *member;
      } else {
        next += *member * weight;
      }
      ++member;
    }
    members.erase(members.begin());
    members.push_back(std::move(next));
    if (++window_.firstIndex % 100 == 0) k_.checkpoint();
  }

  TRechenkontext& k_;
  Recurrence window_;  ///< the same recurrence, restarted further on
};

Recurrence fibonacci() { return {0, {0, 1}, {1, 1}}; }
/// The count that starts with F(0) = 1.
Recurrence rabbitPairs() { return {0, {1, 1}, {1, 1}}; }
Recurrence lucas() { return {0, {2, 1}, {1, 1}}; }
Recurrence padovanRule(std::vector<mp_int> start) { return {0, std::move(start), {0, 1, 1}}; }
Recurrence padovan() { return padovanRule({1, 1, 1}); }
Recurrence perrin() { return padovanRule({3, 0, 2}); }
Recurrence pell() { return {1, {1, 2}, {2, 1}}; }
Recurrence pellCompanions() { return {0, {1, 1}, {2, 1}}; }
Recurrence squareTriangles() { return {1, {1, 36}, {34, -1}, 2}; }
/// Rows of boys and girls in which every girl has a girl beside her.
Recurrence seatings() { return {0, {1, 1, 2}, {2, -1, 1}}; }

/// 1, 1, 2, 4, ..., each member the sum of the `order` before it.
Recurrence polynacci(int order) {
  Recurrence recurrence{1, {1}, std::vector<int>(order, 1)};
  for (int i = 1; i < order; ++i) recurrence.start.push_back(mp_int(1) << (i - 1));
  return recurrence;
}

/// Member number n of input 1, under a heading with a place for n.
void showMember(TRechenkontext& k, const char* heading, int least, int most, Recurrence recurrence) {
  const int n = k.eingabe1begrenzt(least, most);
  k.ausgabezeile(heading, n);
  showWithLength(k, Sequence(k, std::move(recurrence))[n]);
}

void listMembers(TRechenkontext& k, char letter, int first, int last, Recurrence recurrence) {
  constexpr std::size_t kDigitsBesideLabel = 10;
  Sequence sequence(k, std::move(recurrence));
  for (int i = first; i <= last; ++i) {
    const std::string digits = sequence[i].toString();
    if (digits.size() <= kDigitsBesideLabel) {
      k.ausgabezeile("{}({}) =\t{}", letter, i, digits);
    } else {
      k.ausgabezeile("{}({}) =", letter, i);
      k.ausgabelangzahl(digits);
    }
    k.checkpoint();
  }
}

void listRange(TRechenkontext& k, char letter, Recurrence recurrence) {
  const int first = k.eingabe1begrenzt(2, 20'000);
  listMembers(k, letter, first, k.eingabe2begrenzt(first + 20, 20'000), std::move(recurrence));
}

std::vector<mp_int> startInputs(TRechenkontext& k, int count, int least) {
  std::vector<mp_int> start;
  for (int input = 1; input <= count; ++input) start.emplace_back(k.eingabebegrenzt(input, least, kLargestInt));
  return start;
}

void ownFibonacci(TRechenkontext& k) { listMembers(k, 'G', 3, 500, {1, startInputs(k, 2, 0), {1, 1}}); }
void ownTribonacci(TRechenkontext& k) { listMembers(k, 'T', 4, 501, {1, startInputs(k, 3, 1), {1, 1, 1}}); }
void ownPadovan(TRechenkontext& k) { listMembers(k, 'P', 3, 1000, padovanRule(startInputs(k, 3, -kLargestInt))); }

void fibonacciMultiples(TRechenkontext& k) {
  const int n = k.eingabe1begrenzt(2, 10'000);
  const int stride = k.eingabe2begrenzt(1, 200);
  if (n * stride > 20'000) return k.ausgabezeile("Zahl zu groß");
  k.ausgabezeile("k = {}", stride);
  Sequence f(k, fibonacci());
  for (int j = std::max(n - 2, 1); j <= n + 24; ++j) showLabelled(k, fmt::format("n = {}", j), f[j * stride]);
}

void fibonacciFactorial(TRechenkontext& k) {
  const int n = k.eingabe1begrenzt(2, 250);
  k.ausgabezeile("F!({}) =", n);
  k.ausgabeleerzeile();
  Sequence f(k, fibonacci());
  mp_int product = 1;
  for (int i = 1; i <= n; ++i) product *= f[i];
  showWithLength(k, product);
}

void fibonacciTriangle(TRechenkontext& k) {
  const int n = k.eingabe1begrenzt(2, 1000);
  Sequence f(k, fibonacci());
  const mp_int smaller = f[n];
  const mp_int larger = f[n + 1];
  k.ausgabezeile("Fibonacci-pythagoreische Dreiecke");
  k.ausgabeleerzeile();
  showLabelled(k, "Kathete a", square(larger) - square(smaller));
  showLabelled(k, "Kathete b", 2 * smaller * larger);
  showLabelled(k, "Hypotenuse c", square(larger) + square(smaller));
}

void polynacciNumber(TRechenkontext& k) {
  const int order = k.eingabe2begrenzt(2, 20);
  const int n = k.eingabe1begrenzt(order + 1, 10'000);
  k.ausgabezeile("Polynacci-Zahl ({};{})", n, order);
  showWithLength(k, Sequence(k, polynacci(order))[n]);
}

void showPadovanLike(TRechenkontext& k, const char* heading, Recurrence recurrence) {
  const int n = k.eingabe1begrenzt(3, 50'000);
  k.ausgabezeile(heading, n);
  k.ausgabeleerzeile();
  const mp_int member = Sequence(k, std::move(recurrence))[n];
  showWithLength(k, member);
  if (member != 2 && member != 5 && isShortPrime(member, 200)) k.ausgabeeinfuegen(2, "Primzahl");
}

void pellNumbers(TRechenkontext& k) {
  const int n = k.eingabe1begrenzt(3, 10'000);
  k.ausgabezeile("Pell-Zahl");
  k.ausgabezeile("P({}) = ", n);
  showWithLength(k, Sequence(k, pell())[n]);
  k.ausgabeleerzeile();
  showLabelled(k, fmt::format("Q({}) = ", n), Sequence(k, pellCompanions())[n]);
}

void almostIsoscelesTriangle(TRechenkontext& k) {
  const int n = k.eingabe1begrenzt(3, 2500);
  const mp_int shortLeg = Sequence(k, {1, {3, 20}, {6, -1}, 2})[n];
  k.ausgabeleerzeile();
  showLabelled(k, "kurze Kathete", shortLeg);
  showLabelled(k, "lange Kathete", shortLeg + 1);
  showLabelled(k, "Hypotenuse", Sequence(k, {1, {5, 29}, {6, -1}})[n]);
}

using Context = TRechenkontext;
constexpr Traits kUntitled{.title = false};

const Registration registration{
    {57, [](Context& k) { showMember(k, "Fibonacci-Zahl F({})", 2, 100'000, rabbitPairs()); }, kUntitled},
    {106, fibonacciTriangle, kUntitled},
    {121, fibonacciMultiples},
    {173, [](Context& k) { showMember(k, "Tribonacci-Zahl {}", 4, 20'000, polynacci(3)); }, kUntitled},
    {174, [](Context& k) { showMember(k, "Quadranacci-Zahl {}", 5, 20'000, polynacci(4)); }, kUntitled},
    {182, [](Context& k) { showMember(k, "Mädchen-Zahl ({})", 3, 20'000, seatings()); }, kUntitled},
    {183, [](Context& k) { showMember(k, "Lucas-Zahl L({})", 2, 100'000, lucas()); }, kUntitled},
    {218, [](Context& k) { showMember(k, "Pentanacci-Zahl {}", 6, 20'000, polynacci(5)); }, kUntitled},
    {253, polynacciNumber, kUntitled},
    {265, almostIsoscelesTriangle},
    {271, [](Context& k) { showPadovanLike(k, "Padovan-Zahl P({})", padovan()); }, kUntitled},
    {272, [](Context& k) { showPadovanLike(k, "Perrin-Zahl A({})", perrin()); }, kUntitled},
    {274, pellNumbers, kUntitled},
    {280, [](Context& k) { showMember(k, "K({}) = ", 3, 5000, squareTriangles()); }},
    {335, [](Context& k) { listRange(k, 'F', rabbitPairs()); }},
    {336, [](Context& k) { listRange(k, 'L', lucas()); }},
    {337, ownPadovan, {.input3 = "A(2) ="}},
    {341, ownTribonacci, {.input3 = "T(3) ="}},
    {342, ownFibonacci},
    {501, [](Context& k) { showMember(k, "NSW-Zahl S({})", 2, 25'000, pellCompanions()); }, kUntitled},
    {566, fibonacciFactorial},
};

}  // namespace
}  // namespace calculators
