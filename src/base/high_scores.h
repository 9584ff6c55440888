#pragma once

#include <string>
#include <string_view>

/// The best results of every game and puzzle, kept in "spiele.ini" in the user's folder.
namespace base {

inline std::string spielname;  ///< the game whose list is shown; "Mathe" if empty
inline int neuepunkte = 0;     ///< the score to enter if it is above 0; closing the window resets it

inline constexpr int bestenschwelle = 0;  ///< a score counts if it is above this
inline constexpr int bestenanzahl = 25;   ///< ranks kept for each game

/// Runs the window `TBestenliste` for `spielname` and `neuepunkte`.
void showHighScores();
/// Sets both variables first. Without a score the list is only shown.
void showHighScores(std::string_view game, int score = 0);

}  // namespace base
