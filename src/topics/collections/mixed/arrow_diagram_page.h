#pragma once

#include "base/tool_button.h"
#include "base/typed_work.h"
#include "platform/ui/controls.h"
#include "platform/ui/grid.h"
#include "topics/collections/mixed/arrow_diagram.h"
#include "topics/collections/mixed/collection_page.h"

namespace topics::collections {

/// The largest value of a pair that the diagram labels legibly.
inline constexpr double kLargestValue = 1e12;

/// Up to twenty value pairs as arrows between the set of their x values and the set of their y values, and whether
/// they form a mapping.
class ArrowDiagramPage : public CollectionPage {
 public:
  explicit ArrowDiagramPage(base::PageWindow& window);

  /// The discs, the arrows, the nodes with their values and the verdict.
  void PB10Paintwmf(ui::Canvas& canvas, int width, int height) const;
  const Relation& relation() const { return relation_; }

 private:
  void pdeinlesen();  ///< Reads the pairs of the grid; a cell that is no number leaves everything as it was.
  void D9C();
  void S3c();
  void S10C();
  void D27C();
  void PB10MD(const ui::MouseEvent& event);
  void PB10MM(const ui::MouseEvent& event);
  void layOutNodes();
  /// The node of the pairs within 6 pixels of the point, on the left or the right disc; 0 where there is none.
  int nodeAt(const NodeLayout& nodes, int centreX, int x, int y) const;

  Relation relation_;
  NodeLayouts nodes_;
  bool dragged_ = false;  ///< once a node has been moved, the layout no longer follows the size of the picture
  int leftDrag_ = 0, rightDrag_ = 0;

  ui::SidePanel P32{*this, ui::dockLeft(193)};
  ui::Row heading_{P32};
  ui::Label L28{heading_, "Wertepaare", ui::bold() | ui::textColor(ui::theme::kHeading) | ui::grow()};
  base::ToolButton S10{heading_, base::Glyph::Example, "Beispieldaten",
                       [this] { typed_.replace(SG1, [this] { S10C(); }); }};
  base::ToolButton S3{heading_, base::Glyph::Delete, "Löschen", [this] { typed_.replace(SG1, [this] { S3c(); }); }};
  ui::Grid SG1{P32,
               {.columns = 2, .rows = 21, .fixedRows = 1},
               ui::editable() | ui::grow() | ui::name("Wertepaare") | ui::takesNumber(-kLargestValue, kLargestValue)};
  base::TypedWork typed_{window(), {&SG1}};
  ui::Button D9{P32, "Darstellung", [this] { D9C(); }};
  ui::Label L29{P32, "mit Y = f(X) ="};
  ui::Edit E14{
      P32, "", "X^2", {}, ui::upperCase() | ui::name("Y = f(X)") | ui::takesTerm() | ui::messageName("Y = f(X)")};
  ui::Button D27{P32, "Y-Werte berechnen", [this] {
                   // y values the user has typed give way to the term's.
                   typed_.replace(
                       SG1, [](ui::Cell cell) { return cell.column == 1; }, [this] { D27C(); });
                 }};
  ui::Label L30{P32, "Punkte können mit der\nMaus verschoben werden", ui::textColor(ui::theme::kMutedText)};
  ui::PaintBox PB10{*this, [this] { PB10Paintwmf(PB10.canvas(), PB10.width(), PB10.height()); },
                    ui::dockClient() | ui::smooth() | ui::name("Pfeildiagramm")};
};

}  // namespace topics::collections
