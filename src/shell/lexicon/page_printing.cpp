#include "shell/lexicon/page_printing.h"

#include "base/globals.h"
#include "base/picture_output.h"
#include "pages/page_layout.h"
#include "platform/ui/printer.h"
#include "shell/lexicon/rtf.h"

namespace shell {

void printPage(pages::Page page, const ui::Bitmap& picture) {
  page.lines.insert(page.lines.begin(), {pages::Line::Kind::Heading, {{.text = page.title}}});
  page.lines.insert(page.lines.end(), {pages::Line{}, {pages::Line::Kind::Text, {{.text = kSourceNotice}}}});

  ui::PrintJob job(base::kProductTitle);
  const ui::Box area = base::printArea(job.metrics());
  const pages::PageLayout layout =
      pages::layOutPage(page, {.font = {base::druckschrift, 1.0 * base::druckschriftgroesse},
                               .width = area.width(),
                               .pictureSize = picture.size(),
                               .colorCrossReferences = base::querverweise,
                               .forPrinter = true});
  job.canvas().draw(area.topLeft(), picture);
  double sheetTop = 0;
  for (const pages::PageLayout::Row& row : layout.rows) {
    if (row.bottom - sheetTop > area.height() && row.top > sheetTop) {
      job.newPage();
      sheetTop = row.top;
    }
    row.figure.draw(job.canvas(), area.topLeft() + ui::Vec2{0, row.baseline - sheetTop});
  }
}

}  // namespace shell
