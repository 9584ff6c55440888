#include "topics/explanations/fourteen_topics/bertrand_page.h"

#include <cmath>

#include "base/number_text.h"
#include "base/output.h"
#include "platform/random.h"
#include "platform/ui/canvas.h"

namespace topics::explanations {
namespace {

constexpr int kTickMs = 20;
/// Trials in one tick: about 15000 a second, and a tick stays short.
constexpr int kTrialsPerTick = 300;

std::string frequencyText(const BertrandExperiment& e, ChordMethod m) {
  return e.trials() ? base::withDecimalMark(base::fixedDecimals(e.frequency(m), 3)) + " %" : "-";
}

}  // namespace

BertrandPage::MethodCounts::MethodCounts(ui::Container& parent, std::string_view name)
    : caption(parent, name),
      hitsRow(parent),
      hitsCaption(hitsRow, "Treffer"),
      hits(hitsRow, "0", ui::bold() | ui::name(std::string(name) + ": Treffer")),
      frequencyRow(parent),
      frequencyCaption(frequencyRow, "Wahrscheinlichkeit"),
      frequency(frequencyRow, "-", ui::bold() | ui::name(std::string(name) + ": Wahrscheinlichkeit")) {}

void BertrandPage::MethodCounts::show(long count, std::string_view text) {
  hits.setCaption(std::to_string(count));
  frequency.setCaption(text);
}

BertrandPage::Circles::Circles(ui::Size size)
    : column(size.width / 3), row(size.height / 4), middle(column / 2), radius(std::min(middle - 10, row - 10)) {}

BertrandPage::BertrandPage(base::PageWindow& window) : TopicPage(window), timer_(window, [this] { runTrials(); }) {
  timer_.stop();
  bertrandgestoppt = true;
  PaintBox2.apply(ui::dockClient());
  onResize = [this] {
    panel1.setWidth(width() / 3);
    Panel3.setWidth(width() / 3);
  };
  stopComputation = [this] {
    const bool running = !bertrandgestoppt;
    stop();
    return running;
  };
  onRepaint = [this] { PaintBox2.invalidate(); };
  window.setOutput(base::outputOf(PaintBox2));
  // A first thousand trials, so that the page shows its chords and the three shares at once.
  for (int i = 0; i < BertrandExperiment::kDrawnChords; ++i) experiment_.trial(platform::randomSource());
  showCounts();
}

void BertrandPage::Button1Click() {
  if (!bertrandgestoppt) {
    stop();
    return;
  }
  if (Circles(PaintBox2.size()).radius <= 0) return;  // no room for a circle: nothing to run
  experiment_ = {};
  chordPicture_ = {};
  bertrandgestoppt = false;
  Button1.setCaption("Abbruch");
  showCounts();
  timer_.start(kTickMs);
  PaintBox2.invalidate();
}

void BertrandPage::stop() {
  bertrandgestoppt = true;
  timer_.stop();
  Button1.setCaption("Simulation");
}

void BertrandPage::runTrials() {
  if (bertrandgestoppt) {
    stop();
    return;
  }
  platform::Random& random = platform::randomSource();
  for (int i = 0; i < kTrialsPerTick; ++i) experiment_.trial(random);
  showCounts();
  PaintBox2.invalidate();
}

void BertrandPage::showCounts() {
  Label15.setCaption(std::to_string(experiment_.trials()));
  for (const auto& [counts, method] :
       {std::pair{&endPoints_, ChordMethod::EndPoints}, std::pair{&radius_, ChordMethod::Radius},
        std::pair{&midpoint_, ChordMethod::Midpoint}}) {
    counts->show(experiment_.hits(method), frequencyText(experiment_, method));
  }
}

void BertrandPage::drawChords(const Circles& c) {
  const std::size_t count = experiment_.chords(ChordMethod::EndPoints).size();
  if (chordPicture_.size() != PaintBox2.size() || count < chordsDrawn_) {
    chordPicture_ = ui::Bitmap(PaintBox2.size());
    chordsDrawn_ = 0;
    ui::Canvas& canvas = chordPicture_.canvas();
    canvas.pen = {ui::kBlue};
    canvas.brush = ui::kWhite;
    for (int k = 0; k < kChordMethods; ++k) {
      const double cx = c.middle + k * c.column, r = c.radius;
      canvas.ellipse(cx - r, c.row - r, cx + r + 1, c.row + r + 1);
    }
  }
  ui::Canvas& canvas = chordPicture_.canvas();
  canvas.pen = {ui::kBlue};
  const double r = c.radius;
  for (int k = 0; k < kChordMethods; ++k) {
    const double cx = c.middle + k * c.column;
    const std::vector<Chord>& chords = experiment_.chords(static_cast<ChordMethod>(k));
    for (std::size_t i = chordsDrawn_; i < chords.size(); ++i) {
      canvas.line(std::round(cx + r * chords[i].from.x), std::round(c.row - r * chords[i].from.y),
                  std::round(cx + r * chords[i].to.x), std::round(c.row - r * chords[i].to.y));
    }
  }
  chordsDrawn_ = count;
}

void BertrandPage::PaintBox2Paint() {
  ui::Canvas& canvas = PaintBox2.canvas();
  canvas.clear(ui::kWhite);
  const Circles c(PaintBox2.size());
  if (c.radius <= 0) return;
  drawChords(c);
  canvas.draw(0, 0, chordPicture_);
  const double r = c.radius;
  for (int k = 0; k < kChordMethods; ++k) {
    const double cx = c.middle + k * c.column, cy = 3.0 * c.row;
    canvas.pen = {ui::kBlue};
    canvas.brush = ui::kWhite;
    canvas.ellipse(cx - r, cy - r, cx + r + 1, cy + r + 1);
    canvas.font = {.size = 8};
    canvas.brush = ui::Brush::clear();
    canvas.textOut(cx + c.radius / 2 + 1, c.row + r - 16, "Sehnen");
    canvas.textOut(cx + c.radius / 2 + 2, cy + r - 16, "Mittelpunkte");
    // Each grid cell of midpoints as the pixel where it lies at this size.
    const auto method = static_cast<ChordMethod>(k);
    constexpr int n = BertrandExperiment::kGrid;
    for (int j = 0; j < n; ++j) {
      for (int i = 0; i < n; ++i) {
        if (!experiment_.midpointIn(method, i, j)) continue;
        const double x = ((i + 0.5) / n * 2 - 1) * r, y = ((j + 0.5) / n * 2 - 1) * r;
        canvas.setPixel(static_cast<int>(std::lround(cx + x)), static_cast<int>(std::lround(cy - y)), ui::kBlue);
      }
    }
  }
}

const base::PageRegistration<BertrandPage> registration(
    {.program = Tphyf2::kProgram, .page = 13, .title = "Bertrand-Experiment", .helpContext = 868});

}  // namespace topics::explanations
