#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/color.h"

namespace ui {

/// How text looks. A family that is not installed is replaced by a similar one: "Verdana" by DejaVu Sans,
/// "Courier New" by a monospaced and "Times New Roman" by a serif font. In the families "Symbol" and "Wingdings"
/// each character is drawn as its Unicode equivalent, so "a" in "Symbol" gives α.
struct Font {
  std::string name = "Verdana";
  double size = 10;  ///< Points; a point is 4/3 logical pixels.
  Color color = kBlack;
  bool bold = false;
  bool italic = false;
  bool underline = false;
  bool strikeOut = false;
  double angle = 0;  ///< Degrees, counter-clockwise about the place where the text is put. Canvases only.

  /// The height of the em square in logical pixels.
  double pixelSize() const { return size * 4 / 3; }
  void setPixelSize(double pixels) { size = pixels * 3 / 4; }

  friend bool operator==(const Font&, const Font&) = default;
};

// Measures in logical pixels. They ignore the font's angle. Text is measured and drawn on the main thread only.
int textWidth(const Font& font, std::string_view text);
/// The height of a line.
int textHeight(const Font& font);
/// From the top of a line to its base line.
int textAscent(const Font& font);

/// The text broken into lines no wider than `width`, as a memo of that width wraps it: at blanks, and a word that is
/// too long by itself anywhere. Line feeds start new lines. An empty text has none.
std::vector<std::string> wrapText(const Font& font, std::string_view text, int width);

/// The installed font families, sorted.
std::vector<std::string> fontFamilies();

/// Text written for the "Symbol" font as Unicode: "a + b" gives "α + β".
std::string symbolToUnicode(std::string_view text);
/// Text written for the "Wingdings" font as Unicode.
std::string wingdingsToUnicode(std::string_view text);

/// Makes the families of a font file available for as long as the object lives.
class PrivateFont {
 public:
  explicit PrivateFont(std::string_view fileContents);
  ~PrivateFont();
  PrivateFont(const PrivateFont&) = delete;
  PrivateFont& operator=(const PrivateFont&) = delete;

  /// False if the contents were no font.
  bool loaded() const { return id_ >= 0; }

 private:
  int id_ = -1;
};

}  // namespace ui
