#pragma once

#include <string>
#include <vector>

#include "base/section_list.h"
#include "platform/ui/list_box.h"
#include "platform/ui/paint_box.h"
#include "platform/ui/panels.h"
#include "topics/explanations/fourteen_topics/topic_window.h"

namespace topics::explanations {

/// A property of the elements as a bar chart over the atomic numbers 1 to 96, and the elements with a known value
/// as a table ordered by it.
class ChemistryPage : public TopicPage {
 public:
  explicit ChemistryPage(base::PageWindow& window);

 private:
  void LB9C();  ///< Another quantity: the table anew, then the chart.
  void PaintBox1Paintwmf(ui::Canvas& canvas);

  base::SectionList mchem_;
  std::vector<std::string> titles_;  ///< "mchem2": the title of each quantity's chart
  std::vector<std::string> names_;   ///< "element": the German names by atomic number

  ui::SidePanel P10{*this, ui::dockRight(240)};
  ui::Heading groesse_{P10, "Chemische Größe"};
  ui::ListBox LB9{P10, ui::height(190) | ui::grow(0) | ui::name("Chemische Größe")};
  ui::Heading tabelle_{P10, "Tabelle"};
  ui::ListBox LB10{P10, ui::grow() | ui::name("Tabelle")};
  ui::PaintBox PB10{*this, [this] { PaintBox1Paintwmf(PB10.canvas()); }, ui::dockClient() | ui::name("Diagramm")};
};

}  // namespace topics::explanations
