#include "topics/simulations/lyapunov/lyapunov_window.h"

#include <fmt/core.h>

#include <array>

#include "base/field_reading.h"
#include "base/number_text.h"
#include "platform/clock.h"
#include "platform/error.h"
#include "platform/text.h"
#include "platform/ui/application.h"
#include "platform/ui/dialogs.h"

namespace topics::simulations {
namespace {

struct Preset {
  std::string_view name, sequence;
  double aFrom, aTo, bFrom, bTo;
};

constexpr std::array<Preset, 15> kPresets = {{
    {"ZirconZity", "bbbbbbaaaaaa", 3.46, 4.00, 2.52, 3.65},
    {"JellyFish", "bbaba", 3.8225, 3.8711, 3.8218, 3.8607},
    {"Swallow", "ba", 3.808, 3.867, 3.808, 3.867},
    {"LyapunovSpace", "ba", 2, 4, 2, 4},
    {"Vomb3", "bbaba", 3.54, 3.67, 3.45, 3.61},
    {"Vomb5", "aaaaaaaaaaaaaaaaaaaaab", 3.20, 3.60, 1.10, 1.27},
    {"Vomb6", "aaaaaaaaaaaab", 3.24, 3.59, 3.51, 4.00},
    {"Vomb7", "bbbbbaaaaa", 2.84, 3.27, 3.44, 3.81},
    {"Tiral7A", "bbababa", 3.7906, 3.865279, 3.5576, 3.650967},
    {"Tiral7B", "bbababa", 3.8308, 3.8471, 3.5842, 3.6050},
    {"Tiral12", "bbbbbbbaabbbbbbbbbbababababababababaaaaaaaabbaaaaaaa", 3.7945, 3.7989, 1.1593, 1.16062},
    {"qyx12", "ab", 3.65, 3.80, 2.60, 2.80},
    {"qyx112", "ab", 3.885, 3.915, 3.820, 3.860},
    {"qyx1111", "ab", 3.847, 3.853, 3.8410, 3.8490},
    {"qyx1112", "ab", 3.8360, 3.8405, 3.845, 3.851},
}};

constexpr std::array<ui::Size, 10> kSizes = {{{64, 48},
                                              {128, 96},
                                              {256, 192},
                                              {480, 360},
                                              {512, 384},
                                              {640, 480},
                                              {800, 600},
                                              {1024, 768},
                                              {1200, 900},
                                              {1600, 1200}}};

constexpr int kProgressMs = 2000;
constexpr double kLeast = 0.001, kMost = 4;

/// A parameter brought into (0, 4]; the map is made only after the fields show what it uses.
double parameter(const ui::Edit& field) {
  const double value = base::readNumber(field);
  return value <= 0 ? kLeast : std::min(value, kMost);
}

}  // namespace

TFLyapunov::TFLyapunov()
    : ToolWindow({.title = "Ljapunow-Diagramm", .helpContext = kHelpContext, .outputMenu = "Diagramm"}) {
  std::vector<std::string> names, sizes;
  for (const Preset& preset : kPresets) names.emplace_back(preset.name);
  for (const ui::Size& size : kSizes) sizes.push_back(fmt::format("{} x {}", size.width, size.height));
  CBS.setItems(names);
  CBS.setIndex(0);
  CB1.setItems(sizes);
  CB1.setIndex(1);
  squareColours_ = {{&SH1, ui::kWhite}, {&Sh5, ui::kBlack}, {&Sh6, {255, 255, 0}},
                    {&Sh4, ui::kBlack}, {&SH2, ui::kBlack}, {&Sh3, {0, 0, 255}}};
  for (ui::PaintBox* square : {&SH1, &Sh5, &Sh6, &Sh4, &SH2, &Sh3})
    square->onClick = [this, square] { chooseColour(*square); };
  Ed3.onKeyDown = [](ui::KeyEvent& event) {
    if (event.key != ui::Key::Character || event.ctrl || event.alt) return;
    const std::string letter = platform::toLower(event.text);
    if (letter != "a" && letter != "b") event.handled = true;
  };
  Ed3.onChange = [this] { neuekarte(); };
  onCloseQuery = [this] {
    laeuft = false;  // the computation stops after its pixel, and the window closes
    return true;
  };
  setOutput(base::outputOf(Im1));
  setEnterAction([this] { D3C(); });
  CBSC();
  // The first preset is computed at once, so that the window opens on a picture.
  firstStart_.start(1);
}

void TFLyapunov::CBSC() {
  const Preset& preset = kPresets.at(static_cast<std::size_t>(std::max(CBS.index(), 0)));
  Ed6.setText(base::zahlzutext(preset.aFrom, 1, 6));
  Ed5.setText(base::zahlzutext(preset.aTo, 1, 6));
  Ed9.setText(base::zahlzutext(preset.bFrom, 1, 6));
  Ed7.setText(base::zahlzutext(preset.bTo, 1, 6));
  Ed3.setText(preset.sequence);  // fires neuekarte if the sequence changes
  neuekarte();
}

void TFLyapunov::neuekarte() {
  if (laeuft) return;
  // A refused range leaves no picture of the last map, and nothing to start.
  karte.reset();
  IM2.clear();
  Im1.clear();
  D3.setCaption("Start");
  D3.setEnabled(false);
  D1.setEnabled(false);
  D2.setEnabled(true);  // to take the ranges once they are mended
  L12.setCaption("0");
  L13.setCaption("?");
  LyapunovMap::Range a{parameter(Ed6), parameter(Ed5)}, b{parameter(Ed9), parameter(Ed7)};
  if (a.to <= a.from) a = {3.46, 4.0};
  if (b.to <= b.from) b = {2.52, 3.65};
  // A bound taken as typed stays as typed; one brought into range, or an empty range, shows the value used.
  const auto show = [](ui::Edit& field, double used) {
    if (used != base::readNumber(field)) base::showValueUsed(field, base::zahlzutext(used, 1, 6));
  };
  show(Ed6, a.from);
  show(Ed5, a.to);
  show(Ed9, b.from);
  show(Ed7, b.to);
  const ui::Size size = kSizes.at(static_cast<std::size_t>(std::max(CB1.index(), 0)));
  karte = std::make_unique<LyapunovMap>(size.width, size.height, a, b, platform::toLower(Ed3.text()));
  D3.setEnabled(true);
  D2.setEnabled(false);
  farbenuebernehmen();
  IM2.setPicture(karte->farbbild());
}

void TFLyapunov::lock(bool running) {
  D3.setEnabled(!running);
  D1.setEnabled(running);
  for (ui::Control* control : std::initializer_list<ui::Control*>{&D2, &Ed3, &CBS, &CB1, &Ed6, &Ed5, &Ed9, &Ed7})
    control->setEnabled(!running);
  pc1.setTabVisible(1, !running);
}

void TFLyapunov::D3C() {
  if (laeuft || !karte || karte->done() >= 1) return;
  if (Ed3.text().empty()) throw platform::Error("Die Folge braucht mindestens einen Buchstaben a oder b.");
  // Pasted text passes the key filter; a letter other than a and b must not be computed as one of them.
  if (platform::toLower(Ed3.text()).find_first_not_of("ab") != std::string::npos)
    throw platform::ConversionError(base::quoted(Ed3.text()) + " ist keine Folge der Buchstaben a und b.");
  if (karte->done() == 0) neuekarte();  // with the ranges as they stand in the fields now
  bisherigesekunden = std::stoi(L12.caption());
  laeuft = true;
  D3.setCaption("Fortsetzen");
  lock(true);
  Timer1.start(kProgressMs);
  const ui::WaitCursor wait;
  rechenstart = double(platform::ticks());
  const bool finished = karte->kartenberechnen([this](int x, int) {
    if (x == 0 && !ui::processMessages()) laeuft = false;
    return laeuft;
  });
  laeuft = false;
  Timer1.stop();
  Timer1Timer();
  lock(false);
  D3.setEnabled(!finished);
  farbenuebernehmen();
}

void TFLyapunov::D1C() { laeuft = false; }

void TFLyapunov::Timer1Timer() {
  const double ms = (double(platform::ticks()) - rechenstart) + 1000.0 * bisherigesekunden;
  const double share = karte->done();
  L12.setCaption(base::zahlzutext(ms * 0.001, 1, 0));
  L13.setCaption(share <= 0 ? "?" : base::zahlzutext(0.001 * (ms / share - ms), 1, 0));
  IM2.setPicture(karte->farbbild());
}

void TFLyapunov::farbenuebernehmen() {
  if (!karte) return;
  karte->colours = {.chaos = static_cast<LambdaColouring>(std::max(chaosModes_.index(), 0)),
                    .chaosColour = squareColours_.at(&Sh4),
                    .chaosFrom = squareColours_.at(&SH2),
                    .chaosTo = squareColours_.at(&Sh3),
                    .order = static_cast<LambdaColouring>(std::max(orderModes_.index(), 0)),
                    .orderColour = squareColours_.at(&SH1),
                    .orderFrom = squareColours_.at(&Sh5),
                    .orderTo = squareColours_.at(&Sh6)};
  const ui::Bitmap picture = karte->farbbild();
  Im1.setPicture(picture);
  IM2.setPicture(picture);
}

void TFLyapunov::chooseColour(ui::PaintBox& square) {
  if (const auto colour = ui::colorDialog(squareColours_.at(&square))) squareColours_[&square] = *colour;
  square.invalidate();
  farbenuebernehmen();
}

void TFLyapunov::paintSquare(ui::PaintBox& square) {
  ui::Canvas& canvas = square.canvas();
  canvas.brush = squareColours_.count(&square) ? squareColours_.at(&square) : ui::kWhite;
  canvas.pen = {ui::Color::gray(120)};
  canvas.rectangle(0, 0, square.width(), square.height());
}

void TFLyapunov::stretch(bool on) {
  C1.setChecked(on);
  C2.setChecked(on);
  IM2.setFit(on ? ui::ImageFit::Contain : ui::ImageFit::Center);
  Im1.setFit(on ? ui::ImageFit::Contain : ui::ImageFit::Center);
}

}  // namespace topics::simulations
