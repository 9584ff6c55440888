#include "topics/collections/coding/kaleidoscope_page.h"

#include <algorithm>

#include "base/output.h"
#include "base/pictures.h"
#include "base/resources.h"
#include "platform/error.h"
#include "platform/random.h"
#include "platform/text.h"
#include "platform/ui/canvas.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/image_file.h"
#include "topics/collections/coding/coding_window.h"

namespace topics::collections {
namespace {

constexpr int kKaleidoscopeTopic = 8;
constexpr int kProjectionTopic = 10;
constexpr int kProjectionSize = 480;
const ui::Color kFrame = ui::Color::fromBgr(0x0000FF);

/// A picture drawn whole into `box` of the canvas, as large as it fits but never enlarged, in the middle.
void drawFitted(ui::Canvas& canvas, const ui::Bitmap& picture, int width, int height) {
  if (picture.empty()) return;
  const double scale =
      std::min({1.0, static_cast<double>(width) / picture.width(), static_cast<double>(height) / picture.height()});
  const double w = picture.width() * scale, h = picture.height() * scale;
  canvas.stretchDraw({(width - w) / 2, (height - h) / 2, (width + w) / 2, (height + h) / 2}, picture);
}

}  // namespace

KaleidoscopePage::KaleidoscopePage(base::PageWindow& window, Topic topic) : Page(window), topic_(topic) {
  const bool projection = topic == Topic::Projection;
  window.setOutput(base::outputOf(projection ? PB8 : PB2));
  onRepaint = [this] {
    PB3.invalidate();
    PB2.invalidate();
    PB8.invalidate();
  };
  PB3.onMouseDown = [this](const ui::MouseEvent& e) { PB3MDown(e); };
  PB3.onMouseMove = [this](const ui::MouseEvent& e) { PB3MMove(e); };
  PB3.onMouseUp = [this](const ui::MouseEvent&) { dragging_ = false; };
  P7.setVisible(!projection);
  B7.setVisible(projection);
  Rx12.setVisible(projection);
  Rx13.setVisible(projection);
  PB2.setVisible(!projection);
  PB8.setVisible(projection);
  if (projection) {
    H2.setCaption("Riemann-Projektion an der Kugel");
    onEnter = [this] { B7Click(); };
  }
  RG2.setColumns(2);
  // Each line of the list is a caption, a tab and the name of the picture; the list shows the captions.
  std::vector<std::string> captions;
  for (const std::string& line : base::textlisteladen("bipuz")) {
    const std::size_t tab = line.find('\t');
    if (tab == std::string::npos) continue;
    captions.push_back(line.substr(0, tab));
    samples_[captions.back()] = line.substr(tab + 1);
  }
  LB7.setItems(captions);
  if (LB7.count() > 0) {
    LB7.setIndex(platform::randomBelow(LB7.count()));
    LB7C();
  }
}

void KaleidoscopePage::LB7C() {
  if (LB7.index() < 0) return;
  const auto sample = samples_.find(LB7.currentItem());
  if (sample != samples_.end()) show(base::hestorjpegladen("puz" + sample->second));
}

void KaleidoscopePage::D20C() {
  const auto choice =
      ui::openFileDialog({.title = "Abbildung laden",
                          .filter = "JPEG Image File (*.jpg)|*.jpg|GIF Image (*.gif)|*.gif|Bitmaps (*.bmp)|*.bmp"});
  if (!choice) return;
  try {
    show(ui::loadImage(choice->path));
  } catch (const platform::Error& error) {
    ui::showMessage(error.what());
  }
}

void KaleidoscopePage::show(ui::Bitmap picture) {
  if (picture.empty()) return;
  picture_ = picture.scaled(kSourceWidth, kSourceHeight);
  PB3.invalidate();
  PB2.invalidate();
  if (topic_ == Topic::Projection) B7Click();
}

double KaleidoscopePage::viewScale() const {
  return std::min(
      {1.0, PB3.width() / static_cast<double>(kSourceWidth), PB3.height() / static_cast<double>(kSourceHeight)});
}

ui::Point KaleidoscopePage::viewOrigin() const {
  const double scale = viewScale();
  return {static_cast<int>((PB3.width() - kSourceWidth * scale) / 2),
          static_cast<int>((PB3.height() - kSourceHeight * scale) / 2)};
}

ui::Point KaleidoscopePage::inView(const ui::MouseEvent& event) const {
  const double scale = viewScale();
  const ui::Point origin = viewOrigin();
  return {static_cast<int>((event.x - origin.x) / scale), static_cast<int>((event.y - origin.y) / scale)};
}

void KaleidoscopePage::PB3Paint() {
  if (picture_.empty()) return;
  ui::Bitmap view = picture_;
  if (topic_ == Topic::Kaleidoscope) {
    ui::Canvas& canvas = view.canvas();
    canvas.pen = {kFrame};
    canvas.brush = ui::Brush::clear();
    canvas.rectangle(square_.x, square_.y, square_.x + kTileSide + 1, square_.y + kTileSide + 1);
  }
  drawFitted(PB3.canvas(), view, PB3.width(), PB3.height());
}

void KaleidoscopePage::PB3MDown(const ui::MouseEvent& event) {
  const ui::Point at = inView(event);
  if (topic_ != Topic::Kaleidoscope || !insideSquare(square_, at)) return;
  dragging_ = true;
  grab_ = {at.x - square_.x, at.y - square_.y};
}

void KaleidoscopePage::PB3MMove(const ui::MouseEvent& event) {
  if (!dragging_) return;
  const ui::Point at = inView(event);
  square_ = clampedSquare({at.x - grab_.x, at.y - grab_.y});
  PB3.invalidate();
  PB2.invalidate();
}

void KaleidoscopePage::PB2Paint() {
  if (topic_ != Topic::Kaleidoscope || picture_.empty()) return;
  const int size = Rg3.index() == 1 ? 480 : 320;
  const ui::Bitmap tile = picture_.copy({square_.x, square_.y, square_.x + kTileSide, square_.y + kTileSide});
  const auto method = static_cast<KaleidoscopeMethod>(std::max(RG2.index(), 0));
  drawFitted(PB2.canvas(), kaleidoscope(tile, method, size), PB2.width(), PB2.height());
}

void KaleidoscopePage::B7Click() {
  if (topic_ != Topic::Projection) return;
  projection_ = riemannProjection(picture_, Rx12.value(), Rx13.value(), kProjectionSize);
  PB8.invalidate();
}

void KaleidoscopePage::PB8Paint() { drawFitted(PB8.canvas(), projection_, PB8.width(), PB8.height()); }

const base::PageRegistration<KaleidoscopePage> kaleidoscopeRegistration({.program = Tfnform::kProgram,
                                                                         .page = kKaleidoscopeTopic,
                                                                         .title = kTopicTitles[kKaleidoscopeTopic],
                                                                         .helpContext = 808},
                                                                        KaleidoscopePage::Topic::Kaleidoscope);
const base::PageRegistration<KaleidoscopePage> projectionRegistration({.program = Tfnform::kProgram,
                                                                       .page = kProjectionTopic,
                                                                       .title = kTopicTitles[kProjectionTopic],
                                                                       .helpContext = 139},
                                                                      KaleidoscopePage::Topic::Projection);

}  // namespace topics::collections
