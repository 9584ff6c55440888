#include "games/programs.h"

#include "games/chainreaction/chain_reaction_window.h"
#include "games/cora/cora_window.h"
#include "games/digger/digger_window.h"
#include "games/domino/domino_window.h"
#include "games/draughts/draughts_window.h"
#include "games/flooding/flooding_window.h"
#include "games/game2048/game2048_window.h"
#include "games/go/go_window.h"
#include "games/guessing/guessing_window.h"
#include "games/logicgrid/logic_window.h"
#include "games/mathtest/math_test_window.h"
#include "games/mill/mill_window.h"
#include "games/minesweeper/minesweeper_window.h"
#include "games/numbertetris/number_tetris_window.h"
#include "games/othello/othello_window.h"
#include "games/patience/patience_window.h"
#include "games/quiz/quiz_window.h"
#include "games/sokoban/sokoban_window.h"
#include "games/tetris/tetris_window.h"
#include "games/tictactoe/tictactoe_window.h"
#include "games/vexed/vexed_window.h"
#include "games/wythoff/wythoff_window.h"

namespace games {

base::TopicPrograms topicPrograms() {
  return {base::modalProgram<TTDame>(104),        base::modalProgram<Tfothello>(108),
          base::modalProgram<Tftictac>(110),      base::modalProgram<Tfrmwythoff>(125),
          base::modalProgram<Tfgo>(126),          base::modalProgram<Tnkette>(128),
          base::modalProgram<Tfmuehle>(102),      base::modalProgram<Tcoramain>(122),
          base::modalProgram<TMinensucher>(132),  base::modalProgram<TQuiz1>(68),
          base::modalProgram<TMatestform>(134),   base::modalProgram<Tdomi>(130),
          base::modalProgram<Tufflutungs>(116),   base::modalProgram<Tfnform2>(141),
          base::modalProgram<Tlogiktrainer>(127), base::modalProgram<Tf2048>(10),
          base::modalAloneProgram<TGBoard>(101),  base::modalProgram<Tfkarten>(63),
          base::modalAloneProgram<Tztetris>(92),  base::modalProgram<Tfsokoban>(76),
          base::modalProgram<Tvexed>(82),         base::modalProgram<Tfdigger>(106)};
}

}  // namespace games
