#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace games {

/// Nine men's morris on 24 points, numbered row by row from A7 at the top left to G1 at the bottom right. Side 1 is
/// the player with the white stones, side 2 the computer (or the second player) with the navy ones.
constexpr int kKeinPunkt = 255;
constexpr int kMuehlePunkte = 24;

/// What one side has: its phase (0 placing, 1 moving, 2 jumping), its stones on the board and in hand.
struct MuehleSeite {
  int phase = 0;
  int steine = 0;
  int vorrat = 9;
};

struct TMuehlestellung {
  std::array<std::uint8_t, kMuehlePunkte> punkte{};  ///< 0 empty, else the side whose stone stands there
  std::array<MuehleSeite, 2> seiten{};

  MuehleSeite& seite(int side) { return seiten[static_cast<std::size_t>(side - 1)]; }
  const MuehleSeite& seite(int side) const { return seiten[static_cast<std::size_t>(side - 1)]; }
  std::uint8_t at(int point) const { return punkte[static_cast<std::size_t>(point)]; }
  std::uint8_t& at(int point) { return punkte[static_cast<std::size_t>(point)]; }
};

/// A move: the point a stone leaves (none while placing), the point it goes to and the stone it captures, if any.
struct TMuehlezug {
  int von = kKeinPunkt;
  int nach = kKeinPunkt;
  int schlag = kKeinPunkt;

  friend bool operator==(const TMuehlezug&, const TMuehlezug&) = default;
};

struct MuehleDrohungen {
  int offen = 0;        ///< lines one stone short of a mill that the side can close
  int geschlossen = 0;  ///< mills that the side can open and close again
};

constexpr int muehleGegner(int side) { return side == 1 ? 2 : 1; }
/// "A7" to "G1".
std::string muehlepunktname(int point);
/// The neighbours of a point, right, down, left and up; kKeinPunkt where the line ends.
const std::array<int, 4>& muehlenachbarn(int point);

/// Whether the stone of the side on the point stands in a mill, once the vacated point has been emptied. The point's
/// own content is not looked at.
bool istmuehle(const TMuehlestellung& position, int point, int side, int vacated);
/// Pairs of a stone and a free neighbour; 3 for a side that jumps.
int muehlebeweglichkeit(const TMuehlestellung& position, int side);
/// The legal moves in the order of the points, with one move for each stone a closed mill may take.
std::vector<TMuehlezug> muehlezuege(const TMuehlestellung& position, int side);
void muehlezugausfuehren(TMuehlestellung& position, const TMuehlezug& move, int side);
/// A side has fewer than three stones or cannot move; never during the 18 placing half-moves.
bool muehlespielende(const TMuehlestellung& position, int moveCounter);
MuehleDrohungen muehledrohungen(const TMuehlestellung& position, int side);
/// Positive in favour of side 2.
int muehlebewertung(const TMuehlestellung& position);
/// Alpha-beta search; side 2 maximises. At `rootDepth` the best move is kept in `best`.
int muehlesuche(const TMuehlestellung& position, int side, int depth, int low, int high, int rootDepth, int moveCounter,
                std::optional<TMuehlezug>& best);
/// The computer's move for side 2 at a strength of 1 to 6 (the depth of the search); none if it cannot move.
std::optional<TMuehlezug> muehlecomputerzug(const TMuehlestellung& position, int moveCounter, int strength);

}  // namespace games
