#include <benchmark/benchmark.h>

#include <chrono>

#include "base/backtracking.h"
#include "base/pictures.h"
#include "base/resources.h"
#include "base/sprites.h"
#include "platform/ui/bitmap.h"
#include "puzzles/cryptogram/cryptogram.h"
#include "puzzles/cube/cube_drawing.h"
#include "puzzles/cube/cube_model.h"
#include "puzzles/equations/brute_force.h"
#include "puzzles/escher/escher_task.h"
#include "puzzles/figures/figure_game.h"
#include "puzzles/gridpuzzles/kakuro.h"
#include "puzzles/gridpuzzles/latin_kinds.h"
#include "puzzles/gridpuzzles/numbrix.h"
#include "puzzles/gridpuzzles/zehnergitter.h"
#include "puzzles/hanoi/towers.h"
#include "puzzles/jigsaw/jigsaw_pieces.h"
#include "puzzles/mazes/maze_game.h"
#include "puzzles/nonogram/nonogram.h"
#include "puzzles/pentomino/pentomino.h"
#include "puzzles/pyramid/number_pyramid.h"
#include "puzzles/riddles/number_riddle.h"
#include "puzzles/slider/slider_search.h"
#include "puzzles/solitaire/peg_board.h"
#include "puzzles/straights/ball_puzzles.h"
#include "puzzles/straights/equation_grid.h"
#include "puzzles/straights/latin_sums.h"
#include "puzzles/straights/square_tasks.h"
#include "puzzles/straights/str8ts.h"
#include "puzzles/sudoku/sudoku_list.h"
#include "puzzles/tangram/tangram_figures.h"

