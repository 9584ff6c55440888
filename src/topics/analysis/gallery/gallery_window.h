#pragma once

#include "base/tool_window.h"
#include "platform/ui/controls.h"
#include "platform/ui/paint_box.h"
#include "platform/ui/timer.h"

namespace topics::analysis {

/// The fractal gallery: a sorted list of titles, the chosen picture centred under its title, a timed slide show
/// ("Fraktalshow") and a mode without tool bar and border.
class TFabbild : public base::ToolWindow {
 public:
  static constexpr int kProgram = 5;
  static constexpr int kHelpContext = 103;
  /// The page that opens the window with the show running.
  static constexpr int kShowPage = 2;

  TFabbild();

  /// Whether the slide show runs.
  bool showRuns() const { return Timer1.interval() != 0; }

 private:
  void bildlisteladen();
  void LB1C();  ///< Shows the chosen entry.
  void show(const std::string& line, bool capitalize);
  void step(int by);   ///< The previous or next entry; stops the show.
  void S11C();         ///< Starts or stops the show.
  void Timer1Timer();  ///< The next slide.
  void T1C();
  void x2C();  ///< Switches the mode without tool bar and border.
  void S2C();  ///< Opens or closes the list.
  void x4();   ///< Shows or hides the interval.
  void S6C();  ///< Leaves the mode without border, or closes.
  void stopShow();
  int intervalMs() const;

  int bildnummer_ = 1;  ///< the next slide, from 1
  int bildanzahl_ = 0;  ///< the lines when the show started
  bool vollbild_ = false;

  ui::Menu ansicht_{*this, "Ansicht"};
  base::Command S5{*this, ansicht_, base::Glyph::Fit, "Vollbild", [this] { x2C(); }, "Space"};
  base::Command S8{*this, ansicht_, base::Glyph::Left, "vorheriges Bild", [this] { step(-1); }};
  base::Command S9{*this, ansicht_, base::Glyph::Right, "nächstes Bild", [this] { step(1); }};
  base::Command S11{*this, ansicht_, base::Glyph::Play, "Fraktalshow", [this] { S11C(); }};
  base::Command S3{*this, ansicht_, base::Glyph::Clock, "Anzeigegeschwindigkeit", [this] { x4(); }};
  base::Command S10{*this, ansicht_, base::Glyph::PanelOpen, "Bildliste", [this] { S2C(); }};
  ui::Timer Timer1{*this, [this] { Timer1Timer(); }};

  /// The list of titles; each line carries its picture's name behind a tab.
  ui::SidePanel P5{*this, ui::dockRight(260)};
  ui::ListBox LB1{P5, "", ui::sorted() | ui::grow() | ui::name("Bilder")};

  /// How long a slide stays, in seconds.
  ui::Row P10{*this, ui::dockBottom() | ui::hidden()};
  ui::RealSpinEdit t1{P10,
                      "Intervall in s",
                      {.min = 0.2, .max = 10, .value = 2, .step = 0.2, .decimals = 1},
                      [this] { T1C(); },
                      ui::name("Intervall")};
  ui::Panel P9{*this, ui::dockTop()};
  ui::Label title_{P9, "", ui::bold() | ui::name("Titel")};
  /// The title in the mode without tool bar, over the picture.
  ui::Label L2{*this, "", ui::dockTop() | ui::hidden() | ui::bold()};
  ui::Image I1{*this, ui::ImageFit::Center, ui::dockClient() | ui::name("Bild")};
};

}  // namespace topics::analysis
