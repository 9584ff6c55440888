#include "topics/explanations/explanation/wheel_cipher_page.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "base/field_reading.h"
#include "base/number_text.h"
#include "base/output.h"
#include "base/pictures.h"
#include "base/resources.h"
#include "platform/error.h"
#include "platform/format.h"
#include "platform/random.h"
#include "platform/text.h"
#include "platform/ui/canvas.h"
#include "topics/explanations/explanation/explanation_window.h"

namespace topics::explanations {
namespace {

constexpr double kRow = std::numbers::pi / 14;  ///< the angle of one letter on the rim
constexpr int kStepMs = 10, kClickSpeed = 4;
constexpr ui::Color kDarkRed{128, 0, 0}, kNavy{0, 0, 128}, kBlue{0, 0, 255};

int whole(double x) { return static_cast<int>(std::lround(x)); }

}  // namespace

/// c is the width of a disk, x0 the left end of the cylinder, R its radius on the screen.
struct WheelCipherPage::Geometry {
  int W, H, c, x0, R;
};

WheelCipherPage::WheelCipherPage(base::PageWindow& window)
    : Page(window),
      cipher_(base::textlisteladen("jeffer")),
      texture_(base::nivratgifladen("wb3")),
      Timer3(window, [this] { Timer3Timer(); }) {
  window.setOutput(base::vectorOutput(PB10, [this](ui::Canvas& canvas) { PB10Paintwmf(canvas); }));
  stopComputation = [this] { return stopAnimation(); };
  E29.setMaxLength(WheelCipher::kPlaces);
  E25.setMaxLength(WheelCipher::kPlaces);
  E38.setMaxLength(WheelCipher::kPlaces);
  PB10.onMouseDown = [this](const ui::MouseEvent& event) { PB10MD(event); };
  PB10.onMouseMove = [this](const ui::MouseEvent& event) { PB10MM(event); };
  takeShift();
  // The page opens with its example message already set on the cylinder.
  E38.setText(cipher_.encode(WheelCipher::messageOf(E25.text()), shiftCode().value_or(0)));
}

WheelCipherPage::Geometry WheelCipherPage::geometry() const {
  const int W = PB10.width(), H = PB10.height(), c = std::max(4, (W - 80) / WheelCipher::kPlaces);
  return {W, H, c, (W - WheelCipher::kPlaces * c) / 2, std::max(10, (H - 160) / 2)};
}

void WheelCipherPage::takeShift() {
  const base::FieldReading reading = base::readFieldText(E23.text(), E23.fieldRule(), base::fieldName(E23));
  shiftRefusal_ = reading.refusal;
  if (!reading.taken()) {
    shift_.reset();
    return;
  }
  const std::int64_t k = reading.whole % 26;
  shift_ = static_cast<int>(k < 0 ? k + 26 : k);
}

std::string WheelCipherPage::orderRefusal() const {
  if (WheelCipher::validOrder(E29.text())) return {};
  return fmt::format(
      "{} ist keine {}: erlaubt sind genau {} Buchstaben von B bis Z, einer je Stelle; eine Scheibe "
      "darf mehrmals vorkommen.",
      base::quoted(E29.text()), base::fieldName(E29), WheelCipher::kPlaces);
}

void WheelCipherPage::takeOrder() {
  if (const std::string refusal = orderRefusal(); !refusal.empty()) throw platform::ConversionError(refusal);
  cipher_.setOrder(E29.text());
}

void WheelCipherPage::b3C() {
  takeOrder();
  std::string order = E29.text();
  for (int n = 0; n < 100; ++n) {
    std::swap(order[platform::randomBelow(WheelCipher::kPlaces)], order[platform::randomBelow(WheelCipher::kPlaces)]);
  }
  E29.setText(order);
  cipher_.setOrder(order);
  PB10.invalidate();
}

void WheelCipherPage::b6C(int steps) {
  if (stopAnimation()) return;
  cipher_.turnAll(steps);
  PB10.invalidate();
}

void WheelCipherPage::PB10MD(const ui::MouseEvent& event) {
  const Geometry g = geometry();
  if (turning_ || coding_ || event.x < g.x0) return;
  const int place = (event.x - g.x0) / g.c;
  if (place >= WheelCipher::kPlaces) return;
  turning_ = Turning{place, event.y <= g.H / 2 ? 1 : -1};
  Timer3.start(kStepMs);
}

void WheelCipherPage::PB10MM(const ui::MouseEvent& event) {
  const Geometry g = geometry();
  const bool overDisk = event.x >= g.x0 && event.x < g.x0 + WheelCipher::kPlaces * g.c;
  PB10.setCursor(overDisk ? ui::Cursor::Hand : ui::Cursor::Default);
}

void WheelCipherPage::startCoding(bool decode) {
  if (stopAnimation()) return;
  takeOrder();
  const std::int64_t k = base::readWholeNumber(E23);
  ui::Edit& from = decode ? E38 : E25;
  const std::string typed = base::readText(from);
  const std::string message = WheelCipher::messageOf(typed);
  // The cylinder codes letters alone; a text without one would be wiped without a word.
  if (message.empty() && !platform::trim(typed).empty()) {
    throw platform::ConversionError(
        fmt::format("{} enthält keinen der Buchstaben A bis Z, die die Walze kodiert.", base::quoted(typed)));
  }
  // Each button turns the shift code's sign, so that decoding runs the other way round.
  if (decode ? k > 0 : k < 0) base::showValueUsed(E23, std::to_string(-k));
  if (message.empty()) {
    from.clear();
    (decode ? E25 : E38).setText("");
    return;
  }
  if (message != typed) base::showValueUsed(from, message);
  coding_ = Coding{.decode = decode, .message = message, .shift = shiftCode().value_or(0)};
  (decode ? b5 : b4).setCaption("Abbruch");
  Timer3.start(kStepMs);
}

void WheelCipherPage::finishCoding() {
  const Coding coding = *coding_;
  coding_.reset();
  (coding.decode ? E25 : E38).setText(cipher_.outputRow(coding.shift).substr(0, coding.message.size()));
  b4.setCaption("Nachricht kodieren");
  b5.setCaption("Nachricht dekodieren");
}

/// A running encoding ends after its present letter step.
bool WheelCipherPage::stopAnimation() {
  if (coding_) {
    coding_->stopping = true;
    if (!turning_) Timer3Timer();
    return true;
  }
  return turning_.has_value();
}

void WheelCipherPage::Timer3Timer() {
  PB10.invalidate();
  if (turning_) {
    const int s = coding_ ? std::max(1, speed()) : std::max(kClickSpeed, speed());
    double& phase = walzenphase_[turning_->place];
    phase -= turning_->direction * kRow / s;
    if (std::abs(phase) <= kRow) return;
    phase = 0;
    cipher_.turn(turning_->place, turning_->direction);
    turning_.reset();
  }
  if (!coding_) {
    Timer3.stop();
    return;
  }
  Coding& coding = *coding_;
  while (coding.place < static_cast<int>(coding.message.size()) &&
         cipher_.letter(coding.place, 0) == coding.message[coding.place]) {
    ++coding.place;
  }
  if (coding.stopping || coding.place == static_cast<int>(coding.message.size())) {
    Timer3.stop();
    finishCoding();
  } else if (speed() > 0) {
    turning_ = Turning{coding.place, 1};
  } else {
    cipher_.turn(coding.place, 1);
  }
}

void WheelCipherPage::makeLetterPictures(int c) {
  if (!buchstabenbilder_.empty() && buchstabenbilder_[0].width() == 2 * c - 4) return;
  buchstabenbilder_.clear();
  for (char letter = 'A'; letter <= 'Z'; ++letter) {
    ui::Bitmap picture(std::max(1, 2 * c - 4), std::max(1, 2 * c));
    ui::Canvas& canvas = picture.canvas();
    canvas.clear(ui::kWhite);
    canvas.pen = ui::Pen{kDarkRed};
    canvas.brush = ui::Brush::clear();
    canvas.rectangle(0, 0, picture.width(), picture.height());
    canvas.font.name = "Verdana";
    canvas.font.size = std::clamp(c * 32 / 37, 6, 32);
    canvas.font.bold = true;
    canvas.textOut(picture.width() / 2.0, picture.height() / 2.0, std::string(1, letter), ui::Anchor::Center);
    buchstabenbilder_.push_back(std::move(picture));
  }
}

void WheelCipherPage::PB10Paintwmf(ui::Canvas& canvas) {
  const Geometry g = geometry();
  // A refused order leaves the disks as they were, and the input row says why.
  const std::string refusal = orderRefusal();
  if (refusal.empty()) cipher_.setOrder(E29.text());
  makeLetterPictures(g.c);
  canvas.clear();
  // The axle and the bands of the disks are drawn once for each size and then copied.
  if (background_.size() != ui::Size{g.W, g.H}) {
    background_ = ui::Bitmap(g.W, g.H);
    ui::Canvas& back = background_.canvas();
    back.pen = ui::Pen{kNavy};
    back.brush = ui::Brush::tiled(texture_);
    back.rectangle(g.x0 / 2, g.H / 2 - 10, g.W - g.x0 / 2, g.H / 2 + 10);
    back.pen = ui::kNoPen;
    for (int p = 0; p < WheelCipher::kPlaces; ++p) {
      back.rectangle(g.x0 + p * g.c, 80, g.x0 + (p + 1) * g.c, g.H - 80);
    }
  }
  canvas.draw(0, 0, background_);
  for (int p = 0; p < WheelCipher::kPlaces; ++p) {
    const int left = g.x0 + p * g.c;
    const auto saved = canvas.save();
    canvas.copyMode = ui::CopyMode::And;
    const double phi = walzenphase_[p];
    for (int j = -7; j <= 7; ++j) {
      const double y1 = whole(g.H / 2.0 + g.R * std::sin(j * kRow - kRow / 2 + phi));
      const double y2 = whole(g.H / 2.0 + g.R * std::sin((j + 1) * kRow - kRow / 2 + phi));
      if (y2 <= y1) continue;  // beyond the rim
      canvas.stretchDraw({left + 2.0, y1, left + g.c - 2.0, y2}, buchstabenbilder_[cipher_.letter(p, j) - 'A']);
    }
  }
  canvas.font.name = "Verdana";
  canvas.font.size = 20;
  canvas.font.italic = true;
  canvas.brush = ui::Brush::clear();
  // The rows stand centred beside their names, in a smaller font where the picture is narrow.
  const double left = g.x0 + canvas.textWidth("Ausgang") + 12, right = g.W - g.x0;
  while (canvas.font.size > 8 && canvas.textWidth(cipher_.inputRow()) > right - left) --canvas.font.size;
  canvas.font.color = ui::kBlack;
  const auto writeRefusal = [&](double y, const std::string& text) {
    const ui::Font font = canvas.font;
    canvas.font.size = 10;
    canvas.font.italic = false;
    while (canvas.font.size > 6 && canvas.textWidth(text) > right - left) --canvas.font.size;
    canvas.font.color = ui::theme::kAlert;
    canvas.textOut((left + right) / 2, y, text, ui::Anchor::Center);
    canvas.font = font;
  };
  if (refusal.empty()) {
    canvas.textOut((left + right) / 2, 40, cipher_.inputRow(), ui::Anchor::Center);
  } else {
    writeRefusal(40, refusal);
  }
  // The output row depends on the order and the shift code; while one is refused, the row says why.
  if (const std::optional<int> shift = shiftCode(); shift && refusal.empty()) {
    canvas.textOut((left + right) / 2, g.H - 40, cipher_.outputRow(*shift), ui::Anchor::Center);
  } else if (!shift) {
    writeRefusal(g.H - 40, shiftRefusal_);
  }
  canvas.font.size = 20;
  canvas.font.color = kBlue;
  canvas.textOut(g.x0, 40, "Eingang", ui::Anchor::Left);
  canvas.textOut(g.x0, g.H - 40, "Ausgang", ui::Anchor::Left);
  canvas.font.color = ui::kBlack;
  canvas.font.italic = false;
}

const base::PageRegistration<WheelCipherPage> registration(
    {.program = TForm24::kProgram, .page = TForm24::kWheelCipher, .title = "Jefferson-Walze", .helpContext = 869});

}  // namespace topics::explanations
