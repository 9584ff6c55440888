#include "topics/explanations/fourteen_topics/schickard_page.h"

#include <algorithm>
#include <cmath>

#include "base/drawing.h"
#include "base/field_reading.h"
#include "base/number_text.h"
#include "base/output.h"
#include "platform/random.h"
#include "platform/ui/canvas.h"
#include "platform/ui/dialogs.h"

namespace topics::explanations {
namespace {

using ui::Vec2;

constexpr ui::Size kMachine{600, 500};
constexpr int kStepMs = 500;
constexpr int kDigitStep = 61;
constexpr ui::Color kWood{190, 145, 95}, kDarkWood{110, 70, 35}, kIvory{250, 242, 220}, kWindow{255, 255, 250};
constexpr ui::Color kUncovered{255, 255, 192}, kSilver{192, 192, 192}, kSkin{250, 215, 180};

constexpr std::string_view kInstructions =
    "Die Rechenmaschine besteht aus\nNeperschen Multiplizierstäbchen.\n\nZur Multiplikation ersten Faktor an\nden +/- "
    "Schaltern bei \"Zahl a\"\neintragen.\nZweiten Faktor an den Schaltern\nbei \"Zahl b\" eintragen.\n\n"
    "Herausziehen des waagerechten\nSchiebers durch Mausklick,\nder der Einerziffer von b entspricht.\n\n"
    "Übertragen der Neperschen\nZahlen ins Addierwerk von rechts\nnach links ab dem Einer durch die\n+/- Schalter bei "
    "\"Übertragung\".\nDanach Schieber zurückschieben.\n\nHerausziehen des Schiebers der\nder Zehnerziffer von b "
    "entspricht.\n\nÜbertragen der Neperschen\nZahlen ins Addierwerk von rechts\nnach links ab dem Zehner. usw.";

/// The rows of switches: their band of y, and where the digits stand.
struct SwitchRow {
  int top, bottom;
};
constexpr SwitchRow kRowA{13, 30}, kRowSum{413, 429}, kRowB{467, 484};
constexpr int kSliderTop = 70, kSliderPitch = 36, kSliderHeight = 31;

/// The minus and plus switch of digit i: [left, middle) and [middle, right).
struct SwitchZone {
  int left, middle, right;
};
SwitchZone switchOf(int i) {
  const int shift = kDigitStep * (5 - i);
  return {87 + shift, 112 + shift, i == 0 ? 440 : 145 + shift};
}

bool within(int v, int low, int high) { return v >= low && v < high; }

int randomFactor() { return 10 + platform::randomBelow(990); }

void drawSwitches(ui::Canvas& canvas, Vec2 o, SwitchRow row) {
  canvas.font = {.size = 9, .bold = true};
  for (int i = 0; i < 6; ++i) {
    const SwitchZone z = switchOf(i);
    for (const auto& [left, right, sign] :
         {std::tuple{z.left, z.middle - 1, "−"}, std::tuple{z.middle, z.right - 1, "+"}}) {
      canvas.pen = {kDarkWood};
      canvas.brush = kSilver;
      canvas.roundRect(ui::Box(o.x + left + 1, o.y + row.top, o.x + right, o.y + row.bottom), 6);
      canvas.brush = ui::Brush::clear();
      canvas.textRect(ui::Box(o.x + left + 1, o.y + row.top, o.x + right, o.y + row.bottom), sign);
    }
  }
}

void drawDigits(ui::Canvas& canvas, Vec2 o, const Digits& digits, int x, int y, double size, ui::Color colour) {
  canvas.font = {.size = size, .color = colour};
  canvas.brush = ui::Brush::clear();
  for (int i = 0; i < 6; ++i) canvas.textOut(o.x + x - kDigitStep * i, o.y + y, std::to_string(digits[i]));
}

/// The wooden case with its windows, the rods and the switches.
void drawCase(ui::Canvas& canvas, Vec2 o) {
  canvas.pen = {kDarkWood, 2};
  canvas.brush = kWood;
  canvas.roundRect(ui::Box(o.x + 70, o.y + 2, o.x + 456, o.y + 357), 10);
  canvas.roundRect(ui::Box(o.x + 70, o.y + 359, o.x + 456, o.y + 496), 10);
  canvas.pen = {kDarkWood};
  canvas.brush = kIvory;
  for (int j = 0; j < 6; ++j)
    canvas.rectangle(o.x + 85 + kDigitStep * j, o.y + 36, o.x + 139 + kDigitStep * j, o.y + 356);
  canvas.brush = kWindow;
  for (int i = 0; i < 6; ++i) {
    const double x = o.x + 400 - kDigitStep * i;
    canvas.rectangle(x, o.y + 362, x + 42, o.y + 404);
    canvas.rectangle(x + 2, o.y + 437, x + 38, o.y + 464);
  }
  drawSwitches(canvas, o, kRowA);
  drawSwitches(canvas, o, kRowSum);
  drawSwitches(canvas, o, kRowB);
  canvas.font = {.size = 9, .color = ui::kWhite, .bold = true};
  canvas.brush = ui::Brush::clear();
  canvas.textOut(o.x + 462, o.y + 14, "Zahl a");
  canvas.textOut(o.x + 462, o.y + 413, "Übertragung");
  canvas.textOut(o.x + 462, o.y + 467, "Zahl b");
}

/// A hand whose index finger points up to the switch above its top left corner.
void drawHand(ui::Canvas& canvas, Vec2 at) {
  canvas.pen = {ui::kBlack};
  canvas.brush = kSkin;
  canvas.polygon({at + Vec2(4, 0), at + Vec2(12, 0), at + Vec2(13, 16), at + Vec2(34, 18), at + Vec2(38, 26),
                  at + Vec2(34, 38), at + Vec2(8, 38), at + Vec2(2, 26), at + Vec2(4, 16)});
  for (const double y : {22.0, 28.0}) canvas.line(at + Vec2(16, y), at + Vec2(34, y));
}

}  // namespace

SchickardPage::SchickardPage(base::PageWindow& window) : TopicPage(window), Timer2(window, [this] { Timer2Timer(); }) {
  Timer2.stop();
  PB8.apply(ui::dockClient());
  L54.setText(kInstructions);
  Edit2.setMaxLength(3);
  E17.setMaxLength(3);
  // The two factors stand on the machine at once, so that the rods show their products.
  for (const auto& [field, digits] : {std::pair{&Edit2, &machine_.a}, std::pair{&E17, &machine_.b}}) {
    const int factor = randomFactor();
    field->setText(std::to_string(factor));
    for (int i = 0, n = factor; i < 3; ++i, n /= 10) (*digits)[i] = n % 10;
  }
  PB8.onMouseDown = [this](const ui::MouseEvent& event) { PB8MD(event); };
  PB8.onMouseMove = [this](const ui::MouseEvent& event) {
    PB8.setCursor(zoneAt(event.position()) ? ui::Cursor::Hand : ui::Cursor::Default);
  };
  onEnter = [this] { D16C(); };
  onRepaint = [this] { PB8.invalidate(); };
  window.setOutput(base::vectorOutput(PB8, [this](ui::Canvas& canvas) { PB8Paintwmf(canvas); }));
}

SchickardPage::Placement SchickardPage::placement(ui::Size box) {
  // The machine with its sliders pulled out reaches from x = -40 to 600; a small picture shrinks it to fit, a large one
  // enlarges it by up to a half.
  const double fit = std::min(box.width / (kMachine.width + 50.0), box.height / (kMachine.height + 10.0));
  const double scale = fit < 1 ? fit : std::clamp(fit * 0.9, 1.0, 1.5);
  if (scale == 1)
    return {{(box.width - kMachine.width) / 2 + 10.0, std::max((box.height - kMachine.height) / 2 - 20, 5)}, 1};
  return {{(box.width - (kMachine.width + 40) * scale) / 2 + 40 * scale, (box.height - kMachine.height * scale) / 2},
          scale};
}

std::optional<SchickardPage::Zone> SchickardPage::zoneAt(ui::Point mouse) const {
  const Placement place = placement(PB8.size());
  const int dx = static_cast<int>(std::floor((mouse.x - place.origin.x) / place.scale));
  const int dy = static_cast<int>(std::floor((mouse.y - place.origin.y) / place.scale));
  for (const auto& [row, band] :
       {std::pair{Zone::Row::A, kRowA}, std::pair{Zone::Row::Sum, kRowSum}, std::pair{Zone::Row::B, kRowB}}) {
    if (!within(dy, band.top, band.bottom)) continue;
    for (int i = 0; i < 6; ++i) {
      const SwitchZone z = switchOf(i);
      if (within(dx, z.left, z.right)) return Zone{row, i, dx >= z.middle};
    }
  }
  if (within(dx, 19, 61) || within(dx, 466, 585)) {
    for (int k = 2; k <= 9; ++k) {
      const int top = kSliderTop + kSliderPitch * (k - 2);
      if (within(dy, top, top + kSliderHeight)) return Zone{Zone::Row::Slider, k};
    }
  }
  return std::nullopt;
}

void SchickardPage::PB8MD(const ui::MouseEvent& event) {
  if (Timer2.running()) return;
  const std::optional<Zone> zone = zoneAt(event.position());
  if (!zone) return;
  switch (zone->row) {
    case Zone::Row::A:
      zone->plus ? SchickardMachine::plus(machine_.a, zone->index) : SchickardMachine::minus(machine_.a, zone->index);
      break;
    case Zone::Row::B:
      zone->plus ? SchickardMachine::plus(machine_.b, zone->index) : SchickardMachine::minus(machine_.b, zone->index);
      break;
    case Zone::Row::Sum:
      zone->plus ? machine_.addierwerkplus(zone->index) : machine_.addierwerkminus(zone->index);
      break;
    case Zone::Row::Slider: machine_.slider[zone->index] = !machine_.slider[zone->index]; break;
  }
  PB8.invalidate();
}

void SchickardPage::D15C() {
  machine_ = {};
  PB8.invalidate();
}

void SchickardPage::D16C() {
  machine_ = {};
  if (Timer2.running()) {
    Timer2.stop();
    demonstration_.reset();
    D16.setCaption("Multiplikation");
    PB8.invalidate();
    return;
  }
  PB8.invalidate();
  // Both fields are read before an empty one, or one with 0, gets a factor drawn at random.
  const std::optional<double> typed[2] = {base::readOptionalNumber(Edit2), base::readOptionalNumber(E17)};
  int factors[2] = {};
  for (int i = 0; i < 2; ++i) {
    factors[i] = typed[i] && *typed[i] != 0 ? static_cast<int>(*typed[i]) : randomFactor();
    if (!typed[i] || *typed[i] == 0) base::showValueUsed(i == 0 ? Edit2 : E17, std::to_string(factors[i]));
  }
  demonstration_.emplace(factors[0], factors[1]);
  Timer2.start(kStepMs);
  D16.setCaption("Abbruch");
  L70.setCaption("= " + std::to_string(factors[0] * factors[1]));
  PB8.invalidate();
}

void SchickardPage::D18C() {
  Edit2.setText(std::to_string(randomFactor()));
  E17.setText(std::to_string(randomFactor()));
  D16C();
}

void SchickardPage::Timer2Timer() {
  if (!demonstration_ || !demonstration_->step(machine_)) {
    Timer2.stop();
    machine_.slider = {};
    D16.setCaption("Multiplikation");
  }
  PB8.invalidate();
}

void SchickardPage::PB8Paintwmf(ui::Canvas& canvas) const {
  canvas.clear(ui::kWhite);
  const Placement place = placement(canvas.size());
  const ui::Canvas::Saved saved = canvas.save();
  canvas.translate(place.origin);
  canvas.scale(place.scale);
  const Vec2 o;
  drawCase(canvas, o);
  for (int k = 2; k <= 9; ++k) {
    const double top = o.y + 67 + kSliderPitch * (k - 2);
    if (machine_.slider[k]) {
      canvas.pen = ui::kNoPen;
      canvas.brush = kUncovered;
      for (int j = 0; j < 6; ++j) canvas.rectangle(o.x + 85 + 61 * j, top, o.x + 139 + 61 * j, top + 36);
    }
    const double shift = machine_.slider[k] ? -52 : 0;
    canvas.pen = {ui::kBlack};
    canvas.brush = kSilver;
    canvas.rectangle(o.x + 15 + shift, top + 1, o.x + 63, top + 35);
    canvas.rectangle(o.x + 463, top + 1, o.x + 561 + shift, top + 35);
    canvas.font = {.size = 16};
    canvas.brush = ui::Brush::clear();
    canvas.textOut(o.x + 25 + shift, top + 5, std::to_string(k));
    canvas.textOut(o.x + 539 + shift, top + 5, std::to_string(k));
  }
  canvas.font = {.size = 14};
  for (int i = 0; i < 6; ++i) {
    for (int k = 2; k <= 9; ++k) {
      const int p = machine_.a[i] * k;
      canvas.textOut(o.x + 415 - kDigitStep * i, o.y + 85 + 36 * (k - 2),
                     std::to_string(p / 10) + "/" + std::to_string(p % 10), ui::Anchor::Center);
    }
  }
  drawDigits(canvas, o, machine_.a, 410, 41, 16, ui::kBlack);
  drawDigits(canvas, o, machine_.b, 410, 440, 16, ui::kBlack);
  drawDigits(canvas, o, machine_.sum, 405, 364, 24, ui::kBlue);
  if (!Timer2.running() || !demonstration_ || demonstration_->pointer() < 1) return;
  const int pointer = demonstration_->pointer();
  const int q = pointer <= 3 ? pointer - 1 : pointer <= 6 ? pointer - 4 : pointer - 7;
  // the finger's tip just below the plus switch
  const SwitchRow row = pointer <= 3 ? kRowA : pointer <= 6 ? kRowB : kRowSum;
  drawHand(canvas, o + Vec2(419 - kDigitStep * q, row.bottom + 1));
  if (pointer >= 7) {
    canvas.pen = {ui::kLime, 2};
    base::pfeilzeichnen(canvas,
                        o + Vec2(415 - kDigitStep * demonstration_->rodColumn(), 30 + 36 * demonstration_->rodRow()),
                        o + Vec2(415 - kDigitStep * q, 368));
  }
}

const base::PageRegistration<SchickardPage> registration(
    {.program = Tphyf2::kProgram, .page = 10, .title = "Schickardsche Rechenmaschine", .helpContext = 507});

}  // namespace topics::explanations
