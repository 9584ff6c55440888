#include "chess/starts.h"

#include "chess/setup.h"
#include "platform/text.h"

namespace chess {
namespace {

constexpr Opening kOpenings[] = {
    {"E001", "Réti-Eröffnung", "1. Sg1-f3 d7-d5 2. g2-g3 c7-c5 3. Lf1-g2"},
    {"E002", "Englische Eröffnung", "1. c2-c4 e7-e6 2. Sg1-f3 d7-d5 3. g2-g3 Sg8-f6 4. Lf1-g2 Lf8-e7 5. 0-0"},
    {"E003", "Englische Eröffnung A24", "1. c2-c4 e7-e5 2. Sb1-c3 Sg8-f6 3. g2-g3 g7-g6 4. Lf1-g2 Lf8-g7 5. Sg1-f3"},
    {"E004", "Englische Eröffnung 4 Springer", "1. c2-c4 e7-e5 2. Sb1-c3 Sb8-c6 3. Sg1-f3 Sg8-f6 4. d2-d4"},
    {"E005", "Englische Symmetrievariante",
     "1. c2-c4 c7-c5 2. Sb1-c3 Sg8-f6 3. g2-g3 d7-d5 4. c4xd5 Sf6xd5 5. Lf1-g2 Sd5-c7 6. Sg1-f3 Sb8-c6 "
     "7. 0-0 e7-e5 8. d2-d3 Lf8-e7 9. Sf3-d2"},
    {"E006", "Damenbauer Averbakh-Eröffnung", "1. d2-d4 d7-d6 2. c2-c4 g7-g6 3. Sb1-c3 Lf8-g7 4. e2-e4"},
    {"E007", "Damenbauer Benoni-Verteidigung",
     "1. d2-d4 Sg8-f6 2. c2-c4 c7-c5 3. d4-d5 e7-e6 4. Sb1-c3 e6xd5 5. c4xd5 d7-d6 6. Sg1-f3 g7-g6 7. g2-g3 Lf8-g7 "
     "8. Lf1-g2 0-0 9. 0-0 Sb8-d7 10. Sf3-d2 a7-a6 11. a2-a4 Tf8-e8"},
    {"E008", "Königsindische Verteidigung",
     "1. d2-d4 Sg8-f6 2. c2-c4 g7-g6 3. Sb1-c3 Lf8-g7 4. e2-e4 d7-d6 5. Sg1-f3 0-0 6. Lf1-e2 e7-e5 7. 0-0 Sb8-c6 "
     "8. d4-d5 Sc6-e7 9. Sf3-e1 Sf6-d7 10. f2-f3"},
    {"E009", "Damenindische Verteidigung",
     "1. d2-d4 Sg8-f6 2. c2-c4 e7-e6 3. Sg1-f3 b7-b6 4. g2-g3 Lc8-b7 5. Lf1-g2 Lf8-e7 6. 0-0 0-0 7. Sb1-c3 Sf6-e4 "
     "8. Dd1-c2 Se4xc3 9. Dc2xc3"},
    {"E010", "Abgelehntes Damengambit",
     "1. d2-d4 d7-d5 2. c2-c4 c7-c6 3. Sg1-f3 Sg8-f6 4. Sb1-c3 d5xc4 5. a2-a4 Lc8-f5 6. e2-e3 e7-e6 "
     "7. Lf1xc4 Lf8-b4 8. 0-0 0-0 9. Dd1-e2"},
    {"E011", "Slawische Verteidigung",
     "1. d2-d4 d7-d5 2. c2-c4 c7-c6 3. Sg1-f3 Sg8-f6 4. c4xd5 c6xd5 5. Sb1-c3 Sb8-c6 6. Lc1-f4 Lc8-f5"},
    {"E012", "Spanische Eröffnung",
     "1. e2-e4 e7-e5 2. Sg1-f3 Sb8-c6 3. Lf1-b5 a7-a6 4. Lb5-a4 Sg8-f6 5. 0-0 Lf8-e7 6. Tf1-e1 b7-b5 "
     "7. La4-b3 d7-d6 8. c2-c3 0-0 9. h2-h3 Sc6-a5 10. Lb3-c2 c7-c5 11. d2-d4 Dd8-c7 12. Sb1-d2 c5xd4 13. c3xd4"},
    {"E013", "Schottische Partie",
     "1. e2-e4 e7-e5 2. Sg1-f3 Sb8-c6 3. d2-d4 e5xd4 4. Sf3xd4 Sg8-f6 5. Sb1-c3 Lf8-b4 6. Sd4xc6 b7xc6 "
     "7. Lf1-d3 d7-d5 8. e4xd5 c6xd5"},
    {"E014", "Königsgambit", "1. e2-e4 e7-e5 2. f2-f4 e5xf4 3. Sg1-f3 g7-g5 4. Lf1-c4 Lf8-g7"},
    {"E015", "Sizilianische Verteidigung",
     "1. e2-e4 c7-c5 2. Sg1-f3 d7-d6 3. d2-d4 c5xd4 4. Sf3xd4 Sg8-f6 5. Sb1-c3 Sb8-c6 6. Lc1-g5 e7-e6 "
     "7. Dd1-d2 a7-a6 8. 0-0-0 Lc8-d7 9. f2-f4 Lf8-e7 10. Sd4-f3 b7-b5"},
    {"E016", "Holländische Verteidigung", "1. d2-d4 f7-f5 2. c2-c4 Sg8-f6 3. g2-g3 e7-e6 4. Lf1-g2"},
    {"E017", "Iljin-Genewsky-System",
     "1. d2-d4 f7-f5 2. c2-c4 Sg8-f6 3. g2-g3 e7-e6 4. Lf1-g2 Lf8-e7 5. Sg1-f3 0-0 6. 0-0 d7-d6 7. Sb1-c3 Dd8-e8 "
     "8. Tf1-e1 De8-g6 9. e2-e4 f5xe4 10. Sc3xe4 Sf6xe4 11. Te1xe4"},
    {"E018", "Leningrader System",
     "1. d2-d4 f7-f5 2. c2-c4 Sg8-f6 3. g2-g3 g7-g6 4. Lf1-g2 Lf8-g7 5. Sb1-c3 0-0 6. Sg1-f3 d7-d6 7. 0-0 Sb8-c6 "
     "8. d4-d5 Sc6-e5 9. Sf3xe5 d6xe5"},
    {"E019", "Französische Verteidigung",
     "1. e2-e4 e7-e6 2. d2-d4 d7-d5 3. Sb1-c3 Sg8-f6 4. Lc1-g5 Lf8-e7 5. e4-e5 Sf6-d7 6. Lg5xe7 Dd8xe7"},
    {"E020", "Russische Verteidigung",
     "1. e2-e4 e7-e5 2. Sg1-f3 Sg8-f6 3. Sf3xe5 d7-d6 4. Se5-f3 Sf6xe4 5. d2-d4 d6-d5 6. Lf1-d3 Lf8-e7"},
    {"E021", "Grünfeld-Verteidigung",
     "1. d2-d4 Sg8-f6 2. c2-c4 g7-g6 3. Sb1-c3 d7-d5 4. Sg1-f3 Lf8-g7 5. Dd1-b3 d5xc4 6. Db3xc4 0-0 "
     "7. e2-e4 Lc8-g4 8. Lc1-e3 Sf6-d7 9. Dc4-b3"},
    {"E022", "Sizilianisch Taimanow-Variation",
     "1. e2-e4 c7-c5 2. Sg1-f3 e7-e6 3. d2-d4 c5xd4 4. Sf3xd4 Sb8-c6 5. Sb1-c3 Dd8-c7 6. Lc1-e3 a7-a6 7. Lf1-e2"},
    {"E023", "Sizilianisch Drachenvariation",
     "1. e2-e4 c7-c5 2. Sg1-f3 Sb8-c6 3. d2-d4 c5xd4 4. Sf3xd4 g7-g6 5. c2-c4 Lf8-g7 6. Lc1-e3 Sg8-f6 "
     "7. Sb1-c3 Sf6-g4"},
    {"E024", "Caro-Kann-Verteidigung",
     "1. e2-e4 c7-c6 2. d2-d4 d7-d5 3. Sb1-c3 d5xe4 4. Sc3xe4 Lc8-f5 5. Se4-g3 Lf5-g6 6. h2-h4 h7-h6 7. Sg1-f3"},
    {"E025", "Benko-Gambit",
     "1. d2-d4 Sg8-f6 2. c2-c4 c7-c5 3. d4-d5 b7-b5 4. c4xb5 a7-a6 5. b5xa6 Lc8xa6 6. Sb1-c3 d7-d6 7. e2-e4"},
    {"E026", "Altindische Verteidigung", "1. d2-d4 Sg8-f6 2. c2-c4 d7-d6 3. Sb1-c3 e7-e5 4. Sg1-f3 Sb8-d7 5. e2-e4"},
};

}  // namespace

std::span<const Opening> openings() { return kOpenings; }

std::string randomStart(platform::Random& random) {
  std::string rank(8, kNoPiece);
  rank[2 * random.below(4)] = 'b';
  rank[2 * random.below(4) + 1] = 'b';
  for (const char piece : {'q', 'n', 'n'}) {
    int file = random.below(8);
    while (rank[file] != kNoPiece) file = random.below(8);
    rank[file] = piece;
  }
  for (const char piece : {'r', 'k', 'r'}) rank[rank.find(kNoPiece)] = piece;
  return rank + std::string(kStandardStart.substr(8, 48)) + platform::toUpper(rank);
}

}  // namespace chess
