#include "topics/explanations/fourteen_topics/newton_page.h"

#include <cmath>
#include <limits>
#include <numbers>
#include <ranges>

#include "base/drawing.h"
#include "base/field_reading.h"
#include "base/globals.h"
#include "base/number_text.h"
#include "base/output.h"
#include "base/picture_note.h"
#include "base/place_text.h"
#include "base/plot_list.h"
#include "base/standard_colors.h"
#include "platform/format.h"
#include "platform/text.h"
#include "platform/ui/application.h"
#include "platform/ui/canvas.h"
#include "plot/axes.h"
#include "plot/commands.h"
#include "plot/mapping.h"
#include "search/range_search.h"
#include "terms/term_state.h"
#include "topics/explanations/fourteen_topics/newton_diagram.h"

namespace topics::explanations {
namespace {

constexpr int kStrip = 100;
constexpr double kHalfRange = 4;
/// Beyond this many pixels from the picture a value of the drawn iteration ends it.
constexpr double kFarPixels = 1000;

ui::Color rootColour(int r) { return r > 0 ? base::standardfarben[(r + 1) % 28] : ui::kBlack; }

/// A line from the pen position to p with a filled head at p.
void pfeillinie(ui::Canvas& canvas, ui::Vec2 p) {
  const ui::Vec2 from = canvas.position;
  canvas.lineTo(p);
  if (from.x == p.x && from.y == p.y) return;
  const double a = from.x != p.x ? std::numbers::pi - std::atan((p.y - from.y) / (p.x - from.x))
                                 : (p.y >= from.y ? std::numbers::pi / 2 : -std::numbers::pi / 2);
  std::vector<ui::Vec2> head;
  for (const double b : {a - 0.264346095279206, a + 0.264346095279206}) {
    const double sign = p.x < from.x ? -1 : 1;
    head.push_back({p.x + sign * std::round(14 * std::cos(b)), p.y - sign * std::round(14 * std::sin(b))});
  }
  canvas.brush = canvas.pen.color;
  canvas.polygon({head[0], p, head[1]});
  canvas.brush = ui::Brush::clear();
  canvas.moveTo(p);
}

std::string rootText(const NewtonRoots& found) {
  constexpr double kAll = std::numeric_limits<double>::infinity();
  if (found.vanishes && search::valuesAllOver(found, 6))
    return "f(x) = 0 für alle x des Bereichs" + search::exceptWithoutValue(found, -kAll, kAll, "x", 6);
  // Where f is 0 wherever it has values, but has none on a wider stretch, the pieces with values.
  if (found.vanishes) return platform::join(search::vanishingLines("f(x) = 0", found, found.range, 6), "\n");
  if (found.withoutValues) return "f hat im Bereich keinen Wert";
  std::string text;
  const std::vector<std::string> texts = base::placeTexts(search::listedRoots(found, 6));
  for (std::size_t r = 0; r < texts.size(); ++r) {
    text += (text.empty() ? "" : "; ") + texts[r];
    // Those of one place are followed by where they lie, once.
    const double x = found.roots[r];
    const std::string together = search::togetherWithin("Nullstellen", found, x);
    if (!together.empty() && (r + 1 == texts.size() || found.roots[r + 1] != x)) text += " (" + together + ")";
  }
  if (text.empty()) text = found.zeroStretches.empty() ? "-" : "";
  // Above the single roots, where f is 0 throughout, as INT(X) from 0 to 1.
  for (const std::string& zero : search::vanishingLines("f(x) = 0", found, 6) | std::views::reverse)
    text = zero + (text.empty() ? "" : "\n") + text;
  // Before the roots, where it is seen however many there are.
  if (found.count > found.roots.size()) {
    text = "Gezeigt sind " + std::to_string(found.roots.size()) + " von " + std::to_string(found.count) +
           " Nullstellen.\n" + text;
  }
  return found.missing.empty() ? text : found.missing + "\n" + text;
}

}  // namespace

NewtonPage::NewtonPage(base::PageWindow& window) : TopicPage(window) {
  PB9.apply(ui::dockClient());
  offersGrid = true;
  massstab = 1;
  startspalte = PB9.width() / 2;
  onResize = [this] {
    if (startspalte <= 0 || startspalte >= PB9.width()) startspalte = PB9.width() / 2;
  };
  zoomIn = [] { massstab /= 1.1; };
  zoomOut = [] { massstab *= 1.1; };
  zoomReset = [] {};
  onRepaint = [this] { PB9.invalidate(); };
  onEnter = [this] { evaluate(); };
  stopComputation = [this] { return search_.stop(); };
  PB9.onMouseDown = [this](const ui::MouseEvent& event) { pfeilziehen = nearArrow(event.x); };
  PB9.onMouseMove = [this](const ui::MouseEvent& event) {
    PB9.setCursor(nearArrow(event.x) ? ui::Cursor::Hand : ui::Cursor::Default);
    if (!pfeilziehen) return;
    startspalte = event.x;
    PB9.invalidate();
  };
  PB9.onMouseUp = [this](const ui::MouseEvent&) { pfeilziehen = false; };
  window.setOutput(base::vectorOutput(PB9, [this](ui::Canvas& canvas) { PB9Paintwmf(canvas); }));
}

void NewtonPage::evaluate() {
  if (search_.stop()) return;  // its button, saying "Abbruch" meanwhile, stops a running search
  searched_ = {};              // also a search that was stopped runs anew
  Memo4.clear();               // a refused function leaves no roots of the last one
  PB9.invalidate();
  base::readTerm(E16);
  searchRoots();
}

std::optional<std::string> NewtonPage::typedTerm() const {
  base::FieldReading typed = base::readFieldText(E16.text(), E16.fieldRule(), base::fieldName(E16));
  if (!typed.taken()) return std::nullopt;
  std::erase(typed.term, ' ');
  return typed.term;
}

NewtonPage::SearchKey NewtonPage::keyOf(const std::string& term) {
  return {term, kHalfRange * massstab, terms::termspeicher.P};
}

void NewtonPage::searchRoots() {
  if (search_.running()) return;  // the running search looks again when it ends
  // What the picture shows may change while the roots are searched: the zoom, or the function typed.
  for (std::optional<std::string> term = typedTerm(); term && keyOf(*term) != searched_; term = typedTerm()) {
    const SearchKey key = keyOf(*term);
    const NewtonFunction function(*term);
    bool stopped = false;
    search_.run([&] {
      roots_ = newtonRoots(function, -std::get<1>(key), std::get<1>(key), [&](double done) {
        Memo4.setText(fmt::format("Die Suche läuft: {} %", std::lround(done * 100)));
        stopped = !search_.poll();
        return !stopped;
      });
    });
    searched_ = key;
    Memo4.setText(rootText(roots_));
    PB9.invalidate();
    if (stopped) return;
  }
}

void NewtonPage::PB9Paintwmf(ui::Canvas& canvas) {
  const int W = canvas.width(), H = canvas.height(), plotHeight = std::max(H - kStrip, 1);
  if (startspalte <= 0) startspalte = W / 2;
  const base::FieldReading typed = base::readFieldText(E16.text(), E16.fieldRule(), base::fieldName(E16));
  if (!typed.taken()) {
    Memo4.clear();
    canvas.clear(ui::kWhite);
    canvas.font = {.size = 10, .color = ui::kRed};
    base::writeNote(canvas, 10, 10, W - 20, typed.refusal);
    return;
  }
  const double half = kHalfRange * massstab;
  plot::zeichenbereichsetzen(W, plotHeight, half, -half, half, -half);
  std::string term = typed.term;
  std::erase(term, ' ');
  const NewtonFunction function(term);
  // The roots come from a search after the paint, for what it shows; until it has ended, the function stands alone.
  static const std::vector<double> none;
  const bool searched = keyOf(term) == searched_;
  if (!searched && !search_.running()) ui::post(window(), [this] { searchRoots(); });
  const std::vector<double>& roots = searched ? roots_.roots : none;
  base::zeichenlisteleeren();
  base::zeichenlistefunktion(" ");
  base::zeichenlistefunktion(term);
  canvas.clear(ui::kWhite);
  canvas.brush = ui::Brush::clear();
  canvas.font = {.size = 9, .color = ui::kBlue};
  {
    const ui::Canvas::Saved saved = canvas.save();
    canvas.clipTo(ui::Box(0, 0, W, plotHeight));
    plot::koordinatensystem(canvas);
    plot::zeichnen(canvas);
  }
  const auto X = [](double x) { return std::round(plot::weltxzubildreal(x)); };
  const auto Y = [](double y) { return std::round(plot::weltyzubildreal(y)); };
  canvas.pen = {ui::kBlack};
  for (std::size_t r = 0; r < roots.size(); ++r) {
    canvas.brush = rootColour(static_cast<int>(r) + 1);
    canvas.ellipse(X(roots[r]) - 6, Y(0) - 6, X(roots[r]) + 7, Y(0) + 7);
  }
  const double sx = plot::zeichenbereich.sx, column0 = plot::zeichenbereich.x0;
  if (CB10.checked() && !function.derivativeText.empty()) {
    const double startwert = (startspalte - column0) / sx;
    if (-half < startwert && startwert < half) {
      const auto path = newtonPath(function, startwert, [&](double y) { return std::abs(Y(y)) < kFarPixels; });
      canvas.pen = {ui::kBlack};
      canvas.brush = ui::Brush::clear();
      for (std::size_t i = 0; i < path.size(); ++i) {
        const ui::Vec2 p(X(path[i].first), Y(path[i].second));
        if (i == 0) {
          canvas.moveTo(p);
        } else if (i == 1) {
          base::pfeilzeichnen(canvas, canvas.position, p);
          canvas.moveTo(p);
        } else {
          pfeillinie(canvas, p);
        }
      }
    }
  }
  canvas.pen = {ui::kWhite};
  canvas.brush = ui::kWhite;
  canvas.rectangle(-1, H - kStrip, W + 1, H);
  canvas.pen = {ui::kBlack};
  canvas.font = {.size = 9};
  const bool evaluable = !function.derivativeText.empty() && function.derivativeText.size() < 75 &&
                         function.derivative.evaluate(1.0001).status == terms::kValid;
  if (!evaluable) {
    canvas.textOut(20, H - 80, "Keine Auswertung möglich");
  } else {
    for (int c = 1; c <= W; ++c) {
      const std::optional<NewtonRun> run = newtonschritte(function, roots, (c - column0) / sx);
      if (!run || run->steps <= 0) continue;
      canvas.pen = {rootColour(run->root)};
      canvas.line(c, H - 5, c, H - 5 - 8 * run->steps);
    }
  }
  canvas.pen = {ui::kBlack};
  base::pfeilzeichnen(canvas, startspalte, H - 90, startspalte, H - 100);
  plot::zeichenbereichzurueck();
}

const base::PageRegistration<NewtonPage> registration(
    {.program = Tphyf2::kProgram, .page = 11, .title = "Newton-Iterationsdiagramm", .helpContext = 708});

}  // namespace topics::explanations
