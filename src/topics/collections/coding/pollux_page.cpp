#include "topics/collections/coding/pollux_page.h"

#include "base/list_loaders.h"
#include "platform/random.h"
#include "platform/text.h"
#include "platform/ui/canvas.h"
#include "topics/collections/coding/coding_window.h"
#include "topics/collections/coding/memo_files.h"
#include "topics/collections/coding/text_ciphers.h"

namespace topics::collections {
namespace {

constexpr int kTopic = 6;

}  // namespace

PolluxPage::PolluxPage(base::PageWindow& window) : Page(window) {
  onEnter = [this] { D16C(); };
  sm1.onClick = [this] { loadMemo(typed_, pom1); };
  sm2.onClick = [this] { loadMemo(typed_, pom2); };
  sm3.onClick = [this] { loadMemo(typed_, pom3); };
  sm4.onClick = [this] { saveMemo(typed_, pom1); };
  sm5.onClick = [this] { saveMemo(typed_, pom2); };
  sm6.onClick = [this] { saveMemo(typed_, pom3); };
  S10.onClick = [this] { typed_.replace(pom1, [this] { base::textlisteinmemo(pom1, "talvorin"); }); };
  // Morse and cipher texts are single lines that can be very long; laid out unwrapped they stay fast.
  pom2.setWordWrap(false);
  pom3.setWordWrap(false);
  pom1.setText("Treffen morgen um 10 Uhr am alten Turm.");
  D16C();
  typed_.keepAll();
}

void PolluxPage::D16C() {
  const std::string text = pom1.text();
  if (text.empty()) return;
  const std::string morse = morseEncode(text);
  pom2.setText(morse);
  pom3.setText(polluxEncode(morse, RB5.checked(), [](int count) { return platform::randomBelow(count); }));
}

void PolluxPage::D17C() {
  const std::string cipher = pom3.text();
  if (cipher.empty()) return;
  const std::string morse = polluxToMorse(cipher);
  pom2.setText(morse);
  pom1.setText(morseDecode(morse + " "));
}

void PolluxPage::I2Paint() {
  static const char* const kSigns = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  ui::Canvas& canvas = I2.canvas();
  canvas.font = {.name = "DejaVu Sans Mono", .size = 9};
  canvas.brush = ui::Brush::clear();
  const int rows = 12;
  const double columnWidth = I2.width() / 3.0, rowHeight = I2.height() / static_cast<double>(rows);
  for (int k = 0; k < 36; ++k) {
    const std::string sign(1, kSigns[k]);
    const double x = 4 + k / rows * columnWidth, y = 2 + k % rows * rowHeight;
    canvas.font.bold = true;
    canvas.textOut(x, y, sign);
    canvas.font.bold = false;
    std::string code = morseEncode(sign);
    code.pop_back();
    // An en dash reads better than a hyphen beside the dots.
    canvas.textOut(x + 16, y, platform::replaceAll(code, "-", "–"));
  }
}

void PolluxPage::I3Paint() {
  ui::Canvas& canvas = I3.canvas();
  canvas.font = {.name = "DejaVu Sans", .size = 9};
  canvas.brush = ui::Brush::clear();
  const char* const lines[][3] = {{"", "Zahlen", "Buchstaben"},
                                  {"Punkt ·", "2 3 8 9", "A F G M N Q S W Y"},
                                  {"Strich -", "1 4 7", "B E H K L O P T X"},
                                  {"Lücke", "0 5 6", "C D I J R U V Z"}};
  const double rowHeight = I3.height() / 4.0;
  for (int row = 0; row < 4; ++row) {
    canvas.font.bold = row == 0;
    canvas.textOut(4, 2 + row * rowHeight, lines[row][0]);
    canvas.textOut(70, 2 + row * rowHeight, lines[row][1]);
    canvas.textOut(135, 2 + row * rowHeight, lines[row][2]);
  }
}

const base::PageRegistration<PolluxPage> registration(
    {.program = Tfnform::kProgram, .page = kTopic, .title = kTopicTitles[kTopic], .helpContext = 742});

}  // namespace topics::collections
