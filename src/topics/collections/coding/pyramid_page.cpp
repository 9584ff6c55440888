#include "topics/collections/coding/pyramid_page.h"

#include <algorithm>
#include <cstdio>

#include "base/globals.h"
#include "base/high_scores.h"
#include "base/menu_choice.h"
#include "base/output.h"
#include "base/pictures.h"
#include "platform/random.h"
#include "platform/ui/canvas.h"
#include "platform/ui/dialogs.h"
#include "topics/collections/coding/coding_window.h"

namespace topics::collections {
namespace {

constexpr int kTopic = 0;
constexpr int kSecond = 1000;
constexpr int kTableWidth = 900;
constexpr int kTableHeight = 700;
constexpr int kPerRow = 8;
const ui::Color kSelection = ui::Color::fromBgr(0xFF0000);
const ui::Color kBoxes = ui::Color::fromBgr(0xC0C0C0);
const ui::Color kScore = ui::Color::fromBgr(0x800000);

const char* const kRules[] = {"Eine Pyramide:",
                              "Durch Anklicken der ",
                              "offenen Karten sind ",
                              "Paare zu bilden, deren ",
                              "Summe 13 ist.",
                              "(Ass=1, ..., B=11, ",
                              "D=12, K=13)",
                              "",
                              "Drei Pyramiden:",
                              "Durch Anklicken der ",
                              "offenen Karten sind so ",
                              "viel wie möglich Karten ",
                              "auf den Stapel zu ",
                              "legen.",
                              "Abgelegt werden ",
                              "können Karten, deren ",
                              "Wert eins höher oder ",
                              "eins niedriger als der ",
                              "Stapelwert sind.",
                              "",
                              "Gespielt werden ",
                              "jeweils 3 Runden."};

ui::Rect cell(int value) {
  const int x = (value - 1) % kPerRow * PyramidPatience::kWidth, y = (value - 1) / kPerRow * PyramidPatience::kHeight;
  return {x, y, x + PyramidPatience::kWidth, y + PyramidPatience::kHeight};
}

}  // namespace

PyramidPage::PyramidPage(base::PageWindow& window)
    : Page(window), game_([](int count) { return platform::randomBelow(count); }) {
  window.setOutput(base::outputOf(PB9));
  onRepaint = [this] { PB9.invalidate(); };
  stopComputation = [this] {
    if (!Timer5.running()) return false;
    Timer5.stop();
    return true;
  };
  const ui::Bitmap sheet = base::nivratgifladen("karten");
  for (int value = 1; value <= PyramidPatience::kBack; ++value) faces_.push_back(sheet.copy(cell(value)));
  mask_ = sheet.copy(cell(55));
  std::vector<std::string> rules(std::begin(kRules), std::end(kRules));
  Me4.setLines(rules);
  E1.setText(base::spielername);
  PB9.onMouseDown = [this](const ui::MouseEvent& e) { PB9MD(e); };
  window.holdsUnsavedWork.add([this] { return played_; });
  window.pauseWhileAsking = [this](bool asking) { Timer5.setEnabled(!asking); };  // the game's clock waits
  if (base::selectMenuItem(RG1)) RG1Click();
  window.replaceOnChange(RG1, [this] { RG1Click(); });
  game_.deal();
  Timer5.start(kSecond);
}

std::string PyramidPage::gameName() const {
  return game_.variant() == PyramidPatience::Variant::ThreePyramids ? "Drei Pyramiden" : "Eine Pyramide";
}

void PyramidPage::B1Click() {
  game_.newGame();
  played_ = false;
  Timer5.start(kSecond);
  showClock();
  PB9.invalidate();
}

void PyramidPage::RG1Click() {
  const bool three = RG1.index() == 1;
  B9.setVisible(!three);
  game_.setVariant(three ? PyramidPatience::Variant::ThreePyramids : PyramidPatience::Variant::OnePyramid);
  played_ = false;
  Timer5.start(kSecond);
  showClock();
  PB9.invalidate();
}

void PyramidPage::B9Click() {
  game_.draw();
  PB9.invalidate();
  afterMove();
}

void PyramidPage::D2Click() { base::showHighScores(gameName()); }

void PyramidPage::E1Change() { base::spielername = E1.text(); }

void PyramidPage::Timer5Timer() {
  game_.tick();
  showClock();
  PB9.invalidate();
}

void PyramidPage::showClock() {
  const int s = game_.seconds();
  char text[16];
  std::snprintf(text, sizeof text, "%02d:%02d:%02d", s / 3600 % 100, s / 60 % 60, s % 60);
  L15.setCaption(text);
}

ui::Size PyramidPage::tableSize() const {
  return {std::max(PB9.width(), kTableWidth), std::max(PB9.height(), kTableHeight)};
}

double PyramidPage::tableScale() const {
  const ui::Size table = tableSize();
  return std::min(static_cast<double>(PB9.width()) / table.width, static_cast<double>(PB9.height()) / table.height);
}

void PyramidPage::PB9P() {
  const ui::Size size = tableSize();
  game_.layOut(size.width, size.height);
  ui::Canvas& canvas = PB9.canvas();
  const auto saved = canvas.save();
  canvas.scale(tableScale());
  canvas.pen = ui::kNoPen;
  canvas.brush = ui::Brush(kBoxes);
  for (const ui::Rect& box : game_.pileBoxes()) canvas.rectangle(box.left, box.top, box.right, box.bottom);
  for (const PyramidPatience::Shown& shown : game_.shownCards()) {
    const ui::Point at = shown.at;
    if (shown.record > 0 && game_.card(shown.record).selected) {
      canvas.pen = ui::kNoPen;
      canvas.brush = ui::Brush(kSelection);
      canvas.rectangle(at.x - 3, at.y - 3, at.x + 75, at.y + 100);
    }
    // The mask OR'ed first and the card AND'ed on it leave the table in the card's round corners.
    canvas.copyMode = ui::CopyMode::Or;
    canvas.draw(at.x, at.y, mask_);
    canvas.copyMode = ui::CopyMode::And;
    canvas.draw(at.x, at.y, faces_[static_cast<std::size_t>(shown.value - 1)]);
    canvas.copyMode = ui::CopyMode::Copy;
  }
  canvas.brush = ui::Brush::clear();
  canvas.font = {.name = "Verdana", .size = 13.5, .color = kScore, .bold = true, .italic = true};
  canvas.textOut(size.width / 2, game_.scoreLineY(), game_.scoreLine(), ui::Anchor::Top);
}

void PyramidPage::PB9MD(const ui::MouseEvent& event) {
  const double scale = tableScale();
  if (!(scale > 0)) return;
  if (!game_.press({static_cast<int>(event.x / scale), static_cast<int>(event.y / scale)})) return;
  played_ = true;
  PB9.invalidate();
  afterMove();
}

void PyramidPage::afterMove() {
  for (int round = 0; round < 6; ++round) {
    const PyramidPatience::RoundEnd end = game_.checkRoundEnd();
    if (!game_.clockRuns()) Timer5.stop();
    if (end.gameOver) {
      played_ = false;  // its points are in the list, or it had none
      PB9.invalidate();
      if (end.score >= 1) {
        base::showHighScores(gameName(), end.score);
      } else {
        ui::showMessage("Das Spiel ist zu Ende.");
      }
      return;
    }
    if (end.message.empty()) return;
    ui::showMessage(end.message);
    Timer5.start(kSecond);
    showClock();
    PB9.invalidate();
  }
}

const base::PageRegistration<PyramidPage> registration(
    {.program = Tfnform::kProgram, .page = kTopic, .title = kTopicTitles[kTopic], .helpContext = 182});

}  // namespace topics::collections
