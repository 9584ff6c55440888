#pragma once

#include <array>
#include <optional>
#include <string>

#include "base/page_window.h"
#include "base/tool_button.h"
#include "platform/ui/bitmap.h"
#include "platform/ui/controls.h"
#include "topics/explanations/explanation/abacus.h"

namespace topics::explanations {

/// A counting frame of ten rods: the European abacus, the Japanese soroban or the Russian schoty. The three share the
/// page and switch among themselves; a number typed in the tool bar is laid onto the rods and can be counted on.
class AbacusPage : public base::Page {
 public:
  AbacusPage(base::PageWindow& window, AbacusKind kind);

 private:
  struct Geometry;

  Geometry geometry() const;
  void R8Click(AbacusKind kind);  ///< Shows another kind, with the number of the field.
  void E7C();                     ///< Lays the field's number onto the rods.
  void TsC();                     ///< Counting on or off.
  void Timer1Timer();
  void PB4MD(const ui::MouseEvent& event);
  void PB4Paint();
  void drawFrame(ui::Canvas& canvas, int x0) const;
  void drawBeads(ui::Canvas& canvas, int x0) const;
  void drawDigits(ui::Canvas& canvas, int x0) const;
  bool stopCounting();

  Abacus abacus_;
  long long zaehler_ = 0;
  ui::Bitmap wood_;
  std::array<ui::Bitmap, 3> frames_;  ///< of the three kinds, drawn when first needed

  ui::Label P19{window().toolBar, "  Animation ab "};
  ui::Edit E7{window().toolBar, "", "0", [this] { E7C(); },
              ui::width(110) | ui::name("Animation ab") | ui::takesWholeNumber(-9'999'999'999, 9'999'999'999) |
                  ui::messageName("Startzahl der Animation")};
  base::ToolButton S1{window().toolBar, base::Glyph::Animation, "Animation", [this] { TsC(); }};
  ui::Row P20{*this, ui::dockBottom()};
  ui::RadioButton R8{P20, "Europäischer Abakus", false, [this] { R8Click(AbacusKind::European); }};
  ui::RadioButton R9{P20, "Japanischer Soroban", false, [this] { R8Click(AbacusKind::Soroban); }};
  ui::RadioButton R10{P20, "Russischer Stschoty", false, [this] { R8Click(AbacusKind::Schoty); }};
  ui::PaintBox PB4{*this, [this] { PB4Paint(); }, ui::dockClient() | ui::name("Abakus")};
  ui::Timer Timer1;
  std::optional<std::string> refusal_;  ///< why the rods do not show the field's number
};

}  // namespace topics::explanations
