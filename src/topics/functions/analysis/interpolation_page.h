#pragma once

#include "base/tool_button.h"
#include "base/typed_work.h"
#include "platform/ui/controls.h"
#include "platform/ui/grid.h"
#include "topics/functions/analysis/analysis_page.h"
#include "topics/functions/analysis/interpolation.h"

namespace topics::functions {

/// The polynomial through up to ten points, and a regression polynomial of lower degree with its errors.
class InterpolationPage : public AnalysisPage {
 public:
  explicit InterpolationPage(base::PageWindow& window);

 private:
  static constexpr int kRows = 10;

  /// The rows that hold something; a cell that is no number throws.
  std::vector<DataPoint> points() const;
  InterpolationInput input(std::vector<DataPoint> points) const;
  bool B9C();   ///< Computes and lists; false after a message.
  void B10C();  ///< Computes, then shows both polynomials and the points in the plot window.
  void PB9Paint();
  void S8C();  ///< Eight example points with random heights.
  platform::Lines texts() const;
  void load(const platform::Lines& lines);

  ui::SidePanel P24{*this, ui::dockLeft(260)};
  ui::Row heading_{P24};
  ui::Heading L64{heading_, "Stützstellen"};
  base::ToolButton S8{heading_, base::Glyph::Example, "Beispieldaten",
                      [this] { typed_.replace(G2, [this] { S8C(); }); }};
  ui::Grid G2{
      P24, {.columns = 2, .rows = kRows + 1}, ui::editable() | ui::takesNumber(-1e6, 1e6) | ui::name("Stützstellen")};
  base::TypedWork typed_{window(), {&G2}};
  ui::Label L66{P24, "Alle x-Werte müssen voneinander verschieden sein!", ui::textColor(ui::theme::kAlert)};
  ui::RadioGroup RG2{P24, "Genauigkeit von", {"3 Stellen", "4 Stellen", "5 Stellen", "6 Stellen"}, 2};
  ui::Edit E56{P24, "Grad des 2.Polynoms", "6", {}, ui::width(50)};
  ui::CheckBox C2{P24, "Darstellung des 2.Polynoms"};
  ui::CheckBox C3{P24, "1.Ableitung darstellen"};
  ui::Row buttons_{P24};
  ui::Button D10{buttons_, "Darstellung", [this] { B10C(); }};
  ui::DefaultButton D9{buttons_, "Berechnung", [this] { B9C(); }};

  ui::PaintBox PB9{*this, [this] { PB9Paint(); }, ui::dockTop(340) | ui::smooth() | ui::name("Interpolationspolynom")};
  ui::Heading L67{*this, "Ergebnis", ui::dockTop()};
  ui::ListBox LB7{*this, ui::dockClient() | ui::borderless() | ui::name("Ergebnis")};

  struct Shown {
    std::string exact, shown;
  } interpolation_;  ///< the polynomial of the picture
};

}  // namespace topics::functions
