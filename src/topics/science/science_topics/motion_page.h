#pragma once

#include <vector>

#include "base/page_window.h"
#include "base/tool_button.h"
#include "base/typed_work.h"
#include "platform/ui/bitmap.h"
#include "platform/ui/buttons.h"
#include "platform/ui/fields.h"
#include "platform/ui/grid.h"
#include "platform/ui/list_box.h"
#include "platform/ui/paint_box.h"
#include "topics/science/science_topics/gravitation.h"

namespace topics::science {

/// Up to ten bodies that attract each other by Newton's law, with their tracks: planets, moons, double stars and
/// three bodies, from examples, a table or a file.
class MotionPage : public base::Page {
 public:
  explicit MotionPage(base::PageWindow& window);

 private:
  void D15C();  ///< Starts the simulation, or stops it.
  void simulate();
  void showHalfYear();
  void finishSimulation();
  bool stopIfRunning();  ///< Stops a running simulation and says whether there was one.
  void PB11P();          ///< The tracks and the bodies as they stand; a repaint moves nothing.
  void startTracks();
  ui::Point pixelOf(const BodyState& body) const;
  bool trackStep();         ///< Draws the tracks of the moving bodies; false when one has left the picture.
  void S3C(double factor);  ///< The scale: 0 returns to 100 pixels per astronomical unit.
  void D16C();              ///< Opens the table of the bodies.
  void D17C();              ///< Takes the table over.
  void fillEditor();
  void C1C();  ///< Loads an example.
  void applySystem(MotionSystem system);
  MotionSystem currentSystem() const;
  void listeanzeigen();

  std::vector<Body> bodies_;
  std::vector<BodyState> state_;
  std::vector<ui::Point> lastPixel_;
  bool festeszentrum_ = false;
  bool gestoppt_ = true;  ///< true while nothing runs, and when a stop has been asked for
  bool running_ = false;
  ui::Bitmap tracks_;
  platform::Lines examples_;

  /// The bodies and the commands.
  ui::SidePanel P20{*this, ui::dockLeft(249)};
  ui::Button D16{P20, "Körper", [this] { D16C(); }};
  ui::ListBox LB9{P20, ui::grow() | ui::name("Körper")};
  ui::Row scale_{P20};
  ui::Label L87{scale_, "Maßstab"};
  base::ToolButton S5{scale_, base::Glyph::ZoomIn, "Vergrößern", [this] { S3C(1.25); }};
  base::ToolButton S3{scale_, base::Glyph::Reset, "Grundeinstellung", [this] { S3C(0); }};
  base::ToolButton S2{scale_, base::Glyph::ZoomOut, "Verkleinern", [this] { S3C(1 / 1.25); }};
  ui::Button D15{P20, "Simulation", [this] { D15C(); }};
  ui::Row steps_{P20};
  ui::SpinEdit t22{steps_,
                   "",
                   {.min = 1, .max = 100, .value = 4},
                   {},
                   ui::readOnly() | ui::width(60) | ui::name("Anzeige aller Schritte")};
  ui::Label L90{steps_, "Anzeige aller Schritte"};
  ui::Label L1{P20, "Beispiele"};
  ui::ComboBox C1{P20,
                  "",
                  {"-", "Erde-Sonne", "Erde-Sonne-Mond", "Erde-Mond", "Innere Planeten", "Äußere Planeten", "Planetoid",
                   "Erde-Mars", "Mondeinfang", "Doppelstern", "Doppelstern 2", "Doppelstern 3", "Dreikörper-Problem",
                   "Dreikörper-Problem 2"},
                  0,
                  [this] { C1C(); },
                  ui::name("Beispiele")};

  /// The table of the bodies, over the picture while it is open.
  ui::Panel P22{*this, ui::dockTop() | ui::hidden() | ui::name("Objekte")};
  ui::Label L86{P22, "Objekte", ui::bold()};
  ui::Grid SG1{P22,
               {.columns = 7, .rows = 11, .fixedColumns = 0, .fixedRows = 1},
               ui::editable() | ui::height(236) | ui::name("Objekttabelle")};
  base::TypedWork typed_{window(), {&SG1}};
  /// Whether the bodies hold values that the user has typed into the table, and no file.
  bool typedBodies_ = false;
  ui::Row below_{P22};
  ui::Column choices_{below_, ui::grow()};
  ui::Row settings_{choices_};
  ui::Edit E12{settings_, "Objektanzahl", "", ui::width(60) | ui::takesWholeNumber(1, kMaxBodies)};
  ui::Edit E13{settings_, "Zeiteinheiten", "", ui::width(100) | ui::takesNumberAbove(0, 1e9)};  // a step of time
  ui::Row switches_{choices_};
  ui::CheckBox C3{switches_, "Bahnlinien zeichnen"};
  ui::CheckBox C4{switches_, "Unbewegliches Zentrum"};
  ui::Row close_{choices_};
  ui::Button D17{close_, "Schließen", [this] { D17C(); }};
  /// What distance, angle and the two speeds of a row mean.
  ui::Image I9{below_, ui::ImageFit::Natural, ui::name("Erklärung")};

  ui::PaintBox PB11{*this, [this] { PB11P(); }, ui::dockClient() | ui::name("Bahnen")};
};

}  // namespace topics::science
