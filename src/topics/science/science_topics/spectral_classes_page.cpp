#include "topics/science/science_topics/spectral_classes_page.h"

#include "base/drawing.h"
#include "base/output.h"
#include "platform/ui/canvas.h"
#include "topics/science/science_topics/science_window.h"
#include "topics/science/science_topics/spectra.h"

namespace topics::science {
namespace {

constexpr std::string_view kDescription =
    "Die Spektralklassen\nteilen 99% aller Sterne\nin sieben Grundtypen\nein:\n      O, B, A, F, G, K, M\n\n"
    "Zwischen den\nTemperaturen der\nSternoberflächen und\nden Spektralklassen\nbesteht ein direkter\n"
    "Zusammenhang.\n\nMerkregel:\nOh Be A Fine Girl Kiss Me\n\nSternfarben\n O\tblau\n B\tblau-weiß\n A\tweiß\n"
    " F\tgelb-weiß\n G\tgelb\n K\trot-gelb\n M\trot";

/// The labelled lines above the top spectrum: the column of the spectrum and the label.
struct LineMark {
  int d;
  std::string_view label;
};
/// The picture needs this much room for its spectra and texts.
constexpr ui::Size kLeastSize{790, 640};

constexpr LineMark kLineMarks[] = {{69, "He"}, {529, "Hα"}, {307, "H+"}, {239, "Hβ"}, {149, "Hγ"}};

}  // namespace

SpectralClassesPage::SpectralClassesPage(base::PageWindow& window) : Page(window) {
  for (int i = 0; i < 7; ++i) si_[i] = classSpectrum(i);
  Me1.setText(kDescription);
  window.setOutput(base::outputOf(PB24));
}

void SpectralClassesPage::PB24Paint() {
  // A small box shows the picture of the least size that holds it, made smaller.
  const ui::Size size{std::max(PB24.width(), kLeastSize.width), std::max(PB24.height(), kLeastSize.height)};
  const int w = size.width, h = size.height / 9, x0 = (w - kSpectrumWidth) / 2 + 30;
  ui::Bitmap picture(size);
  ui::Canvas& canvas = picture.canvas();
  canvas.brush = ui::Brush::clear();
  canvas.font = ui::Font{.size = 20};
  for (int i = 0; i < 7; ++i) {
    canvas.draw(x0, (i + 2) * h, si_[i]);
    canvas.textOut(x0 - 25, (i + 2) * h + 19, std::string(1, kSpectralClasses[i].letter), ui::Anchor::Right);
  }
  canvas.font.size = 16;
  const int t = Rx5.value();
  if (const std::optional<Blend> blend = blendFor(t)) {
    const ui::Bitmap& hot = si_[blend->hotter];
    canvas.draw(x0, h, blend->weight == 1 ? hot : blendedSpectrum(hot, si_[blend->hotter + 1], blend->weight));
    canvas.textOut(x0 - 25, h + 19, std::to_string(t) + " K", ui::Anchor::Right);
  }
  canvas.font.size = 10;
  constexpr std::pair<int, std::string_view> kScale[] = {{60, "400"}, {310, "500"}, {470, "600"}, {565, "700 nm"}};
  for (const auto& [d, label] : kScale) canvas.textOut(x0 + d, h + 40, label, ui::Anchor::Top);
  for (int i = 0; i < 7; ++i) {
    canvas.textOut(x0 + 600, (i + 2) * h + 42, kSpectralClasses[i].examples, ui::Anchor::TopRight);
  }
  drawLineArrows(canvas, x0, h);
  const double scale = std::min(double(PB24.width()) / size.width, double(PB24.height()) / size.height);
  PB24.canvas().stretchDraw({0, 0, size.width * scale, size.height * scale}, picture);
}

void SpectralClassesPage::drawLineArrows(ui::Canvas& canvas, int x0, int h) const {
  canvas.pen = ui::Pen{ui::kBlack};
  for (const LineMark& mark : kLineMarks) {
    base::pfeilzeichnen(canvas, x0 + mark.d, h - 34, x0 + mark.d, h - 4);
    canvas.textOut(x0 + mark.d, h - 54, mark.label, ui::Anchor::Top);
  }
}

const base::PageRegistration<SpectralClassesPage> registration(
    {.program = TpForm10::kProgram, .page = 18, .title = "Spektralklassen", .helpContext = 892});

}  // namespace topics::science
