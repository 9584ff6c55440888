#include "topics/simulations/mixed_topics/turmite_page.h"

#include <cmath>
#include <span>
#include <string>
#include <variant>

#include "base/list_loaders.h"
#include "base/number_text.h"
#include "base/output.h"
#include "base/wait.h"
#include "platform/ui/canvas.h"
#include "topics/simulations/mixed_topics/mixed_window.h"

namespace topics::simulations {

namespace {

constexpr const char* kPreset = "22{{{1,8,1},{1,8,1}},{{1,2,1},{0,1,0}}}";
constexpr int kPreviewSteps = 400000;
constexpr int kFrameMilliseconds = 20;

std::string millions(std::int64_t steps) {
  return base::fixedDecimals(std::nearbyint(static_cast<double>(steps) / 1e6), 0) + " Mill.";
}

}  // namespace

TurmitePage::TurmitePage(base::PageWindow& window) : Page(window) {
  base::textlisteincombobox(CB1, "turmit");
  CB1.setText(kPreset);
  window.setOutput(base::outputOf(PB8));
  onEnter = [this] { D11C(); };
  stopComputation = [this] { return run_.stop(); };
  CB3.onChange = [this] {
    if (!run_.running()) PB8.invalidate();
  };
}

void TurmitePage::D11C() {
  if (run_.stop()) return;
  const auto rule = parseTurmiteRule(CB1.text());
  if (const std::string* error = std::get_if<std::string>(&rule)) {
    L2.setCaption(*error);
    return;
  }
  L2.setCaption("");
  simulate(std::get<TurmiteRule>(rule));
}

void TurmitePage::simulate(const TurmiteRule& rule) {
  turmite_ = std::make_unique<Turmite>(rule, PB8.width(), PB8.height());
  const std::int64_t perFrame = static_cast<std::int64_t>(Rx9.value()) * 2000;
  L64.setCaption("0 Mill.");
  run_.run([&] {
    do {
      turmite_->step(perFrame);
      L64.setCaption(millions(turmite_->steps()));
      render();
      PB8.canvas().draw(0, 0, picture_);
    } while (base::warten(kFrameMilliseconds) && run_.poll());
  });
}

void TurmitePage::render() {
  const int w = turmite_->width(), h = turmite_->height();
  const ui::Color background = CB3.checked() ? ui::Color{0, 0, 255} : ui::kWhite;
  if (picture_.width() != w || picture_.height() != h) picture_ = ui::Bitmap(w, h, background);
  for (int y = 0; y < h; ++y) {
    const std::span<ui::Color> row = picture_.row(y);
    for (int x = 0; x < w; ++x) {
      const std::uint8_t cell = turmite_->cell(x, y);
      row[x] = cell == Turmite::kUnwritten ? background : turmiteColour(cell);
    }
  }
}

void TurmitePage::PB8P() {
  if (run_.running()) return;
  // Until the first start, and on a new size, the preset rule shows what it draws in its first steps.
  if (!turmite_ || turmite_->width() != PB8.width() || turmite_->height() != PB8.height()) {
    const auto rule = parseTurmiteRule(kPreset);
    turmite_ = std::make_unique<Turmite>(std::get<TurmiteRule>(rule), PB8.width(), PB8.height());
    turmite_->step(kPreviewSteps);
    L64.setCaption(base::anzahltext(turmite_->steps(), "Schritt", "Schritte"));
  }
  render();
  PB8.canvas().draw(0, 0, picture_);
}

const base::PageRegistration<TurmitePage> registration(
    {.program = Tpformx11::kProgram, .page = Tpformx11::kTurmites, .title = "Turmiten", .helpContext = 850});

}  // namespace topics::simulations
