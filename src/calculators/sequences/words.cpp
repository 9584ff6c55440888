// Long strings of symbols that grow from a simple rule.

#include <algorithm>

#include "calculators/fractions/line_filler.h"
#include "calculators/frame/calculator.h"

namespace calculators {
namespace {

constexpr std::size_t kLineLength = 25;

void listInLines(TRechenkontext& k, std::string_view word, std::string_view indent = "") {
  for (std::size_t at = 0; at < word.size(); at += kLineLength) {
    k.ausgabezeile("{}{}", indent, word.substr(at, kLineLength));
  }
}

/// "0" after so many rounds of replacing each 0 by `forZero` and each 1 by "10".
std::string substitutionWord(std::string_view forZero, int rounds) {
  std::string word = "0";
  for (int round = 0; round < rounds; ++round) {
    std::string next;
    for (const char symbol : word) next += symbol == '0' ? forZero : "10";
    word = std::move(next);
  }
  return word;
}

void fibonacciWord(TRechenkontext& k) { listInLines(k, substitutionWord("1", k.eingabe1begrenzt(2, 25) - 1)); }

void thueMorseWord(TRechenkontext& k) {
  const int n = k.eingabe1begrenzt(1, 20);
  k.ausgabezeile("Morse-Thue-Folgenglied {}", n);
  k.ausgabelangzahlmitlaenge(substitutionWord("01", n));
}

void runLengthWord(TRechenkontext& k) {
  const int runs = k.eingabe1begrenzt(2, 100'000);
  std::string word = "1";
  for (int run = 0; run < runs - 1; ++run) word.append(word[run] - '0', run % 2 == 0 ? '2' : '1');
  k.ausgabezeile("Folgenlänge {}", word.size());
  k.ausgabelangzahl(word);
}

/// Turns a Lyndon word into the next one of at most `longest` symbols; after the last it is empty.
void nextLyndonWord(std::vector<int>& word, std::size_t longest, int symbols) {
  for (const std::size_t period = word.size(); word.size() < longest;) word.push_back(word[word.size() - period]);
  while (!word.empty() && word.back() == symbols - 1) word.pop_back();
  if (!word.empty()) ++word.back();
}

/// The Lyndon words whose length divides n, in ascending order, make up the smallest de Bruijn sequence.
void deBruijnSequence(TRechenkontext& k) {
  const int n = k.eingabe1begrenzt(2, 50);
  const int symbols = k.eingabe2begrenzt(2, n);
  k.ausgabezeile("n = {} k = {}", n, symbols);
  LineFiller lines(k, kLineLength);
  std::size_t length = 0;
  std::vector<int> word{0};
  for (; !word.empty() && length <= 1'000'000 && k.rechnungaktiv(); nextLyndonWord(word, n, symbols)) {
    if (n % word.size() != 0) continue;
    for (const int symbol : word) lines.add(std::to_string(symbol));
    length += word.size();
  }
  lines.finish();
  if (k.rechnungaktiv()) k.ausgabeeinfuegen(1, word.empty() ? fmt::format("Länge {}", length) : "Länge > 1 Million");
}

// Champernowne's string 123456789101112..., indexed from 0.

int64_t startOfNumber(int64_t n) {
  int64_t index = 0;
  for (int64_t power = 1; power < n; power *= 10) index += n - power;
  return index;
}

/// `count` characters from `index` on.
std::string champernowne(int64_t index, std::size_t count) {
  int64_t n = 1;
  for (int64_t step = int64_t{1} << 40; step > 0; step /= 2) {
    if (startOfNumber(n + step) <= index) n += step;
  }
  std::string text = std::to_string(n).substr(index - startOfNumber(n));
  while (text.size() < count) text += std::to_string(++n);
  return text.substr(0, count);
}

/// If a number of `length` digits starts at `cut` within `digits`, which one it has to be. Where `digits` ends too
/// early, the number's last digits follow from those of its predecessor, which stand before the cut.
int64_t numberStartingAt(const std::string& digits, std::size_t cut, std::size_t length) {
  const std::string head = digits.substr(cut, length);
  int64_t tailPower = 1;
  for (std::size_t place = head.size(); place < length; ++place) tailPower *= 10;
  return std::stoll(head) * tailPower + (base::textzuganz64(digits.substr(0, cut)) + 1) % tailPower;
}

int64_t firstOccurrence(int n) {
  const std::string digits = std::to_string(n);
  int64_t first = startOfNumber(n);
  for (std::size_t cut = 0; cut < digits.size(); ++cut) {
    for (std::size_t length = std::max<std::size_t>(cut, 1); length <= digits.size(); ++length) {
      const int64_t index = startOfNumber(numberStartingAt(digits, cut, length)) - static_cast<int64_t>(cut);
      if (index >= 0 && index < first && champernowne(index, digits.size()) == digits) first = index;
    }
  }
  return first;
}

void searchChampernowne(TRechenkontext& k) {
  const int n = k.eingabe1begrenzt(1, 1'000'000'000);
  const int64_t index = firstOccurrence(n);
  k.ausgabeleerzeile();
  k.ausgabezeile("Ziffernfolge {}", n);
  k.ausgabezeile("findet man ab Stelle");
  k.ausgabezeile(" {}", index + 1);
  k.ausgabezeile("weitere Ziffern");
  listInLines(k, champernowne(index + 1, 8 * kLineLength), " ");
}

const Registration registration{
    {84, fibonacciWord},     {321, thueMorseWord, {.title = false}}, {387, searchChampernowne}, {494, runLengthWord},
    {537, deBruijnSequence},
};

}  // namespace
}  // namespace calculators
