#pragma once

#include <array>
#include <string>
#include <vector>

#include "base/tool_window.h"
#include "platform/ui/bitmap.h"
#include "platform/ui/controls.h"
#include "topics/simulations/piano/piano_music.h"

namespace topics::simulations {

/// "Tonleiter": a piano of five octaves under a grand staff. Keys and notes sound when clicked, a tone of any
/// frequency can be played, and four melodies or the digits of π, with eighteen instruments, volume and balance.
class TFMus : public base::ToolWindow {
 public:
  static constexpr int kProgram = 96;
  static constexpr int kHelpContext = 848;
  static constexpr int kStaffWidth = 940, kStaffHeight = 280;
  static constexpr int kPianoWidth = 866, kPianoHeight = 162;

  TFMus();

 private:
  /// Plays notes for `ms` with their keys and notes lit, waiting while they sound.
  void sound(const std::vector<int>& notes, int ms);
  void tonan(int note);
  void tonaus(int note);
  void B3C();  ///< "Ton ausgeben".
  void D1C();  ///< Plays the chosen melody, or stops it.
  void playSteps(const std::vector<MelodyStep>& steps);
  void muteOrUnmute();
  void drawStaff();
  void drawNote(int note, bool sounding);
  void paintStaff();
  void paintPiano();
  int keyAt(ui::Point at) const;
  int staffNoteAt(ui::Point at) const;
  double staffScale() const;
  double pianoScale() const;
  /// The key's box in the piano's own pixels.
  ui::Rect keyBox(int note) const;
  Loudness currentLoudness() const;

  ui::Bitmap staff_{kStaffWidth, kStaffHeight};
  std::array<ui::Point, 27> bass_{};    ///< notes 36 … 62
  std::array<ui::Point, 27> treble_{};  ///< notes 60 … 86
  std::array<bool, kHighestKey + 1> lit_{};
  bool playing_ = false;
  bool stopRequested_ = false;
  int mutedVolume_ = 65535;

  ui::PaintBox i1{*this, [this] { paintStaff(); }, ui::dockTop(kStaffHeight) | ui::smooth() | ui::name("Notenlinien")};
  ui::PaintBox Piano{*this, [this] { paintPiano(); }, ui::dockTop(kPianoHeight + 4) | ui::name("Klaviatur")};
  ui::Label L89{*this, "440 Hz", ui::dockTop() | ui::alignCenter() | ui::bold() | ui::name("Frequenz")};
  /// Scrolls in a small window.
  ui::ScrollBox below_{*this, ui::dockClient()};
  ui::Row controls_{below_};
  ui::Column tone_{controls_};
  ui::SpinEdit Rx1{tone_, "Ton (Hz)", {65, 2100, 440}, {}, ui::name("Ton (Hz)")};
  ui::Button D9{tone_, "Ton ausgeben", [this] { B3C(); }};
  ui::SpinEdit Rx2{tone_, "Tonlänge", {200, 1200, 720}, {}, ui::name("Tonlänge")};
  ui::Column volume_{controls_};
  ui::TrackBar TB1{volume_, "Volume", {0, 65535, 65535}, {}, ui::width(200) | ui::name("Volume")};
  ui::TrackBar TB2{volume_, "Balance", {0, 131070, 65535}, {}, ui::width(200) | ui::name("Balance")};
  ui::Row volumeButtons_{volume_};
  ui::Button B1{volumeButtons_, "M", [this] { muteOrUnmute(); }, ui::hint("stumm")};
  ui::Button B2{volumeButtons_, "II", [this] { TB2.setValue(65535); }, ui::hint("Balance in die Mitte")};
  ui::Column melody_{controls_};
  ui::ListBox LB3{melody_, "Melodie", ui::height(96) | ui::width(200) | ui::name("Melodie")};
  ui::Button D1{melody_, "Melodie spielen", [this] { D1C(); }};
  ui::RadioGroup RG1{controls_, "Instrument", {}, 0};
};

}  // namespace topics::simulations
