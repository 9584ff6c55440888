#include "topics/analysis/curve_sketching/drawing_options.h"

namespace topics::analysis {
namespace {

constexpr const char* kDerivedCurves[] = {
    "numerische Ableitung", "numerische 2.Ableitung", "f(-x)", "-f(x)", "-f(-x)", "f(f(x))",
    "Stammfunktion zu f1",  "Umkehrkurve zu f1"};

}  // namespace

DrawingOptions::DrawingOptions(ui::Container& parent, Points points)
    : SidePanel(parent, ui::dockRight(392) | ui::padding(6)), cc{ui::CheckBox{table_, kDerivedCurves[0]},
                                                                 ui::CheckBox{table_, kDerivedCurves[1]},
                                                                 ui::CheckBox{table_, kDerivedCurves[2]},
                                                                 ui::CheckBox{table_, kDerivedCurves[3]},
                                                                 ui::CheckBox{table_, kDerivedCurves[4]},
                                                                 ui::CheckBox{table_, kDerivedCurves[5]},
                                                                 ui::CheckBox{table_, kDerivedCurves[6]},
                                                                 ui::CheckBox{table_, kDerivedCurves[7]}} {
  for (ui::CheckBox* box : {&CB17, &CB16, &CB11}) box->setVisible(points == Points::Shown);
}

PlotChoices DrawingOptions::choices() const {
  PlotChoices c;
  c.family = CB1.checked();
  for (int k = 0; k < 8; ++k) c.derivedCurves[k] = cc[k].checked();
  c.thirdDerivative = CB19.checked();
  c.fillToAxis = CB8.checked();
  c.areaBetween = CB12.checked();
  c.function2 = CB3.checked();
  c.derivative2 = CB2.checked();
  c.functions3to6 = CB18.checked();
  c.lineXP = CB5.checked();
  c.lineYP = CB20.checked();
  c.lineXQ = CB6.checked();
  c.lineYQ = CB21.checked();
  c.lineXR = CB15.checked();
  c.lineYR = CB22.checked();
  c.bandPQ = CB7.checked();
  c.bandYPQ = CB23.checked();
  c.pointP = CB27.checked();
  c.pointQ = CB10.checked();
  c.evolute = CB4.checked();
  c.allPoints = CB17.visible() && CB17.checked();
  c.markedPoints = CB16.visible() && CB16.checked();
  c.zeros = CB11.visible() && CB11.checked();
  return c;
}

}  // namespace topics::analysis
