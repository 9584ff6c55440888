#include "puzzles/nonogram/nonogram.h"

#include <algorithm>
#include <bit>
#include <ranges>

namespace puzzles {
namespace {

constexpr NonogramLine kFull = (1u << kNonogramSize) - 1;
constexpr int kRandomDraws = 400;

/// Every line of ten cells, grouped by its runs: the arrangements that a clue allows.
const std::vector<NonogramLine>& arrangementsOf(const std::vector<int>& runs) {
  static const auto table = [] {
    std::vector<std::pair<std::vector<int>, std::vector<NonogramLine>>> groups;
    for (NonogramLine line = 0; line <= kFull; ++line) {
      const std::vector<int> r = runsOf(line);
      auto group = std::ranges::find(groups, r, &decltype(groups)::value_type::first);
      if (group == groups.end()) group = groups.insert(groups.end(), {r, {}});
      group->second.push_back(line);
    }
    return groups;
  }();
  static const std::vector<NonogramLine> none;
  const auto group = std::ranges::find(table, runs, &std::decay_t<decltype(table)>::value_type::first);
  return group == table.end() ? none : group->second;
}

/// What is known of a board while it is solved: the cells settled filled and the cells settled empty, per column.
struct NonogramSearch {
  struct Step {
    int column = 0, row = 0;
    bool fill = false;
    std::array<NonogramLine, kNonogramSize> filled{}, empty{};
    bool broken = false;
  };

  const NonogramClues* clues = nullptr;
  std::array<NonogramLine, kNonogramSize> filled{}, empty{};  // by column, bit = row
  bool broken = false;

  bool complete() const {
    if (broken) return false;
    return std::ranges::all_of(std::views::iota(0, kNonogramSize),
                               [&](int c) { return (filled[c] | empty[c]) == kFull; });
  }

  std::vector<Step> nextSteps() const {
    if (broken) return {};
    for (int c = 0; c < kNonogramSize; ++c) {
      const NonogramLine open = kFull & ~(filled[c] | empty[c]);
      if (open == 0) continue;
      const int r = std::countr_zero(open);
      return {{c, r, true, filled, empty, broken}, {c, r, false, filled, empty, broken}};
    }
    return {};
  }

  void apply(const Step& step) {
    (step.fill ? filled : empty)[step.column] |= NonogramLine(1u << step.row);
    propagate();
  }

  void undo(const Step& step) {
    filled = step.filled;
    empty = step.empty;
    broken = step.broken;
  }

  NonogramLine rowMask(const std::array<NonogramLine, kNonogramSize>& cells, int r) const {
    NonogramLine mask = 0;
    for (int c = 0; c < kNonogramSize; ++c)
      if (cells[c] >> r & 1) mask |= NonogramLine(1u << c);
    return mask;
  }

  /// Narrows one line to what all its arrangements share; false when none is left.
  static bool narrow(const std::vector<int>& runs, NonogramLine& lineFilled, NonogramLine& lineEmpty) {
    NonogramLine all = kFull, any = 0;
    bool found = false;
    for (const NonogramLine line : arrangementsOf(runs)) {
      if ((line & lineFilled) != lineFilled || (line & lineEmpty) != 0) continue;
      all &= line;
      any |= line;
      found = true;
    }
    if (!found) return false;
    lineFilled |= all;
    lineEmpty |= kFull & ~any;
    return true;
  }

