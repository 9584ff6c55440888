#include "topics/functions/analysis/analysis_window.h"

#include "base/wheel_zoom.h"
#include "plot/commands.h"
#include "plot/options.h"
#include "topics/functions/analysis/analysis_page.h"

namespace topics::functions {
namespace {

/// The files of the pages that keep their tables, in the order in which the dialogs offer them.
const std::vector<base::DataFileKind> kDataFileKinds = {
    {"Geordnete Paare", "efk"}, {"Messwertreihe", "wrt"}, {"Datenpaare", "kor"}, {"Splinepaare", "spl"},
    {"Punktepaare", "itp"},     {"Tabellenwerte", "grf"}, {"Messwerte", "mne"},  {"Polynomkoeffizienten", "kop"},
};

}  // namespace

TForm13::TForm13() : PageWindow(kProgram) {
  setDataFileKinds(kDataFileKinds);
  openPage();
  offerTools();
  onMouseWheel = [this](const ui::MouseEvent& event) {
    if (S30.visible() && event.wheel != 0) zoomBy(base::wheelMagnification(event));
  };
}

void TForm13::offerTools() {
  const AnalysisPage::Tools tools = static_cast<const AnalysisPage&>(page()).tools;
  for (ui::Control* button :
       {static_cast<ui::Control*>(&S30), static_cast<ui::Control*>(&S49), static_cast<ui::Control*>(&S52)}) {
    button->setVisible(tools.zoom);
  }
  S12.setVisible(tools.grid);
  S17.setVisible(tools.grid);
  S12.setChecked(plot::options.grid);
  S17.setChecked(plot::options.millimeterGrid);
}

void TForm13::zoomBy(double factor) {
  vergroesserung /= factor;
  repaintPage();
}

void TForm13::S49C() {
  vergroesserung = 1;
  repaintPage();
}

void TForm13::S12C() {
  plot::options.grid = S12.toggle();
  repaintPage();
}

void TForm13::S17C() {
  plot::options.millimeterGrid = S17.toggle();
  repaintPage();
}

void drawPlotPreview(ui::Canvas& canvas, double halfWidth, double wideHalfWidth) {
  canvas.font.size = 9;
  plot::drawInColour(canvas, halfWidth * vergroesserung, wideHalfWidth * vergroesserung);
}

void fitColumns(ui::ListBox& table, const std::vector<ui::Label*>& headings) {
  constexpr int kGap = 16;
  std::vector<int> widths;
  for (const ui::Label* heading : headings) widths.push_back(ui::textWidth(heading->font(), heading->caption()) + kGap);
  const ui::Font font = table.font();
  for (const std::string& line : table.items()) {
    const std::vector<std::string> fields = platform::split(line, '\t');
    for (std::size_t c = 0; c + 1 < fields.size() && c < widths.size(); ++c)
      widths[c] = std::max(widths[c], ui::textWidth(font, fields[c]) + kGap);
  }
  std::vector<int> stops;
  for (const int width : widths) stops.push_back((stops.empty() ? 0 : stops.back()) + width);
  table.setTabStops(stops);
  for (std::size_t c = 0; c + 1 < headings.size(); ++c) headings[c]->setWidth(widths[c]);
}

}  // namespace topics::functions
