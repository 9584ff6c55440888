#include "base/output.h"

#include "base/dialogs.h"
#include "base/picture_output.h"
#include "base/text_output.h"
#include "platform/ui/bitmap.h"
#include "platform/ui/clipboard.h"
#include "platform/ui/fields.h"
#include "platform/ui/paint_box.h"

namespace base {

Output outputOf(ui::PaintBox& box) {
  return {[&box] { paintboxdrucken(box); }, [&box] { paintboxkopieren(box); }, [&box] { paintboxspeichern(box); }};
}

Output outputOf(ui::Image& image) {
  return {[&image] { bilddrucken(image); }, [&image] { bildkopieren(image); }, [&image] { bildspeichern(image); }};
}

Output bitmapOutput(std::function<ui::Bitmap()> picture) {
  return {[picture] { bitmapdrucken(picture()); }, [picture] { ui::clipboard::setBitmap(picture()); },
          [picture] { bitmapspeichern(picture()); }};
}

Output vectorOutput(ui::PaintBox& box, Drawing draw) {
  const Drawing drawLikeBox = [&box, draw = std::move(draw)](ui::Canvas& canvas) {
    canvas.smooth = box.smooth();
    draw(canvas);
  };
  const auto print = [&box, drawLikeBox] {
    const PictureKind kind = druckartwaehlen();
    if (kind == kAsBitmap) paintboxdrucken(box);
    if (kind == kAsVectors) vektorgrafikdrucken(box.width(), box.height(), drawLikeBox);
  };
  const auto copy = [&box, drawLikeBox] {
    const PictureKind kind = kopierartwaehlen();
    if (kind == kAsBitmap) paintboxkopieren(box);
    if (kind == kAsVectors) vektorgrafikkopieren(box.width(), box.height(), drawLikeBox);
  };
  return {print, copy, [&box, drawLikeBox] { abbildungspeichern(box.width(), box.height(), drawLikeBox); }};
}

Output outputOf(ui::ListBox& list) {
  Output output = textOutput([&list] { return linesWithHeader(list); });
  output.print = [&list] { listboxdrucken(list); };
  return output;
}

Output outputOf(ui::Memo& memo) {
  return textOutput([&memo] { return memo.lines(); });
}

Output textOutput(std::function<std::vector<std::string>()> lines) {
  return {[lines] { textlistedrucken(lines()); }, [lines] { copyLines(lines()); }, [lines] { saveLines(lines()); }};
}

}  // namespace base
