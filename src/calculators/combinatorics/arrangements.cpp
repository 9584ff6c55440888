// Lists of permutations, words and squares.

#include <algorithm>
#include <bitset>
#include <numeric>

#include "calculators/frame/calculator.h"
#include "calculators/sequences/digits.h"

namespace calculators {
namespace {

void partialPermutations(TRechenkontext& k) {
  const int typedCount = k.eingabe1ganz();
  const int n = typedCount < 2 ? 10 : typedCount > 20 ? 30 : typedCount;
  const int length = std::min({k.eingabe2ganz() < 1 ? 4 : k.eingabe2ganz(), n, 12});
  k.eingabe1setzen(n);
  k.eingabe2setzen(length);
  k.ausgabeleerzeile();
  std::vector<int> items(n);
  std::iota(items.begin(), items.end(), 1);
  int count = 0;
  do {
    std::string line;
    for (int i = 0; i < length; ++i) line += std::to_string(items[i]) + ", ";
    k.ausgabezeile(line);
    std::reverse(items.begin() + length, items.end());  // skips all other orders of the unused items
  } while (++count <= 64'000 && std::ranges::next_permutation(items).found && k.rechnungaktiv());
  k.ausgabeeinfuegen(1, base::anzahltext(count, "k-Permutation", "k-Permutationen"));
}

void fibonacciCube(TRechenkontext& k) {
  const int length = k.eingabeganz(1, 1, 16);
  int count = 0;
  for (unsigned word = 0; word < 1U << length; ++word) {
    if ((word & word >> 1) != 0) continue;
    k.ausgabezeile("{:0{}b}", word, length);
    ++count;
  }
  k.ausgabeeinfuegen(1, base::anzahltext(count, "Ecke", "Ecken"));
}

/// Lists the zigzag words that start with `start`, and returns their number.
int listZigzagWords(TRechenkontext& k, const std::string& start, std::size_t length) {
  if (start.size() == length) {
    k.ausgabezeile(start);
    return 1;
  }
  const char last = start.empty() ? 'A' : start.back();
  const bool rises = start.size() % 2 == 0;
  int count = 0;
  for (const char letter : {'A', 'B', 'C'}) {
    if (rises ? letter > last : letter < last) count += listZigzagWords(k, start + letter, length);
  }
  return count;
}

void zigzagWords(TRechenkontext& k) {
  k.ausgabeeinfuegen(1, base::anzahltext(listZigzagWords(k, "", k.eingabe1begrenzt(1, 16)), "Wort", "Wörter"));
}

void grayCode(TRechenkontext& k) {
  const int bits = k.eingabe1begrenzt(1, 10);
  k.ausgabezeile("{} Codewörter", 1 << bits);
  k.ausgabeleerzeile();
  for (int index = 0; index < 1 << bits; ++index) {
    const int word = index ^ index >> 1;
    std::string line;
    for (int bit = 0; bit < bits; ++bit) line += fmt::format("{}   ", word >> bit & 1);
    k.ausgabezeile(line);
  }
}

constexpr int kLargestOrder = 18;
using Symbols = std::bitset<kLargestOrder + 1>;

/// Completes `row` with the smallest symbols that neither it nor their columns have yet.
/// `tried` spares it from starting twice with the same symbols in another order.
bool completeRow(std::vector<int>& row, Symbols inRow, const std::vector<Symbols>& inColumn, std::vector<bool>& tried) {
  if (row.size() == inColumn.size()) return true;
  if (tried[inRow.to_ulong()]) return false;
  tried[inRow.to_ulong()] = true;
  const Symbols taken = inRow | inColumn[row.size()];
  for (int symbol = 1; symbol <= std::ssize(inColumn); ++symbol) {
    if (taken[symbol]) continue;
    row.push_back(symbol);
    if (completeRow(row, Symbols(inRow).set(symbol), inColumn, tried)) return true;
    row.pop_back();
  }
  return false;
}

/// By Hall's theorem every Latin rectangle can take another row, so a finished row never has to be taken back.
void latinSquare(TRechenkontext& k) {
  const int order = k.eingabe1begrenzt(3, kLargestOrder);
  k.ausgabezeile("Reduziertes lateinisches Quadrat");
  k.ausgabezeile("der Ordnung {}", order);
  std::vector<Symbols> inColumn(order);
  for (int first = 1; first <= order; ++first) {
    std::vector<int> row{first};
    std::vector<bool> tried(2 << order);
    completeRow(row, Symbols().set(first), inColumn, tried);
    std::string line;
    for (int column = 0; column < order; ++column) {
      inColumn[column].set(row[column]);
      line += {column == 0 ? ' ' : ',', digits::symbol(row[column])};
    }
    k.ausgabezeile(line);
  }
}

const Registration registration{
    {78, grayCode}, {101, fibonacciCube}, {103, zigzagWords}, {338, latinSquare}, {384, partialPermutations},
};

}  // namespace
}  // namespace calculators
