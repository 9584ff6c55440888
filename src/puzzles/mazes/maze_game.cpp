#include "puzzles/mazes/maze_game.h"

#include <algorithm>
#include <charconv>
#include <deque>

#include "platform/error.h"
#include "platform/format.h"
#include "platform/random.h"

namespace puzzles {
namespace {

constexpr std::string_view kLetters = "urdl";  // in the order of `Direction`
constexpr Direction kDirections[] = {Direction::Up, Direction::Right, Direction::Down, Direction::Left};

[[noreturn]] void damaged(int number) {
  throw platform::Error(fmt::format("Das Spiel {} der Labyrinthliste fehlt oder ist beschädigt.", number));
}

int number(std::string_view text, int game) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\r')) text.remove_suffix(1);
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc{} || end != text.data() + text.size()) damaged(game);
  return value;
}

std::vector<int> numbers(std::string_view text, char separator, int game) {
  std::vector<int> values;
  for (std::size_t start = 0;;) {
    const std::size_t end = text.find(separator, start);
    values.push_back(number(text.substr(start, end - start), game));
    if (end == std::string_view::npos) return values;
    start = end + 1;
  }
}

// "x,y:x,y": a ball and its target.
std::array<Cell, 2> ballAndTarget(std::string_view text, const Maze& maze, int game) {
  const std::size_t colon = text.find(':');
  if (colon == std::string_view::npos) damaged(game);
  const std::vector<int> ball = numbers(text.substr(0, colon), ',', game);
  const std::vector<int> target = numbers(text.substr(colon + 1), ',', game);
  if (ball.size() != 2 || target.size() != 2) damaged(game);
  const std::array<Cell, 2> cells{Cell{ball[0], ball[1]}, Cell{target[0], target[1]}};
  for (const Cell& cell : cells) {
    if (cell.x < 1 || cell.x > maze.columns || cell.y < 1 || cell.y > maze.rows) damaged(game);
  }
  return cells;
}

int cellIndex(const Maze& maze, Cell cell) { return (cell.y - 1) * maze.columns + cell.x - 1; }
Cell cellAt(const Maze& maze, int index) { return {index % maze.columns + 1, index / maze.columns + 1}; }

Cell roll(const Maze& maze, Cell ball, Direction direction, Cell stopper, bool* passes = nullptr) {
  while (!maze.blocked(ball, direction) && step(ball, direction) != stopper) {
    ball = step(ball, direction);
    if (passes && ball == maze.targets[0]) *passes = true;
  }
  return ball;
}

// The states of the search: the ball, both balls, or the ball and the position in the jump sequence.
struct Transition {
  bool valid = false;
  int state = 0;
  bool goal = false;
};

int cells(const Maze& maze) { return maze.columns * maze.rows; }

int startState(const Maze& maze) {
  if (maze.twoBalls) return cellIndex(maze, maze.balls[0]) + cells(maze) * cellIndex(maze, maze.balls[1]);
  return cellIndex(maze, maze.balls[0]);  // the jump maze starts at the first length
}

Transition play(const Maze& maze, int state, Direction direction) {
  const int n = cells(maze);
  if (!maze.jumps.empty()) {
    const Cell from = cellAt(maze, state % n);
    const int position = state / n, length = maze.jumps[static_cast<std::size_t>(position)];
    if (!canJump(maze, from, direction, length)) return {};
    Cell to = from;
    for (int k = 0; k < length; ++k) to = step(to, direction);
    const int next = (position + 1) % static_cast<int>(maze.jumps.size());
    return {true, cellIndex(maze, to) + n * next, to == maze.targets[0]};
  }
  if (maze.twoBalls) {
    const std::array<Cell, 2> after = tiltBoth(maze, {cellAt(maze, state % n), cellAt(maze, state / n)}, direction);
    const int next = cellIndex(maze, after[0]) + n * cellIndex(maze, after[1]);
    return {next != state, next, maze.solved(after)};
  }
  bool passes = false;
  const Cell after = roll(maze, cellAt(maze, state), direction, Cell{}, &passes);
  return {cellIndex(maze, after) != state, cellIndex(maze, after), passes};
}

