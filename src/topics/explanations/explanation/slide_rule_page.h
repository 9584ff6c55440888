#pragma once

#include <optional>

#include "base/page_window.h"
#include "platform/ui/controls.h"
#include "platform/ui/grid.h"
#include "topics/explanations/explanation/slide_rule_scales.h"

namespace topics::explanations {

/// A slide rule drawn twice: the lower one shows the slide shifted by a whole length, for results past the end.
class SlideRulePage : public base::Page {
 public:
  explicit SlideRulePage(base::PageWindow& window);

 private:
  enum class Grab { None, Slide, Cursor };

  bool logarithmic() const { return RG1.index() == 1; }
  int scaleLength() const { return PB1.width() - 80; }
  void showExample();                    ///< 2 · 3 = 6, or 2 + 3 = 5
  void PB1Paintwmf(ui::Canvas& canvas);  ///< Draws the rule on any canvas and fills the readings.
  void drawCursor(ui::Canvas& canvas, int T) const;
  void drawScale(ui::Canvas& canvas, int offset, int top, bool slide, int T) const;
  void drawPointer(ui::Canvas& canvas, int T) const;
  void showReadings();
  void PB1MD(const ui::MouseEvent& event);  ///< Grabs the cursor by its yellow frame, or the slide.
  void PB1MM(const ui::MouseEvent& event);
  void fineAdjust(int step);  ///< Moves the part moved last by a pixel.
  void D5C();                 ///< Back to the start position.
  void RG1Click();
  void D6C();  ///< Starts the animated computation of a · b (or a + b).
  void D9C();  ///< Two random numbers, then the computation.
  void Timer3Timer();
  bool stopCalculation();
  /// The pointer shows a until the slide stands on it, then the result.
  double zeigerwert() const { return zungeAmZiel_ ? rechnung_->result : rechnung_->a; }

  int zungenlage_ = 0, laeuferlage_ = 145;
  bool touched_ = false;  ///< Until the user moves something, the rule shows its example at any size.
  Grab grab_ = Grab::None;
  int ziehabstand_ = 0;
  bool laeuferzuletzt_ = false;
  /// While the computation runs: where it goes, and whether the slide has arrived.
  std::optional<SlideRuleMoves> rechnung_;
  bool zungeAmZiel_ = false;
  int startlage_ = 0, schritte_ = 0;

  ui::SidePanel P11{*this, ui::dockBottom(145)};
  ui::Row row_{P11, ui::spacing(10)};
  ui::Column kind_{row_};
  ui::RadioGroup RG1{kind_, "Skalenart", {"linear", "logarithmisch"}, 1, [this] { RG1Click(); }};
  ui::Button D5{kind_, "Zurückstellen", [this] { D5C(); }};
  ui::Label L85{row_,
                "Linker Mausklick auf die jeweils obere Skale und Bewegung der Maus verschiebt den Stabteil. Der "
                "Läufer wird durch Klicken auf den gelben Rahmen verschoben.",
                ui::width(118) | ui::fontSize(8)};
  ui::Grid SG1{row_,
               {.columns = 3, .rows = 4, .fixedColumns = 1, .fixedRows = 1},
               ui::name("Ablesung") | ui::size(300, 104) | ui::fontSize(8)};
  ui::Column task_{row_};
  ui::Heading h1_{task_, "Aufgabe"};
  ui::Label L27{task_, "...", ui::bold() | ui::name("Aufgabe")};
  ui::Row fine_{task_};
  ui::Label fineCaption_{fine_, "Feinabstimmung"};
  ui::SpinButton Rx1{fine_, [this](int step) { fineAdjust(step); }, ui::name("Feinabstimmung")};
  ui::Row inputs_{task_};
  ui::Edit E5{inputs_, "a =", "2", ui::width(52) | ui::takesNumber()};
  ui::Edit E4{inputs_, "b =", "3", ui::width(52) | ui::takesNumber()};
  ui::Row buttons_{task_};
  ui::Button D6{buttons_, "a · b", [this] { D6C(); }};
  ui::Button D9{buttons_, "Beispiel", [this] { D9C(); }};
  ui::PaintBox PB1{*this, [this] { PB1Paintwmf(PB1.canvas()); }, ui::dockClient() | ui::name("Rechenstab")};
  ui::Timer Timer3;
};

}  // namespace topics::explanations
