#include "plot/commands.h"

#include <algorithm>
#include <map>

#include "base/number_text.h"
#include "base/plot_list.h"
#include "platform/text.h"
#include "plot/axes.h"
#include "plot/captions.h"
#include "plot/kinds/areas.h"
#include "plot/kinds/curves.h"
#include "plot/kinds/graphs.h"
#include "plot/kinds/marks.h"
#include "plot/kinds/series.h"
#include "plot/mapping.h"
#include "plot/options.h"
#include "terms/term_part.h"

namespace plot {
namespace {

using base::textzuzahl;
using base::zeichenlistetextlesen;
using terms::termspeicher;

/// The line after a command's tag.
using Argument = const std::string&;

const std::string& slot(int number) { return termspeicher.terme[number]; }

std::string negated(int slotNumber) { return "-" + terms::asPart(slot(slotNumber)); }

// Graphs

void boldGraph(Context& context, Argument term) {
  context.canvas.pen.width = 2;
  funktionzeichnen(context, term);
  context.canvas.pen.width = 1;
}

void derivedCurve(Context& context, Argument kindLine) {
  const std::string term = zeichenlistetextlesen();
  const char kind = kindLine.empty() ? ' ' : kindLine.front();
  if (platform::contains("1234569A", {&kind, 1})) context.nextColor();
  switch (kind) {
    case '1': return ableitungzeichnen(context, term, "1. Ableitung", 1);
    case '2': return ableitungzeichnen(context, term, "2. Ableitung", 2);
    // Here the term is itself a second or a first derivative.
    case '9': return ableitungzeichnen(context, term, "3. Ableitung", 1);
    case 'A': return ableitungzeichnen(context, term, "3. Ableitung", 2);
    case '3':
    case '4':
    case '5':
    case '6': return drawVariant(context, term, static_cast<Variant>(kind - '0'));
    case '7': context.restartColors(3); return stammfunktionzeichnen(context, term);
    case '8': context.restartColors(4); return umkehrkurvezeichnen(context, term);
    default: return;
  }
}

void partialSum(Context& context, Argument term) {
  const int first = base::zeichenlisteganzzahllesen();
  teilsummezeichnen(context, term, first, base::zeichenlisteganzzahllesen());
}

// Lines and areas

void verticalLine(Context& context, Argument x) {
  const double column = weltxzubildreal(textzuzahl(x));
  context.canvas.line(column, 0, column, zeichenbereich.hoehe);
}

void horizontalLine(Context& context, Argument y) {
  const double row = weltyzubildreal(textzuzahl(y));
  context.canvas.line(0, row, zeichenbereich.breite, row);
}

void axisSegment(Context& context, Argument) {
  const auto [from, to] = Bounds::read();
  context.canvas.pen.width = 3;
  context.canvas.line(toScreen({from, 0}), toScreen({to, 0}));
  context.canvas.pen.width = 1;
}

void areaFromPToQ(Context& context, Argument first) {
  const auto [from, to] = std::minmax(termspeicher.P, termspeicher.Q);
  drawAreaBetween(context, first, zeichenlistetextlesen(), {from, to});
}

void areaBetween(Context& context, Argument first) {
  const std::string second = zeichenlistetextlesen();
  drawAreaBetween(context, first, second, Bounds::read());
}

void areaUnderNearer(Context& context, Argument first) {
  const std::string second = zeichenlistetextlesen();
  drawAreaUnderNearer(context, first, second, Bounds::read());
}

void areaToXAxis(Context& context, Argument) {
  const std::string term = zeichenlistetextlesen();
  drawAreaToXAxis(context, term, Bounds::read());
}

void coloredDots(Context& context, Argument colorName) {
  zeichenlistetextlesen();
  drawDotsOnGraph(context, colorName == "rot" ? ui::kRed : colorName == "blau" ? ui::kBlue : ui::kYellow);
}

// Curves

void parametricCurve(Context& context, Argument = {}) {
  parameterkurvezeichnen(context, CurveRun::read(), slot(kXSlot), slot(kYSlot));
}

/// It follows the curve that it mirrors, whose caption has two lines.
void mirroredCurve(Context& context, const std::string& x, const std::string& y) {
  ++context.k;
  parameterkurvezeichnen(context, CurveRun::read(), x, y);
}

void polarCurve(Context& context, Argument = {}) { polarkurvezeichnen(context, CurveRun::read(), slot(kRadiusSlot)); }

void curveBlocks(Context& context, Argument) {
  int color = context.k;
  while (!base::zeichenlisteende()) {
    const std::string tag = zeichenlistetextlesen();
    if (tag == "...") return;
    if (tag == "#K") {
      termspeicher.terme[kXSlot] = zeichenlistetextlesen();
      termspeicher.terme[kYSlot] = zeichenlistetextlesen();
      parametricCurve(context);
      context.k += 2;
    } else if (tag == "#P") {
      termspeicher.terme[kRadiusSlot] = zeichenlistetextlesen();
      polarCurve(context);
      context.k += 1;
    }
    context.kurvenfarbe(++color);
  }
}

void parametricCurveAndInverse(Context& context, Argument) {
  CurveRun run = CurveRun::read();
  parameterkurvezeichnen(context, run, slot(kXSlot), slot(kYSlot));
  context.nextColor();
  run.readInterval();
  parameterinversionzeichnen(context, run);
}

void polarCurveAndInverse(Context& context, Argument) {
  CurveRun run = CurveRun::read();
  polarkurvezeichnen(context, run, slot(kRadiusSlot));
  context.nextColor();
  run.readInterval();
  polarinversionzeichnen(context, run);
}

/// What a command does to the counter k and to the pen before it draws.
enum class Ink {
  Unchanged,
  Next,       ///< counts, and takes the next colour
  NextBlack,  ///< counts, but draws in black
  Black,      ///< does not count
  First,      ///< these three set the counter to 1, 2 and 3
  Second,
  Third,
  Continued,  ///< keeps the colour of the curve it continues, the second at the least
};

struct Command {
  Ink ink;
  void (*draw)(Context&, Argument);
};

// clang-format off
const std::map<std::string, Command> kCommands = {
    {"F", {Ink::Next, funktionzeichnen}},
    {"ä", {Ink::NextBlack, boldGraph}},
    {"I", {Ink::Next, inversionzeichnen}},
    {"A", {Ink::Unchanged, derivedCurve}},
    {"S", {Ink::Second, scharzeichnen}},
    {"R", {Ink::Third, partialSum}},
    {"s", {Ink::Next, [](Context& c, Argument) { intervallgraphenzeichnen(c); }}},
    {"ß", {Ink::Continued, intervallgraphzeichnen}},

    {"G", {Ink::First, verticalLine}},
    {"j", {Ink::First, horizontalLine}},
    {"r", {Ink::First, axisSegment}},
    {"H", {Ink::First, [](Context& c, Argument) { drawVerticalBand(c); }}},
    {"h", {Ink::First, [](Context& c, Argument) { drawHorizontalBand(c); }}},
    {"U", {Ink::Black, areaFromPToQ}},
    {"V", {Ink::Black, areaBetween}},
    {"í", {Ink::Black, areaUnderNearer}},
    {"v", {Ink::Black, [](Context& c, Argument term) { drawAreaToYAxis(c, term, Bounds::read()); }}},
    {"á", {Ink::Black, areaToXAxis}},
    {"ü", {Ink::Unchanged, [](Context& c, Argument x) { hatchRegionAt(c, {textzuzahl(x), base::zeichenlistezahllesen()}); }}},

    {"M", {Ink::Unchanged, [](Context& c, Argument) { drawDotsOnGraph(c, ui::kYellow); }}},
    {"@", {Ink::Unchanged, coloredDots}},
    {"N", {Ink::Unchanged, [](Context& c, Argument) { drawZeros(c); }}},
    {"e", {Ink::Unchanged, [](Context& c, Argument x) { drawDistanceAt(c, textzuzahl(x)); }}},
    {"w", {Ink::Unchanged, [](Context& c, Argument) { drawRemovableGap(c, base::zeichenlistezahllesen()); }}},
    {"m", {Ink::Unchanged, [](Context& c, Argument) { drawPoints(c); }}},
    {"x", {Ink::Unchanged, [](Context& c, Argument) { drawScaledPoints(c); }}},
    {"g", {Ink::Unchanged, [](Context& c, Argument) { punktmengezeichnen(c); }}},

    {"K", {Ink::Next, parametricCurve}},
    {"n", {Ink::Next, [](Context& c, Argument) { mirroredCurve(c, slot(kXSlot), negated(kYSlot)); }}},
    {"ö", {Ink::Next, [](Context& c, Argument) { mirroredCurve(c, negated(kXSlot), slot(kYSlot)); }}},
    {"i", {Ink::Next, parametricCurveAndInverse}},
    {"k", {Ink::Next, [](Context& c, Argument) { kegelschnittzeichnen(c, CurveRun::read()); }}},
    {"P", {Ink::Next, polarCurve}},
    {"W", {Ink::Next, [](Context& c, Argument) { polarkurvezeichnen(c, CurveRun::read(), negated(kRadiusSlot)); }}},
    {"p", {Ink::Next, polarCurveAndInverse}},
    {"u", {Ink::Next, curveBlocks}},

    {"C", {Ink::Next, [](Context& c, Argument term) { folgezeichnen(c, term, false); }}},
    {"c", {Ink::Next, [](Context& c, Argument term) { folgezeichnen(c, term, true); }}},
    {"d", {Ink::Next, [](Context& c, Argument) { differenzialgleichungenzeichnen(c); }}},
    {"z", {Ink::Unchanged, [](Context& c, Argument) { histogrammzeichnen(c); }}},
    {"y", {Ink::Unchanged, [](Context& c, Argument) { saeulenzeichnen(c); }}},
};
// clang-format on

void takeInk(Context& context, Ink ink) {
  switch (ink) {
    case Ink::Unchanged: return;
    case Ink::Next: return context.nextColor();
    case Ink::NextBlack: ++context.k; return context.kurvenfarbe(1);
    case Ink::Black: return context.kurvenfarbe(1);
    case Ink::First: return context.restartColors(1);
    case Ink::Second: return context.restartColors(2);
    case Ink::Third: return context.restartColors(3);
    case Ink::Continued: return context.k < 2 ? context.restartColors(2) : context.kurvenfarbe(context.k);
  }
}

void runNextCommand(Context& context) {
  const std::string tag = zeichenlistetextlesen();
  const std::string argument = zeichenlistetextlesen();
  const auto command = kCommands.find(platform::characters(tag, 1, 1));
  if (command == kCommands.end()) return;
  takeInk(context, command->second.ink);
  command->second.draw(context, argument);
}

}  // namespace

ui::Color curveColor(int k) {
  constexpr int kFirstEntries[] = {11, 2, 1, 8, 6, 4, 5};  // for k = 2 to 8
  if (!farbig || k == 1) return ui::kBlack;
  return farbtabelle[k >= 2 && k <= 8 ? kFirstEntries[k - 2] : std::abs(k % 8) + 1];
}

void zeichnen(ui::Canvas& canvas) {
  captions.begin(canvas);
  if (!zeichenbereich.usable()) return;
  const auto saved = canvas.save();
  canvas.brush = ui::Brush::clear();
  Context context(canvas);
  base::zeichenlisteanfang();
  while (!base::zeichenlisteende()) runNextCommand(context);

  if (options.trace) verlaufspunktzeichnen(context);
  if (parametertext) {
    canvas.font.color = ui::kBlack;
    context.caption("Parameter p = " + base::zahlzutext2(termspeicher.P), 4);
    context.caption("Parameter q = " + base::zahlzutext2(termspeicher.Q), 5);
  }
  captions.keepClearOf(axisLabelBands(canvas), yAxisTexts(canvas), canvas.size());
  captions.draw(canvas);
}

void komplett(ui::Canvas& canvas) {
  koordinatensystem(canvas);
  zeichnen(canvas);
  axisTextsOnTop(canvas);
}

void drawInColour(ui::Canvas& canvas, double halfWidth, double wideHalfWidth) {
  farbig = true;
  zeichenbereichsetzen(canvas.width(), canvas.height(), halfWidth, -halfWidth, wideHalfWidth, -wideHalfWidth);
  komplett(canvas);
  zeichenbereichzurueck();
}

}  // namespace plot
