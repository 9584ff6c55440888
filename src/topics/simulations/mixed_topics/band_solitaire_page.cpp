#include "topics/simulations/mixed_topics/band_solitaire_page.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "base/globals.h"
#include "base/high_scores.h"
#include "base/output.h"
#include "base/pictures.h"
#include "base/resources.h"
#include "platform/random.h"
#include "platform/text.h"
#include "platform/ui/canvas.h"
#include "platform/ui/dialogs.h"
#include "topics/simulations/mixed_topics/mixed_window.h"

namespace topics::simulations {

namespace {

constexpr int kWidth = 71;
constexpr int kHeight = 96;
constexpr int kColumnPitch = 75;
constexpr int kRowPitch = 110;
constexpr int kTop = 50;

std::string clockText(int seconds) {
  char text[16];
  std::snprintf(text, sizeof text, "%02d:%02d:%02d", seconds / 3600 % 100, seconds / 60 % 60, seconds % 60);
  return text;
}

}  // namespace

BandSolitairePage::BandSolitairePage(base::PageWindow& window)
    : Page(window), sheet_(base::nivratgifladen("karten")), p2t2(window, [this] { p2t2Timer(); }) {
  window.setOutput(base::outputOf(p2PB1));
  p2M1.setCaption(platform::join(base::textlisteladen("basoli"), "\n"));
  p2E4.setText(base::spielername);
  p2E4.onChange = [this] { base::spielername = p2E4.text(); };
  bD2.onClick = [] { base::showHighScores("Band-Solitaire"); };
  p2PB1.onMouseDown = [this](const ui::MouseEvent& event) { p2PB1MD(event); };
  window.holdsUnsavedWork.add([this] { return running() && played_; });
  window.pauseWhileAsking = [this](bool asking) { p2t2.setEnabled(!asking); };  // the clock counts against the score
  bD1Click();
}

double BandSolitairePage::scale() const {
  return std::clamp(std::min(p2PB1.width() / 985.0, p2PB1.height() / 500.0), 0.2, 1.0);
}

ui::Point BandSolitairePage::cardOnScreen(int p) const {
  const double s = scale();
  return {static_cast<int>((x0() + kColumnPitch * ((p - 1) % 13) + kWidth / 2) * s),
          static_cast<int>((kTop + kRowPitch * ((p - 1) / 13) + kHeight / 2) * s)};
}

void BandSolitairePage::bD1Click() {
  game_.deal([](int n) { return platform::randomBelow(n); });
  gewaehlt_ = 0;
  tenths_ = 0;
  played_ = false;
  p2t2.start(100);
  p2PB1.invalidate();
  p2t2Timer();
}

void BandSolitairePage::p2PB1MD(const ui::MouseEvent& event) {
  const int x = static_cast<int>(event.x / scale());
  const int y = static_cast<int>(event.y / scale());
  if (!running() || x < x0() || y < kTop) return;
  const int column = (x - x0()) / kColumnPitch;
  if (column > 12) return;  // right of the band
  const int p = column + 1 + 13 * ((y - kTop) / kRowPitch);
  if (p > game_.cards()) return;  // a place without a card
  if (p == gewaehlt_) {
    gewaehlt_ = 0;
  } else if (gewaehlt_ == 0) {
    gewaehlt_ = p;
  } else {
    played_ = game_.play(gewaehlt_, p) || played_;
    gewaehlt_ = 0;
  }
  p2PB1.invalidate();
}

void BandSolitairePage::p2t2Timer() {
  ++tenths_;
  const int n = game_.cards();
  L75.setCaption(n == 1 ? std::string("noch 1 Karte") : "noch " + std::to_string(n) + " Karten");
  L74.setCaption(clockText(tenths_ / 10));
  const int possibilities = game_.possibilities();
  L81.setCaption(std::to_string(possibilities) + " Möglichkeiten");
  if (possibilities > 0) return;
  p2t2.stop();
  ui::showMessage(n == 1 ? "Gratulation! Du hast das Solitaire gelöst!" : "Keine weiteren Zugmöglichkeiten!");
  const int punkte = bandSolitaireScore(n, tenths_ / 10.0);
  if (punkte > 0) base::showHighScores("Band-Solitaire", punkte);
}

void BandSolitairePage::p2PB1P() {
  ui::Canvas& canvas = p2PB1.canvas();
  canvas.clear(ui::kWhite);
  canvas.scale(scale());
  canvas.smooth = scale() < 1;  // shrunk cards keep their thin outlines
  for (int p = 1; p <= game_.cards(); ++p) {
    const int v = game_.at(p);
    const double x = x0() + kColumnPitch * ((p - 1) % 13);
    const double y = kTop + kRowPitch * ((p - 1) / 13) - (p == gewaehlt_ ? 10 : 0);
    canvas.copyRect({x, y, x + kWidth, y + kHeight}, sheet_,
                    ui::Rect::fromSize(((v - 1) % 8) * kWidth, ((v - 1) / 8) * kHeight, kWidth, kHeight));
  }
}

const base::PageRegistration<BandSolitairePage> registration(
    {.program = Tpformx11::kProgram, .page = Tpformx11::kBandSolitaire, .title = "Band-Solitaire", .helpContext = 700});

}  // namespace topics::simulations
