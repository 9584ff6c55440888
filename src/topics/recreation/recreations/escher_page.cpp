#include "topics/recreation/recreations/escher_page.h"

#include <algorithm>
#include <cmath>

#include "base/drawing.h"
#include "base/output.h"
#include "base/resources.h"
#include "platform/error.h"
#include "platform/ui/canvas.h"
#include "platform/ui/dialogs.h"
#include "topics/recreation/recreations/recreations_window.h"

namespace topics::recreation {
namespace {

const ui::Color kPointColor{0, 255, 255};
const ui::Color kOriginColor{0, 0, 128};
/// The picking distance, in tile units.
constexpr double kGrip = 5;

/// The colours of "Einzelfarben"; a change holds until the program ends.
std::array<ui::Color, 4>& colourSlots() {
  static std::array<ui::Color, 4> slots = {ui::Color(255, 240, 0), ui::Color(144, 144, 255), ui::Color(160, 255, 160),
                                           ui::Color(0, 255, 0)};
  return slots;
}

}  // namespace

EscherPage::EscherPage(base::PageWindow& window) : Page(window) {
  onRepaint = [this] { PB10.invalidate(); };
  window.setOutput(base::vectorOutput(PB10, [this](ui::Canvas& canvas) { PB10P(canvas); }));
  for (const HeeschType& type : heeschTypes()) LB1.add(type.entry);
  Rx10.setStep(0.2);
  Rx10.setDecimals(1);
  Rx10.setValue(1);
  Rx12.setStep(2);
  Rx12.setValue(9);
  for (std::size_t k = 0; k < swatches_.size(); ++k) {
    swatches_[k]->onPaint = [this, k] { swatches_[k]->canvas().clear(colourSlots()[k]); };
  }
  PB10.onMouseDown = [this](const ui::MouseEvent& event) { PB10MD(event); };
  PB10.onMouseMove = [this](const ui::MouseEvent& event) { PB10MM(event); };
  PB10.onMouseUp = [this](const ui::MouseEvent&) { PB10MU(); };
  dataFile = {.description = "Escher-Kacheln",
              .extension = "esc",
              .load =
                  [this](const platform::Lines& lines) {
                    const EscherTile tile = readTile(lines);
                    // The type, the points a segment, the last index, then x and y of each point.
                    base::checkEndOfData(lines, 3 + 2 * tile.points.size());
                    showTile(tile);
                  },
              .save = [this] { return tileLines(tile_); }};
  examples_ = base::textlisteladen("v004");
  LB1.setIndex(0);
  // The first example shows at once what the free points make of a plain parallelogram.
  Rx11C();
}

void EscherPage::LB1C() {
  if (rebuilding_ || LB1.index() < 0) return;
  const std::string entry = LB1.currentItem();
  const auto types = heeschTypes();
  const auto found = std::ranges::find(types, std::string_view(entry), &HeeschType::entry);
  if (found == types.end()) return;
  dragIndex_ = 0;
  tile_ = startTile(static_cast<int>(found - types.begin()) + 1, Rx12.value());
  PB10.invalidate();
}

void EscherPage::Rx12C() { LB1C(); }

void EscherPage::Rx11C() {
  try {
    showTile(exampleTile(examples_, Rx11.value()));
  } catch (const platform::Error& error) {
    ui::showError(error.what());
  }
}

void EscherPage::showTile(EscherTile tile) {
  rebuilding_ = true;
  LB1.setIndex(LB1.indexOf(heeschType(tile.type).entry));
  Rx12.setValue(tile.n);
  rebuilding_ = false;
  tile_ = std::move(tile);
  dragIndex_ = 0;
  PB10.invalidate();
}

void EscherPage::df1C(int slot) {
  static ui::Color last = ui::kWhite;
  const std::optional<ui::Color> chosen = ui::colorDialog(last);
  if (!chosen) return;
  last = *chosen;
  colourSlots()[slot] = *chosen;
  swatches_[slot]->invalidate();
  PB10.invalidate();
}

void EscherPage::PB10P(ui::Canvas& canvas) const {
  canvas.clear();
  const ui::Size size = canvas.size();
  canvas.pen = {ui::kBlack};
  for (const TileCopy& copy : tilingCopies(tile_, size, scale())) {
    switch (RG6.index()) {
      case 1: canvas.brush = ui::Brush(base::farbstufe(copy.level, copy.factor)); break;
      case 2: canvas.brush = ui::Brush(colourSlots()[copy.slot % 4]); break;
      default: canvas.brush = ui::Brush(ui::kWhite);
    }
    canvas.polygon(copy.outline);
  }
  std::vector<ui::Point> origin;
  for (const ui::Vec2 p : tile_.points) origin.push_back(pixelOf(p, size, scale()));
  if (CB14.checked()) {
    canvas.pen = {kOriginColor, 2};
    canvas.brush = ui::Brush::clear();
    canvas.polygon(origin);
  }
  canvas.pen = {ui::kBlack};
  if (CB12.checked()) {
    canvas.brush = ui::Brush(kPointColor);
    for (const int i : freePoints(tile_)) {
      if (i >= std::ssize(origin)) continue;
      const ui::Point p = origin[i];
      canvas.ellipse(p.x - 4, p.y - 4, p.x + 5, p.y + 5);
    }
  }
}

ui::Vec2 EscherPage::tilePoint(int x, int y) const {
  return {(x - PB10.width() / 2) / scale(), (y - PB10.height() / 2) / scale()};
}

void EscherPage::PB10MD(const ui::MouseEvent& event) {
  // A point can be taken only where it is drawn.
  if (PB10.canvas().pixel(event.x, event.y) != kPointColor) return;
  dragIndex_ = 0;
  const ui::Vec2 at = tilePoint(event.x, event.y);
  for (const int i : freePoints(tile_)) {
    if (i >= std::ssize(tile_.points)) break;
    if (std::abs(at.x - tile_.points[i].x) < kGrip && std::abs(at.y - tile_.points[i].y) < kGrip) {
      dragIndex_ = i;
      return;
    }
  }
}

void EscherPage::PB10MM(const ui::MouseEvent& event) {
  if (dragIndex_ <= 0) return;
  dragPoint(tile_, dragIndex_, tilePoint(event.x, event.y));
  PB10.invalidate();
}

void EscherPage::PB10MU() {
  if (dragIndex_ <= 0) return;
  dragIndex_ = 0;
  PB10.invalidate();
}

const base::PageRegistration<EscherPage> registration(
    {.program = Taform1::kProgram, .page = 7, .title = "Escher-Heesch-Konstruktionen", .helpContext = 475});

}  // namespace topics::recreation
