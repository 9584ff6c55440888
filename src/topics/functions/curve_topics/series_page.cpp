// The sum of a term over P = s, …, e, and on request all partial sums one after the other, so that the series is
// seen to converge.

#include <cmath>

#include "base/field_reading.h"
#include "base/number_text.h"
#include "base/output.h"
#include "base/plot_list.h"
#include "base/resources.h"
#include "platform/checked.h"
#include "platform/ui/application.h"
#include "platform/ui/controls.h"
#include "plot/commands.h"
#include "plot/mapping.h"
#include "terms/term_state.h"
#include "topics/functions/curve_topics/series_bounds.h"
#include "topics/functions/curve_topics/topics_window.h"

namespace topics::functions {
namespace {

class SeriesPage : public TopicPage {
 public:
  explicit SeriesPage(base::PageWindow& window) : TopicPage(window, {.wheel = false}) {
    onRepaint = [this] { D14C(); };
    onEnter = [this] { D14C(); };
    stopComputation = [this] {
      const bool running = !reihebereit_;
      reihebereit_ = true;
      return running;
    };
    window.setOutput(base::vectorOutput(PB10, [this](ui::Canvas& canvas) { PaintBox1Paintx(canvas, false); }));
    std::vector<std::string> library = base::textlisteladen("freihe");
    for (std::string& term : library) term = base::shownTerm(std::move(term));
    LB1.setItems(library);
    if (LB1.count() > 0) {
      LB1.setIndex(0);
      E52.setText(LB1.currentItem());
    }
  }

 private:
  /// "Darstellung" draws; while the partial sums are drawn it is "Abbruch" and stops them.
  void D14C() {
    if (!reihebereit_) {
      reihebereit_ = true;
      return;
    }
    // A refused entry leaves no picture of the last one.
    readable_ = false;
    PB10.invalidate();
    base::readTerm(E52);
    base::readNumber(E53);
    base::readNumber(E51);
    readable_ = true;
  }
  void PaintBox1Paintx(ui::Canvas& canvas, bool approximations);
  void drawPartialSums(ui::Canvas& canvas, const SeriesBounds& bounds);

  bool reihebereit_ = true;
  bool readable_ = true;  ///< whether the fields held what the picture needs when "Darstellung" was pressed

  ui::ScrollBox side_{*this, ui::dockLeft(360) | ui::background(ui::theme::kPanel)};
  ui::Edit E52{side_, "Funktionalreihe Y =", "X*SIN(X)", ui::upperCase() | ui::takesTerm()};
  ui::Edit E53{side_, "Anfangsparameter P", "1", ui::width(70) | ui::takesNumber()};
  ui::Edit E51{side_, "Endparameter P", "10", ui::width(70) | ui::takesNumber()};
  ui::ListBox LB1{side_,
                  "Bibliothek",
                  {},
                  [this] {
                    if (LB1.index() >= 0) E52.setText(LB1.currentItem());
                  },
                  ui::height(200)};
  ui::DefaultButton D14{side_, "Darstellung", [this] { D14C(); }};
  ui::CheckBox CB3{side_, "Ausgangsfunktion zeichnen", false, [this] { D14C(); }};
  ui::CheckBox CB4{side_, "alle Näherungen zeichnen", false, [this] { D14C(); }};
  ui::PaintBox PB10{*this, [this] { PaintBox1Paintx(PB10.canvas(), CB4.checked()); },
                    ui::dockClient() | ui::smooth() | ui::name("Bild")};
};

void SeriesPage::PaintBox1Paintx(ui::Canvas& canvas, bool approximations) {
  canvas.clear();
  if (!readable_) return;
  const std::string term = E52.text();
  const base::FieldReading start = base::readFieldText(E53.text(), E53.fieldRule(), {});
  const base::FieldReading end = base::readFieldText(E51.text(), E51.fieldRule(), {});
  if (!start.taken() || !end.taken()) return;
  // The bounds that the sums use, as the fields then show.
  const SeriesBounds bounds = seriesBounds(start.value, end.value);
  if (bounds.start != start.value) base::showValueUsed(E53, std::to_string(bounds.start));
  if (bounds.shownEnd != end.value) base::showValueUsed(E51, std::to_string(bounds.shownEnd));
  auto& memory = terms::termspeicher;
  memory.Q = bounds.shownEnd;
  memory.P = 1;
  base::zeichenlisteleeren();
  base::zeichenlistefunktion(" ");
  if (CB3.checked()) base::zeichenlistefunktion(term);
  base::zeichenlistetext("#R");
  base::zeichenlistetext(term);
  base::zeichenlisteganzzahl(bounds.start);
  base::zeichenlisteganzzahl(bounds.end);
  canvas.clear();
  drawFunctionPicture(canvas, 8, 10, 10, [&] {
    if (approximations) drawPartialSums(canvas, bounds);
    canvas.brush = ui::Brush::clear();
    canvas.pen = {ui::Color(255, 0, 0)};
  });
}

void SeriesPage::drawPartialSums(ui::Canvas& canvas, const SeriesBounds& bounds) {
  reihebereit_ = false;
  D14.setCaption("Abbruch");
  const std::string term = E52.text();
  for (const int m : partialSumEnds(bounds)) {
    base::zeichenlisteleeren();
    base::zeichenlistefunktion(" ");
    base::zeichenlistetext("#R");
    base::zeichenlistetext(term);
    base::zeichenlisteganzzahl(bounds.start);
    base::zeichenlisteganzzahl(m);
    plot::zeichnen(canvas);
    // Lets "Abbruch" through, and the picture grow on the screen.
    if (!ui::processMessages() || reihebereit_) break;
  }
  D14.setCaption("Darstellung");
  reihebereit_ = true;
}

const base::PageRegistration<SeriesPage> registration(
    {.program = Tphy1::kProgram, .page = 8, .title = "Funktionalreihe", .helpContext = 198});

}  // namespace
}  // namespace topics::functions
