// Prints data/000/plavine/mschach.txt: well-known mates, then miniatures found by trying random positions.

#include <algorithm>
#include <cstdio>
#include <utility>

#include "chess/solver/mate_solver.h"
#include "platform/error.h"
#include "platform/format.h"
#include "platform/random.h"

namespace {

using namespace chess;

struct Classic {
  const char* name;
  int moves;
  const char* position;
};

constexpr Classic kClassics[] = {
    {"Opernpartie 1858", 2, "4kb1r/p2n1ppp/4q3/4p1B1/4P3/1Q6/PPP2PPP/2KR4/"},
    {"Morphys Turmopfer", 2, "kbK5/pp6/1P6/8/8/8/8/R7/"},
    {"Seekadettenmatt", 2, "rn1qkbnr/ppp2p1p/3p2p1/4N3/2B1P3/2N5/PPPP1PPP/R1BbK2R/"},
    {"Anastasias Matt", 2, "5r1k/1p2Nppp/8/2R5/8/3Q4/5PPP/6K1/"},
    {"Bodens Matt", 2, "2kr3r/pp1n1ppp/2n5/8/5B2/5Q2/4BPPP/6K1/"},
    {"Grundreihenmatt", 2, "2r3k1/pp3ppp/8/8/8/8/4QPPP/4R1K1/"},
    {"Damianos Matt", 3, "r4rk1/pp4p1/4p1P1/3p4/8/8/PPP5/1K1Q3R/"},
    {"Réti - Tartakower", 3, "rnb1kb1r/pp3ppp/2p5/4q3/4n3/3Q4/PPPB1PPP/2KR1BNR/"},
    {"Unsterbliche Partie", 3, "r1b1k1nr/p2p1ppp/n2B4/1p1NPN1P/6P1/3P1Q2/P1P1K3/q5b1/"},
    {"Ersticktes Matt", 4, "r6k/pp4pp/8/6N1/2Q5/8/5PPP/6K1/"},
    {"Immergrüne Partie", 4, "1r2k1r1/pbppnp1p/1b3P2/8/Q7/B1PB1q2/P4PPP/3R2K1/"},
};

/// The pieces of a miniature besides the kings.
struct Cast {
  const char* name;
  std::string_view pieces;
};

constexpr Cast kCasts[] = {
    {"Dame, Springer", "QNpp"},  {"Dame, Läufer", "QBpn"}, {"Zwei Türme", "RRpb"},     {"Turm, Läufer", "RBPpp"},
    {"Turm, Springer", "RNPpp"}, {"Läuferpaar", "BBNpp"},  {"Zwei Springer", "NNRpp"}, {"Dame, Bauer", "QPpb"},
    {"Turm, Bauern", "RPPp"},    {"Dame, Turm", "QRrpp"},
};

Placement scatter(std::string_view pieces, platform::Random& random) {
  Placement position("");
  for (const char piece : "kK" + std::string(pieces)) {
    const int margin = piece == 'P' || piece == 'p' ? 1 : 0;
    Square square = None;
    while (square == None || position[square] != kNoPiece) {
      square = squareOf(random.between(1, 8), random.between(1 + margin, 8 - margin));
    }
    position[square] = piece;
  }
  return position;
}

/// As problemists like it: no shorter mate, and a single key that neither checks, captures nor promotes.
bool hasQuietKey(const Placement& placement, int moves) {
  EnginePosition position({placement});
  if (position.InCheck(kWhite) || position.InCheck(kBlack)) return false;
  MateSearch search(placement, kWhite);
  if (!search.keyMoves(moves - 1, 1).empty()) return false;
  const Moves keys = search.keyMoves(moves, 2);
  if (keys.size() != 1 || keys[0].is(Move::kCapture | Move::kPromotion)) return false;
  position.MakeMove(keys[0]);
  return !position.InCheck(kBlack) && position.legalMoves().size() > 1;
}

/// Whether every piece has its part in the problem.
bool isEconomical(const Placement& placement, int moves) {
  for (int index = A8; index <= H1; ++index) {
    Placement reduced = placement;
    const char piece = std::exchange(reduced[static_cast<Square>(index)], kNoPiece);
    if (std::string_view("NBRQ").find(piece) == std::string_view::npos) continue;
    if (mattloeser(stellungstext(reduced), moves, kWhite)) return false;
  }
  return true;
}

}  // namespace

int main() {
  int number = 0;
  const auto print = [&number](std::string_view name, int moves, const Placement& position) {
    const auto solution = mattloeser(stellungstext(position), moves, kWhite);
    if (!solution || solution->moves != moves) throw platform::Error(fmt::format("{} is no mate in {}", name, moves));
    std::puts(fmt::format("{}. {}\n{}\n{}", number++, name, moves, position.text()).c_str());
  };
  for (const Classic& classic : kClassics)
    print(classic.name, classic.moves, stellungeinlesen(classic.position).value());

  platform::Random random(64);
  for (int moves = 2; moves <= 4; ++moves) {
    for (const Cast& cast : kCasts) {
      Placement position;
      do {
        position = scatter(cast.pieces, random);
      } while (!hasQuietKey(position, moves) || !isEconomical(position, moves));
      print(fmt::format("{} ({}#)", cast.name, moves), moves, position);
    }
  }
}
