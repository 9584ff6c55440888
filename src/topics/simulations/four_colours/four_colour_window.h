#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/stoppable_run.h"
#include "base/tool_window.h"
#include "platform/ui/bitmap.h"
#include "platform/ui/controls.h"
#include "platform/ui/timer.h"
#include "topics/simulations/four_colours/map_colouring.h"

namespace topics::simulations {

/// "Vierfarbenproblem": a map picture is traced into regions, the borders between them are measured, and the map is
/// coloured greedily or with as few colours as the cliques of neighbours allow.
class Tfvierfarbe : public base::ToolWindow {
 public:
  static constexpr int kProgram = 74;
  static constexpr int kHelpContext = 647;

  Tfvierfarbe();

 private:
  void LB3C();  ///< Takes an example map.
  void D1C();   ///< Loads a picture file.
  void D2C();   ///< Finds the regions.
  void D5C();   ///< Finds the borders, or stops that.
  void findBorders(const std::function<bool(int found)>& progress);
  void D6C();  ///< Greedy colouring.
  void D8C();  ///< Minimal colouring, or stops it.
  void Timer1Timer();
  /// Stores the picture as a one-bit bitmap file and starts afresh with it.
  void takePicture(const ui::Bitmap& picture);
  /// The work file's picture, uncoloured.
  void bildladen();
  void datenfreigeben();
  void showColouring(const MapColours& colours);
  void lock(bool running);
  void paint();

  /// The picture as a one-bit bitmap file, which the tracing reads back.
  std::string workFile_;
  std::optional<MapPicture> picture_;
  std::optional<MapRegions> regions_;
  std::vector<MapBorder> borders_;
  MapNeighbours neighbours_;
  std::vector<ui::Vec2> labels_;
  MapColours colours_;
  ui::Bitmap work_;
  int paletteOffset_ = 0;
  double searchStart_ = 0;

  ui::SidePanel P1{*this, ui::dockLeft(220)};
  ui::Heading L3{P1, "Vierfarbensatz"};
  ui::Label L4{P1,
               "Jede ebene Landkarte\nkann mit maximal vier\nFarben so gefärbt werden,\ndass nie Gebiete gleicher\n"
               "Farbe aneinandergrenzen."};
  ui::ListBox LB3{P1, "Beispiele", ui::sorted() | ui::grow() | ui::name("Beispiele")};
  ui::Label about_{P1, "", ui::name("Über die Karte")};
  ui::Button D1{P1, "Bild laden", [this] { D1C(); }};
  ui::Button D2{P1, "Gebiete ermitteln", [this] { D2C(); }, ui::disabled()};
  ui::Label L2{P1, "-", ui::name("Gebiete")};
  ui::Button D5{P1, "Grenzen ermitteln", [this] { D5C(); }, ui::disabled()};
  ui::Label L1{P1, "-", ui::name("Grenzen")};
  ui::Button D6{P1, "Färbung suchen", [this] { D6C(); }, ui::disabled()};
  ui::Button D8{P1, "Minimalfärbung", [this] { D8C(); }, ui::disabled()};
  ui::Label L7{P1, "", ui::name("Zeit")};
  ui::Label L5{P1, "-", ui::bold() | ui::name("Farben")};
  ui::PaintBox plaat{*this, [this] { paint(); }, ui::dockClient() | ui::name("Karte")};

  base::StoppableRun bordersRun_{D5};
  base::StoppableRun searchRun_{D8};
  ui::Timer Timer1{*this, [this] { Timer1Timer(); }};
};

}  // namespace topics::simulations
