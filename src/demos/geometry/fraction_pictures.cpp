// The product and the sum of two fractions, as rectangles that are cut into strips and cells.

#include <numeric>

#include "demos/engine/demo.h"

namespace demos {
namespace {

// The pictures are centred on the crossings of a coarse grid.
constexpr Vec2 kPitch{212, 120};
constexpr Vec2 kPictureSize{264, 196};
constexpr Vec2 kSumPictureSize{204, 196};

constexpr Color kEmpty = tint(kSilver);
constexpr Color kViolet = tint(kPurple, 0.28);
constexpr Color kPaleYellow = tint(kYellow, 0.35);

Vec2 place(double column, double row) { return {column * kPitch.x, row * kPitch.y}; }

struct Fraction {
  int numerator;
  int denominator;
};

/// A whole that is cut into equal cells.
class Tiling {
 public:
  Tiling(int columns, int rows) : columns_(columns), rows_(rows), cells_(columns * rows) {
    for (int i = 0; i < std::ssize(cells_); ++i) cells_[i].number = i + 1;
  }

  /// Colours a block in the top-left corner.
  Tiling& fillBlock(int columns, int rows, Color color) {
    for (int row = 0; row < rows; ++row) fillRun(row * columns_, row * columns_ + columns, color);
    return *this;
  }

  /// Colours the cells from `first` to before `end` in reading order, as far as there are any.
  Tiling& fillRun(int first, int end, Color color) {
    for (int i = std::max(first, 0); i < end && i < std::ssize(cells_); ++i) cells_[i].color = color;
    return *this;
  }

  /// Numbers the cells column by column, those of a block in the top-left corner before all others.
  Tiling& countBlockFirst(int columns, int rows) {
    int inside = 0;
    int outside = columns * rows;
    for (int column = 0; column < columns_; ++column) {
      for (int row = 0; row < rows_; ++row) {
        cells_[row * columns_ + column].number = column < columns && row < rows ? ++inside : ++outside;
      }
    }
    return *this;
  }

  void draw(TZeichenkontext& k, Vec2 center, Vec2 size = kPictureSize) const {
    const bool felderNummerieren = k.cb1an;
    const Vec2 topLeft = center - size / 2;
    const Vec2 cellSize{size.x / columns_, size.y / rows_};
    k.pen(kGray, kThin).font(kInk, std::min({11.0, cellSize.x / 3, cellSize.y / 2}));
    for (int i = 0; i < std::ssize(cells_); ++i) {
      const Vec2 corner = topLeft + Vec2{i % columns_ * cellSize.x, i / columns_ * cellSize.y};
      k.fill(cells_[i].color).rectangle(corner, corner + cellSize);
      if (felderNummerieren) k.zahlschreiben(corner + cellSize / 2, cells_[i].number, Anchor::Center);
    }
    k.pen(kInk).noFill().rectangle(topLeft, topLeft + size);
  }

 private:
  struct Cell {
    Color color = kEmpty;
    int number = 0;
  };

  int columns_;
  int rows_;
  std::vector<Cell> cells_;
};

Tiling horizontalStrips(Fraction f, Color color) { return Tiling(1, f.denominator).fillRun(0, f.numerator, color); }
Tiling verticalStrips(Fraction f) { return Tiling(f.denominator, 1).fillRun(0, f.numerator, kViolet); }

/// The product is the overlap of a share of the columns with a share of the rows.
Fraction drawProduct(TZeichenkontext& k, Fraction first, Fraction second) {
  const auto [a, b] = first;
  const auto [c, d] = second;
  horizontalStrips(first, kViolet).draw(k, place(1, 1));
  horizontalStrips(second, kPaleYellow).draw(k, place(3, 1));
  verticalStrips(first).draw(k, place(1, 3));
  Tiling cells(b, d);
  cells.fillBlock(b, c, kPaleYellow).draw(k, place(3, 3));
  cells.fillBlock(a, d, kViolet).fillBlock(a, c, kYellow).countBlockFirst(a, c).draw(k, place(2, 5));
  return {a * c, b * d};
}

/// Both fractions are cut into the same cells, which then fill one whole and run over into a second.
Fraction drawSum(TZeichenkontext& k, Fraction first, Fraction second) {
  const auto [a, b] = first;
  const auto [c, d] = second;
  const int cells = a * d + c * b;
  horizontalStrips(first, kPaleYellow).draw(k, place(1, 1));
  verticalStrips(second).draw(k, place(3, 1));
  Tiling(d, b).fillBlock(d, a, kPaleYellow).draw(k, place(1, 3));
  Tiling(d, b).fillBlock(c, b, kViolet).countBlockFirst(c, a).draw(k, place(3, 3));
  Tiling(d, b).fillRun(0, cells, kViolet).fillBlock(d, a, kPaleYellow).draw(k, place(0.9, 5), kSumPictureSize);
  Tiling(d, b).fillRun(0, cells - b * d, kViolet).draw(k, place(2, 5), kSumPictureSize);
  const int common = std::lcm(b, d);
  return {common / b * a + common / d * c, common};
}

void writeFraction(TZeichenkontext& k, Fraction f, Vec2 center, double halfWidth) {
  k.zahlschreiben(center - Vec2{0, 3}, f.numerator, Anchor::Bottom);
  k.zahlschreiben(center + Vec2{0, 3}, f.denominator, Anchor::Top);
  k.pen(kInk, kThick).linieint(center - Vec2{halfWidth, 0}, center + Vec2{halfWidth, 0});
}

void writeResult(TZeichenkontext& k, Fraction result) {
  writeFraction(k, result, place(2.92, 5), 28);
  const int divisor = std::gcd(result.numerator, result.denominator);
  if (divisor == 1) return;
  k.textschreiben(place(3.16, 5), "=", Anchor::Center);
  writeFraction(k, {result.numerator / divisor, result.denominator / divisor}, place(3.4, 5), 28);
}

void bruchmultiplikationzeichnen(TZeichenkontext& k) {
  const Fraction first{k.regler1, std::max(k.regler2, 1)};
  const Fraction second{k.regler3, std::max(k.regler4, 1)};
  const bool adds = k.cb2an;
  const ui::Point size = ui::toPoint(place(4, 6));
  k.fit(size.x, size.y);
  const Fraction result = adds ? drawSum(k, first, second) : drawProduct(k, first, second);

  k.font(kInk, 20);
  writeFraction(k, first, place(1.8, 1), 19);
  writeFraction(k, second, place(2.2, 1), 19);
  for (const double row : {1, 3}) k.textschreiben(place(2, row), adds ? "+" : "•", Anchor::Center);
  writeResult(k, result);
}

void keepFractionsProper(Scene& s) {
  s.setMax(1, s.regler2);
  s.setMax(3, s.regler4);
}

const Registration registration({
    .number = 248,
    .paint = bruchmultiplikationzeichnen,
    .centred = false,
    .start = keepFractionsProper,
    .onSlider = [](Scene& s, int, int) { keepFractionsProper(s); },
});

}  // namespace
}  // namespace demos
