#include "topics/simulations/nine_topics/mahjongg_page.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "base/dialogs.h"
#include "base/globals.h"
#include "base/high_scores.h"
#include "base/output.h"
#include "base/pictures.h"
#include "base/resources.h"
#include "platform/clock.h"
#include "platform/random.h"
#include "platform/ui/canvas.h"
#include "topics/simulations/nine_topics/nine_topics_window.h"

namespace topics::simulations {

namespace {

constexpr int kS = Mahjongg::kTileSize;
constexpr int kStartScore = 20000;
// The board in its own pixels, from the left edge of column 1 to the right edge of column 16 and from the top of the
// highest tiles to the edge of row 10; the picture is as large as the paint box allows, within these scales.
constexpr double kBoardWidth = 640, kBoardHeight = 430;
constexpr double kSmallest = 0.5, kLargest = 1.5;
constexpr ui::Color kEdge{128, 128, 128};

/// The tile faces of the picture, seven to a row, and the same inverted, for the selected ones.
std::vector<ui::Bitmap> cutFaces(const ui::Bitmap& picture, bool inverted) {
  std::vector<ui::Bitmap> faces;
  for (int code = 1; code <= 42; ++code) {
    ui::Bitmap face(kS, kS, ui::kWhite);
    const int left = (code - 1) % 7 * kS, top = (code - 1) / 7 * kS;
    for (int y = 0; y < kS; ++y) {
      for (int x = 0; x < kS; ++x) {
        const ui::Color c = picture.pixel(left + x, top + y);
        face.setPixel(x, y, inverted ? ui::Color(255 - c.red(), 255 - c.green(), 255 - c.blue()) : c);
      }
    }
    faces.push_back(std::move(face));
  }
  return faces;
}

std::string clockText(std::int64_t milliseconds) {
  const std::int64_t seconds = std::max<std::int64_t>(milliseconds, 0) / 1000;
  char text[32];
  std::snprintf(text, sizeof text, "%02d:%02d:%02d", static_cast<int>(seconds / 3600 % 24),
                static_cast<int>(seconds / 60 % 60), static_cast<int>(seconds % 60));
  return text;
}

}  // namespace

MahjonggPage::MahjonggPage(base::PageWindow& window) : Page(window) {
  window.setOutput(base::outputOf(PB1));
  layouts_ = base::textlisteladen("mahjo");
  const ui::Bitmap picture = base::nivratbmpbild("tai");
  faces_ = cutFaces(picture, false);
  invertedFaces_ = cutFaces(picture, true);
  std::vector<std::string> names;
  for (const std::string& line : layouts_) {
    if (line.starts_with("[")) break;
    names.push_back(line);
  }
  p2LB1.setItems(names);
  p2E4.setText(base::spielername);
  p2E4.onChange = [this] { base::spielername = p2E4.text(); };
  PB1.onMouseDown = [this](const ui::MouseEvent& event) { PB1MD(event); };
  window.holdsUnsavedWork.add([this] { return p2t2.running() && game_.tilesLeft() < Mahjongg::kTiles; });
  // The clock and the points, which it costs, wait while the close question is open.
  window.pauseWhileAsking = [this](bool asking) {
    p2t2.setEnabled(!asking);
    if (asking) {
      pausedAt_ = platform::ticks();
    } else {
      startzeit += platform::ticks() - pausedAt_;
    }
  };
  p2LB1.setIndex(0);
  window.replaceOnChange(p2LB1, [this] { p2LB1Click(); });  // another layout asks first
  p2LB1Click();
}

std::string MahjonggPage::gameName() const {
  return "Mahjongg " + (p2LB1.index() >= 0 ? p2LB1.currentItem() : std::string());
}

void MahjonggPage::p2LB1Click() {
  mcb4.setChecked(false);
  D23C();
}

void MahjonggPage::D23C() {
  mcb4.setChecked(false);
  const int layout = std::max(p2LB1.index(), 0);
  std::vector<std::string> heights;
  const auto header = std::find(layouts_.begin(), layouts_.end(), "[T" + std::to_string(layout));
  if (header != layouts_.end())
    heights.assign(header + 1, header + std::min<std::ptrdiff_t>(11, layouts_.end() - header));
  game_.start(layout, heights, Mahjongg::shuffledTiles([](int n) { return platform::randomBelow(n); }));
  punkte = kStartScore;
  startzeit = platform::ticks();
  p2L3.setCaption(clockText(0));
  p2L1.setCaption("noch " + std::to_string(game_.tilesLeft()) + " Spielsteine");
  p2t2.start(100);
  PB1.invalidate();
  showPairCount();
}

void MahjonggPage::showPairCount() {
  p2L5.setCaption(std::to_string(game_.possiblePairs()) + " mögliche Paare");
  p2L6.setCaption(std::to_string(punkte) + " Punkte");
}

MahjonggPage::View MahjonggPage::view() const {
  const double scale =
      std::clamp(std::min(PB1.width() / kBoardWidth, PB1.height() / kBoardHeight), kSmallest, kLargest);
  return {scale, {(PB1.width() - kBoardWidth * scale) / 2, (PB1.height() - kBoardHeight * scale) / 3}};
}

ui::Point MahjonggPage::faceOnScreen(Mahjongg::Place place) const {
  const auto [left, top] = game_.faceOf(place);
  const View at = view();
  return {static_cast<int>(at.origin.x + at.scale * left), static_cast<int>(at.origin.y + at.scale * top)};
}

void MahjonggPage::drawTile(ui::Canvas& canvas, Mahjongg::Place place, bool inverted) const {
  const auto [left, top] = game_.faceOf(place);
  const double l = left, t = top;
  canvas.pen = ui::Pen{ui::kBlack};
  canvas.brush = kEdge;
  canvas.polygon({ui::Vec2{l, t}, {l - 6, t + 6}, {l - 6, t + 42}, {l, t + 36}});
  canvas.polygon({ui::Vec2{l + 36, t + 36}, {l + 30, t + 42}, {l - 6, t + 42}, {l, t + 36}});
  canvas.draw(l, t, (inverted ? invertedFaces_ : faces_)[game_.at(place) - 1]);
}

void MahjonggPage::PB1P() {
  ui::Canvas& canvas = PB1.canvas();
  canvas.clear(ui::kWhite);
  const auto saved = canvas.save();
  const View at = view();
  canvas.translate(at.origin);
  canvas.scale(at.scale);
  const std::vector<Mahjongg::Place> hints = mcb4.checked() ? game_.pairedFreeTiles() : std::vector<Mahjongg::Place>{};
  for (const Mahjongg::Place place : game_.drawingOrder()) {
    const bool hinted = std::find(hints.begin(), hints.end(), place) != hints.end();
    drawTile(canvas, place, place == game_.first() || place == game_.second() || hinted);
  }
}

void MahjonggPage::PB1MD(const ui::MouseEvent& event) {
  mcb4.setChecked(false);
  --punkte;
  const View at = view();
  const Mahjongg::Place place = game_.tileAt(static_cast<int>(std::floor((event.x - at.origin.x) / at.scale)),
                                             static_cast<int>(std::floor((event.y - at.origin.y) / at.scale)));
  if (!place) return;
  game_.choose(place);
  PB1.repaint();
}

void MahjonggPage::mcb4Click() {
  if (mcb4.checked()) punkte -= 50;
  PB1.repaint();
}

void MahjonggPage::p2t2Timer() {
  p2L1.setCaption("noch " + std::to_string(game_.tilesLeft()) + " Spielsteine");
  --punkte;
  p2L3.setCaption(clockText(platform::ticks() - startzeit));
  if (game_.cleared()) {
    p2t2.stop();
    showPairCount();
    bestenlistezeigen();
    return;
  }
  showPairCount();
  if (game_.possiblePairs() > 0) return;
  p2t2.stop();
  base::fehlermeldung(104);
  punkte = static_cast<int>(std::nearbyint((punkte - 625.0 / 9 * game_.tilesLeft()) / 1.5));
  p2L6.setCaption(std::to_string(punkte) + " Punkte");
  if (punkte > 0) bestenlistezeigen();
}

void MahjonggPage::bestenlistezeigen() {
  if (punkte >= 0) base::showHighScores(gameName(), punkte);
}

const base::PageRegistration<MahjonggPage> registration(
    {.program = TFphy::kProgram, .page = TFphy::kMahjongg, .title = "Mahjongg", .helpContext = 349});

}  // namespace topics::simulations
