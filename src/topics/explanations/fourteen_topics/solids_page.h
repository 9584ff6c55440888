#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "base/tool_button.h"
#include "platform/ui/buttons.h"
#include "platform/ui/fields.h"
#include "platform/ui/list_box.h"
#include "platform/ui/paint_box.h"
#include "platform/ui/panels.h"
#include "platform/ui/timer.h"
#include "topics/explanations/fourteen_topics/solids.h"
#include "topics/explanations/fourteen_topics/topic_window.h"

namespace topics::explanations {

/// Three solids of equal height and equal base radius or base area side by side, with their volumes and surfaces.
class SolidsPage : public TopicPage {
 public:
  explicit SolidsPage(base::PageWindow& window);

 private:
  /// One of the three columns of choices.
  struct Choice {
    ui::Column column;
    ui::Label heading;
    ui::ComboBox box;
    Choice(ui::Container& parent, int number, int first, const ui::Handler& changed);
  };

  void PB5Paintx(ui::Canvas& canvas) const;
  void koerperzeichnen(ui::Canvas& canvas, int index, int x0, double y0) const;
  void S4C();  ///< Rotation on and off.
  void step();

  std::vector<std::string> vkoerper_;

  ui::PaintBox Pb5{*this, [this] { PB5Paintx(Pb5.canvas()); }, ui::name("Körper")};
  ui::Panel P3{*this, ui::dockBottom(212)};
  ui::Row P20{P3, ui::dockTop(ui::kAuto)};
  std::array<std::unique_ptr<Choice>, 3> choices_;
  ui::Row settings_{P3, ui::dockClient()};
  ui::GroupBox equal_{settings_, "Gleichgroß sind ..."};
  ui::RadioButton R4{equal_, "Grundflächeninhalt", false, [this] { Pb5.invalidate(); }};
  ui::RadioButton R5{equal_, "Grundkreisradius", true, [this] { Pb5.invalidate(); }};
  ui::CheckBox CB6{equal_, "Punkte markieren", true, [this] { Pb5.invalidate(); }};
  ui::Column projection_{settings_};
  ui::Label projectionCaption_{projection_, "Darstellungsart"};
  ui::ListBox LB2{projection_, ui::grow() | ui::name("Darstellungsart") | ui::width(190)};
  ui::Table sizes_{settings_, 2};
  ui::RealSpinEdit Rx5{sizes_, "Grundradius", {1, 8}, [this] { Pb5.invalidate(); }, ui::readOnly()};
  ui::RealSpinEdit Rx6{sizes_, "Höhe", {1, 8}, [this] { Pb5.invalidate(); }, ui::readOnly()};
  ui::SpinEdit Rx7{sizes_, "Winkel in °", {0, 360}, [this] { Pb5.invalidate(); }, ui::readOnly() | ui::name("Winkel")};
  ui::SpinEdit Rx8{sizes_, "Kreishilfslinien", {8, 48}, [this] { Pb5.invalidate(); }, ui::readOnly()};
  base::ToolButton S4{settings_, base::Glyph::RotateLeft, "Rotation", [this] { S4C(); }};
  ui::Timer Timer1;
};

}  // namespace topics::explanations
