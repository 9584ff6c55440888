#pragma once

#include <optional>
#include <vector>

#include "base/page_window.h"
#include "platform/ui/controls.h"
#include "topics/recreation/recreations/voronoi.h"

namespace topics::recreation {

/// Centres placed, dragged and deleted with the mouse, and their Voronoi diagram: plain, with coloured regions, or
/// with the Delaunay triangulation.
class VoronoiPage : public base::Page {
 public:
  explicit VoronoiPage(base::PageWindow& window);

 private:
  void vb1Click();  ///< Recomputes the diagram and repaints.
  void bv1Click();  ///< Removes all centres.
  void PB8P(ui::Canvas& canvas) const;
  void PB8MD(const ui::MouseEvent& event);
  void PB8MM(const ui::MouseEvent& event);
  void PB8MU(const ui::MouseEvent& event);

  std::vector<ui::Vec2> points_;
  std::optional<VoronoiDiagram> diagram_;
  int ziehindex = -1;           ///< the centre being dragged, or -1
  bool examplePending_ = true;  ///< the centres are still those of the example

  ui::SidePanel P11{*this, ui::dockLeft(200)};
  ui::Heading L18{P11, "Einstellungen"};
  ui::RadioButton vb0{P11, "Voronoi-Diagramm", true, [this] { vb1Click(); }};
  ui::RadioButton vb1{P11, "farbiges Diagramm", false, [this] { vb1Click(); }};
  ui::RadioButton vb2{P11, "Triangulation", false, [this] { vb1Click(); }};
  ui::CheckBox vb3{P11, "Punktbezeichnung", true, [this] { vb1Click(); }};
  ui::CheckBox CB1{P11, "Voronoi-Linien", true, [this] { vb1Click(); }};
  ui::Label L17{P11, "Keine korrekte\nLösung gefunden", ui::textColor(ui::kRed) | ui::bold() | ui::hidden()};
  ui::Button bv1{P11, "Löschen", window().replacing([this] { bv1Click(); })};
  ui::Memo Me2{P11, ui::readOnly() | ui::grow() | ui::name("Erklärung")};
  ui::PaintBox PB8{*this, [this] { PB8P(PB8.canvas()); }, ui::dockClient() | ui::name("Zeichenfläche")};
};

}  // namespace topics::recreation
