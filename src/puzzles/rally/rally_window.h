#pragma once

#include <optional>

#include "base/tool_window.h"
#include "platform/ui/controls.h"
#include "platform/ui/paint_box.h"
#include "puzzles/rally/rally_rings.h"

namespace puzzles {

/// The rally puzzle: 32 balls on a tall and a wide track that cross at four points. A move turns one track by some
/// places; the task is to turn the red square in the middle into a blue one.
class Tfrally : public base::ToolWindow {
 public:
  Tfrally();

  const RallyRings& rings() const { return rings_; }
  const RallyGeometry& geometry() const { return geometry_; }
  int moves() const { return zugzahl_; }

 private:
  void H1C() { move(RallyRing::Horizontal, true); }
  void V1C() { move(RallyRing::Vertical, true); }
  void H2C() { move(RallyRing::Horizontal, false); }
  void V2C() { move(RallyRing::Vertical, false); }
  void ResetBtnClick();

  /// Turns a track by the chosen length, one place after the other, and counts one move.
  void move(RallyRing ring, bool clockwise);
  /// One place with its animation; false once the window has been closed.
  bool ringdrehen(RallyRing ring, bool clockwise);
  void farbenzuruecksetzen();
  /// The tracks, the middle square and every ball.
  void rallyzeichnen();
  void bogenzeichnen(ui::Canvas& canvas, const RallyCurve& curve) const;
  /// Paints over the balls of a track where they were last drawn and draws them at a stage of their step.
  void kugelnzeichnen(RallyRing ring, int stage);
  /// A frame of the animation: the balls, then a pause.
  bool frame(RallyRing ring, int stage, bool pause);

  ui::SidePanel P1{*this, ui::dockLeft(250)};
  ui::Label L2{P1, "Beschreibung"};
  ui::Memo Me1{P1, "",
               "32 Kugeln können horizontal oder vertikal bewegt werden.\nEin Zug erfolgt in oder entgegengesetzt "
               "zur Uhrzeigerrichtung.\nAufgabe ist es, das rote Quadrat in ein blaues zu verwandeln.\nEs genügen 3 "
               "Züge!",
               ui::readOnly() | ui::height(150)};
  ui::GroupBox G1{P1, "Bewegungen"};
  ui::SpinEdit rx1{G1, "Zuglänge", {1, kRallyPlaces, 1}, {}, ui::readOnly()};
  ui::Label L3{G1, "in Uhrzeigerrichtung"};
  ui::Row clockwise_{G1};
  ui::Button D1{clockwise_, "horizontal", [this] { H1C(); }, ui::hint("horizontal in Uhrzeigerrichtung")};
  ui::Button D2{clockwise_, "vertikal", [this] { V1C(); }, ui::hint("vertikal in Uhrzeigerrichtung")};
  ui::Label L4{G1, "gegen die Uhrzeigerrichtung"};
  ui::Row anticlockwise_{G1};
  ui::Button D3{anticlockwise_, "horizontal", [this] { H2C(); }, ui::hint("horizontal gegen die Uhrzeigerrichtung")};
  ui::Button D4{anticlockwise_, "vertikal", [this] { V2C(); }, ui::hint("vertikal gegen die Uhrzeigerrichtung")};
  ui::Row count_{G1};
  ui::Label L5{count_, "Zugzahl:"};
  ui::Label L1{count_, "0", ui::bold() | ui::name("Zahl der Züge")};
  ui::Button D5{P1, "Zurücksetzen", replacing([this] { ResetBtnClick(); })};
  ui::PaintBox Im1{*this, [this] { rallyzeichnen(); }, ui::dockClient() | ui::name("Rally")};

  RallyRings rings_;
  RallyGeometry geometry_;
  /// Where each ball was last drawn, for painting it over.
  std::array<std::array<ui::Box, kRallyPlaces>, 2> drawn_{};
  int zugzahl_ = 0;
  std::optional<RallyRing> turning_;  ///< While a move runs, which takes no other input.
};

}  // namespace puzzles
