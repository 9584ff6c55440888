#pragma once

#include <vector>

#include "platform/ui/fields.h"
#include "platform/ui/list_box.h"
#include "platform/ui/paint_box.h"
#include "platform/ui/panels.h"
#include "topics/explanations/fourteen_topics/structural_formulas.h"
#include "topics/explanations/fourteen_topics/topic_window.h"

namespace topics::explanations {

/// The structural formulas of two organic compounds chosen by name, one above the other, each with its formula line
/// and its name.
class StructuresPage : public TopicPage {
 public:
  explicit StructuresPage(base::PageWindow& window);

 private:
  void PaintBox1Paint();
  /// The compound chosen in `list`, its structure at `y0` and its formula line and name at `textTop`.
  void drawCompound(ui::Canvas& canvas, const ui::ListBox& list, int y0, int textTop) const;

  std::vector<Compound> compounds_;  ///< "strukturformeln": formula lines and names

  ui::SidePanel P28{*this, ui::dockLeft(240) | ui::background({240, 240, 240})};
  ui::Heading L77{P28, "Chemische Verbindung"};
  ui::ListBox sLb3{P28,
                   ui::sorted() | ui::borderless() | ui::size(220, 182) | ui::grow(0) | ui::name("Obere Verbindung")};
  ui::Heading L76{P28, "Chemische Verbindung"};
  ui::ListBox sListBox2{
      P28, ui::sorted() | ui::borderless() | ui::size(220, 182) | ui::grow(0) | ui::name("Untere Verbindung")};
  ui::Memo Memo1{P28, "",
                 "Mehrfachbindungen werden\ndurch mehrere Striche\ngekennzeichnet.\nBenzolringe werden nicht mit\n"
                 "den C- und H-Atomen\nbeschriftet. Die nicht an der\nBindung beteiligten\n"
                 "Sauerstoffelektronen werden\nbesonders ausgewiesen.",
                 ui::readOnly() | ui::grow() | ui::name("Hinweis")};
  ui::PaintBox PaintBox1{*this, [this] { PaintBox1Paint(); }, ui::dockClient() | ui::name("Strukturformeln")};
};

}  // namespace topics::explanations
