#include "puzzles/cryptogram/cryptogram.h"

#include <algorithm>
#include <string_view>

#include "platform/error.h"
#include "platform/format.h"
#include "platform/text.h"

namespace puzzles {
namespace {

struct Equation {
  int first, second, result;
};
// Rows, then columns; the operators in the same order.
constexpr std::array<Equation, 6> kEquations = {{{0, 1, 2}, {3, 4, 5}, {6, 7, 8}, {0, 3, 6}, {1, 4, 7}, {2, 5, 8}}};

char operatorOf(const Cryptogram& task, int equation) {
  return equation < 3 ? task.rowOperators[equation] : task.columnOperators[equation - 3];
}

bool isLetter(char c) { return c >= 'A' && c <= 'J'; }

/// The value of a number, if every letter in it has a digit.
std::optional<long long> valueOf(const std::string& word, const LetterDigits& digits) {
  long long value = 0;
  for (const char c : word) {
    const std::optional<int> digit = isLetter(c) ? digits[c - 'A'] : std::optional<int>(c - '0');
    if (!digit) return std::nullopt;
    value = value * 10 + *digit;
  }
  return value;
}

bool holds(char op, long long a, long long b, long long c) {
  switch (op) {
    case '+': return a + b == c;
    case '-': return a - b == c;
    case '*': return a * b == c;
    case ':': return b != 0 && a % b == 0 && a / b == c;
    default: return false;
  }
}

/// How many of the last digits of a number are known, and their value; a number known whole counts as known far enough.
struct KnownEnd {
  int digits = 0;
  long long value = 0;
  bool whole = false;
};

KnownEnd knownEnd(const std::string& word, const LetterDigits& digits) {
  KnownEnd end{.whole = true};
  long long place = 1;
  for (auto c = word.rbegin(); c != word.rend(); ++c) {
    const std::optional<int> digit = isLetter(*c) ? digits[*c - 'A'] : std::optional<int>(*c - '0');
    if (!digit) {
      end.whole = false;
      break;
    }
    end.value += *digit * place;
    place *= 10;
    ++end.digits;
  }
  return end;
}

long long modulo(long long value, long long m) { return ((value % m) + m) % m; }

/// The left side of "a op b = c" for + - *, whose last digits depend only on the last digits of a and b.
long long applyModulo(char op, long long a, long long b) {
  switch (op) {
    case '+': return a + b;
    case '-': return a - b;
    default: return a * b;
  }
}

/// False if an equation fails already in the last digits that are known of all three numbers, or, when they are all
/// known, as a whole.
bool consistent(const Cryptogram& task, const LetterDigits& digits) {
  for (int i = 0; i < 6; ++i) {
    const Equation& e = kEquations[i];
    const KnownEnd a = knownEnd(task.numbers[e.first], digits), b = knownEnd(task.numbers[e.second], digits),
                   c = knownEnd(task.numbers[e.result], digits);
    const char op = operatorOf(task, i);
    if (a.whole && b.whole && c.whole) {
      if (!holds(op, a.value, b.value, c.value)) return false;
      continue;
    }
    int known = Cryptogram::kMaxLength;
    for (const KnownEnd& end : {a, b, c}) {
      if (!end.whole) known = std::min(known, end.digits);
    }
    if (known == 0) continue;
    long long m = 1;
    for (int k = 0; k < known; ++k) m *= 10;
    const long long left = op == ':' ? b.value * c.value : applyModulo(op, a.value, b.value);
    const long long right = op == ':' ? a.value : c.value;
    if (modulo(left, m) != modulo(right, m)) return false;
  }
  return true;
}

char inverse(char op) {
  switch (op) {
    case '+': return '-';
    case '-': return '+';
    case '*': return ':';
    case ':': return '*';
  }
  return op;
}

struct Grid {
  std::array<long long, 9> g{};
  std::array<char, 3> rows{'+', '+', '+'};
  std::array<char, 3> columns{'+', '+', '+'};
};

Grid additionGrid(platform::Random& random) {
  const long long a = 10 + random.below(1000), b = 10 + random.below(1000), c = 10 + random.below(1000),
                  d = 10 + random.below(1000);
  return {{a, b, a + b, c, d, c + d, a + c, b + d, a + b + c + d}};
}

/// A product grid, or none when the draws do not give one soon.
std::optional<Grid> productGrid(platform::Random& random) {
  int draws = 0;
  long long x = 0, y = 0, p = 0;
  do {
    x = 100 + random.below(390);
    y = (1000 + random.below(5000)) / x;
    p = x * y;
  } while (!(p >= 1000 && y > 7) && ++draws <= 100);
  for (; draws < 200; ++draws) {
    const long long z = (5000 + random.below(5000)) / y, q = y * z;
    if (q - p <= 2000) continue;
    const long long s = q - p - x - z;
    if (s % 2 != 0) continue;
    const long long half = s / 2;
    return Grid{{p, x, y, z + half, half, z, p + half + z, x + half, q}, {':', '-', '+'}, {'+', '+', '*'}};
  }
  return std::nullopt;
}

void turnAtRandom(Grid& grid, platform::Random& random) {
  auto& g = grid.g;
  if (random.real() < 0.5) {  // rows 1 and 2 change places
    std::swap(g[0], g[3]), std::swap(g[1], g[4]), std::swap(g[2], g[5]);
    std::swap(grid.rows[0], grid.rows[1]);
  }
  if (random.real() < 0.5) {  // transposed
    std::swap(g[1], g[3]), std::swap(g[2], g[6]), std::swap(g[5], g[7]);
    std::swap(grid.rows, grid.columns);
  }
  if (random.real() < 0.5) {  // mirrored on the other diagonal, which reads every equation backwards
    std::swap(g[0], g[8]), std::swap(g[1], g[5]), std::swap(g[3], g[7]);
    const std::array<char, 3> rows = grid.rows, columns = grid.columns;
    for (int i = 0; i < 3; ++i) {
      grid.rows[i] = inverse(columns[2 - i]);
      grid.columns[i] = inverse(rows[2 - i]);
    }
  }
}

}  // namespace

std::optional<std::string> cryptogramError(const Cryptogram& task) {
  // The fields of the grid, counted row by row as the window and the file show them.
  constexpr std::array<int, 9> kNumberFields = {1, 3, 4, 8, 10, 11, 12, 14, 15};
  constexpr std::array<int, 6> kOperatorFields = {2, 9, 13, 5, 6, 7};
  for (std::size_t i = 0; i < task.numbers.size(); ++i) {
    const std::string& word = task.numbers[i];
    const std::string field = fmt::format("Feld {}", kNumberFields[i]);
    if (word.empty()) return field + " braucht eine Zahl aus Buchstaben A bis J oder Ziffern.";
    if (word.size() > Cryptogram::kMaxLength) return field + ": Eine Zahl hat höchstens acht Zeichen.";
    for (const char c : word) {
      if (!isLetter(c) && (c < '0' || c > '9')) return field + ": Erlaubt sind nur die Buchstaben A bis J und Ziffern.";
    }
  }
  for (int i = 0; i < 6; ++i) {
    if (std::string_view("+-*:").find(operatorOf(task, i)) == std::string_view::npos || operatorOf(task, i) == 0) {
      return fmt::format("Feld {}: Operationszeichen sind + - * :.", kOperatorFields[i]);
    }
  }
  return std::nullopt;
}

int lettersUsed(const Cryptogram& task) {
  int mask = 0;
  for (const std::string& word : task.numbers) {
    for (const char c : word) {
      if (isLetter(c)) mask |= 1 << (c - 'A');
    }
  }
  return mask;
}

bool solves(const Cryptogram& task, const LetterDigits& digits) {
  const int used = lettersUsed(task);
  int digitsTaken = 0;
  for (int letter = 0; letter < 10; ++letter) {
    const bool occurs = (used >> letter & 1) != 0;
    if (occurs != digits[letter].has_value()) return false;
    if (!occurs) continue;
    const int bit = 1 << *digits[letter];
    if (*digits[letter] < 0 || *digits[letter] > 9 || (digitsTaken & bit) != 0) return false;
    digitsTaken |= bit;
  }
  for (int i = 0; i < 6; ++i) {
    const Equation& e = kEquations[i];
    if (!holds(operatorOf(task, i), *valueOf(task.numbers[e.first], digits), *valueOf(task.numbers[e.second], digits),
               *valueOf(task.numbers[e.result], digits))) {
      return false;
    }
  }
  return true;
}

std::vector<std::string> cryptogramLines(const Cryptogram& task) {
  const auto& n = task.numbers;
  const auto op = [](char c) { return std::string(1, c); };
  return {n[0],
          op(task.rowOperators[0]),
          n[1],
          n[2],
          op(task.columnOperators[0]),
          op(task.columnOperators[1]),
          op(task.columnOperators[2]),
          n[3],
          op(task.rowOperators[1]),
          n[4],
          n[5],
          n[6],
          op(task.rowOperators[2]),
          n[7],
          n[8]};
}

Cryptogram cryptogramFromLines(const std::vector<std::string>& lines) {
  if (lines.size() < 15) throw platform::Error("Eine Kryptogramm-Datei hat fünfzehn Zeilen.");
  for (std::size_t i = 15; i < lines.size(); ++i) {
    if (!platform::trim(lines[i]).empty()) {
      throw platform::Error(fmt::format("Eine Kryptogramm-Datei hat fünfzehn Zeilen; Zeile {} folgt auf sie.", i + 1));
    }
  }
  std::array<std::string, 15> entries;
  for (int i = 0; i < 15; ++i) entries[i] = platform::trim(lines[i]);
  const auto op = [&](int line) { return entries[line].size() == 1 ? entries[line][0] : '?'; };
  Cryptogram task{
      {entries[0], entries[2], entries[3], entries[7], entries[9], entries[10], entries[11], entries[13], entries[14]},
      {op(1), op(8), op(12)},
      {op(4), op(5), op(6)}};
  if (const auto error = cryptogramError(task)) throw platform::Error(*error);
  return task;
}

bool CryptogramSearch::complete() const {
  for (const int letter : letters) {
    if (!digits[letter]) return false;
  }
  return solves(*task, digits);
}

std::vector<CryptogramSearch::Step> CryptogramSearch::nextSteps() const {
  const auto next = std::find_if(letters.begin(), letters.end(), [&](int letter) { return !digits[letter]; });
  if (next == letters.end() || !consistent(*task, digits)) return {};
  std::vector<Step> steps;
  for (int digit = 0; digit <= 9; ++digit) {
    if (std::find(digits.begin(), digits.end(), std::optional(digit)) == digits.end()) steps.push_back({*next, digit});
  }
  return steps;
}

base::Solutions<CryptogramSearch> solveCryptogram(const Cryptogram& task,
                                                  const std::function<bool(const LetterDigits&)>& visit,
                                                  const base::StopCheck& stop) {
  CryptogramSearch search{.task = &task};
  // Units first, then tens, and so on: the equations can then be checked on their last digits early.
  for (int place = 1; place <= Cryptogram::kMaxLength; ++place) {
    for (const std::string& word : task.numbers) {
      if (static_cast<int>(word.size()) < place || !isLetter(word[word.size() - place])) continue;
      const int letter = word[word.size() - place] - 'A';
      if (std::find(search.letters.begin(), search.letters.end(), letter) == search.letters.end()) {
        search.letters.push_back(letter);
      }
    }
  }
  return base::forEachSolution<CryptogramSearch>(
      search, [&](const CryptogramSearch& found) { return visit(found.digits); }, stop);
}

std::pair<Cryptogram, LetterDigits> makeCryptogram(platform::Random& random) {
  std::optional<Grid> grid;
  if (random.real() >= 0.4) grid = productGrid(random);
  if (grid) {
    turnAtRandom(*grid, random);
  } else {
    grid = additionGrid(random);
  }
  Cryptogram task{.rowOperators = grid->rows, .columnOperators = grid->columns};
  LetterDigits digits;
  std::array<int, 10> letterOfDigit;
  letterOfDigit.fill(-1);
  int letters = 0;
  for (int i = 0; i < 9; ++i) {
    for (const char c : std::to_string(grid->g[i])) {
      const int digit = c - '0';
      if (letterOfDigit[digit] < 0) {
        letterOfDigit[digit] = letters;
        digits[letters++] = digit;
      }
      task.numbers[i] += static_cast<char>('A' + letterOfDigit[digit]);
    }
  }
  return {task, digits};
}

std::pair<Cryptogram, LetterDigits> cryptogramExample(int number) {
  platform::Random random(0x4B52 + static_cast<std::uint64_t>(number));
  return makeCryptogram(random);
}

}  // namespace puzzles
