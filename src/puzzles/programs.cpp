#include "puzzles/programs.h"

#include "puzzles/cryptogram/cryptogram_window.h"
#include "puzzles/cube/cube_window.h"
#include "puzzles/equations/brute_window.h"
#include "puzzles/escher/escher_window.h"
#include "puzzles/figures/figure_window.h"
#include "puzzles/flow/flow_window.h"
#include "puzzles/gridpuzzles/grid_window.h"
#include "puzzles/hanoi/hanoi_window.h"
#include "puzzles/jigsaw/jigsaw_window.h"
#include "puzzles/macmahon/macmahon_window.h"
#include "puzzles/mazes/maze_window.h"
#include "puzzles/nonogram/nonogram_window.h"
#include "puzzles/parking/parking_window.h"
#include "puzzles/pentomino/pentomino_window.h"
#include "puzzles/picture/picture_window.h"
#include "puzzles/pyramid/pyramid_window.h"
#include "puzzles/rally/rally_window.h"
#include "puzzles/riddles/riddle_window.h"
#include "puzzles/slider/slider_window.h"
#include "puzzles/solitaire/solitaire_window.h"
#include "puzzles/straights/straights_window.h"
#include "puzzles/sudoku/math_sudoku_window.h"
#include "puzzles/sudoku/sudoku_window.h"
#include "puzzles/tangram/tangram_window.h"
#include "puzzles/tetrads/tetrad_window.h"

namespace puzzles {

base::TopicPrograms topicPrograms() {
  return {
      base::modalProgram<Tfhano>(46),       base::modalProgram<Tsolitaire>(57), base::modalProgram<Tpyram>(109),
      base::modalProgram<Tform10k>(113),    base::modalProgram<TFbrute>(65),    base::modalProgram<Tfzahlr>(115),
      base::modalProgram<Tfrotor>(119),     base::modalProgram<Tfvier2>(93),    base::modalProgram<Tfsudoku>(83),
      base::modalProgram<Tmemory>(117),     base::modalProgram<Tfmasudoku>(54), base::modalProgram<Tffigur>(114),
      base::modalProgram<Tfstraights>(105), base::modalProgram<Tpentoform>(85), base::modalProgram<Tfdualpuzzle>(140),
      base::modalProgram<Tfescher>(111),    base::modalProgram<Tfflow>(136),    base::modalProgram<Tfhestor>(120),
      base::modalProgram<Tfvier>(118),      base::modalProgram<Tfpuzzle2>(49),  base::modalProgram<Trubik>(107),
      base::modalProgram<Theu15>(133),      base::modalProgram<Tfrally>(138),   base::modalProgram<TFparken>(135),
      base::modalProgram<Tptangram>(112)};
}

}  // namespace puzzles
