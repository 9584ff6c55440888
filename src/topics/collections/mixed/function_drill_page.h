#pragma once

#include <optional>

#include "base/tool_button.h"
#include "platform/ui/bitmap.h"
#include "platform/ui/controls.h"
#include "topics/collections/mixed/collection_page.h"
#include "topics/collections/mixed/function_drill.h"

namespace topics::collections {

/// A drill in drawing graphs: the page names a function, the user puts a template on the coordinate plane where its
/// graph lies, and a test of several questions ends with a school grade. The curves take a parabola or a sine as
/// template with one handle, the straight lines a line through two handles.
class FunctionDrillPage : public CollectionPage {
 public:
  enum class Kind { Curves, Lines };
  FunctionDrillPage(base::PageWindow& window, Kind kind);

  void pb15Paintwmf(ui::Canvas& canvas, int width, int height);

 private:
  void D11C();  ///< The next question.
  void D10C();  ///< Checks the placement.
  void D13C();  ///< Ends the test early.
  void LB6C();
  void D12C();  ///< Turns the template over.
  void shiftView(double units);
  void finish(std::string_view wording);
  void updateScore();
  void pb15MD(const ui::MouseEvent& event);
  void pb15MM(const ui::MouseEvent& event);
  void pb15MU(const ui::MouseEvent& event);
  /// The world point of a handle in the current picture.
  ui::Vec2 worldOf(ui::Point handle) const;
  bool rightAnswer() const;
  ui::Bitmap templateBitmap() const;
  void drawLineThroughHandles(ui::Canvas& canvas, int width, int height) const;
  void drawCoordinates(ui::Canvas& canvas) const;
  bool curves() const { return kind_ == Kind::Curves; }

  const Kind kind_;
  int anzahlfragen_ = 0, anzahlrichtig_ = 0;
  int funktionstyp_ = 0;
  DrillQuestion question_;
  ui::Point punkt1_{300, 480}, punkt2_{600, 280};
  bool schablonegedreht_ = false;
  double verschiebung_ = 0;
  bool drag1_ = false, drag2_ = false;
  double einheit_ = 1;
  bool placed_ = false;  ///< whether the handles have been put into the first picture
  int width_ = 1, height_ = 1;

  ui::SidePanel P10{*this, ui::dockLeft(230)};
  ui::Column P11{P10};
  ui::ListBox LB6{P11, "Funktionstyp", {}, [this] { LB6C(); }, ui::height(170)};
  ui::Button D12{P11, "Schablone drehen", [this] { D12C(); }};
  ui::Column P12{P10};
  ui::SpinEdit rx2{P12, "Fragenzahl", {1, 20, 10}, {}, ui::readOnly()};
  ui::CheckBox C1{P12, "Punktkoordinaten", true, [this] { pb15.invalidate(); }};
  ui::CheckBox CB12{P12, "Funktion hervorheben", false, [this] { pb15.invalidate(); }};
  ui::Button D11{P12, "Test starten", [this] { D11C(); }};
  ui::Button D13{P12, "Test abbrechen", [this] { D13C(); }, ui::disabled()};
  ui::Label L39{P10, "", ui::textColor(ui::theme::kMutedText) | ui::name("Anleitung")};
  ui::SidePanel P13{*this, ui::dockBottom()};
  ui::Row answer_{P13, ui::spacing(12)};
  ui::Button D10{answer_, "Überprüfen", [this] { D10C(); }, ui::disabled()};
  ui::Label L54{answer_, "", ui::bold() | ui::grow() | ui::name("Funktion")};
  ui::Label L56{answer_, "", ui::name("Ergebnis")};
  base::ToolButton S23{answer_, base::Glyph::Left, "Ansicht nach links", [this] { shiftView(-1); }};
  base::ToolButton S21{answer_, base::Glyph::Right, "Ansicht nach rechts", [this] { shiftView(1); }};
  ui::PaintBox pb15{*this, [this] { pb15Paintwmf(pb15.canvas(), pb15.width(), pb15.height()); },
                    ui::dockClient() | ui::name("Koordinatensystem")};
};

}  // namespace topics::collections
