#include "chess/engine/chess_thread.h"

#include <memory>

#include "chess/engine/search.h"

namespace chess {

void TChessThread::start(const Setup& setup, int depth, std::function<void(SquarePair)> deliver) {
  const auto result = std::make_shared<std::optional<SearchResult>>();
  const auto Execute = [this, setup, depth, result] {
    *result = Searcher(setup, [this] { return worker_.stopRequested(); }).Think(depth);
  };
  worker_.start(Execute, [result, deliver = std::move(deliver)] {
    if (*result) deliver((*result)->move.squares());
  });
}

}  // namespace chess
