#include "platform/ui/font.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QTextLayout>
#include <algorithm>
#include <map>
#include <tuple>
#include <unordered_map>
#include <utility>

#include "platform/ui/qt/bitmap_access.h"
#include "platform/ui/qt/gui_session.h"
#include "platform/ui/qt/text_layout.h"

namespace ui {
namespace {

constexpr int kMaxPixelSize = 2000;
constexpr std::size_t kMaxCachedFaces = 200;
constexpr std::size_t kMaxCachedBytes = 100'000;  // of text in one face

// The Unicode equivalents of the codes 32 … 126 and 160 … 255. A blank stands where there is none.
constexpr std::u32string_view kSymbol =
    U" !∀#∃%&∋()∗+,−./0123456789:;<=>?≅ΑΒΧΔΕΦΓΗΙϑΚΛΜΝΟΠΘΡΣΤΥςΩΞΨΖ[∴]⊥_‾αβχδεφγηιϕκλμνοπθρστυϖωξψζ{|}∼"
    U"€ϒ′≤⁄∞ƒ♣♦♥♠↔←↑→↓°±″≥×∝∂•÷≠≡≈…⏐⎯↵ℵℑℜ℘⊗⊕∅∩∪⊃⊇⊄⊂⊆∈∉∠∇®©™∏√⋅¬∧∨⇔⇐⇑⇒⇓◊⟨®©™∑⎛⎜⎝⎡⎢⎣⎧⎨⎩⎪ ⟩∫⌠⎮⌡⎞⎟⎠⎤⎥⎦⎫⎬⎭ ";
constexpr std::u32string_view kWingdings =
    U" ✏✂✁  ▤ ☎✆✉✉    ❒❐▯▤▤▥⌛⌨      ✇✍✍✌   ☜☞☝☟ ☺😐☹ ☠⚐⚑✈☼ ❄✝✞✝✠✡☪☯ॐ☸♈♉♊♋♌♍♎♏♐♑♒♓&&●❍■□□❑❒⬧⧫◆❖⬥⌧⍓⌘❀✿❝❞"
    U"·○○○◉◎○▪◻✦✦★✶✴✹✵⌖⌖⟡⌑ ✪✰◷◷◷◶◶◶◵◵◵◴◴◴↲↳↰↱⬑⬏⬐⬎⌘⌘❦❦❦❦❧❧❧❧⌫⌦◄➢▲▼◄➲▲▼←→↑↓↖↗↙↘⬅➔⬆⬇⬉⬈⬋⬊⇦⇨⇧⇩⬄⇳⬁⬀⬃⬂▭▫✗✓☒☑ ";
constexpr std::size_t kLowCodes = 95;
static_assert(kSymbol.size() == kLowCodes + 96 && kWingdings.size() == kSymbol.size());

QString fromUtf8(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

QString translated(std::string_view text, std::u32string_view table) {
  std::u32string characters = fromUtf8(text).toStdU32String();
  for (char32_t& c : characters) {
    if (c >= 32 && c < 127) {
      c = table[c - 32];
    } else if (c >= 160 && c < 256) {
      c = table[c - 160 + kLowCodes];
    }
  }
  return QString::fromStdU32String(characters);
}

QStringList candidatesFor(const std::string& name) {
  if (name == "Symbol" || name == "Wingdings") return {"DejaVu Sans"};
  const QString family = QString::fromStdString(name);
  if (name.starts_with("Courier")) return {family, "Liberation Mono", "DejaVu Sans Mono"};
  if (name.starts_with("Times")) return {family, "Liberation Serif", "Nimbus Roman", "DejaVu Serif"};
  if (name.starts_with("Arial")) return {family, "Liberation Sans", "Nimbus Sans", "DejaVu Sans"};
  return {family, "DejaVu Sans"};
}

/// The installed ones of the candidates. A family that is missing is left out rather than handed to the system,
/// whose replacement would depend on whatever else is installed (fonts for other scripts, say).
QStringList familiesFor(const std::string& name) {
  QStringList candidates = candidatesFor(name);
  QStringList installed;
  for (const QString& family : candidates)
    if (QFontDatabase::hasFamily(family)) installed.append(family);
  return installed.isEmpty() ? candidates : installed;
}

int wholePixelSize(const Font& font) { return std::clamp(toPixel(font.pixelSize()), 1, kMaxPixelSize); }

/// A font with its measures and the texts that have been shaped in it.
class Face {
 public:
  explicit Face(const Font& font) : font_(toQFont(font)) {
    const QFontMetricsF metrics(font_);
    ascent_ = toPixel(std::ceil(metrics.ascent() - 0.01));
    height_ = ascent_ + toPixel(metrics.descent());
  }

  int ascent() const { return ascent_; }
  int height() const { return height_; }

  const TextLayout& layout(const Font& font, std::string_view text) {
    std::string key(text);
    if (const auto found = layouts_.find(key); found != layouts_.end()) return found->second;
    cachedBytes_ += text.size() + 1;
    if (cachedBytes_ > kMaxCachedBytes) {
      layouts_.clear();
      cachedBytes_ = text.size();
    }
    return layouts_.emplace(std::move(key), shape(displayText(font, text))).first->second;
  }

 private:
  TextLayout shape(const QString& text) const {
    QTextLayout layout(text, font_);
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    option.setTextDirection(Qt::LeftToRight);
    option.setFlags(QTextOption::IncludeTrailingSpaces);
    layout.setTextOption(option);
    layout.setCacheEnabled(true);
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    const double width = std::max(line.horizontalAdvance(), line.cursorToX(static_cast<int>(text.size())));
    return {layout.glyphRuns(), {0, ascent_ - line.ascent()}, toPixel(width)};
  }

  QFont font_;
  int ascent_;
  int height_;
  std::unordered_map<std::string, TextLayout> layouts_;
  std::size_t cachedBytes_ = 0;
};

using FaceKey = std::tuple<int, bool, bool, bool, bool, std::string>;

std::map<FaceKey, Face>& faces() {
  static auto& cache = *new std::map<FaceKey, Face>;  // emptied while Qt's fonts still exist, see `faceOf`
  return cache;
}

Face& faceOf(const Font& font) {
  FaceKey key{wholePixelSize(font), font.bold, font.italic, font.underline, font.strikeOut, font.name};
  if (const auto found = faces().find(key); found != faces().end()) return found->second;
  requireGui();
  if (faces().empty()) qAddPostRoutine([] { faces().clear(); });
  if (faces().size() == kMaxCachedFaces) faces().clear();
  return faces().emplace(std::move(key), font).first->second;
}

}  // namespace

QString displayText(const Font& font, std::string_view text) {
  QString result = font.name == "Symbol"      ? translated(text, kSymbol)
                   : font.name == "Wingdings" ? translated(text, kWingdings)
                                              : fromUtf8(text);
  for (QChar& c : result) {
    if (c < u' ') c = u' ';
  }
  return result;
}

const TextLayout& layoutText(const Font& font, std::string_view text) { return faceOf(font).layout(font, text); }

int textWidth(const Font& font, std::string_view text) { return text.empty() ? 0 : layoutText(font, text).width; }

int textHeight(const Font& font) { return faceOf(font).height(); }

int textAscent(const Font& font) { return faceOf(font).ascent(); }

namespace {

/// The longest start of `word`, at least one character, that is no wider than `width`.
std::size_t fittingPrefix(const Font& font, std::string_view word, int width) {
  std::size_t fits = 0;
  for (std::size_t end = 1; end <= word.size(); ++end) {
    if (end < word.size() && (static_cast<unsigned char>(word[end]) & 0xC0) == 0x80) continue;  // inside a character
    if (fits > 0 && textWidth(font, word.substr(0, end)) > width) break;
    fits = end;
  }
  return fits;
}

}  // namespace

std::vector<std::string> wrapText(const Font& font, std::string_view text, int width) {
  std::vector<std::string> lines;
  if (text.empty()) return lines;
  std::size_t start = 0;
  while (start <= text.size()) {
    const std::size_t end = std::min(text.find('\n', start), text.size());
    std::string_view paragraph = text.substr(start, end - start);
    std::string line;
    while (!paragraph.empty()) {
      const std::size_t blank = std::min(paragraph.find(' '), paragraph.size());
      std::string_view word = paragraph.substr(0, blank);
      paragraph.remove_prefix(std::min(blank + 1, paragraph.size()));
      const std::string joined = line.empty() ? std::string(word) : line + ' ' + std::string(word);
      if (textWidth(font, joined) <= width) {
        line = joined;
        continue;
      }
      if (!line.empty()) lines.push_back(std::exchange(line, {}));
      while (textWidth(font, word) > width) {
        const std::size_t cut = fittingPrefix(font, word, width);
        if (cut >= word.size()) break;
        lines.emplace_back(word.substr(0, cut));
        word.remove_prefix(cut);
      }
      line = word;
    }
    lines.push_back(line);
    start = end + 1;
  }
  return lines;
}

std::vector<std::string> fontFamilies() {
  requireGui();
  std::vector<std::string> names;
  for (const QString& family : QFontDatabase::families()) names.push_back(family.toStdString());
  return names;
}

std::string symbolToUnicode(std::string_view text) { return translated(text, kSymbol).toStdString(); }

std::string wingdingsToUnicode(std::string_view text) { return translated(text, kWingdings).toStdString(); }

PrivateFont::PrivateFont(std::string_view fileContents) {
  requireGui();
  id_ = QFontDatabase::addApplicationFontFromData({fileContents.data(), static_cast<qsizetype>(fileContents.size())});
  faces().clear();
}

PrivateFont::~PrivateFont() {
  faces().clear();
  if (loaded()) QFontDatabase::removeApplicationFont(id_);
}

QFont toQFont(const Font& font) {
  QFont result(familiesFor(font.name));
  result.setPixelSize(wholePixelSize(font));
  result.setBold(font.bold);
  result.setItalic(font.italic);
  result.setUnderline(font.underline);
  result.setStrikeOut(font.strikeOut);
  // Widths then do not depend on the resolution, so a picture is laid out alike on every screen and on paper.
  result.setHintingPreference(QFont::PreferVerticalHinting);
  return result;
}

Font fromQFont(const QFont& font) {
  return {.name = font.family().toStdString(),
          .size = font.pixelSize() > 0 ? std::round(font.pixelSize() * 0.75) : font.pointSizeF(),
          .bold = font.bold(),
          .italic = font.italic(),
          .underline = font.underline(),
          .strikeOut = font.strikeOut()};
}

}  // namespace ui
