#include "puzzles/picture/picture_puzzle.h"

#include <algorithm>
#include <array>

#include "platform/checked.h"
#include "platform/format.h"

namespace puzzles {
namespace {

constexpr int kSwaps = 200;
constexpr int kSlidingRows = 3;

}  // namespace

TileCut TileCut::of(int index) {
  switch (index) {
    case 1: return {8, 6, 80};
    case 2: return {16, 12, 40};
    default: return {4, 3, 160};
  }
}

PicturePuzzle::PicturePuzzle(int sizeIndex, bool turning) : sizeIndex_(std::clamp(sizeIndex, 0, 2)), turning_(turning) {
  const TileCut tiles = cut();
  slots_.resize(static_cast<std::size_t>(tiles.tiles()));
  rotations_.assign(slots_.size(), 0);
  for (int i = 1; i <= tiles.columns; ++i)
    for (int j = 1; j <= tiles.rows; ++j) slots_[index(i, j)] = (j - 1) * tiles.columns + i;
}

std::pair<int, int> PicturePuzzle::tileAt(int slot) const {
  const auto found = std::ranges::find(slots_, slot);
  const int k = static_cast<int>(found - slots_.begin());
  return {k / cut().rows + 1, k % cut().rows + 1};
}

int PicturePuzzle::correct() const {
  const TileCut tiles = cut();
  int count = 0;
  for (int i = 1; i <= tiles.columns; ++i)
    for (int j = 1; j <= tiles.rows; ++j)
      if (slotOf(i, j) == (j - 1) * tiles.columns + i && rotationOf(i, j) == 0) ++count;
  return count;
}

void PicturePuzzle::mixBySwaps(platform::Random& random) {
  const int n = cut().tiles();
  std::vector<int> a(static_cast<std::size_t>(n));
  for (int k = 0; k < n; ++k) a[static_cast<std::size_t>(k)] = k + 1;
  for (int swap = 0; swap < kSwaps; ++swap)
    std::swap(a[static_cast<std::size_t>(random.below(n))], a[static_cast<std::size_t>(random.below(n))]);
  slots_ = a;
  for (int& rotation : rotations_) rotation = turning_ ? random.below(4) : 0;
  hints_.clear();
  moves_ = 0;
}

void PicturePuzzle::mixBySlides(platform::Random& random) {
  *this = PicturePuzzle(0, false);
  // The slot of each tile, column by column; a step turns the tiles of a column down or of a row to the right,
  // which one shift up or to the left undoes.
  std::vector<int>& a = slots_;
  const int steps = random.below(20) + 10;
  for (int step = 0; step < steps; ++step) {
    const int k = random.below(7);
    if (k < 4) {
      const auto first = static_cast<std::size_t>(kSlidingRows * k);
      std::rotate(a.begin() + static_cast<std::ptrdiff_t>(first), a.begin() + static_cast<std::ptrdiff_t>(first) + 1,
                  a.begin() + static_cast<std::ptrdiff_t>(first) + kSlidingRows);
    } else {
      const std::size_t r = static_cast<std::size_t>(k - 4);
      const int old = a[r];
      for (std::size_t c = 0; c < 3; ++c) a[r + 3 * c] = a[r + 3 * (c + 1)];
      a[r + 9] = old;
    }
    hints_ += static_cast<char>('0' + k);
  }
  hints_ = withoutRepeats(hints_);
}

std::string PicturePuzzle::withoutRepeats(std::string hints) {
  for (const std::string_view pattern : {"000", "111", "222", "333", "4444", "5555", "6666"}) {
    for (std::size_t at = hints.find(pattern); at != std::string::npos; at = hints.find(pattern))
      hints.erase(at, pattern.size());
  }
  return hints;
}

std::vector<std::size_t> PicturePuzzle::positions() const {
  std::vector<std::size_t> p(slots_.size() + 1);
  for (std::size_t k = 0; k < slots_.size(); ++k) p[static_cast<std::size_t>(slots_[k])] = k;
  return p;
}

void PicturePuzzle::setPositions(const std::vector<std::size_t>& positions) {
  for (std::size_t slot = 1; slot < positions.size(); ++slot) slots_[positions[slot]] = static_cast<int>(slot);
}

void PicturePuzzle::rotate(std::vector<std::size_t>& p, std::initializer_list<int> slots) {
  // Each slot takes what the next one shows; the last takes what the first showed.
  const std::size_t old = p[static_cast<std::size_t>(*slots.begin())];
  for (auto at = slots.begin(); at + 1 != slots.end(); ++at)
    p[static_cast<std::size_t>(*at)] = p[static_cast<std::size_t>(*(at + 1))];
  p[static_cast<std::size_t>(*(slots.end() - 1))] = old;
}

void PicturePuzzle::swapSlots(int a, int b) {
  ++moves_;
  const auto [ai, aj] = tileAt(a);
  const auto [bi, bj] = tileAt(b);
  std::swap(slots_[index(ai, aj)], slots_[index(bi, bj)]);
}

void PicturePuzzle::turnSlot(int slot) {
  ++moves_;
  const auto [i, j] = tileAt(slot);
  int& rotation = rotations_[index(i, j)];
  rotation = turning_ ? (rotation + 1) % 4 : 0;
}

void PicturePuzzle::shiftRow(int row) {
  if (sizeIndex_ != 0 || row < 1 || row > 3) return;
  std::vector<std::size_t> p = positions();
  const int o = 4 * (row - 1);
  rotate(p, {o + 1, o + 2, o + 3, o + 4});
  setPositions(p);
  ++moves_;
  const char digit = static_cast<char>('0' + row + 3);
  if (!hints_.empty() && hints_.front() == digit)
    hints_.erase(0, 1);
  else
    hints_.insert(0, 3, digit);
}

void PicturePuzzle::shiftColumn(int column) {
  if (sizeIndex_ != 0 || column < 1 || column > 4) return;
  std::vector<std::size_t> p = positions();
  rotate(p, {column, column + 4, column + 8});
  setPositions(p);
  ++moves_;
  const char digit = static_cast<char>('0' + column - 1);
  if (!hints_.empty() && hints_.front() == digit)
    hints_.erase(0, 1);
  else
    hints_.insert(0, 2, digit);
}

bool PicturePuzzle::hint() {
  if (hints_.empty()) return false;
  const int digit = hints_.front() - '0';
  // The shift deletes the digit, since it is the one the string begins with.
  if (digit < 4)
    shiftColumn(digit + 1);
  else
    shiftRow(digit - 3);
  return true;
}

platform::Lines PicturePuzzle::fileLines(long long elapsedMs) const {
  platform::Lines lines{std::to_string(sizeIndex_), turning_ ? "1" : "0", std::to_string(moves_),
                        std::to_string(elapsedMs)};
  for (std::size_t k = 0; k < slots_.size(); ++k) {
    lines.push_back(std::to_string(slots_[k]));
    lines.push_back(std::to_string(rotations_[k]));
  }
  return lines;
}

std::optional<PicturePuzzle> PicturePuzzle::read(const platform::Lines& lines, long long& elapsedMs,
                                                 std::string& error) {
  const auto number = [&](std::size_t line) -> std::optional<long long> {
    if (line >= lines.size()) return std::nullopt;
    return platform::parseInt64(lines[line]);
  };
  const auto size = number(0), turning = number(1), moves = number(2), elapsed = number(3);
  if (!size || *size < 0 || *size > 2 || !turning || (*turning != 0 && *turning != 1) || !moves || *moves < 0 ||
      *moves > 1'000'000'000 || !elapsed || *elapsed < 0) {
    const std::size_t bad = !size || *size < 0 || *size > 2                  ? 0
                            : !turning || (*turning != 0 && *turning != 1)   ? 1
                            : !moves || *moves < 0 || *moves > 1'000'000'000 ? 2
                                                                             : 3;
    error = fmt::format(
        "Die Datei ist kein Puzzlespiel: Zeile {} nennt nicht {}.", bad + 1,
        std::array{"die Größe (0, 1 oder 2)", "das Drehen (0 oder 1)", "die Zahl der Züge", "die gespielte Zeit"}[bad]);
    return std::nullopt;
  }
  PicturePuzzle puzzle(static_cast<int>(*size), *turning == 1);
  const std::size_t tiles = puzzle.slots_.size();
  std::vector<bool> seen(tiles + 1);
  for (std::size_t k = 0; k < tiles; ++k) {
    const auto slot = number(4 + 2 * k), rotation = number(5 + 2 * k);
    if (!slot || *slot < 1 || *slot > static_cast<long long>(tiles) || seen[static_cast<std::size_t>(*slot)] ||
        !rotation || *rotation < 0 || *rotation > 3) {
      error = fmt::format(
          "Die Teile des Puzzlespiels sind beschädigt: Zeile {} oder {} nennt keinen freien Platz "
          "mit einer Drehung von 0 bis 3.",
          5 + 2 * k, 6 + 2 * k);
      return std::nullopt;
    }
    seen[static_cast<std::size_t>(*slot)] = true;
    puzzle.slots_[k] = static_cast<int>(*slot);
    puzzle.rotations_[k] = static_cast<int>(*rotation);
  }
  for (std::size_t line = 4 + 2 * tiles; line < lines.size(); ++line) {
    if (!platform::trim(lines[line]).empty()) {
      error = fmt::format("Die Datei ist kein Puzzlespiel: Zeile {} folgt auf die {} Teile.", line + 1, tiles);
      return std::nullopt;
    }
  }
  puzzle.moves_ = static_cast<int>(*moves);
  elapsedMs = *elapsed;
  return puzzle;
}

int picturePuzzleScore(int sizeIndex, int moves, long long seconds) {
  const int base = sizeIndex == 0 ? 8000 : sizeIndex == 1 ? 16000 : 50000;
  return static_cast<int>(std::clamp<long long>(base - 2LL * moves - 2 * seconds, -1'000'000'000, 1'000'000'000));
}

}  // namespace puzzles
