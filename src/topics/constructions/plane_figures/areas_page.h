#pragma once

#include <array>

#include "base/nouns.h"
#include "platform/ui/controls.h"
#include "topics/constructions/plane_figures/figure_page.h"
#include "topics/constructions/plane_figures/quadrilaterals.h"

namespace topics::constructions {

/// "Flächen": six quadrilaterals, the circle with its sector and segment, the ellipse and the elliptic sector, each
/// from the sizes typed into up to five fields.
class AreasPage : public FigurePage {
 public:
  explicit AreasPage(base::PageWindow& window);

 private:
  /// A label and its field.
  struct InputRow {
    ui::Row row;
    ui::Label caption;
    ui::Edit field;
    InputRow(ui::Container& parent, int number);
  };

  void LB1C();  ///< Sets up the fields of the chosen figure.
  void drawFigure(ui::Canvas& canvas, const Sheet& sheet) override;
  /// The figure, or where it cannot exist a message that names it: `declinedAdjective` stands before its name there
  /// ("kein solches Viereck").
  void drawQuadrilateral(ui::Canvas& canvas, const Sheet& sheet, const std::optional<Quadrilateral>& figure,
                         const base::Noun& name, std::string_view declinedAdjective = {});
  void kreisdarstellen(ui::Canvas& canvas, const Sheet& sheet);
  void kreissektordarstellen(ui::Canvas& canvas, const Sheet& sheet);
  void ellipsedarstellen(ui::Canvas& canvas, const Sheet& sheet);
  void ellipsensektordarstellen(ui::Canvas& canvas, const Sheet& sheet);
  /// Outline, semi-axes, foci, vertex and co-vertex of the ellipse about the origin.
  void drawEllipse(ui::Canvas& canvas, const Sheet& sheet, double a, double b, double e);
  double input(int row) const { return given_.given(row); }
  ui::Pen outlinePen() const;

  ui::Heading heading_{P10, "Figur"};
  ui::ListBox LB1{P10, ui::name("Figuren")};
  ui::PaintBox I1{P10, [this] { I1Paint(); }, ui::height(96) | ui::framed() | ui::name("Skizze")};
  InputRow row1_{P10, 1}, row2_{P10, 2}, row3_{P10, 3}, row4_{P10, 4}, row5_{P10, 5};
  ui::CheckBox CB1{P10, "Figur hervorheben", false, [this] { calculate(); }};
  ui::CheckBox CB2{P10, "Diagonalen zeichnen", true, [this] { calculate(); }};
  ui::CheckBox Cb3{P10, "Ergebnisse anzeigen", true, [this] { calculate(); }};
  ui::DefaultButton D1{P10, "Berechnung", [this] { calculate(); }};
  std::array<InputRow*, 5> rows_{&row1_, &row2_, &row3_, &row4_, &row5_};
  GivenFields given_;

  void I1Paint();
};

}  // namespace topics::constructions
