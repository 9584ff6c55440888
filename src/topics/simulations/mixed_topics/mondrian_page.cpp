#include "topics/simulations/mixed_topics/mondrian_page.h"

#include "base/output.h"
#include "platform/random.h"
#include "platform/ui/bitmap.h"
#include "platform/ui/canvas.h"
#include "topics/simulations/mixed_topics/mixed_window.h"
#include "topics/simulations/mixed_topics/mondrian.h"

namespace topics::simulations {

MondrianPage::MondrianPage(base::PageWindow& window) : Page(window) {
  RG2.setColumns(3);
  window.setOutput(base::outputOf(Pb2));
  onEnter = [this] { Pb2.invalidate(); };
}

void MondrianPage::D12C() {
  const RandomBelow random = [](int n) { return platform::randomBelow(n); };
  const std::vector<TMondrianRechteck> rectangles = mondrianRectangles(Rm2.value(), Rm3.value(), Rm1.value(), random);
  ui::Canvas& canvas = Pb2.canvas();
  if (static_cast<int>(rectangles.size()) < Rm1.value()) {
    canvas.font = ui::Font{.name = "Verdana", .size = 11, .color = ui::Color{192, 0, 0}};
    canvas.textOut(20, 20, "Ein so langes und schmales Bild lässt sich nicht in ausgewogene Rechtecke teilen.");
    canvas.textOut(20, 42, "Die längere Seite darf höchstens achtmal so lang sein wie die kürzere.");
    return;
  }
  ui::Bitmap picture(Rm2.value(), Rm3.value(), ui::kWhite);
  ui::Canvas& on = picture.canvas();
  on.pen = ui::Pen{ui::kBlack};
  for (int i = 0; i < static_cast<int>(rectangles.size()); ++i) {
    const TMondrianRechteck& r = rectangles[i];
    on.brush = ui::Brush(mondrianColour(RG2.index(), i, Rx4.value(), random));
    on.rectangle(r.xlinks, r.yoben, r.xrechts, r.yunten);
  }
  canvas.draw((Pb2.width() - picture.width()) / 2, (Pb2.height() - picture.height()) / 2, picture);
}

const base::PageRegistration<MondrianPage> registration(
    {.program = Tpformx11::kProgram, .page = Tpformx11::kMondrian, .title = "Mondrian-Bilder", .helpContext = 825});

}  // namespace topics::simulations
