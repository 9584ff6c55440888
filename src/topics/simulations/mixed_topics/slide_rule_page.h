#pragma once

#include "base/page_window.h"
#include "platform/ui/bitmap.h"
#include "platform/ui/buttons.h"
#include "platform/ui/controls.h"
#include "platform/ui/fields.h"
#include "topics/simulations/mixed_topics/slide_rule.h"

namespace topics::simulations {

/// A slide rule with the scales C and D and the folded scales CF and DF: the tongue and the cursor are dragged with
/// the mouse, or move by themselves to show a product.
class SlideRulePage : public base::Page {
 public:
  explicit SlideRulePage(base::PageWindow& window);

  int tongueOffset() const { return zungenversatz_; }
  int cursorPosition() const { return laeuferposition_; }

 private:
  /// One scale: its part's offset, its top edge, whether its ticks hang from the top, whether it is folded.
  struct Scale {
    double offset;
    double top;
    bool hanging;
    bool folded;
    const char* name;
  };

  void PB11P();
  void drawCursor(ui::Canvas& canvas) const;
  void skalazeichnen(ui::Canvas& canvas, const Scale& scale) const;
  void strichzeichnen(ui::Canvas& canvas, const Scale& scale, int k, double v) const;
  void beschriftungzeichnen(ui::Canvas& canvas, const Scale& scale, int k, const std::string& text, double x) const;
  void PB11MD(const ui::MouseEvent& event);
  void PB11MM(const ui::MouseEvent& event);
  void PB11MU(const ui::MouseEvent& event);
  void D13C();
  /// Moves tongue and cursor step by step to where a·b is read.
  void D14C();
  void D15C();
  /// Moves the tongue or the cursor a pixel at a time to the target; false if the window has gone meanwhile.
  bool moveTo(int& part, double target);

  int h() const { return (PB11.height() - 60) / 4; }
  SlideRuleScale rule() const { return {PB11.width()}; }

  int zungenversatz_ = 0;
  int laeuferposition_ = 150;
  bool zungeziehen_ = false;
  bool laeuferziehen_ = false;
  int greifpunkt_ = 0;
  bool zeigersichtbar_ = false;
  bool zeigerunten_ = true;
  double zeigerwert_ = 1;
  bool stopRequested_ = false;
  ui::Bitmap pointer_;

  ui::SidePanel P30{*this, ui::dockBottom(96)};
  ui::Label L1{P30,
               "Die mittlere Zunge verschieben Sie mit der Maus, den Läufer, indem Sie seinen gelben Rahmen ziehen. "
               "„a · b“ zeigt, wie das Produkt abgelesen wird.",
               ui::textColor(ui::theme::kMutedText)};
  ui::Row row_{P30};
  ui::Button D13{row_, "Zurücksetzen", [this] { D13C(); }};
  ui::Edit E12{row_, "a =", "2", ui::width(80) | ui::takesNumber()};
  ui::Edit E11{row_, "b =", "3", ui::width(80) | ui::takesNumber()};
  ui::DefaultButton D14{row_, "a · b", [this] { D14C(); }};
  ui::Button D15{row_, "Beispiel", [this] { D15C(); }};
  ui::Label L2{row_, "", ui::name("Ergebnis")};
  ui::PaintBox PB11{*this, [this] { PB11P(); }, ui::dockClient() | ui::name("Rechenstab")};
};

}  // namespace topics::simulations
