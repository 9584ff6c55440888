#pragma once

#include <string_view>

#include "platform/ui/bitmap.h"
#include "platform/ui/buttons.h"
#include "platform/ui/paint_box.h"
#include "platform/ui/panels.h"
#include "platform/ui/timer.h"
#include "topics/explanations/fourteen_topics/bertrand.h"
#include "topics/explanations/fourteen_topics/topic_window.h"

namespace topics::explanations {

/// Bertrand's paradox: random chords chosen in three ways, and how often each way gives a chord longer than the side
/// of the inscribed equilateral triangle.
class BertrandPage : public TopicPage {
 public:
  explicit BertrandPage(base::PageWindow& window);

 private:
  /// The counts of one method under its circles.
  struct MethodCounts {
    ui::Heading caption;
    ui::Row hitsRow;
    ui::Label hitsCaption, hits;
    ui::Row frequencyRow;
    ui::Label frequencyCaption, frequency;
    MethodCounts(ui::Container& parent, std::string_view name);
    void show(long hits, std::string_view frequency);
  };

  /// Where the circles of the methods lie in a picture of this size.
  struct Circles {
    int column, row, middle, radius;
    explicit Circles(ui::Size size);
  };

  void Button1Click();  ///< Starts or stops the run.
  void stop();
  void runTrials();
  void showCounts();
  void drawChords(const Circles& c);
  void PaintBox2Paint();

  BertrandExperiment experiment_;
  /// The upper circles with the chords drawn so far, which grow only in the first thousand trials of a run.
  ui::Bitmap chordPicture_;
  std::size_t chordsDrawn_ = 0;

  ui::PaintBox PaintBox2{*this, [this] { PaintBox2Paint(); }, ui::name("Kreise")};
  ui::Panel panel6{*this, ui::dockBottom(130)};
  ui::Column panel1{panel6, ui::dockLeft(300)};
  MethodCounts endPoints_{panel1, "Endpunkte-Methode"};
  ui::Row run_{panel1};
  ui::Button Button1{run_, "Simulation", [this] { Button1Click(); }};
  ui::Label Label9{run_, "Versuche"};
  ui::Label Label15{run_, "0", ui::bold() | ui::name("Versuchszahl")};
  ui::Column Panel3{panel6, ui::dockRight(300)};
  MethodCounts midpoint_{Panel3, "Mittelpunkt-Methode"};
  ui::Column panel2{panel6, ui::dockClient()};
  MethodCounts radius_{panel2, "Radius-Methode"};
  ui::Timer timer_;
};

}  // namespace topics::explanations
