#include "topics/simulations/piano/piano_window.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "base/resources.h"
#include "base/wait.h"
#include "platform/ui/application.h"
#include "platform/ui/canvas.h"
#include "platform/ui/sound.h"

namespace topics::simulations {
namespace {

constexpr int kClickMs = 800;
/// What the tool bar, the frequency and the controls below the keys need.
constexpr int kControlsHeight = 330;
constexpr int kToneMs = 1000;
constexpr int kPiNoteMs = 200;
constexpr int kLeastBase = 200;
constexpr int kWhiteWidth = 25, kWhiteHeight = 120, kBlackWidth = 17, kBlackHeight = 73, kWhitePitch = 24;
constexpr ui::Size kNoteBox{20, 18};
constexpr std::string_view kNoteNames[12] = {"C", "Cis", "D", "Dis", "E", "F", "Fis", "G", "Gis", "A", "B", "H"};
constexpr std::string_view kWhiteNames = "CDEFGAH";
const ui::Color kLedger{192, 192, 192}, kLitBlack{255, 0, 0}, kLitWhite{0, 0, 255};

/// The staff positions of notes first … first + 26: each white key a step up, the steps alternating between 6 and 7
/// pixels, every note 31 pixels further right.
std::array<ui::Point, 27> staffPositions(int first, int top, int& step) {
  std::array<ui::Point, 27> positions{};
  int x = 56, y = top;
  for (int i = 0; i < 27; ++i) {
    if (!isBlackKey(first + i)) {
      y -= step;
      step = step == 6 ? 7 : 6;
    }
    x += 31;
    positions[std::size_t(i)] = {x, y};
  }
  return positions;
}

/// The note pictures: a note head, black at rest and red while it sounds.
void drawHead(ui::Canvas& canvas, ui::Point at, bool sounding) {
  canvas.pen = ui::kNoPen;
  canvas.brush = sounding ? ui::Color{220, 0, 0} : ui::kBlack;
  canvas.ellipse(at.x + 3, at.y + 3, at.x + 17, at.y + 14);
  canvas.brush = ui::Brush::clear();
}

}  // namespace

TFMus::TFMus() : ToolWindow({.title = "Tonleiter", .helpContext = kHelpContext}) {
  std::vector<std::string> instruments;
  for (const Instrument& instrument : kInstruments) instruments.emplace_back(instrument.name);
  RG1.setItems(instruments);
  RG1.setColumns(3);
  RG1.setIndex(0);
  LB3.setItems({"Hummelflug", "Bilder einer Ausstellung", "Für Virelle", "Hänschen klein", "Sound von PI"});
  LB3.setIndex(0);
  Rx2.setStep(40);
  TB1.setPageStep(2500);
  TB2.setPageStep(2500);
  int step = 6;
  bass_ = staffPositions(36, 260, step);
  treble_ = staffPositions(60, 114, step);
  drawStaff();
  i1.onMouseDown = [this](const ui::MouseEvent& event) {
    if (const int note = staffNoteAt(event.position()); note != 0) sound({note}, kClickMs);
  };
  i1.onMouseMove = [this](const ui::MouseEvent& event) {
    i1.setCursor(staffNoteAt(event.position()) != 0 ? ui::Cursor::Hand : ui::Cursor::Default);
  };
  Piano.setCursor(ui::Cursor::Hand);
  Piano.onMouseDown = [this](const ui::MouseEvent& event) {
    if (const int note = keyAt(event.position()); note != 0) sound({note}, kClickMs);
  };
  // In a low window the staff and the keys give up room to the controls.
  onResize = [this] {
    const double fit = std::clamp(
        std::min(double(width()) / kStaffWidth, (height() - kControlsHeight) / double(kStaffHeight + kPianoHeight + 4)),
        0.3, 1.0);
    i1.setHeight(int(kStaffHeight * fit));
    Piano.setHeight(int((kPianoHeight + 4) * fit));
  };
  setCloseAction([this] {
    if (playing_) {
      stopRequested_ = true;
    } else {
      close();
    }
  });
  onCloseQuery = [this] {
    stopRequested_ = true;
    return true;
  };
}

Loudness TFMus::currentLoudness() const { return loudness(TB1.value(), TB2.value()); }

void TFMus::tonan(int note) {
  if (note < kLowestKey || note > kHighestKey) return;
  lit_[std::size_t(note)] = true;
  if (!playing_) drawNote(note, true);
  L89.setCaption(fmt::format("{} Hz", std::lround(noteFrequency(note))));
  Piano.invalidate();
}

void TFMus::tonaus(int note) {
  if (note < kLowestKey || note > kHighestKey) return;
  lit_[std::size_t(note)] = false;
  if (!playing_) drawNote(note, false);
  Piano.invalidate();
}

void TFMus::sound(const std::vector<int>& notes, int ms) {
  for (int note : notes) tonan(note);
  ui::playSound(synthesize(notes, RG1.index(), ms, currentLoudness()), ui::Playback::Mix);
  if (!base::warten(ms)) return;
  for (int note : notes) tonaus(note);
}

void TFMus::B3C() { sound({noteOfFrequency(Rx1.value())}, kToneMs); }

void TFMus::D1C() {
  if (playing_) {
    stopRequested_ = true;
    return;
  }
  if (LB3.index() < 0) return;
  const int base = std::max(kLeastBase, Rx2.value());
  const std::vector<MelodyStep> steps =
      LB3.index() >= 4 ? piMelody(kPiNoteMs)
                       : parseMelody(base::textlisteladen(fmt::format("melo{}", LB3.index() + 1)), base);
  playing_ = true;
  stopRequested_ = false;
  D1.setCaption("Stopp");
  D9.setEnabled(false);
  playSteps(steps);
  if (stopRequested_) {
    lit_ = {};
    Piano.invalidate();
    ui::stopSounds();
  }
  playing_ = false;
  stopRequested_ = false;
  D1.setCaption("Melodie spielen");
  D9.setEnabled(true);
}

void TFMus::playSteps(const std::vector<MelodyStep>& steps) {
  for (const MelodyStep& step : steps) {
    if (stopRequested_) return;
    for (const MelodyStep::Start& start : step.starts) {
      tonan(start.note);
      ui::playSound(synthesize({start.note}, RG1.index(), start.milliseconds, currentLoudness()), ui::Playback::Mix);
    }
    for (int note : step.stops) tonaus(note);
    if (step.waitMs > 0 && !base::warten(step.waitMs)) return;
    if (step.waitMs == 0) ui::processMessages();
  }
}

void TFMus::muteOrUnmute() {
  if (TB1.value() == 0) {
    TB1.setValue(mutedVolume_);
  } else {
    mutedVolume_ = TB1.value();
    TB1.setValue(0);
  }
}

void TFMus::drawStaff() {
  ui::Canvas& canvas = staff_.canvas();
  canvas.clear(ui::kWhite);
  canvas.pen = {ui::kBlack};
  const auto lineAt = [&](const std::array<ui::Point, 27>& positions, int first, int note) {
    const int y = positions[std::size_t(note - first)].y + 8;
    canvas.line(60, y, kStaffWidth - 10, y);
  };
  for (int note : {64, 67, 71, 74, 77}) lineAt(treble_, 60, note);
  for (int note : {43, 47, 50, 53, 57}) lineAt(bass_, 36, note);
  canvas.line(60, treble_[17].y + 8, 60, bass_[7].y + 9);  // the brace of the two staves
  canvas.pen = {kLedger};
  for (const auto& [a, b] : {std::pair<ui::Point, ui::Point>{{80, 116}, {146, 116}},
                             {{80, 262}, {206, 262}},
                             {{140, 249}, {236, 249}},
                             {{730, 38}, {826, 38}},
                             {{826, 25}, {920, 25}},
                             {{826, 171}, {920, 171}}})
    canvas.line(ui::Vec2(a), ui::Vec2(b));
  canvas.font = ui::Font{.size = 9};
  canvas.brush = ui::Brush::clear();
  for (int i = 0; i < 27; ++i) {
    for (const auto* positions : {&bass_, &treble_}) {
      const int note = (positions == &bass_ ? 36 : 60) + i;
      const ui::Point at = (*positions)[std::size_t(i)];
      if (isBlackKey(note)) canvas.textOut(at.x - 8, at.y + 2, "#");
      drawHead(canvas, at, false);
    }
    const ui::Point at = treble_[std::size_t(i)];
    canvas.textOut(at.x + 10, 134, kNoteNames[std::size_t(i % 12)], ui::Anchor::Top);
  }
}

void TFMus::drawNote(int note, bool sounding) {
  if (note >= 36 && note <= 62) drawHead(staff_.canvas(), bass_[std::size_t(note - 36)], sounding);
  if (note >= 60 && note <= 86) drawHead(staff_.canvas(), treble_[std::size_t(note - 60)], sounding);
  i1.invalidate();
}

double TFMus::staffScale() const {
  return std::min({1.0, double(i1.width()) / kStaffWidth, double(i1.height()) / kStaffHeight});
}
double TFMus::pianoScale() const {
  return std::min({1.0, double(Piano.width()) / kPianoWidth, double(Piano.height()) / (kPianoHeight + 4)});
}

void TFMus::paintStaff() {
  ui::Canvas& canvas = i1.canvas();
  canvas.clear(ui::kWhite);
  const double scale = staffScale();
  const double left = std::floor((i1.width() - kStaffWidth * scale) / 2);
  canvas.stretchDraw({left, 0, left + kStaffWidth * scale, kStaffHeight * scale}, staff_);
}

ui::Rect TFMus::keyBox(int note) const {
  int whites = 0;
  for (int n = kLowestKey; n < note; ++n) whites += !isBlackKey(n);
  const int x = 1 + kWhitePitch * whites;
  if (isBlackKey(note)) return {x - kBlackWidth / 2 - 1, 0, x + kBlackWidth / 2, kBlackHeight};
  return {x, 0, x + kWhiteWidth, kWhiteHeight};
}

void TFMus::paintPiano() {
  ui::Canvas& canvas = Piano.canvas();
  canvas.reset();
  canvas.clear(ui::kWhite);
  const double scale = pianoScale();
  canvas.translate({std::floor((Piano.width() - kPianoWidth * scale) / 2), 0});
  canvas.scale(scale);
  canvas.pen = {ui::kBlack};
  canvas.font = ui::Font{.size = 8};
  canvas.brush = ui::Brush::clear();
  int white = 0;
  for (int note = kLowestKey; note <= kHighestKey; ++note) {
    if (isBlackKey(note)) continue;
    const ui::Rect box = keyBox(note);
    canvas.brush = lit_[std::size_t(note)] ? kLitWhite : ui::kWhite;
    canvas.rectangle(box);
    canvas.brush = ui::Brush::clear();
    canvas.textOut(box.left + kWhiteWidth / 2.0, kWhiteHeight + 2, std::to_string(note), ui::Anchor::Top);
    canvas.textOut(box.left + kWhiteWidth / 2.0, kWhiteHeight + 20, kWhiteNames.substr(std::size_t(white++ % 7), 1),
                   ui::Anchor::Top);
  }
  for (int note = kLowestKey; note <= kHighestKey; ++note) {
    if (!isBlackKey(note)) continue;
    canvas.brush = lit_[std::size_t(note)] ? kLitBlack : ui::kBlack;
    canvas.rectangle(keyBox(note));
  }
}

int TFMus::keyAt(ui::Point at) const {
  const double scale = pianoScale();
  const double left = std::floor((Piano.width() - kPianoWidth * scale) / 2);
  const ui::Point p{int(std::floor((at.x - left) / scale)), int(std::floor(at.y / scale))};
  for (bool black : {true, false})
    for (int note = kLowestKey; note <= kHighestKey; ++note)
      if (isBlackKey(note) == black && keyBox(note).contains(p)) return note;
  return 0;
}

int TFMus::staffNoteAt(ui::Point at) const {
  const double scale = staffScale();
  const double left = std::floor((i1.width() - kStaffWidth * scale) / 2);
  const double x = (at.x - left) / scale, y = at.y / scale;
  const auto find = [&](const std::array<ui::Point, 27>& positions, int first) {
    for (int i = 0; i < 27; ++i) {
      const ui::Point p = positions[std::size_t(i)];
      if (p.x < x && x < p.x + kNoteBox.width && p.y < y && y < p.y + kNoteBox.height) return first + i;
    }
    return 0;
  };
  const int bass = find(bass_, 36);
  return bass != 0 ? bass : find(treble_, 60);
}

}  // namespace topics::simulations