namespace {

void solveFullSolitaireBoard(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(base::solve(puzzles::PegSearch{puzzles::PegBoard::start(6), {}}));
  state.counters["limit_ms"] = 1000;
}
BENCHMARK(solveFullSolitaireBoard)->Name("puzzles/peg solitaire, full board")->Unit(benchmark::kMillisecond);

void generateCryptogram(benchmark::State& state) {
  platform::Random random(1);
  for (auto _ : state) benchmark::DoNotOptimize(puzzles::makeCryptogram(random));
  state.counters["limit_ms"] = 1000;
}
BENCHMARK(generateCryptogram)->Name("puzzles/cryptogram, generate")->Unit(benchmark::kMicrosecond);

// Every solution of the example whose search takes the most steps.
void solveHardestCryptogramExample(benchmark::State& state) {
  int hardest = 1;
  long long most = 0;
  for (int number = 1; number <= puzzles::kCryptogramExamples; ++number) {
    const auto task = puzzles::cryptogramExample(number).first;
    const long long steps = puzzles::solveCryptogram(task, [](const puzzles::LetterDigits&) { return true; }).steps;
    if (steps > most) most = steps, hardest = number;
  }
  const auto task = puzzles::cryptogramExample(hardest).first;
  for (auto _ : state) {
    benchmark::DoNotOptimize(puzzles::solveCryptogram(task, [](const puzzles::LetterDigits&) { return true; }));
  }
  state.counters["limit_ms"] = 1000;
}
BENCHMARK(solveHardestCryptogramExample)->Name("puzzles/cryptogram, hardest example")->Unit(benchmark::kMillisecond);

void generatePyramid(benchmark::State& state) {
  platform::Random random(1);
  for (auto _ : state) benchmark::DoNotOptimize(puzzles::makePyramid(puzzles::PyramidKind::Mixed, random));
  state.counters["limit_ms"] = 1000;
}
BENCHMARK(generatePyramid)->Name("puzzles/number pyramid, generate")->Unit(benchmark::kMicrosecond);

void colouredTowers(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(puzzles::colouredTowerMoves(12));
  state.counters["limit_ms"] = 1000;
}
BENCHMARK(colouredTowers)->Name("puzzles/three-colour towers of 12")->Unit(benchmark::kMillisecond);

void generateNumberRiddle(benchmark::State& state) {
  platform::Random random(1);
  const int digits = static_cast<int>(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(puzzles::generateRiddleSet(digits, digits, random));
  state.counters["limit_ms"] = 1000;
}
BENCHMARK(generateNumberRiddle)
    ->Name("puzzles/number riddle, generate/digits")
    ->Arg(1)
    ->Arg(2)
    ->Unit(benchmark::kMicrosecond);

// SEND + MORE = MONEY, the shipped example with the most assignments: eight letters from ten digits, 1814400 in all.
void solveSendMoreMoney(benchmark::State& state) {
  const puzzles::Translation translation = puzzles::translateEquations({"SEND+MORE=MONEY", "S>0", "M>0"}, true);
  const std::vector<std::int64_t> digits{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
  const bool stepwise = state.range(0) == 1;
  for (auto _ : state) {
    int solutions = 0;
    const puzzles::BruteCallbacks count{.found = [&](const auto&) { return ++solutions > 0; }};
    if (stepwise)
      puzzles::schrittweisesverfahren(translation.set, digits, false, count);
    else
      puzzles::ausschoepfungsverfahren(translation.set, digits, false, count);
    benchmark::DoNotOptimize(solutions);
  }
  state.counters["limit_ms"] = 1000;
}
BENCHMARK(solveSendMoreMoney)
    ->Name("puzzles/equation solver, SEND+MORE=MONEY/stepwise")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond);

void generateNonogram(benchmark::State& state) {
  platform::Random random(1);
  for (auto _ : state) benchmark::DoNotOptimize(puzzles::randomNonogram(random));
  state.counters["limit_ms"] = 1000;
}
BENCHMARK(generateNonogram)->Name("puzzles/nonogram, generate")->Unit(benchmark::kMicrosecond);

// The listed picture whose clues take the solver the most steps, proved to have one solution.
void solveHardestNonogram(benchmark::State& state) {
  std::string error;
  const auto pictures = puzzles::readNonogramList(base::textlisteladen("nono"), error);
  puzzles::NonogramClues hardest;
  long long most = -1;
  for (const auto& picture : pictures) {
    const auto clues = puzzles::NonogramClues::of(picture);
    if (const long long steps = puzzles::solveNonogram(clues).steps; steps > most) most = steps, hardest = clues;
  }
  for (auto _ : state) benchmark::DoNotOptimize(puzzles::solveNonogram(hardest));
  state.counters["limit_ms"] = 1000;
}
BENCHMARK(solveHardestNonogram)->Name("puzzles/nonogram, hardest listed")->Unit(benchmark::kMicrosecond);

// "Problem generieren": a listed puzzle, disguised, and the proof that it still has one solution.
void generateSudoku(benchmark::State& state) {
  const puzzles::SudokuList list(base::textlisteladen("sudoku"));
  platform::Random random(1);
  for (auto _ : state) {
    puzzles::SudokuTexts texts;
    int rating = 0;
    std::string error;
    list.load(random.below(list.count()) + 1, texts, rating, error);
    puzzles::shuffleSudoku(texts, random);
    benchmark::DoNotOptimize(puzzles::countSudokuSolutions(puzzles::placedDigits(texts)));
  }
  state.counters["limit_ms"] = 1000;
}
BENCHMARK(generateSudoku)->Name("puzzles/sudoku, generate and prove")->Unit(benchmark::kMicrosecond);

// The listed puzzle with the highest rating, solved by the window's search.
void solveHardestSudoku(benchmark::State& state) {
  const puzzles::SudokuList list(base::textlisteladen("sudoku"));
  puzzles::SudokuGrid hardest{};
  int most = -1;
  for (int k = 1; k <= list.count(); ++k) {
    puzzles::SudokuTexts texts;
    int rating = 0;
    std::string error;
    if (list.load(k, texts, rating, error) && rating > most) most = rating, hardest = puzzles::placedDigits(texts);
  }
  for (auto _ : state) benchmark::DoNotOptimize(puzzles::searchSudoku(hardest));
  state.counters["limit_ms"] = 1000;
}
BENCHMARK(solveHardestSudoku)->Name("puzzles/sudoku, hardest listed")->Unit(benchmark::kMicrosecond);

void generateNumbrix(benchmark::State& state) {
  platform::Random random(1);
  for (auto _ : state) benchmark::DoNotOptimize(puzzles::generateNumbrix(8, random));
  state.counters["limit_ms"] = 1000;
}
BENCHMARK(generateNumbrix)->Name("puzzles/numbrix 8 x 8, generate")->Unit(benchmark::kMicrosecond);

void generateKendoku(benchmark::State& state) {
  const puzzles::TaskList tasks(base::textlisteladen("ken"));
  platform::Random random(1);
  for (auto _ : state) benchmark::DoNotOptimize(puzzles::makeKendoku(8, tasks, random));
  state.counters["limit_ms"] = 1000;
}
BENCHMARK(generateKendoku)
    ->Name("puzzles/kendoku 8 x 8, generate with proof of one solution")
    ->Unit(benchmark::kMillisecond);

void generateKikagaku(benchmark::State& state) {
  const puzzles::TaskList tasks(base::textlisteladen("kika"));
  platform::Random random(1);
  int number = 0;
  for (auto _ : state) benchmark::DoNotOptimize(puzzles::makeKikagaku(tasks, number++ % tasks.count(6) + 1, random));
  state.counters["limit_ms"] = 1000;
}
BENCHMARK(generateKikagaku)
    ->Name("puzzles/kikagaku, permute with proof of one solution")
    ->Unit(benchmark::kMillisecond);

// The listed Mathrax task of order 6 whose proof of one solution takes the longest.
void solveHardestMathrax(benchmark::State& state) {
  const puzzles::TaskList tasks(base::textlisteladen("mathrax"));
  puzzles::LatinPuzzle hardest;
  double most = -1;
  for (int number = 1; number <= tasks.count(6); ++number) {
    const auto puzzle = puzzles::mathraxPuzzle(puzzles::readMathrax(tasks.task(6, number), 6));
    long long steps = 0;
    puzzles::countLatinSolutions(puzzle, 2, [&](long long done) {
      steps = done;
      return false;
    });
    if (steps > most) most = static_cast<double>(steps), hardest = puzzle;
  }
  for (auto _ : state) benchmark::DoNotOptimize(puzzles::countLatinSolutions(hardest));
  state.counters["limit_ms"] = 1000;
}
BENCHMARK(solveHardestMathrax)->Name("puzzles/mathrax 6 x 6, hardest listed")->Unit(benchmark::kMillisecond);

void generateKakuro(benchmark::State& state) {
  const puzzles::TaskList tasks(base::textlisteladen("kakuro"));
  platform::Random random(1);
  int number = 0;
  for (auto _ : state) {
    puzzles::KakuroGame game = puzzles::readKakuroLayout(tasks.task(number++ % tasks.count() + 1));
    benchmark::DoNotOptimize(puzzles::makeKakuro(game, random));
  }
  state.counters["limit_ms"] = 1000;
}
BENCHMARK(generateKakuro)
    ->Name("puzzles/kakuro, digits with proof of one solution, each listed layout in turn")
    ->Unit(benchmark::kMillisecond);

// The listed layout whose games take the most steps of the solver to make, over ten games each.
void generateHardestKakuro(benchmark::State& state) {
  const puzzles::TaskList tasks(base::textlisteladen("kakuro"));
  puzzles::KakuroGame hardest;
  long long most = -1;
  for (int number = 1; number <= tasks.count(); ++number) {
    const puzzles::KakuroGame layout = puzzles::readKakuroLayout(tasks.task(number));
    platform::Random random(static_cast<std::uint64_t>(number));
    long long checks = 0;
    for (int game = 0; game < 10; ++game) {
      puzzles::KakuroGame filled = layout;
      puzzles::makeKakuro(filled, random, [&] { return ++checks < 0; });
    }
    if (checks > most) most = checks, hardest = layout;
  }
  platform::Random random(1);
  for (auto _ : state) {
    puzzles::KakuroGame game = hardest;
    benchmark::DoNotOptimize(puzzles::makeKakuro(game, random));
  }
  state.counters["limit_ms"] = 1000;
}
BENCHMARK(generateHardestKakuro)
    ->Name("puzzles/kakuro, digits with proof of one solution, slowest listed layout")
    ->Unit(benchmark::kMillisecond);

// The listed Zehnergitter task whose proof of one solution takes the most steps.
void solveHardestZehnergitter(benchmark::State& state) {
  const puzzles::TaskList tasks(base::textlisteladen("zgitter"));
  puzzles::FillPuzzle hardest;
  long long most = -1;
  for (int number = 1; number <= tasks.count(); ++number) {
    puzzles::FillPuzzle puzzle = puzzles::zehnerPuzzle(puzzles::readZehner(tasks.task(number)));
    long long steps = 0;
    puzzles::countFillings(puzzle, 2, nullptr, [&](long long done) {
      steps = done;
      return false;
    });
    if (steps > most) most = steps, hardest = std::move(puzzle);
  }
  for (auto _ : state) benchmark::DoNotOptimize(puzzles::countFillings(hardest));
  state.counters["limit_ms"] = 1000;
}
BENCHMARK(solveHardestZehnergitter)->Name("puzzles/zehnergitter, hardest listed")->Unit(benchmark::kMillisecond);

void solveShippedPentominoRegions(benchmark::State& state) {
  const std::vector<puzzles::PentominoTask> tasks = puzzles::readTasks(base::textlisteladen("pentx"));
  for (auto _ : state)
    for (const puzzles::PentominoTask& task : tasks) benchmark::DoNotOptimize(puzzles::solveRegion(task));
  state.counters["limit_ms"] = 1000;
}
BENCHMARK(solveShippedPentominoRegions)
    ->Name("puzzles/pentomino, first covering of every listed region")
    ->Unit(benchmark::kMillisecond);

void countPentominoRectangle(benchmark::State& state) {
  const puzzles::PentominoTask rectangle{.name = "6 x 10", .rows = std::vector<std::string>(6, std::string(10, '#'))};
  for (auto _ : state) benchmark::DoNotOptimize(puzzles::countCoverings(rectangle));
}
BENCHMARK(countPentominoRectangle)
    ->Name("puzzles/pentomino, all 2339 coverings of 6 x 10")
    ->Unit(benchmark::kMillisecond);

void layConvexTangrams(benchmark::State& state) {
  const std::vector<puzzles::TangramFigure> figures = puzzles::convexFigures();
  for (auto _ : state)
    for (const puzzles::TangramFigure& figure : figures) benchmark::DoNotOptimize(puzzles::layFigure(figure.outline));
  state.counters["limit_ms"] = 1000;
}
BENCHMARK(layConvexTangrams)->Name("puzzles/tangram, lay the 13 convex figures")->Unit(benchmark::kMillisecond);

void findConvexTangrams(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(puzzles::convexFigures());
  state.counters["limit_ms"] = 1000;
}
BENCHMARK(findConvexTangrams)
    ->Name("puzzles/tangram, find the convex figures among all polygons")
    ->Unit(benchmark::kMillisecond);

void assembleTangram(benchmark::State& state) {
  std::uint64_t seed = 0;
  for (auto _ : state) benchmark::DoNotOptimize(puzzles::assembledFigure(++seed, 8, 28));
  state.counters["limit_ms"] = 1000;
}
BENCHMARK(assembleTangram)->Name("puzzles/tangram, join a figure piece by piece")->Unit(benchmark::kMillisecond);

void generateStr8ts(benchmark::State& state) {
  platform::Random random(1);
  for (auto _ : state) benchmark::DoNotOptimize(puzzles::makeStr8tsTask(random));
  state.counters["limit_ms"] = 1000;
}
BENCHMARK(generateStr8ts)->Name("puzzles/str8ts, generate")->Unit(benchmark::kMillisecond);

// The listed Str8ts task whose proof of a single solution takes longest.
void solveHardestStr8ts(benchmark::State& state) {
  const std::vector<std::string> lines = base::textlisteladen("str8ts");
  puzzles::Str8tsTask hardest;
  double longest = -1;
  for (int k = 1; k <= puzzles::str8tsCount(lines); ++k) {
    std::string error;
    const auto task = puzzles::readStr8tsTask(lines, k, error);
    if (!task) continue;
    const auto start = std::chrono::steady_clock::now();
    puzzles::countStr8tsSolutions(*task);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (seconds > longest) longest = seconds, hardest = *task;
  }
  for (auto _ : state) benchmark::DoNotOptimize(puzzles::countStr8tsSolutions(hardest));
  state.counters["limit_ms"] = 1000;
}
BENCHMARK(solveHardestStr8ts)->Name("puzzles/str8ts, hardest listed")->Unit(benchmark::kMillisecond);

void generateSudoku2D(benchmark::State& state) {
  platform::Random random(1);
  for (auto _ : state) benchmark::DoNotOptimize(puzzles::makeSudoku2D(9, random));
  state.counters["limit_ms"] = 1000;
}
BENCHMARK(generateSudoku2D)->Name("puzzles/sudoku 2D, generate 9 x 9")->Unit(benchmark::kMillisecond);

void generateLatinSums(benchmark::State& state) {
  platform::Random random(1);
  for (auto _ : state) benchmark::DoNotOptimize(puzzles::makeLatinSums(static_cast<int>(state.range(0)), random));
  state.counters["limit_ms"] = 1000;
}
BENCHMARK(generateLatinSums)->Name("puzzles/latin sums, generate")->Arg(8)->Arg(9)->Unit(benchmark::kMillisecond);

// The listed task of Latin sums whose proof of a single solution takes longest, and its relabelling at load.
puzzles::LatinSumsTask hardestLatinSums() {
  const std::vector<std::string> lines = base::textlisteladen("lsumme");
  puzzles::LatinSumsTask hardest;
  double longest = -1;
  for (int n = 4; n <= 9; ++n) {
    for (int k = 1; k <= puzzles::sectionCount(lines, n); ++k) {
      std::string error;
      const auto task_lines = puzzles::sectionTask(lines, n, k, n);
      const auto task = task_lines ? puzzles::readLatinSums(*task_lines, n, error) : std::nullopt;
      if (!task) continue;
      const auto start = std::chrono::steady_clock::now();
      puzzles::countLatinSumsSolutions(*task);
      const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
      if (seconds > longest) longest = seconds, hardest = *task;
    }
  }
  return hardest;
}

void solveHardestLatinSums(benchmark::State& state) {
  const puzzles::LatinSumsTask hardest = hardestLatinSums();
  for (auto _ : state) benchmark::DoNotOptimize(puzzles::countLatinSumsSolutions(hardest));
  state.counters["limit_ms"] = 1000;
}
BENCHMARK(solveHardestLatinSums)->Name("puzzles/latin sums, hardest listed")->Unit(benchmark::kMillisecond);

void relabelHardestLatinSums(benchmark::State& state) {
  const puzzles::LatinSumsTask hardest = hardestLatinSums();
  platform::Random random(1);
  for (auto _ : state) benchmark::DoNotOptimize(puzzles::relabelLatinSums(hardest, random));
  state.counters["limit_ms"] = 1000;
}
BENCHMARK(relabelHardestLatinSums)
    ->Name("puzzles/latin sums, relabel the hardest listed and prove it again")
    ->Unit(benchmark::kMillisecond);

void generateEquationTask(benchmark::State& state) {
  platform::Random random(1);
  for (auto _ : state) benchmark::DoNotOptimize(puzzles::makeEquationTask(random));
  state.counters["limit_ms"] = 1000;
}
BENCHMARK(generateEquationTask)->Name("puzzles/equation grid, generate")->Unit(benchmark::kMillisecond);

void solveListedEquations(benchmark::State& state) {
  const std::vector<std::string> lines = base::textlisteladen("gleich");
  std::vector<puzzles::EquationTask> tasks;
  for (int k = 1; k <= puzzles::sectionCount(lines, 6); ++k) {
    std::string error;
    const auto task_lines = puzzles::sectionTask(lines, 6, k, 9);
    if (const auto task = task_lines ? puzzles::readEquationTask(*task_lines, error) : std::nullopt)
      tasks.push_back(*task);
  }
  for (auto _ : state)
    for (const puzzles::EquationTask& task : tasks) benchmark::DoNotOptimize(puzzles::countEquationSolutions(task));
  state.counters["limit_ms"] = 1000;
}
BENCHMARK(solveListedEquations)->Name("puzzles/equation grid, prove every listed task")->Unit(benchmark::kMillisecond);

void generateSudokubus(benchmark::State& state) {
  platform::Random random(1);
  for (auto _ : state) benchmark::DoNotOptimize(puzzles::makeBallTask(puzzles::BallKind::Cube, {4, 2, 4}, random));
  state.counters["limit_ms"] = 1000;
}
BENCHMARK(generateSudokubus)->Name("puzzles/sudokubus, generate at the level schwer")->Unit(benchmark::kMillisecond);

void generateEscherTasks(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(puzzles::makeEscherList());
  state.counters["limit_ms"] = 1000;
}
BENCHMARK(generateEscherTasks)->Name("puzzles/escher figures, cut all tasks")->Unit(benchmark::kMillisecond);

void coverLargestEscherTask(benchmark::State& state) {
  const std::vector<std::string> lines = base::textlisteladen("escher");
  puzzles::EscherTask largest;
  for (int k = 0; k < static_cast<int>(puzzles::escherTaskNames(lines).size()); ++k) {
    puzzles::EscherTask task = puzzles::readEscherTask(lines, k);
    if (task.figure.size() > largest.figure.size()) largest = std::move(task);
  }
  for (auto _ : state) benchmark::DoNotOptimize(puzzles::piecesCoverFigure(largest));
  state.counters["limit_ms"] = 1000;
}
BENCHMARK(coverLargestEscherTask)->Name("puzzles/escher figures, cover the largest")->Unit(benchmark::kMicrosecond);

void countFigurePlacements(benchmark::State& state) {
  platform::Random random(3);
  puzzles::FigureBoard board;
  board.newGame();
  for (auto _ : state) benchmark::DoNotOptimize(board.placements(puzzles::Figure::random(random)));
  state.counters["limit_ms"] = 1000;
}
BENCHMARK(countFigurePlacements)
    ->Name("puzzles/figuren setzen, new figure and its moves")
    ->Unit(benchmark::kMicrosecond);

void generateTiltMazes(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(puzzles::makeTiltList(20, 118));
  state.counters["limit_ms"] = 1000;
}
BENCHMARK(generateTiltMazes)->Name("puzzles/tilt maze, generate all 20 games")->Unit(benchmark::kMillisecond);

void solveHardestJumpMaze(benchmark::State& state) {
  const std::vector<std::string> lines = base::textlisteladen("sprung");
  puzzles::Maze hardest;
  for (int game = 1; game <= puzzles::mazeCount(lines); ++game) {
    puzzles::Maze maze = puzzles::readMaze(lines, game, true);
    if (maze.moves.size() > hardest.moves.size()) hardest = std::move(maze);
  }
  for (auto _ : state) benchmark::DoNotOptimize(puzzles::solveMaze(hardest));
  state.counters["limit_ms"] = 1000;
}
BENCHMARK(solveHardestJumpMaze)->Name("puzzles/jump maze, solve the longest")->Unit(benchmark::kMicrosecond);

// The most pieces: a large picture of the user's at the finest level in a large box, each piece with its mask.
void cutFinestJigsaw(benchmark::State& state) {
  const ui::Bitmap loaded = base::hestorjpegladen("puz7").scaled(4000, 3000);
  const ui::Size box{1920, 1000};
  platform::Random random(3);
  for (auto _ : state) {
    const puzzles::JigsawLayout layout = puzzles::JigsawLayout::of(loaded.size(), box, 0);
    puzzles::JigsawCut cut(layout);
    cut.drawEdges(random);
    const ui::Bitmap picture = puzzles::preparedPicture(loaded, layout);
    ui::Bitmap screen(box.width, box.height);
    base::TAlbum album(screen.canvas(), screen);
    for (int r = 0; r < layout.rows; ++r) {
      for (int c = 0; c < layout.columns; ++c) {
        const ui::Bitmap piece = cut.cutPiece(picture, r, c, ui::Color(255, 0, 0));
        album.AddToon("P" + std::to_string(r * layout.columns + c + 1), piece, 1, 1, 1, piece.width(), piece.height(),
                      0, ui::kBlack);
      }
    }
    state.counters["pieces"] = layout.count();
  }
  state.counters["limit_ms"] = 1000;
}
BENCHMARK(cutFinestJigsaw)->Name("puzzles/jigsaw, cut the finest puzzle")->Unit(benchmark::kMillisecond);
void scrambleAndSolveMasterCube(benchmark::State& state) {
  platform::Random random(1);
  for (auto _ : state) {
    puzzles::CubePuzzle cube(puzzles::CubeKind::Master);
    std::string record;
    for (const auto axis : {puzzles::CubeAxis::I, puzzles::CubeAxis::J, puzzles::CubeAxis::K}) {
      record.insert(0, puzzles::scramblePhase(cube, axis, random));
    }
    for (const char code : puzzles::dropFullTurns(record, cube.size())) {
      puzzles::LayerTurn turn;
      if (puzzles::decodeMove(cube.size(), code, turn)) cube.turn(turn.axis, turn.layer);
    }
    benchmark::DoNotOptimize(cube);
  }
  state.counters["limit_ms"] = 1000;
}
BENCHMARK(scrambleAndSolveMasterCube)
    ->Name("puzzles/master cube, scramble and turn back")
    ->Unit(benchmark::kMicrosecond);

// One frame of a turn, as the window draws it forty times a quarter turn.
void drawCubeFrame(benchmark::State& state) {
  ui::Bitmap bitmap(830, 660);
  bitmap.canvas().smooth = state.range(0) != 0;
  puzzles::CubePuzzle cube(puzzles::CubeKind::Master);
  cube.rotateLayer(puzzles::CubeAxis::I, 4, -0.5);
  const base::View3D view = puzzles::cubeView(bitmap.size(), puzzles::cubeScale(cube.kind(), bitmap.size()));
  for (auto _ : state) {
    bitmap.canvas().clear(ui::kWhite);
    puzzles::drawCube(bitmap.canvas(), cube, view, puzzles::CubeDrawOrder::ByILayers);
  }
  state.counters["limit_ms"] = 10;
}
BENCHMARK(drawCubeFrame)->Name("puzzles/master cube, draw a frame")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void shuffleSlidingPuzzle(benchmark::State& state) {
  platform::Random random(5);
  for (auto _ : state) {
    puzzles::SliderTiles tiles = puzzles::orderedTiles({5, 5});
    benchmark::DoNotOptimize(puzzles::shuffleSlider({5, 5}, tiles, 100, random));
  }
  state.counters["limit_ms"] = 1000;
}
BENCHMARK(shuffleSlidingPuzzle)
    ->Name("puzzles/sliding puzzle, shuffle 5 x 5 by 100 moves")
    ->Unit(benchmark::kMicrosecond);

// A board after the most random moves that the window offers, at the window's first weight; of the first 40
// seeds, seed 1 gives the 5 x 5 board whose search takes longest.
void solveSlidingPuzzle(benchmark::State& state, puzzles::SliderSize size, std::uint64_t seed) {
  platform::Random random(seed);
  puzzles::SliderTiles start = puzzles::orderedTiles(size);
  puzzles::shuffleSlider(size, start, 100, random);
  for (auto _ : state) benchmark::DoNotOptimize(puzzles::solveSlider(size, start, {.weight = 50}));
  state.counters["limit_ms"] = 1000;
}
BENCHMARK_CAPTURE(solveSlidingPuzzle, four, puzzles::SliderSize{4, 4}, 11)
    ->Name("puzzles/sliding puzzle, solve 4 x 4 after 100 random moves")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(solveSlidingPuzzle, five, puzzles::SliderSize{5, 5}, 1)
    ->Name("puzzles/sliding puzzle, solve 5 x 5 after 100 random moves")
    ->Unit(benchmark::kMillisecond);

}  // namespace
