#include "topics/explanations/explanation/abacus_page.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "base/field_reading.h"
#include "base/number_text.h"
#include "base/output.h"
#include "base/pictures.h"
#include "platform/ui/canvas.h"
#include "platform/ui/dialogs.h"
#include "topics/explanations/explanation/explanation_window.h"

namespace topics::explanations {
namespace {

constexpr int kCountMs = 900, kFrameWidth = 890, kFrameHeight = 640;
constexpr ui::Color kNavy{0, 0, 128}, kBrown{150, 70, 30}, kDarkBrown{90, 40, 15}, kCream{240, 225, 190},
    kBlack{30, 30, 30};

struct KindText {
  std::string_view title;
  int page;
};
constexpr KindText kKinds[] = {{"Abakus", TForm24::kAbacus},
                               {"Japanischer Soroban", TForm24::kSoroban},
                               {"Russischer Stschoty", TForm24::kStschoty}};

constexpr ui::Color kKey{255, 0, 255};  ///< the transparent background of the bead pictures

/// A bead, shaded like a turned piece of wood, on a transparent background.
ui::Bitmap beadPicture(int w, int h, ui::Color color, bool lens) {
  ui::Bitmap picture(w, h, kKey);
  ui::Canvas& canvas = picture.canvas();
  canvas.pen = ui::Pen{kDarkBrown};
  canvas.brush = ui::Brush::radialGradient({w * 0.35, h * 0.3}, w * 0.7, ui::kWhite, color);
  if (lens) {
    canvas.polygon(
        {{0, h / 2.0}, {w * 0.3, 4}, {w * 0.7, 4}, {w - 1.0, h / 2.0}, {w * 0.7, h - 4.0}, {w * 0.3, h - 4.0}});
  } else {
    canvas.ellipse(1, 1, w - 1, h - 1);
  }
  picture.makeTransparent(kKey);
  return picture;
}

}  // namespace

/// The drawing has its own rows and columns, 890 by 640; it is made smaller where the box is smaller.
struct AbacusPage::Geometry {
  double zoom, top;
  int x0;
};

AbacusPage::AbacusPage(base::PageWindow& window, AbacusKind kind)
    : Page(window), wood_(base::nivratgifladen("wb3")), Timer1(window, [this] { Timer1Timer(); }) {
  window.setOutput(base::outputOf(PB4));
  stopComputation = [this] { return stopCounting(); };
  E7.setMaxLength(10);
  S1.setToggle(true);
  PB4.onMouseDown = [this](const ui::MouseEvent& event) { PB4MD(event); };
  (kind == AbacusKind::European ? R8 : kind == AbacusKind::Soroban ? R9 : R10).setChecked(true);
  abacus_.kind = kind;
  E7.setText("1234567890");  // the frame opens on a number, each digit on a rod
  E7C();
}

void AbacusPage::R8Click(AbacusKind kind) {
  abacus_.kind = kind;
  const KindText& text = kKinds[static_cast<int>(kind)];
  window().setTitle(text.title);
  if (const base::PageEntry* entry = base::findPage(TForm24::kProgram, text.page)) {
    window().setHelpContext(entry->helpContext);
  }
  E7C();
}

void AbacusPage::E7C() {
  // While the user types, a wrong number is named in the picture, and the rods keep the last one laid.
  const base::FieldReading reading = base::readFieldText(E7.text(), E7.fieldRule(), base::fieldName(E7));
  refusal_ = reading.taken() ? std::nullopt : std::optional(reading.refusal);
  if (reading.taken()) abacus_.lay(reading.whole);
  PB4.invalidate();
}

void AbacusPage::TsC() {
  if (stopCounting()) return;
  if (refusal_) {
    S1.setDown(false);
    ui::showMessage(*refusal_);
    return;
  }
  zaehler_ = base::readWholeNumber(E7);
  S1.setDown(true);
  Timer1.start(kCountMs);
}

bool AbacusPage::stopCounting() {
  if (!Timer1.running()) return false;
  Timer1.stop();
  S1.setDown(false);
  return true;
}

void AbacusPage::Timer1Timer() {
  if (zaehler_ >= 9999999999) zaehler_ = -1;  // the field holds ten digits
  E7.setText(std::to_string(++zaehler_));
}

AbacusPage::Geometry AbacusPage::geometry() const {
  const double zoom = std::min({1.0, PB4.width() / double(kFrameWidth + 20), PB4.height() / double(kFrameHeight)});
  return {zoom, 0, static_cast<int>((PB4.width() / zoom - kFrameWidth) / 2)};
}

void AbacusPage::PB4MD(const ui::MouseEvent& event) {
  const Geometry g = geometry();
  const double x = event.x / g.zoom, y = event.y / g.zoom - g.top;
  abacus_.click(static_cast<int>(std::floor((x - g.x0 + 30) / 80)), static_cast<int>(std::floor(y)));
  PB4.invalidate();
}

void AbacusPage::PB4Paint() {
  ui::Canvas& canvas = PB4.canvas();
  canvas.clear();
  const Geometry g = geometry();
  const auto saved = canvas.save();
  canvas.scale(g.zoom);
  canvas.translate({0, g.top});
  // The frame with its rods is drawn once for each kind and then copied.
  ui::Bitmap& frame = frames_[static_cast<int>(abacus_.kind)];
  if (frame.empty()) {
    frame = ui::Bitmap(kFrameWidth + 1, kFrameHeight, kKey);
    drawFrame(frame.canvas(), 0);
    frame.makeTransparent(kKey);
  }
  canvas.draw(g.x0, 0, frame);
  drawBeads(canvas, g.x0);
  drawDigits(canvas, g.x0);
  if (refusal_) {
    canvas.font = ui::Font{.name = "Verdana", .size = 10, .color = ui::kRed};
    canvas.brush = ui::Brush(ui::kWhite);
    canvas.textOut(g.x0, -g.top + 4, *refusal_);
  }
}

void AbacusPage::drawFrame(ui::Canvas& canvas, int x0) const {
  canvas.pen = ui::Pen{kDarkBrown};
  canvas.brush = ui::Brush::tiled(wood_);
  canvas.roundRect({double(x0), 55, double(x0 + 890), 635}, 20);
  canvas.brush = ui::kWhite;
  canvas.roundRect({double(x0 + 20), 75, double(x0 + 870), 615}, 20);
  int beamTop = 0, beamBottom = 0;
  if (abacus_.kind == AbacusKind::European) beamTop = 255, beamBottom = 265;
  if (abacus_.kind == AbacusKind::Soroban) beamTop = 225, beamBottom = 245;
  canvas.pen = ui::Pen{ui::kBlack, 4};
  for (int i = 1; i <= Abacus::kRods; ++i) {
    const int x = x0 + 3 + 80 * i;
    if (beamTop > 0) {
      canvas.line(x, 614, x, beamBottom);
      canvas.line(x, beamTop - 1, x, 75);
    } else {
      canvas.line(x, 614, x, 75);
    }
  }
  if (beamTop > 0) {
    canvas.pen = ui::Pen{kDarkBrown};
    canvas.brush = ui::Brush::tiled(wood_);
    canvas.rectangle(x0 + 20, beamTop, x0 + 870, beamBottom);
  }
  canvas.brush = ui::Brush::clear();
}

void AbacusPage::drawBeads(ui::Canvas& canvas, int x0) const {
  // The beads are drawn once and then copied: a frame holds up to a hundred of them.
  static const ui::Bitmap european = beadPicture(58, 56, kBrown, false), soroban = beadPicture(66, 66, kBrown, true),
                          light = beadPicture(48, 46, kCream, false), dark = beadPicture(48, 46, kBlack, false);
  const auto drawBead = [&canvas](ui::Vec2 at, const ui::Bitmap& bead) { canvas.draw(at, bead); };
  for (int i = 1; i <= Abacus::kRods; ++i) {
    const int n = abacus_.perlen[i - 1];
    switch (abacus_.kind) {
      case AbacusKind::European: {
        const double x = x0 - 26 + 80 * i;
        drawBead({x, 81}, european);
        drawBead({x, abacus_.oberperlen[i - 1] == 0 ? 138.0 : 195.0}, european);
        for (int j = 1; j <= 5; ++j) drawBead({x, j < 6 - n ? 613.0 - 57 * j : 556.0 - 57 * j}, european);
        break;
      }
      case AbacusKind::Soroban: {
        const double x = x0 - 30 + 80 * i;
        drawBead({x, n < 5 ? 83.0 : 151.0}, soroban);
        for (int j = 1; j <= 4; ++j) drawBead({x, j < 5 - n % 5 ? 600.0 - 68 * j : 532.0 - 68 * j}, soroban);
        break;
      }
      case AbacusKind::Schoty: {
        const double x = x0 - 21 + 80 * i;
        if (i == Abacus::kQuarterRod) {
          for (int j = 1; j <= 4; ++j) drawBead({x, 614.0 - 46 * j}, j == 2 || j == 3 ? dark : light);
          break;
        }
        for (int j = 1; j <= 10; ++j) {
          drawBead({x, j < 11 - n ? 614.0 - 46 * j : 537.0 - 46 * j}, j == 5 || j == 6 ? dark : light);
        }
        break;
      }
    }
  }
}

void AbacusPage::drawDigits(ui::Canvas& canvas, int x0) const {
  canvas.font.name = "Verdana";
  canvas.font.size = 26;
  canvas.font.bold = true;
  canvas.font.color = kNavy;
  canvas.brush = ui::Brush::clear();
  const auto digits = abacus_.digits();
  for (int i = 1; i <= Abacus::kRods; ++i) {
    if (digits[i - 1]) canvas.textOut(x0 + 3 + 80 * i, 8, std::to_string(*digits[i - 1]), ui::Anchor::Top);
  }
  if (abacus_.carry() > 0) canvas.textOut(x0 + 3, 8, std::to_string(abacus_.carry()), ui::Anchor::Top);
  canvas.font.color = ui::kBlack;
}

const base::PageRegistration<AbacusPage> european(
    {.program = TForm24::kProgram, .page = TForm24::kAbacus, .title = "Abakus", .helpContext = 386},
    AbacusKind::European);
const base::PageRegistration<AbacusPage> soroban(
    {.program = TForm24::kProgram, .page = TForm24::kSoroban, .title = "Japanischer Soroban", .helpContext = 386},
    AbacusKind::Soroban);
const base::PageRegistration<AbacusPage> schoty(
    {.program = TForm24::kProgram, .page = TForm24::kStschoty, .title = "Russischer Stschoty", .helpContext = 386},
    AbacusKind::Schoty);

}  // namespace topics::explanations
