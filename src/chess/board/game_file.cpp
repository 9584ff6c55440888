#include "chess/board/game_file.h"

#include <algorithm>
#include <cstring>

#include "platform/error.h"
#include "platform/format.h"

namespace chess {
namespace {

struct StoredRecord {
  std::uint8_t length;  ///< Of the position; 0 in an unused record.
  char position[kSquareCount];
  char unused[16];
  char moved;
  char captured;
  std::uint8_t flag;  ///< The move gave check. In the header: black is to move at the end.
  CastleSet castling;
  Square from;
  Square to;
  Square enPassant;
};
static_assert(sizeof(StoredRecord) == 88);

constexpr std::size_t kRecordsPerMove = 3;

constexpr std::size_t slotOf(std::size_t halfMove) { return 1 + halfMove / 2 * kRecordsPerMove + halfMove % 2; }

void require(bool condition) {
  if (!condition) throw platform::FileError("Die Datei ist beschädigt oder enthält keine Schachpartie.");
}

StoredRecord store(const GameRecord& record) {
  StoredRecord stored{.length = kSquareCount,
                      .position = {},
                      .unused = {},
                      .moved = record.moved,
                      .captured = record.captured,
                      .flag = record.check,
                      .castling = record.setup.CastlingAllowed,
                      .from = record.move.from,
                      .to = record.move.to,
                      .enPassant = record.setup.EnPassant};
  std::ranges::copy(record.setup.Position.text(), stored.position);
  return stored;
}

Setup readSetup(const StoredRecord& stored, bool whiteToMove, std::size_t halfMove) {
  const std::string_view letters(stored.position, kSquareCount);
  const Setup setup{Placement(letters), whiteToMove, stored.castling, stored.enPassant};
  require(stored.length == kSquareCount && setup.Position.text() == letters && stored.castling <= kAllCastlings);
  require(stored.enPassant == None || isEnPassantSquare(stored.enPassant));
  if (const std::string fault = positionFault(letters); !fault.empty()) {
    throw platform::FileError(fmt::format("Die Datei enthält keine Schachpartie: Die Stellung {} hat {}.",
                                          halfMove == 0 ? "am Anfang" : fmt::format("nach dem {}. Halbzug", halfMove),
                                          fault));
  }
  return setup;
}

// Pieces can be set by hand in the middle of a game, so a move need not lead to the next record's position.
void readMove(const StoredRecord& stored, GameRecord& record) {
  const Placement& position = record.setup.Position;
  require(onBoard(stored.from) && onBoard(stored.to) && stored.from != stored.to && isPiece(stored.moved));
  require(position[stored.from] == stored.moved && position[stored.to] == stored.captured);
  record = {record.setup, {stored.from, stored.to}, stored.moved, stored.captured, stored.flag == 1};
}

}  // namespace

std::string encodeGame(const Game& game) {
  const std::vector<GameRecord>& records = game.records();
  std::vector<StoredRecord> stored(1 + (records.size() + 1) / 2 * kRecordsPerMove);
  stored[0].flag = !records.back().setup.WhiteToMove;
  for (std::size_t i = 0; i < records.size(); ++i) stored[slotOf(i)] = store(records[i]);
  return {reinterpret_cast<const char*>(stored.data()), stored.size() * sizeof(StoredRecord)};
}

Game decodeGame(std::string_view contents) {
  std::vector<StoredRecord> stored(contents.size() / sizeof(StoredRecord));
  require(contents.size() % sizeof(StoredRecord) == 0 && stored.size() > 1 && stored.size() % kRecordsPerMove == 1);
  std::memcpy(stored.data(), contents.data(), contents.size());

  const std::size_t last = (stored.size() / kRecordsPerMove - 1) * 2 + (stored[0].flag != 0);
  std::vector<GameRecord> records;
  for (std::size_t i = 0; i <= last; ++i) {
    const StoredRecord& source = stored[slotOf(i)];
    records.push_back({readSetup(source, i % 2 == 0, i)});
    const bool blackBegins = i == 0 && source.moved == 0;
    if (i < last && !blackBegins) readMove(source, records.back());
  }
  return Game(std::move(records));
}

}  // namespace chess
