#include "shell/lexicon/page_printing.h"

#include "base/globals.h"
#include "base/picture_output.h"
#include "platform/ui/printer.h"
#include "shell/lexicon/page_layout.h"
#include "shell/lexicon/rtf.h"

namespace shell {

void printPage(Page page, const ui::Bitmap& picture) {
  page.lines.insert(page.lines.begin(), {Line::Kind::Heading, {{.text = page.title}}});
  page.lines.insert(page.lines.end(), {Line{}, {Line::Kind::Text, {{.text = kSourceNotice}}}});

  ui::PrintJob job(base::kProductTitle);
  const ui::Box area = base::printArea(job.metrics());
  const PageLayout layout = layOutPage(page, {.font = {base::druckschrift, 1.0 * base::druckschriftgroesse},
                                              .width = area.width(),
                                              .pictureSize = picture.size(),
                                              .colorCrossReferences = base::querverweise,
                                              .forPrinter = true});
  job.canvas().draw(area.topLeft(), picture);
  double sheetTop = 0;
  for (const PageLayout::Row& row : layout.rows) {
    if (row.bottom - sheetTop > area.height() && row.top > sheetTop) {
      job.newPage();
      sheetTop = row.top;
    }
    row.figure.draw(job.canvas(), area.topLeft() + ui::Vec2{0, row.baseline - sheetTop});
  }
}

}  // namespace shell
