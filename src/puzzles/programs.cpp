#include "puzzles/programs.h"

#include "puzzles/solitaire/solitaire_window.h"

namespace puzzles {

base::TopicPrograms topicPrograms() { return {base::modalProgram<Tsolitaire>(57)}; }

}  // namespace puzzles
