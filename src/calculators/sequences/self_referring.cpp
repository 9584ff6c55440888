// Sequences in which the terms so far decide where to look for the next one.

#include <algorithm>
#include <bitset>
#include <memory>
#include <unordered_set>

#include "calculators/fractions/line_filler.h"
#include "calculators/frame/calculator.h"
#include "platform/random.h"

namespace calculators {
namespace {

/// A listing of Hofstadter's sequences ends so many terms after its first.
constexpr int kFurtherTerms = 100;

void listTerms(TRechenkontext& k, char letter, const std::vector<int>& terms, int first) {
  k.ausgabezeile("n\t{}(n)", letter);
  for (int n = first; n <= first + kFurtherTerms; ++n) k.ausgabezeile("{}\t{}", n, terms[n]);
}

void figureFigureSequence(TRechenkontext& k) {
  const int first = k.eingabe1begrenzt(1, 20'000);
  std::vector<int> r{0, 1, 3};
  int difference = 2;
  for (int nextToSkip = 2; std::ssize(r) <= first + kFurtherTerms;) {
    if (++difference == r[nextToSkip]) {
      ++difference;
      ++nextToSkip;
    }
    r.push_back(r.back() + difference);
  }
  listTerms(k, 'R', r, first);
}

void hofstadterQ(TRechenkontext& k) {
  const int first = k.eingabe1begrenzt(1, 100'000);
  std::vector<int> q{0, 1, 1};
  for (int n = 3; n <= first + kFurtherTerms; ++n) q.push_back(q[n - q[n - 1]] + q[n - q[n - 2]]);
  listTerms(k, 'Q', q, first);
}

void hofstadterGOrH(TRechenkontext& k) {
  const int first = k.eingabe1begrenzt(1, 100'000);
  const bool isH = k.text(2) == "H";
  std::vector<int> a{0};
  for (int n = 1; n <= first + kFurtherTerms; ++n) a.push_back(n - (isH ? a[a[a[n - 1]]] : a[a[n - 1]]));
  listTerms(k, isH ? 'H' : 'G', a, first == 1 ? 0 : first);
}

void golombSequence(TRechenkontext& k) {
  const int first = k.eingabe1begrenzt(1, 500'000);
  std::vector<int> terms{0, 1, 2, 2};
  for (int value = 3; std::ssize(terms) <= first + 201; ++value) terms.resize(terms.size() + terms[value], value);
  LineFiller lines(k, 25);
  for (std::size_t n = first; n < terms.size(); ++n) lines.add(fmt::format("{}, ", terms[n]));
  lines.finish();
}

void halveOrTriple(TRechenkontext& k) {
  const int first = k.eingabe1begrenzt(1, 100'000);
  k.ausgabezeile("n\ta(n)");
  std::unordered_set<int64_t> seen{0};
  int64_t term = 1;
  for (int n = 1; n <= first + 1001 && k.rechnungaktiv(); ++n) {
    if (n >= first) k.ausgabezeile("{}\t{}", n, term);
    seen.insert(term);
    term = seen.contains(term / 2) ? platform::multiply(term, 3) : term / 2;
  }
}

void ulamSequence(TRechenkontext& k) {
  const int count = k.eingabe3begrenzt(50, 10'000);
  const int limit = 10 * count + 5;
  std::vector<int> terms;
  std::vector<int> representations(limit + 1);
  const auto append = [&](int term) {
    for (std::size_t i = 0; i < terms.size() && terms[i] + term <= limit; ++i) ++representations[terms[i] + term];
    terms.push_back(term);
    k.ausgabezeile("{}\t{}", terms.size(), term);
  };
  const int a = k.eingabe1begrenzt(1, 10 * count);
  const int b = k.eingabe2begrenzt(2, 10 * count);
  append(std::min(a, b));
  append(std::max(a, b));
  for (int n = terms.back() + 1; n <= limit && std::ssize(terms) < count && k.rechnungaktiv(); ++n) {
    if (representations[n] == 1) append(n);
  }
}

void setOfTwoMaps(TRechenkontext& k) {
  constexpr int kLimit = 200'005;
  const int start = k.eingabe1begrenzt(1, 200'000);
  const int firstFactor = k.eingabe2begrenzt(2, 200'000);
  const int secondFactor = k.eingabeverwendet(3, k.eingabe3ganz() < 2 ? 4 : k.eingabe3ganz());
  std::vector<bool> isMember(kLimit + 1);
  isMember[start] = true;
  int count = 0;
  for (int64_t n = start; n <= kLimit && count < 2000; ++n) {
    if (!isMember[n]) continue;
    k.ausgabezeile("{}\t{}", ++count, n);
    for (const int64_t image : {firstFactor * n, secondFactor * n - 1}) {
      if (image <= kLimit) isMember[image] = true;
    }
  }
}

/// Each term is drawn from the next few numbers that are no sum of different earlier terms.
void randomASequence(TRechenkontext& k) {
  constexpr int kLimit = 500'000;
  int term = k.eingabe1begrenzt(1, kLimit);
  const std::size_t choices = k.eingabe2begrenzt(1, 100);
  k.ausgabezeile("A-Folge #{}", term);
  k.ausgabeleerzeile();
  const auto isSum = std::make_unique<std::bitset<kLimit + 1>>(1);
  double reciprocals = 0;
  for (int index = 1; index <= 1000 && k.rechnungaktiv(); ++index) {
    k.ausgabezeile("{}\t{}", index, term);
    reciprocals += 1.0 / term;
    *isSum |= *isSum << term;
    std::vector<int> candidates;
    for (int n = term + 1; n <= kLimit && candidates.size() < choices; ++n) {
      if (!(*isSum)[n]) candidates.push_back(n);
    }
    if (candidates.empty()) break;
    term = candidates[platform::randomBelow(static_cast<int>(candidates.size()))];
  }
  k.ausgabeeinfuegen(1, "Summe = " + zahlzutext(reciprocals, 1, 5));
}

const Registration registration{
    {288, randomASequence},
    {302, figureFigureSequence},
    {303, hofstadterQ},
    {304, hofstadterGOrH},
    {343, ulamSequence, {.input3 = "Gliedzahl"}},
    {344, setOfTwoMaps, {.input3 = "b ="}},
    {492, halveOrTriple},
    {559, golombSequence},
};

}  // namespace
}  // namespace calculators
