#pragma once

#include <optional>
#include <vector>

#include "platform/ui/fields.h"
#include "platform/ui/list_box.h"
#include "platform/ui/paint_box.h"
#include "platform/ui/panels.h"
#include "topics/explanations/fourteen_topics/pouring.h"
#include "topics/explanations/fourteen_topics/topic_window.h"

namespace topics::explanations {

/// The puzzle of three milk cans: which amounts can be measured by pouring, with the fewest pourings, drawn as paths
/// in the triangle of all distributions of the milk.
class PouringPage : public TopicPage {
 public:
  explicit PouringPage(base::PageWindow& window);

 private:
  CanState volumes() const { return {rm1.value(), rm2.value(), rm3.value()}; }
  void rm1C();   ///< Lists the states with the target volume.
  void LB15C();  ///< The pourings of the chosen state.
  void PB11Paintwmf(ui::Canvas& canvas) const;

  std::vector<CanState> solutions_;
  std::vector<Pouring> path_;

  ui::PaintBox PB11{*this, [this] { PB11Paintwmf(PB11.canvas()); }, ui::name("Zustandsdreieck")};
  ui::SidePanel P27{*this, ui::dockRight(263)};
  ui::Label L71{P27, "Volumen der Milchkannen"};
  ui::Row cans_{P27};
  ui::SpinEdit rm1{cans_, "A", {3, 20}, [this] { rm1C(); }, ui::readOnly() | ui::width(52) | ui::name("Kanne A")};
  ui::SpinEdit rm2{cans_, "B", {1, 20}, [this] { rm1C(); }, ui::readOnly() | ui::width(52) | ui::name("Kanne B")};
  ui::SpinEdit rm3{cans_, "C", {1, 20}, [this] { rm1C(); }, ui::readOnly() | ui::width(52) | ui::name("Kanne C")};
  ui::SpinEdit rm4{P27, "Zielvolumen", {1, 20}, [this] { rm1C(); }, ui::readOnly()};
  ui::Memo Memo5{P27, ui::readOnly() | ui::height(92) | ui::name("Aufgabe")};
  ui::Label L73{P27, "Lösungsmöglichkeiten"};
  ui::ListBox LB15{P27, ui::grow() | ui::name("Lösungsmöglichkeiten")};
  ui::Label L75{P27, "Ausgewählte Lösung"};
  ui::ListBox LB16{P27, ui::grow() | ui::name("Ausgewählte Lösung")};
};

}  // namespace topics::explanations