int stateCount(const Maze& maze) {
  const int n = cells(maze);
  if (!maze.jumps.empty()) return n * static_cast<int>(maze.jumps.size());
  return maze.twoBalls ? n * n : n;
}

struct Search {
  std::vector<int> parent;  ///< -1: not reached
  std::vector<int> depth;
  std::vector<char> letter;
  int goal = -1;
};

// Breadth first from the start; stops at the first goal if `stopAtGoal`.
Search search(const Maze& maze, bool stopAtGoal) {
  Search s;
  const auto count = static_cast<std::size_t>(stateCount(maze));
  s.parent.assign(count, -1);
  s.depth.assign(count, -1);
  s.letter.assign(count, ' ');
  const int start = startState(maze);
  s.depth[static_cast<std::size_t>(start)] = 0;
  std::deque<int> queue{start};
  while (!queue.empty()) {
    const int state = queue.front();
    queue.pop_front();
    for (int d = 0; d < 4; ++d) {
      const Transition t = play(maze, state, kDirections[d]);
      if (!t.valid) continue;
      if (stopAtGoal && t.goal) {
        s.parent.push_back(state);  // the goal gets an entry of its own: its state may have been seen before
        s.letter.push_back(kLetters[static_cast<std::size_t>(d)]);
        s.goal = static_cast<int>(s.parent.size()) - 1;
        return s;
      }
      const auto next = static_cast<std::size_t>(t.state);
      if (s.depth[next] >= 0) continue;
      s.depth[next] = s.depth[static_cast<std::size_t>(state)] + 1;
      s.parent[next] = state;
      s.letter[next] = kLetters[static_cast<std::size_t>(d)];
      queue.push_back(t.state);
    }
  }
  return s;
}

Maze randomWalls(platform::Random& random, int columns, int rows, int percent) {
  Maze maze;
  maze.columns = columns;
  maze.rows = rows;
  for (int i = 1; i < columns; ++i) {
    for (int r = 0; r < rows; ++r) maze.vertical[i][r] = random.below(100) < percent;
  }
  for (int c = 0; c < columns; ++c) {
    for (int j = 1; j < rows; ++j) maze.horizontal[c][j] = random.below(100) < percent;
  }
  return maze;
}

Cell randomCell(platform::Random& random, const Maze& maze) {
  return {random.below(maze.columns) + 1, random.below(maze.rows) + 1};
}

// Places the targets on the state that lies deepest from the start, so that the game takes many moves.
bool placeTargets(Maze& maze) {
  const Search s = search(maze, false);
  const auto deepest = std::ranges::max_element(s.depth) - s.depth.begin();
  const int n = cells(maze), state = static_cast<int>(deepest);
  if (maze.twoBalls) {
    maze.targets = {cellAt(maze, state % n), cellAt(maze, state / n)};
  } else {
    maze.targets[0] = cellAt(maze, state % n);
  }
  if (maze.balls[0] == maze.targets[0] || (maze.twoBalls && maze.solved(maze.balls))) return false;
  const std::optional<std::string> moves = solveMaze(maze);
  if (!moves) return false;
  maze.moves = *moves;
  return true;
}

Maze makeGame(platform::Random& random, int game, bool jump, bool twoBalls) {
  const int minimum = jump ? 6 : twoBalls ? 6 : 5;
  Maze best;
  for (int attempt = 0; attempt < 400; ++attempt) {
    const int columns = 5 + std::min(game, 12) / 3 + random.below(2);
    const int rows = std::min(Maze::kMaxSize, columns + random.below(3));
    Maze maze = randomWalls(random, columns, rows, jump ? 35 : 22);
    maze.twoBalls = twoBalls;
    maze.balls[0] = randomCell(random, maze);
    do {
      maze.balls[1] = randomCell(random, maze);
    } while (twoBalls && maze.balls[1] == maze.balls[0]);
    if (jump) {
      const int count = 2 + random.below(3);
      for (int k = 0; k < count; ++k) maze.jumps.push_back(1 + random.below(3));
      maze.jumpText.clear();
      for (const int length : maze.jumps) maze.jumpText += (maze.jumpText.empty() ? "" : ",") + std::to_string(length);
    }
    if (!placeTargets(maze)) continue;
    if (maze.moves.size() > best.moves.size()) best = maze;
    if (static_cast<int>(best.moves.size()) >= minimum + game / 4) break;
  }
  return best;
}

