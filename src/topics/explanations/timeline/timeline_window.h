#pragma once

#include <vector>

#include "base/tool_window.h"
#include "platform/ui/controls.h"
#include "platform/ui/timer.h"
#include "topics/explanations/timeline/timeline.h"

namespace topics::explanations {

/// "Zeitstrahl": the history of mathematics around a chosen year: a scale of years, the lives of mathematicians as
/// bars with name plates, and events written upwards. Dragging, an epoch or the animation move through the years; a
/// click on a blue name shows its lexicon page.
class Tfzeitst : public base::ToolWindow {
 public:
  static constexpr int kProgram = 39;
  static constexpr int kHelpContext = 123;

  Tfzeitst();
  ~Tfzeitst() override;

  /// The year in the middle, within the range.
  int year() const;

 private:
  /// Where a click opens a person's lexicon page.
  struct Target {
    ui::Point at;
    std::string name;
  };

  void draw(ui::Canvas& canvas);
  void drawScale(ui::Canvas& canvas, int start, int width);
  void drawEpoch(ui::Canvas& canvas, int start, int height);
  void drawEvent(ui::Canvas& canvas, const Event& event, int start, int height);
  void drawLifeSpan(ui::Canvas& canvas, const LifeSpan& span, int start, int spacing);
  void CB1C();  ///< Jumps to the middle of an epoch.
  /// The name plate under the point, of those drawn last; -1 for none.
  int targetAt(ui::Point at) const;
  void mouseDown(ui::Point at);
  void mouseMove(ui::Point at);
  void mouseUp(ui::Point at);
  void Timer1Timer();  ///< One year on, turning at the ends.
  void S19C();         ///< Prints on a landscape page.
  void toggleAnimation();

  std::vector<TimelineEntry> entries_;
  std::vector<Epoch> epochs_;
  std::vector<Target> targets_;
  bool dragging_ = false;
  int dragX_ = 0;
  int dragYear_ = 0;

  base::Command animation_{*this, base::Glyph::Animation, "Animation ein/aus", [this] { toggleAnimation(); }, "F2"};
  ui::Label yearCaption_{toolBar, "Jahr"};
  ui::SpinEdit TB1{toolBar,
                   "",
                   {.min = kFirstYear, .max = kLastYear, .value = 1936},
                   [this] { PB1.invalidate(); },
                   ui::name("Jahr") | ui::width(80)};
  ui::ComboBox CB1{toolBar, "", {}, 0, [this] { CB1C(); }, ui::name("Epoche") | ui::width(260)};
  ui::PaintBox PB1{*this, [this] { draw(PB1.canvas()); }, ui::dockClient() | ui::name("Zeitstrahl")};
  ui::Timer Timer1{*this, [this] { Timer1Timer(); }, 0};
};

}  // namespace topics::explanations
