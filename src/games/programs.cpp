#include "games/programs.h"

#include "games/tictactoe/tictactoe_window.h"

namespace games {

base::TopicPrograms topicPrograms() { return {base::modalProgram<Tftictac>(110)}; }

}  // namespace games
