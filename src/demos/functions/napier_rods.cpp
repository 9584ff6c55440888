// Multiplication with Napier's rods: the products of the digits are added along the diagonals of a lattice.

#include "base/globals.h"
#include "demos/engine/demo.h"
#include "platform/text.h"

namespace demos {
namespace {

constexpr double kCell = 60;

/// A factor as typed; the rods take its digits, without the sign.
std::int64_t factorOf(const Scene& s, int field, int mostDigits) {
  const std::int64_t largest = std::llround(std::pow(10, mostDigits)) - 1;
  return s.fieldWholeNumber(field, -largest, largest);
}

std::string digitsOf(std::int64_t factor) { return std::to_string(std::abs(factor)); }

/// "12 · (-34) = -408": the signs the rods leave out.
std::string equationText(std::int64_t multiplicand, std::int64_t multiplier) {
  const std::string second = std::to_string(multiplier);
  return std::to_string(multiplicand) + " · " + (multiplier < 0 ? "(" + second + ")" : second) + " = " +
         std::to_string(multiplicand * multiplier);
}

/// The digit that counts 10^power, or 0 if the number is shorter.
int digitAt(const std::string& number, int power) {
  return power < std::ssize(number) ? number.rbegin()[power] - '0' : 0;
}

/// Columns count from the right, beginning with the multiplier's; rows from the top, beginning with the
/// multiplicand's.
struct Lattice {
  std::string multiplicand;
  std::string multiplier;
  int columns = static_cast<int>(multiplicand.size());
  int rows = static_cast<int>(multiplier.size());
  int diagonals = columns + rows;
  Vec2 topRight{};

  Vec2 place(double column, double row) const { return topRight + Vec2{-column, row} * kCell; }
  int product(int column, int row) const { return digitAt(multiplicand, column - 1) * digitAt(multiplier, rows - row); }

  /// Before any carrying, the units first.
  std::vector<int> diagonalSums() const {
    std::vector<int> sums(diagonals);
    for (int column = 1; column <= columns; ++column) {
      for (int row = 1; row <= rows; ++row) {
        sums[column - 1 + rows - row] += product(column, row) % 10;
        sums[column + rows - row] += product(column, row) / 10;
      }
    }
    return sums;
  }
};

void write(TZeichenkontext& k, Vec2 middle, int number) { k.zahlschreiben(middle, number, Anchor::Center); }

void drawFactors(TZeichenkontext& k, const Lattice& lattice) {
  const auto drawCell = [&](int column, int row, int digit) {
    k.rectangle(lattice.place(column, row), lattice.place(column + 1, row + 1));
    write(k, lattice.place(column + 0.5, row + 0.5), digit);
  };
  k.pen(kInk).fill(tint(kYellow, 0.6)).font(kInk, 20, true);
  for (int column = 1; column <= lattice.columns; ++column)
    drawCell(column, 0, digitAt(lattice.multiplicand, column - 1));
  for (int row = 1; row <= lattice.rows; ++row) drawCell(0, row, digitAt(lattice.multiplier, lattice.rows - row));
}

/// Each strip begins at the right or the upper edge of the lattice and ends one row below it.
void drawStrips(TZeichenkontext& k, const Lattice& lattice) {
  const int rows = lattice.rows;
  const auto start = [&](int edge) {
    return lattice.place(std::max(edge - rows, 0) + 1, std::max(rows - edge, 0) + 1);
  };
  const auto end = [&](int edge) { return lattice.place(edge + 2, rows + 2); };
  for (int i = 0; i < lattice.diagonals; ++i) {
    k.pen(kGray, kThin).fill(tint(seriesColor(i), 0.17)).polygon({start(i), start(i + 1), end(i + 1), end(i)});
  }
}

void drawProducts(TZeichenkontext& k, const Lattice& lattice) {
  k.pen(kInk).noFill().font(kInk, 14, true);
  for (int column = 1; column <= lattice.columns; ++column) {
    for (int row = 1; row <= lattice.rows; ++row) {
      k.rectangle(lattice.place(column, row), lattice.place(column + 1, row + 1));
      write(k, lattice.place(column + 0.72, row + 0.3), lattice.product(column, row) / 10);
      write(k, lattice.place(column + 0.28, row + 0.7), lattice.product(column, row) % 10);
    }
  }
}

void drawResult(TZeichenkontext& k, const Lattice& lattice) {
  const std::string product = std::to_string(std::stoll(lattice.multiplicand) * std::stoll(lattice.multiplier));
  for (int power = 0; const int sum : lattice.diagonalSums()) {
    write(k.font(kNavy, 14, true), lattice.place(power + 2, lattice.rows + 1.5), sum);
    write(k.font(kRed, 20, true), lattice.place(power + 2.7, lattice.rows + 2.4), digitAt(product, power));
    ++power;
  }
}

void napierstaebchenzeichnen(TZeichenkontext& k) {
  const int mostDigits = base::breitbild ? 7 : 6;
  const std::int64_t multiplicand = factorOf(k, 1, mostDigits), multiplier = factorOf(k, 2, mostDigits);
  Lattice lattice{digitsOf(multiplicand), digitsOf(multiplier)};
  // The sign counts towards the length, as on the rods' board there is no room for more.
  if (std::max(platform::characterCount(k.field(1).text), platform::characterCount(k.field(2).text)) >
      static_cast<std::size_t>(mostDigits)) {
    return k.complain("Ein Faktor darf höchstens " + std::to_string(mostDigits) + " Zeichen haben.");
  }
  constexpr Vec2 kSmallestPicture{640, 540};
  const Vec2 size = Vec2{lattice.diagonals + 2, lattice.rows + 2.8} * kCell;
  k.fit(ui::toPixel(std::max(size.x + kCell, kSmallestPicture.x)),
        ui::toPixel(std::max(size.y + 2 * kCell, kSmallestPicture.y)));
  lattice.topRight = Vec2{k.malbreite + size.x, k.malhoehe - size.y} / 2;

  drawStrips(k, lattice);
  drawFactors(k, lattice);
  drawProducts(k, lattice);
  drawResult(k, lattice);
  k.headline(equationText(multiplicand, multiplier));
}

const Registration registration({.number = 171,
                                 .paint = napierstaebchenzeichnen,
                                 .centred = false,
                                 .fields = {takesWholeNumber(1, -9'999'999, 9'999'999),
                                            takesWholeNumber(2, -9'999'999, 9'999'999)},
                                 .liveFields = true});

}  // namespace
}  // namespace demos
