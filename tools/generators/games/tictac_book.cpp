// The opening book of tic-tac-toe: the positions in which the computer's move rules would give away a result, with the
// moves of perfect play.

#include "games/tictactoe/tictactoe.h"
#include "generators/generator.h"

namespace tools {

void generate(const Output& output) { output.writeList("000/zulamp/tictac", games::computeOpeningBook()); }

}  // namespace tools
