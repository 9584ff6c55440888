#include "topics/analysis/curve_sketching/drawing_options.h"

#include <iterator>
#include <string_view>
#include <utility>

#include "base/menu_choice.h"

namespace topics::analysis {
namespace {

constexpr int kWidth = 232;

/// A line of the list and the choice that it sets.
struct Item {
  const char* caption;
  bool& (*choice)(PlotChoices&);
  bool checked = false;
};

/// In the order of the list; the discussion's points come last, since only its page offers them.
constexpr Item kItems[] = {
    {"Funktion 2 ", [](PlotChoices& c) -> bool& { return c.function2; }, true},
    {"Funktion 3-6", [](PlotChoices& c) -> bool& { return c.functions3to6; }, true},
    {"Funktionsschar", [](PlotChoices& c) -> bool& { return c.family; }},
    {"numerische Ableitung", [](PlotChoices& c) -> bool& { return c.derivedCurves[0]; }},
    {"numerische 2.Ableitung", [](PlotChoices& c) -> bool& { return c.derivedCurves[1]; }},
    {"numerische 3.Ableitung", [](PlotChoices& c) -> bool& { return c.thirdDerivative; }},
    {"num. Ableitung f2", [](PlotChoices& c) -> bool& { return c.derivative2; }},
    {"f(-x)", [](PlotChoices& c) -> bool& { return c.derivedCurves[2]; }},
    {"-f(x)", [](PlotChoices& c) -> bool& { return c.derivedCurves[3]; }},
    {"-f(-x)", [](PlotChoices& c) -> bool& { return c.derivedCurves[4]; }},
    {"f(f(x))", [](PlotChoices& c) -> bool& { return c.derivedCurves[5]; }},
    {"Stammfunktion zu f1", [](PlotChoices& c) -> bool& { return c.derivedCurves[6]; }},
    {"Umkehrkurve zu f1", [](PlotChoices& c) -> bool& { return c.derivedCurves[7]; }},
    {"Evolute", [](PlotChoices& c) -> bool& { return c.evolute; }},
    {"Funktionswerte füllen", [](PlotChoices& c) -> bool& { return c.fillToAxis; }},
    {"Fläche f1...f2 für PQ", [](PlotChoices& c) -> bool& { return c.areaBetween; }},
    {"Gerade X = P", [](PlotChoices& c) -> bool& { return c.lineXP; }},
    {"Gerade X = Q", [](PlotChoices& c) -> bool& { return c.lineXQ; }},
    {"Gerade X = R", [](PlotChoices& c) -> bool& { return c.lineXR; }},
    {"Gerade Y = P", [](PlotChoices& c) -> bool& { return c.lineYP; }},
    {"Gerade Y = Q", [](PlotChoices& c) -> bool& { return c.lineYQ; }},
    {"Gerade Y = R", [](PlotChoices& c) -> bool& { return c.lineYR; }},
    {"Bereich PQ markieren", [](PlotChoices& c) -> bool& { return c.bandPQ; }},
    {"Y-Bereich PQ markieren", [](PlotChoices& c) -> bool& { return c.bandYPQ; }},
    {"Punkt für X=P", [](PlotChoices& c) -> bool& { return c.pointP; }},
    {"Punkt für X=Q", [](PlotChoices& c) -> bool& { return c.pointQ; }},
    {"alle Punkte", [](PlotChoices& c) -> bool& { return c.allPoints; }},
    {"markierte Punkte", [](PlotChoices& c) -> bool& { return c.markedPoints; }},
    {"Nullstellen anzeigen", [](PlotChoices& c) -> bool& { return c.zeros; }},
};
constexpr int kPointItems = 3;

/// Menu captions that name an item of the list in other words.
constexpr std::pair<std::string_view, std::string_view> kItemsByCaption[] = {
    {"Umkehrkurve", "Umkehrkurve zu f1"},
    {"Evolute einer Funktion", "Evolute"},
};

/// The item that the menu caption names, in its words or in other words; -1 if it names none.
int namedItem(const ui::CheckListBox& list) {
  if (const int named = base::menuItemIndex(list); named >= 0) return named;
  for (const auto& [caption, item] : kItemsByCaption) {
    if (!base::sameName(base::menuetext, caption)) continue;
    for (int i = 0; i < list.count(); ++i) {
      if (list.item(i) == item) return i;
    }
  }
  return -1;
}

}  // namespace

DrawingOptions::DrawingOptions(ui::Container& parent, Points points)
    : SidePanel(parent, ui::dockRight(kWidth) | ui::padding(6)),
      offered_(static_cast<int>(std::size(kItems)) - (points == Points::Shown ? 0 : kPointItems)),
      list_(*this, "Darstellung von ", {}, {}, ui::dockClient() | ui::name("Darstellung von")) {
  std::vector<std::string> captions;
  for (int i = 0; i < offered_; ++i) captions.emplace_back(kItems[i].caption);
  list_.setItems(captions);
  for (int i = 0; i < offered_; ++i) list_.setChecked(i, kItems[i].checked);
  // A caption that names an item, "Numerische Ableitung", has it drawn.
  if (const int named = namedItem(list_); named >= 0) list_.setChecked(named, true);
}

PlotChoices DrawingOptions::choices() const {
  PlotChoices c;
  for (int i = 0; i < offered_; ++i) kItems[i].choice(c) = list_.checked(i);
  return c;
}

}  // namespace topics::analysis
