#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/field_reading.h"
#include "base/tool_button.h"
#include "base/typed_work.h"
#include "platform/ui/buttons.h"
#include "platform/ui/fields.h"
#include "platform/ui/grid.h"
#include "platform/ui/paint_box.h"
#include "platform/ui/panels.h"
#include "topics/explanations/fourteen_topics/topic_window.h"

namespace topics::explanations {

/// Up to 200 value pairs and the curve of their moving averages over a chosen number of neighbours.
class MovingAveragesPage : public TopicPage {
 public:
  explicit MovingAveragesPage(base::PageWindow& window);

 private:
  /// A cell of the table as typed: a number or a term such as 2*PI, named by its column and row.
  base::FieldReading typedCell(int column, int row) const;
  /// A row is a pair when its x cell holds something.
  bool holdsPair(int row) const;
  /// The message for the first cell of a pair that holds no number.
  std::optional<std::string> tableRefusal() const;
  /// The pairs of the table, in its order, once tableRefusal() has found nothing; rows without x are left out.
  std::vector<ui::Vec2> tablePairs() const;
  void D14C();  ///< "Darstellung": a cell that is no number is refused with a message.
  void showPairs(const std::vector<ui::Vec2>& pairs, int decimals);
  void S2C();  ///< Example data.
  void S3C();  ///< Empties the table.
  void xpb6Paint(ui::Canvas& canvas);

  ui::SidePanel P23{*this, ui::dockLeft(241)};
  ui::Heading heading_{P23, "Wertepaare"};
  ui::Row tools_{P23};
  base::ToolButton S2{tools_, base::Glyph::Example, "Beispieldaten",
                      [this] { typed_.replace(SG4, [this] { S2C(); }); }};
  base::ToolButton S3{tools_, base::Glyph::Delete, "Löschen", [this] { typed_.replace(SG4, [this] { S3C(); }); }};
  ui::Grid SG4{P23, {2, 201}, ui::editable() | ui::grow() | ui::name("Wertepaare")};
  base::TypedWork typed_{window(), {&SG4}};
  ui::Row countRow_{P23};
  ui::Label countCaption_{countRow_, "Anzahl Paare"};
  ui::Label L17{countRow_, "-", ui::bold() | ui::name("Paarzahl")};
  ui::SpinEdit Rx9{P23, "Modul", {1, 20}, [this] { pb6.invalidate(); }, ui::readOnly()};
  ui::Button D14{P23, "Darstellung", [this] { D14C(); }};
  ui::CheckBox CB8{P23, "Datenkurve", false, [this] { pb6.invalidate(); }};
  ui::CheckBox CB9{P23, "Kurve mit Modul 2", false, [this] { pb6.invalidate(); }};
  ui::CheckBox CB4{P23, "Kurve mit Modul 8", false, [this] { pb6.invalidate(); }};
  ui::CheckBox CB5{P23, "Punkte markieren", true, [this] { pb6.invalidate(); }};
  ui::PaintBox pb6{*this, [this] { xpb6Paint(pb6.canvas()); }, ui::dockClient() | ui::name("Mittelwerte")};
};

}  // namespace topics::explanations
