#include "base/picture_note.h"

#include <string>

#include "platform/text.h"
#include "platform/ui/canvas.h"

namespace base {

void writeNote(ui::Canvas& canvas, double x, double y, double width, std::string_view text) {
  std::string line;
  const auto flush = [&] {
    if (line.empty()) return;
    canvas.textOut(x, y, line);
    y += canvas.textHeight();
    line.clear();
  };
  for (const std::string& word : platform::splitWords(text)) {
    const std::string longer = line.empty() ? word : line + " " + word;
    if (!line.empty() && canvas.textWidth(longer) > width) {
      flush();
      line = word;
    } else {
      line = longer;
    }
  }
  flush();
}

}  // namespace base
