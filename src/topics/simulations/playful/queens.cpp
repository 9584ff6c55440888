#include "topics/simulations/playful/queens.h"

#include <algorithm>
#include <cstdlib>

namespace topics::simulations {
namespace {

class QueenSearch {
 public:
  QueenSearch(int n, bool superqueens, bool withLines,
              const std::function<void(const QueenPlacement&, long long)>& found,
              const std::function<bool()>& keepGoing)
      : n_(n),
        superqueens_(superqueens),
        withLines_(withLines),
        found_(found),
        keepGoing_(keepGoing),
        limit_(n / 2 + 1 + n % 2),
        column_(n + 1),
        sum_(2 * n + 2),
        difference_(2 * n + 1),
        position_(n + 1) {}

  QueenCount run() {
    place(1);
    std::sort(result_.lines.begin(), result_.lines.end());
    return std::move(result_);
  }

 private:
  /// Returns false once the search is over: stopped, or the first queen has passed the middle.
  bool place(int row) {
    if (++steps_ % 4096 == 0 && keepGoing_ && !keepGoing_()) {
      result_.stopped = true;
      return false;
    }
    for (int c = 1; c <= n_; ++c) {
      if (column_[c] || sum_[row + c] || difference_[row - c + n_]) continue;
      position_[row] = c;
      if (position_[1] == limit_) return false;
      column_[c] = sum_[row + c] = difference_[row - c + n_] = true;
      bool goOn = true;
      if (row < n_) {
        goOn = place(row + 1);
      } else if (!superqueens_ || noKnightMoves()) {
        record();
      }
      column_[c] = sum_[row + c] = difference_[row - c + n_] = false;
      if (!goOn) return false;
    }
    return true;
  }

  bool noKnightMoves() const {
    for (int r = 1; r < n_; ++r) {
      if (std::abs(position_[r] - position_[r + 1]) == 2) return false;
      if (r + 2 <= n_ && std::abs(position_[r] - position_[r + 2]) == 1) return false;
    }
    return true;
  }

  void record() {
    const QueenPlacement placement(position_.begin() + 1, position_.end());
    const bool ownMirror = n_ % 2 == 1 && position_[1] == (n_ + 1) / 2;
    result_.count += ownMirror ? 1 : 2;
    if (found_) found_(placement, result_.count);
    if (!withLines_ || result_.count > kMaxQueenLines) return;
    result_.lines.push_back(queenLine(placement));
    if (ownMirror) return;
    QueenPlacement mirror = placement;
    for (int& p : mirror) p = n_ + 1 - p;
    result_.lines.push_back(queenLine(mirror));
  }

  int n_;
  bool superqueens_, withLines_;
  const std::function<void(const QueenPlacement&, long long)>& found_;
  const std::function<bool()>& keepGoing_;
  int limit_;
  std::vector<bool> column_, sum_, difference_;
  std::vector<int> position_;
  QueenCount result_;
  long long steps_ = 0;
};

}  // namespace

std::string queenLine(const QueenPlacement& placement) {
  std::string line;
  for (const int c : placement) line += static_cast<char>(c <= 9 ? '0' + c : 'A' + c - 10);
  return line;
}

std::vector<int> queenColumns(const std::string& line) {
  std::vector<int> columns;
  for (const char ch : line) {
    if (ch >= '1' && ch <= '9') {
      columns.push_back(ch - '1');
    } else if (ch >= 'A' && ch <= 'G') {
      columns.push_back(ch - 'A' + 9);
    } else {
      columns.push_back(-1);
    }
  }
  return columns;
}

QueenCount searchQueens(int n, bool superqueens, bool withLines,
                        const std::function<void(const QueenPlacement&, long long)>& found,
                        const std::function<bool()>& keepGoing) {
  n = std::clamp(n, 4, 16);
  return QueenSearch(n, superqueens, withLines, found, keepGoing).run();
}

std::vector<std::vector<bool>> attackedQueens(const std::vector<std::vector<bool>>& queens, bool superqueens) {
  const int width = static_cast<int>(queens.size());
  std::vector<std::vector<bool>> attacked(queens);
  for (auto& column : attacked) std::fill(column.begin(), column.end(), false);
  for (int i = 0; i < width; ++i) {
    for (int j = 0; j < static_cast<int>(queens[i].size()); ++j) {
      if (!queens[i][j]) continue;
      for (int a = 0; a < width; ++a) {
        for (int b = 0; b < static_cast<int>(queens[a].size()); ++b) {
          if ((a == i && b == j) || !queens[a][b]) continue;
          const int di = std::abs(a - i), dj = std::abs(b - j);
          if (di == 0 || dj == 0 || di == dj || (superqueens && di * dj == 2)) attacked[i][j] = true;
        }
      }
    }
  }
  return attacked;
}

}  // namespace topics::simulations
