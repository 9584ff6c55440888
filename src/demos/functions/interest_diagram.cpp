// The growth of a capital of 1 with simple and with compound interest.

#include "demos/engine/demo.h"
#include "demos/functions/formula_notes.h"

namespace demos {
namespace {

struct Diagram {
  Vec2 zero;  ///< The year 0 and the balance 1.
  int yearsPerCell;
  int moneyPerCell;
  int years;

  Vec2 place(double year, double balance) const {
    constexpr double kFar = 1e5;
    return zero + Vec2{year * kUnit / yearsPerCell, -std::min((balance - 1) * kUnit / moneyPerCell, kFar)};
  }
};

/// The diagram begins on a crossing of the grid near the bottom-left corner.
Diagram diagramOf(const Scene& s) {
  const Vec2 zero{kUnit * 2 - wrap(-s.mitte, kUnit), s.malhoehe + wrap(s.mitte - s.malhoehe, kUnit) - kUnit * 2};
  const int cells = std::max(ui::toPixel(std::floor((s.malbreite - 40 - zero.x) / kUnit)), 1);
  const int yearsPerCell = std::max(s.regler2, 1);
  return {zero, yearsPerCell, std::max(s.regler3, 1), cells * yearsPerCell};
}

void drawAxes(TZeichenkontext& k, const Diagram& diagram) {
  const Vec2 right{k.malbreite - 15, diagram.zero.y};
  const Vec2 top{diagram.zero.x, 15};
  k.pen(kInk, kThin).arrow(diagram.zero, right);
  k.arrow(diagram.zero + Vec2{0, 10}, top);
  k.font(kInk).textschreiben(right - Vec2{0, 8}, "Jahre", Anchor::BottomRight);
  k.textschreiben(top + Vec2{10, 0}, "Guthaben");

  k.font(kGray, 9);
  for (int year = diagram.yearsPerCell; year <= diagram.years; year += diagram.yearsPerCell) {
    const Vec2 tick = diagram.place(year, 1);
    k.linieint(tick - Vec2{0, 4}, tick + Vec2{0, 4});
    k.zahlschreiben(tick + Vec2{0, 6}, year, Anchor::Top);
  }
  for (int balance = 1; diagram.place(0, balance).y > kUnit; balance += diagram.moneyPerCell) {
    const Vec2 tick = diagram.place(0, balance);
    k.linieint(tick - Vec2{4, 0}, tick + Vec2{4, 0});
    k.zahlschreiben(tick - Vec2{8, 0}, balance, Anchor::Right);
  }
}

/// Draws the yearly balances as a polygon over a shaded area.
void drawGrowth(TZeichenkontext& k, const Diagram& diagram, const std::function<double(int)>& balance, Color color) {
  std::vector<Vec2> outline{diagram.place(diagram.years, 1)};
  for (int year = 0; year <= diagram.years; ++year) outline.push_back(diagram.place(year, balance(year)));
  k.noPen().fill(glaze(color, 0.1)).polygon(outline);
  k.pen(color, kThick).polyline(std::span(outline).subspan(1));
}

std::string balanceText(double balance) {
  constexpr double kMillion = 1e6;
  return balance < kMillion ? base::fixedDecimals(balance, 2)
                            : base::fixedDecimals(balance / kMillion, 1) + " Millionen";
}

void zinsdiagrammzeichnen(TZeichenkontext& k) {
  const bool einfacheZinsen = k.cb1an;
  const bool zinseszins = k.cb2an;

  const Diagram diagram = diagramOf(k);
  const double rate = k.regler1 / 400.0;
  const auto simple = [rate](int year) { return 1 + year * rate; };
  const auto compound = [rate](int year) { return std::pow(1 + rate, year); };
  if (zinseszins) drawGrowth(k, diagram, compound, kRed);
  if (einfacheZinsen) drawGrowth(k, diagram, simple, kBlue);
  drawAxes(k, diagram);

  const Vec2 text{diagram.zero.x + 20, 55};
  if (einfacheZinsen) k.font(kBlue, 12).textschreiben(text, "Zinsguthaben = " + balanceText(simple(diagram.years)));
  if (zinseszins) {
    k.font(kRed, 12).textschreiben(text + Vec2{0, 24}, "Zinseszinsguthaben = " + balanceText(compound(diagram.years)));
  }
}

const Registration registration({
    .number = 114,
    .paint = zinsdiagrammzeichnen,
    .centred = false,
    .labels = {{1, dividedBy(4, 2, " %")}},
});

}  // namespace
}  // namespace demos
