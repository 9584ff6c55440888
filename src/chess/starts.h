// The positions other than the standard one from which a game can start.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "platform/random.h"

namespace chess {

struct Variant {
  std::string_view caption;
  std::string_view position;
};

inline constexpr Variant kHandicaps[] = {
    {"Schwarz ohne Dame", "rnb kbnrpppppppp                                PPPPPPPPRNBQKBNR"},
    {"Damenloses Spiel", "rnb kbnrpppppppp                                PPPPPPPPRNB KBNR"},
    {"Schwarz ohne Pferde", "r bqkb rpppppppp                                PPPPPPPPRNBQKBNR"},
};

inline constexpr Variant kVariants[] = {
    {"König-Dame-Tausch", "rnbkqbnrpppppppp                                PPPPPPPPRNBKQBNR"},
    {"Springer-Läufer-Tausch", "rbnqknbrpppppppp                                PPPPPPPPRBNQKNBR"},
    {"König in der Ecke", "rnbqrbnkpppppppp                                PPPPPPPPRNBQRBNK"},
    {"32 Bauern", "rnbqkbnrpppppppppppppppp                PPPPPPPPPPPPPPPPRNBQKBNR"},
};

/// One of the 960 starts with the bishops on different colours and the king between the rooks.
std::string randomStart(platform::Random& random);

struct Opening {
  std::string_view resource;  ///< The game file that the build computes from the moves.
  std::string_view caption;
  std::string_view moves;  ///< As the move list writes them.
};

std::span<const Opening> openings();

}  // namespace chess
