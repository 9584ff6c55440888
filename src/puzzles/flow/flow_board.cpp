#include "puzzles/flow/flow_board.h"

#include <array>
#include <stdexcept>

#include "platform/text.h"

namespace puzzles {
namespace {

constexpr std::string_view kLevels =
    "[1\n5\n5\nA22BC\n124D3\n12D33\n1BC3E\n1AE55\n"
    "[2\n5\n5\nA2BCD\n12334\n123D4\n1B33C\n1111A\n"
    "[3\n6\n6\n111111\nABE4D1\n225411\n2C541E\n235DA5\nBC5555\n"
    "[4\n8\n7\n111111D4\n1222B114\n12333C14\nA2CA1114\nB25ED444\n55566666\n5F66G77F\n55555E7G\n"
    "[5\n9\n9\nAB2C33333\n1122D45E3\nH112245F3\n881G24563\nI817BD563\n9817775F3\n98111G553\n988811AE3\n99I88HC33\n"
    "[6\n9\n7\n111333333\n1B13D444C\n12133334D\n12111133C\n1222B1111\n11A555551\n5555F6F51\n5G7GE5551\nEA1111111\n"
    "[7\n10\n11\n11AH88A111\n1BCI98G7G1\n123C9888H1\n12229:::J1\n14DBI:;;K1\n1DJ:::;EF1\n1EK;;;;561\n1555555561\n"
    "1F66666661\n1111111111\n"
    "[\n";

}  // namespace

ui::Color flowColour(int colour) {
  static constexpr std::array<ui::Color, 12> kTable{ui::kBlack,
                                                    ui::Color{0, 0, 255},
                                                    ui::Color{255, 0, 0},
                                                    ui::Color{192, 192, 192},
                                                    ui::Color{255, 255, 0},
                                                    ui::kWhite,
                                                    ui::Color{0, 128, 0},
                                                    ui::Color{128, 0, 128},
                                                    ui::Color{128, 128, 128},
                                                    ui::Color{0, 255, 0},
                                                    ui::Color{128, 0, 0},
                                                    ui::Color{255, 0, 255}};
  return colour >= 1 && colour <= 11 ? kTable[static_cast<std::size_t>(colour)] : ui::kBlack;
}

std::string_view flowLevelText() { return kLevels; }

FlowBoard FlowBoard::level(int number) {
  const platform::Lines lines = platform::splitLines(kLevels);
  const std::string head = "[" + std::to_string(number);
  std::size_t at = 0;
  while (at < lines.size() && lines[at] != head) ++at;
  if (at + 2 >= lines.size()) throw std::out_of_range("Spielstufe fehlt");
  FlowBoard board;
  board.size_ = std::stoi(lines[at + 1]);
  const std::size_t fields = static_cast<std::size_t>(board.size_ * board.size_);
  board.dots_.assign(fields, 0);
  board.solution_.assign(fields, 0);
  board.pipes_.assign(fields, 0);
  for (int column = 1; column <= board.size_; ++column) {
    const std::string line = lines.at(at + 2 + static_cast<std::size_t>(column));
    for (int row = 1; row <= board.size_; ++row) {
      const char ch = line.at(static_cast<std::size_t>(row - 1));
      const std::size_t i = board.index(column, row);
      if (ch >= 'A' && ch <= 'K') {
        board.dots_[i] = board.solution_[i] = board.pipes_[i] = ch - 'A' + 1;
      } else {
        board.solution_[i] = ch - '0';
      }
    }
  }
  return board;
}

template <class Map>
void FlowBoard::remap(Map map) {
  for (std::vector<int>* grid : {&dots_, &solution_, &pipes_}) {
    const std::vector<int> old = *grid;
    for (int column = 1; column <= size_; ++column) {
      for (int row = 1; row <= size_; ++row) {
        const auto [fromColumn, fromRow] = map(column, row);
        (*grid)[index(column, row)] = old[index(fromColumn, fromRow)];
      }
    }
  }
}

void FlowBoard::transpose() {
  remap([](int column, int row) { return std::pair{row, column}; });
}

void FlowBoard::mirrorRows() {
  remap([this](int column, int row) { return std::pair{column, size_ + 1 - row}; });
}

void FlowBoard::mirrorColumns() {
  remap([this](int column, int row) { return std::pair{size_ + 1 - column, row}; });
}

void FlowBoard::deletePipe(int colour) {
  if (colour <= 0) return;
  for (std::size_t i = 0; i < pipes_.size(); ++i) {
    if (pipes_[i] == colour && dots_[i] != colour) pipes_[i] = 0;
  }
}

}  // namespace puzzles