  void propagate() {
    for (bool changed = true; changed && !broken;) {
      changed = false;
      for (int c = 0; c < kNonogramSize && !broken; ++c) {
        const NonogramLine f = filled[c], e = empty[c];
        if (!narrow(clues->columns[c], filled[c], empty[c])) broken = true;
        changed |= f != filled[c] || e != empty[c];
      }
      for (int r = 0; r < kNonogramSize && !broken; ++r) {
        NonogramLine f = rowMask(filled, r), e = rowMask(empty, r);
        const NonogramLine f0 = f, e0 = e;
        if (!narrow(clues->rows[r], f, e)) broken = true;
        if (f == f0 && e == e0) continue;
        changed = true;
        for (int c = 0; c < kNonogramSize; ++c) {
          if (f >> c & 1) filled[c] |= NonogramLine(1u << r);
          if (e >> c & 1) empty[c] |= NonogramLine(1u << r);
        }
      }
      for (int c = 0; c < kNonogramSize; ++c)
        if (filled[c] & empty[c]) broken = true;
    }
  }
};

}  // namespace

NonogramLine NonogramPicture::column(int c) const {
  NonogramLine mask = 0;
  for (int r = 0; r < kNonogramSize; ++r)
    if (filled[c][r]) mask |= NonogramLine(1u << r);
  return mask;
}

NonogramLine NonogramPicture::row(int r) const {
  NonogramLine mask = 0;
  for (int c = 0; c < kNonogramSize; ++c)
    if (filled[c][r]) mask |= NonogramLine(1u << c);
  return mask;
}

std::vector<int> runsOf(NonogramLine line) {
  std::vector<int> runs;
  int length = 0;
  for (int i = 0; i <= kNonogramSize; ++i) {
    if (i < kNonogramSize && (line >> i & 1)) {
      ++length;
    } else if (length > 0) {
      runs.push_back(length);
      length = 0;
    }
  }
  return runs;
}

std::string clueText(NonogramLine line) {
  const std::vector<int> runs = runsOf(line);
  if (runs.empty()) return "0";
  if (runs.front() == kNonogramSize) return "Z";
  std::string text;
  for (const int run : runs) text += std::to_string(run);
  return text;
}

NonogramClues NonogramClues::of(const NonogramPicture& picture) {
  NonogramClues clues;
  for (int i = 0; i < kNonogramSize; ++i) {
    clues.columns[i] = runsOf(picture.column(i));
    clues.rows[i] = runsOf(picture.row(i));
  }
  return clues;
}

bool fitsClues(const NonogramPicture& board, const NonogramPicture& picture) {
  return NonogramClues::of(board) == NonogramClues::of(picture);
}

base::Solutions<NonogramPicture> solveNonogram(const NonogramClues& clues, int limit) {
  NonogramSearch start{.clues = &clues};
  start.propagate();
  const auto found = base::countSolutions(start, limit);
  base::Solutions<NonogramPicture> result{.count = found.count, .stopped = found.stopped, .steps = found.steps};
  if (found.first) {
    NonogramPicture board;
    for (int c = 0; c < kNonogramSize; ++c)
      for (int r = 0; r < kNonogramSize; ++r) board.filled[c][r] = found.first->filled[c] >> r & 1;
    result.first = board;
  }
  return result;
}

std::vector<NonogramPicture> readNonogramList(const std::vector<std::string>& lines, std::string& error) {
  std::vector<NonogramPicture> pictures;
  error.clear();
  for (std::size_t start = 0; start + kNonogramSize <= lines.size(); start += kNonogramSize) {
    NonogramPicture picture;
    bool whole = true;
    for (int c = 0; c < kNonogramSize && whole; ++c) {
      const std::string& line = lines[start + c];
      whole = line.size() == kNonogramSize;
      for (int r = 0; r < kNonogramSize && whole; ++r) picture.filled[c][r] = line[r] != '_';
    }
    if (whole)
      pictures.push_back(picture);
    else
      error = "Die Liste der Nonogramme enthält ein beschädigtes Bild (ab Zeile " + std::to_string(start + 1) + ").";
  }
  return pictures;
}

std::vector<std::string> nonogramListLines(const NonogramPicture& picture) {
  std::vector<std::string> lines;
  for (int c = 0; c < kNonogramSize; ++c) {
    std::string line;
    for (int r = 0; r < kNonogramSize; ++r) line += picture.filled[c][r] ? 'X' : '_';
    lines.push_back(line);
  }
  return lines;
}

NonogramPicture randomNonogram(platform::Random& random) {
  NonogramPicture picture;
  for (int draw = 0; draw < kRandomDraws; ++draw) {
    for (auto& column : picture.filled)
      for (bool& cell : column) cell = random.real() >= 0.45;
    if (solveNonogram(NonogramClues::of(picture)).unique()) break;
  }
  return picture;
}

}  // namespace puzzles
