// Game files (*.spa) consist of records of 88 bytes: a header, then three for each move number, which hold the position
// with white to move, the position with black to move, and nothing.
#pragma once

#include "chess/board/game.h"

namespace chess {

std::string encodeGame(const Game& game);
/// The game, standing at its end. Throws `platform::FileError` if the contents are damaged.
Game decodeGame(std::string_view contents);

}  // namespace chess