std::vector<std::string> makeList(int games, unsigned seed, bool jump) {
  platform::Random random(seed);
  std::vector<std::string> lines{std::to_string(games)};
  for (int game = 1; game <= games; ++game) {
    const Maze maze = makeGame(random, game, jump, !jump && game > 14);
    std::ranges::copy(writeMaze(maze, game), std::back_inserter(lines));
  }
  return lines;
}

}  // namespace

bool Maze::blocked(Cell from, Direction direction) const {
  const int x = from.x, y = from.y;
  switch (direction) {
    case Direction::Right:
      return x >= columns || vertical[static_cast<std::size_t>(x)][static_cast<std::size_t>(y - 1)];
    case Direction::Left: return x <= 1 || vertical[static_cast<std::size_t>(x - 1)][static_cast<std::size_t>(y - 1)];
    case Direction::Down: return y >= rows || horizontal[static_cast<std::size_t>(x - 1)][static_cast<std::size_t>(y)];
    case Direction::Up: return y <= 1 || horizontal[static_cast<std::size_t>(x - 1)][static_cast<std::size_t>(y - 1)];
  }
  return true;
}

bool Maze::solved(const std::array<Cell, 2>& at) const {
  if (!twoBalls) return at[0] == targets[0];
  return (at[0] == targets[0] && at[1] == targets[1]) || (at[0] == targets[1] && at[1] == targets[0]);
}

Cell step(Cell from, Direction direction) {
  switch (direction) {
    case Direction::Up: return {from.x, from.y - 1};
    case Direction::Right: return {from.x + 1, from.y};
    case Direction::Down: return {from.x, from.y + 1};
    case Direction::Left: return {from.x - 1, from.y};
  }
  return from;
}

bool canJump(const Maze& maze, Cell from, Direction direction, int length) {
  for (int k = 0; k < length; ++k, from = step(from, direction)) {
    if (maze.blocked(from, direction)) return false;
  }
  return true;
}

std::array<Cell, 2> tiltBoth(const Maze& maze, std::array<Cell, 2> balls, Direction direction) {
  const Cell &a = balls[0], &b = balls[1];
  bool second = false;
  switch (direction) {
    case Direction::Up: second = b.y < a.y; break;
    case Direction::Down: second = b.y > a.y; break;
    case Direction::Left: second = b.x < a.x; break;
    case Direction::Right: second = b.x > a.x; break;
  }
  const std::size_t lead = second ? 1 : 0, other = 1 - lead;
  balls[lead] = roll(maze, balls[lead], direction, Cell{});
  balls[other] = roll(maze, balls[other], direction, balls[lead]);
  return balls;
}

Direction directionOf(char letter, bool& known) {
  const std::size_t at = kLetters.find(letter);
  known = at != std::string_view::npos;
  return known ? kDirections[at] : Direction::Up;
}

int mazeCount(const std::vector<std::string>& lines) {
  if (lines.empty()) damaged(1);
  return number(lines.front(), 1);
}

Maze readMaze(const std::vector<std::string>& lines, int game, bool jump) {
  const std::string header = "[" + std::to_string(game);
  auto at = std::ranges::find_if(lines, [&](const std::string& line) {
    return line.starts_with(header) &&
           std::string_view(line).substr(header.size()).find_first_not_of(" \r") == std::string_view::npos;
  });
  if (at == lines.end()) damaged(game);
  std::size_t next = static_cast<std::size_t>(at - lines.begin()) + 1;
  const auto line = [&]() -> const std::string& {
    if (next >= lines.size()) damaged(game);
    return lines[next++];
  };
  Maze maze;
  const std::vector<int> size = numbers(line(), ',', game);
  if (size.size() != 2 || size[0] < 1 || size[1] < 1 || size[0] > Maze::kMaxSize || size[1] > Maze::kMaxSize) {
    damaged(game);
  }
  maze.columns = size[0];
  maze.rows = size[1];
  const std::array<Cell, 2> first = ballAndTarget(line(), maze, game);
  maze.balls = {first[0], first[0]};
  maze.targets = {first[1], first[1]};
  maze.twoBalls = !jump && game > 14;
  if (maze.twoBalls) {
    const std::array<Cell, 2> second = ballAndTarget(line(), maze, game);
    maze.balls[1] = second[0];
    maze.targets[1] = second[1];
    if (maze.balls[0] == maze.balls[1]) damaged(game);
  }
  if (jump) {
    maze.jumpText = line();
    if (!maze.jumpText.empty() && maze.jumpText.back() == '\r') maze.jumpText.pop_back();
    maze.jumps = numbers(maze.jumpText, ',', game);
    if (maze.jumps.size() > 20 || std::ranges::any_of(maze.jumps, [](int length) { return length < 1; })) {
      damaged(game);
    }
  }
  for (int r = 0; r < maze.rows; ++r) {
    for (const char ch : line()) {
      const int i = ch - '0';
      if (ch == '\r') continue;
      if (i < 0 || i > maze.columns) damaged(game);
      maze.vertical[static_cast<std::size_t>(i)][static_cast<std::size_t>(r)] = true;
    }
  }
  for (int c = 0; c < maze.columns; ++c) {
    for (const char ch : line()) {
      const int j = ch - '0';
      if (ch == '\r') continue;
      if (j < 0 || j > maze.rows) damaged(game);
      maze.horizontal[static_cast<std::size_t>(c)][static_cast<std::size_t>(j)] = true;
    }
  }
  if (next < lines.size() && !lines[next].starts_with("[")) {
    maze.moves = lines[next];
    if (!maze.moves.empty() && maze.moves.back() == '\r') maze.moves.pop_back();
  }
  return maze;
}

std::vector<std::string> writeMaze(const Maze& maze, int game) {
  std::vector<std::string> lines{"[" + std::to_string(game), fmt::format("{},{}", maze.columns, maze.rows)};
  const int balls = maze.twoBalls ? 2 : 1;
  for (std::size_t k = 0; k < static_cast<std::size_t>(balls); ++k) {
    lines.push_back(fmt::format("{},{}:{},{}", maze.balls[k].x, maze.balls[k].y, maze.targets[k].x, maze.targets[k].y));
  }
  if (!maze.jumps.empty()) lines.push_back(maze.jumpText);
  for (int r = 0; r < maze.rows; ++r) {
    std::string row;
    for (int i = 0; i <= maze.columns; ++i) {
      if (maze.vertical[static_cast<std::size_t>(i)][static_cast<std::size_t>(r)])
        row.push_back(static_cast<char>('0' + i));
    }
    lines.push_back(row);
  }
  for (int c = 0; c < maze.columns; ++c) {
    std::string column;
    for (int j = 0; j <= maze.rows; ++j) {
      if (maze.horizontal[static_cast<std::size_t>(c)][static_cast<std::size_t>(j)])
        column.push_back(static_cast<char>('0' + j));
    }
    lines.push_back(column);
  }
  if (!maze.moves.empty()) lines.push_back(maze.moves);
  return lines;
}

std::optional<std::string> solveMaze(const Maze& maze) {
  const Search s = search(maze, true);
  if (s.goal < 0) return std::nullopt;
  std::string moves{s.letter[static_cast<std::size_t>(s.goal)]};
  for (int state = s.parent[static_cast<std::size_t>(s.goal)]; state != startState(maze);
       state = s.parent[static_cast<std::size_t>(state)]) {
    moves.push_back(s.letter[static_cast<std::size_t>(state)]);
  }
  std::ranges::reverse(moves);
  return moves;
}

bool movesSolve(const Maze& maze, const std::string& moves) {
  int state = startState(maze);
  for (const char letter : moves) {
    bool known = false;
    const Direction direction = directionOf(letter, known);
    if (!known) continue;
    const Transition t = play(maze, state, direction);
    if (t.goal) return true;
    if (t.valid) state = t.state;
  }
  return false;
}

std::vector<std::string> makeTiltList(int games, unsigned seed) { return makeList(games, seed, false); }
std::vector<std::string> makeJumpList(int games, unsigned seed) { return makeList(games, seed, true); }

}  // namespace puzzles
