#include "shell/lexicon/rtf.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <utility>

#include "pages/drawing.h"
#include "pages/formula.h"
#include "platform/error.h"
#include "platform/format.h"
#include "platform/text.h"
#include "platform/ui/bitmap.h"
#include "platform/ui/image_file.h"

namespace shell {
namespace {

using Kind = pages::Formula::Kind;

constexpr std::string_view kBodyStart = R"(\viewkind4\uc1\pard\f0\fs20)";
constexpr double kTwipsPerPixel = 15;  // at 96 pixels an inch
constexpr double kPictureScale = 2;    // real pixels for each logical one, so that a printed picture stays sharp
constexpr double kPictureWidth = 440;

std::string escaped(std::string_view text) {
  std::string rtf;
  const auto addUnit = [&rtf](char32_t unit) { rtf += fmt::format("\\u{}?", static_cast<std::int16_t>(unit)); };
  for (const char32_t c : platform::toUtf32(text)) {
    if (c > 0xFFFF) {
      addUnit(0xD800 + ((c - 0x10000) >> 10));
      addUnit(0xDC00 + (c & 0x3FF));
    } else if (c > 0x7F) {
      addUnit(c);
    } else {
      if (c == '\\' || c == '{' || c == '}') rtf += '\\';
      rtf += static_cast<char>(c);
    }
  }
  return rtf;
}

/// Of two blanks that meet, one is dropped, unless the first only ends a control word.
void append(std::string& rtf, std::string_view more) {
  if (more.starts_with(' ') && rtf.ends_with(' ') && !rtf.ends_with("\\nosupersub ")) more.remove_prefix(1);
  rtf += more;
}

/// Writes a formula in one line. RTF knows one level of indices, so deeper ones are written with "^" and "_".
class LinearFormula {
 public:
  explicit LinearFormula(bool inScript = false) : inScript_(inScript) {}

  std::string write(const pages::Formula& node) const {
    const std::vector<pages::Formula>& parts = node.parts;
    switch (node.kind) {
      case Kind::Symbol: return symbol(node.text);
      case Kind::Text: return escaped(node.text);
      case Kind::Function: return " " + escaped(node.text) + " ";
      case Kind::Row:
      case Kind::Brackets: return joined(parts, "");
      case Kind::Scripts: return write(parts[0]) + script(parts[1], "sub", "_") + script(parts[2], "super", "^");
      case Kind::Fraction: return operand(parts[0]) + "/" + operand(parts[1]) + (inScript_ ? "" : " ");
      case Kind::Binomial: return "(" + operand(parts[0]) + escaped(" über ") + operand(parts[1]) + ")";
      case Kind::Root: return script(parts[0], "super", "^") + escaped("√") + operand(parts[1]);
      case Kind::Overline: return overlined(parts[0]);
      case Kind::Vector: return write(parts[0]) + escaped("\u20D7");
      case Kind::Cases: return "\\{ " + table(node) + " \\}";
      case Kind::Matrix: return "(" + table(node) + ")";
    }
    return {};
  }

 private:
  std::string symbol(const std::string& sign) const {
    const bool isSpaced = !inScript_ && platform::contains("=<>≤≥≠≈≡∼→+−±·", sign);
    return isSpaced ? " " + escaped(sign) + " " : escaped(sign);
  }

  std::string joined(const std::vector<pages::Formula>& parts, std::string_view separator) const {
    std::string rtf;
    for (const pages::Formula& part : parts) {
      if (&part != &parts.front()) rtf += separator;
      append(rtf, write(part));
    }
    return rtf;
  }

  std::string table(const pages::Formula& node) const {
    platform::Lines lines;
    for (const pages::Formula& line : node.parts) lines.push_back(joined(line.parts, ", "));
    return platform::join(lines, "; ");
  }

  std::string operand(const pages::Formula& row) const {
    const bool isSimple = row.parts.size() == 1 && row.parts[0].kind != Kind::Fraction;
    return isSimple ? write(row) : "(" + write(row) + ")";
  }

  std::string overlined(const pages::Formula& row) const {
    std::string rtf;
    for (const pages::Formula& part : row.parts) {
      if (part.kind == Kind::Symbol) {
        for (const char32_t c : platform::toUtf32(part.text)) rtf += escaped(platform::toUtf8(c) + "\u0305");
      } else {
        rtf += write(part);
      }
    }
    return rtf;
  }

  std::string script(const pages::Formula& row, std::string_view word, const std::string& sign) const {
    if (row.empty()) return {};
    if (inScript_) return sign + operand(row);
    return fmt::format("\\{} {}\\nosupersub ", word, LinearFormula(true).write(row));
  }

  bool inScript_;
};

std::string spansAsRtf(const std::vector<pages::Span>& spans) {
  std::string rtf;
  int level = 0;
  for (const pages::Span& span : spans) {
    if (span.raise != level) rtf += span.raise > 0 ? "\\super " : span.raise < 0 ? "\\sub " : "\\nosupersub ";
    level = span.raise;
    if (span.kind == pages::Span::Kind::Tab) {
      rtf += "\\tab ";
    } else if (span.isFormula()) {
      append(rtf, LinearFormula().write(pages::parseFormula(span.text)));
    } else if (!pages::hasIcon(span.link.kind)) {
      rtf += escaped(span.text);
    }
  }
  return level == 0 ? rtf : rtf + "\\nosupersub ";
}

/// A picture of the page as PNG in hexadecimal digits, or nothing if it cannot be drawn.
std::string pictureAsRtf(const pages::Line& line) {
  pages::Figure figure;
  try {
    figure = pages::layOutDrawing(pages::parseDrawing(line.drawing), kPictureWidth, {});
  } catch (const platform::Error&) {
    return {};
  }
  const ui::Size size{static_cast<int>(std::ceil(figure.width)), static_cast<int>(std::ceil(figure.height()))};
  ui::Bitmap bitmap(size, ui::kWhite, kPictureScale);
  figure.draw(bitmap.canvas(), {0, figure.ascent});
  std::string rtf = fmt::format(R"({{\pict\pngblip\picw{}\pich{}\picwgoal{}\pichgoal{} )", size.width * kPictureScale,
                                size.height * kPictureScale, size.width * kTwipsPerPixel, size.height * kTwipsPerPixel);
  for (const char byte : ui::encodeImage(bitmap, ui::ImageFormat::Png)) {
    rtf += fmt::format("{:02x}", static_cast<unsigned char>(byte));
  }
  return rtf + "}";
}

std::string base64(std::string_view bytes) {
  constexpr std::string_view kDigits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string text;
  for (std::size_t i = 0; i < bytes.size(); i += 3) {
    std::uint32_t group = 0;
    for (std::size_t k = 0; k < 3; ++k) {
      group = group << 8 | (i + k < bytes.size() ? static_cast<unsigned char>(bytes[i + k]) : 0);
    }
    for (std::size_t k = 0; k < 4; ++k) text += i + k <= bytes.size() ? kDigits[(group >> (18 - 6 * k)) & 63] : '=';
  }
  return text;
}

/// Turns the control words of our own RTF into tags, or into plain text.
class HtmlWriter {
 public:
  explicit HtmlWriter(bool plain = false) : plain_(plain) {}

  /// The paragraphs, each without its end.
  std::vector<std::string> convert(std::string_view rtf) {
    rest_ = rtf;
    while (!rest_.empty()) {
      const char c = take();
      if (c != '\\') {
        if (c != '\r' && c != '\n' && c != '{' && c != '}') addCharacter(c);
      } else if (!rest_.empty() && platform::isAsciiLetter(rest_.front())) {
        controlWord();
      } else if (!rest_.empty()) {
        addCharacter(take());
      }
    }
    endParagraph();
    return std::move(paragraphs_);
  }

 private:
  char take() {
    const char c = rest_.front();
    rest_.remove_prefix(1);
    return c;
  }

  void addCharacter(char c) {
    paragraph_ += plain_ || (c != '<' && c != '&') ? std::string(1, c) : c == '<' ? "&lt;" : "&amp;";
  }

  void controlWord() {
    static const std::map<std::string, std::string_view> kTags{{"tab", "\t"},
                                                               {"b", "<b>"},
                                                               {"b0", "</b>"},
                                                               {"super", "<sup>"},
                                                               {"sub", "<sub>"},
                                                               {"cf0", "</font>"},
                                                               {"cf1", "<font color=\"#0000ff\">"},
                                                               {"cf2", "<font color=\"#ff0000\">"}};
    const std::size_t size = std::min(rest_.find_first_of(" ?\\\r\n"), rest_.size());
    const std::string word(rest_.substr(0, size));
    rest_.remove_prefix(size);
    if (rest_.starts_with(' ') || rest_.starts_with('?')) take();

    if (word == "pict") return picture();
    if (const auto code = word.starts_with('u') ? platform::parseInt(word.substr(1)) : std::nullopt) {
      const auto unit = static_cast<std::uint16_t>(*code);
      paragraph_ += plain_ ? platform::toUtf8(char32_t{unit}) : fmt::format("&#{};", unit);
    } else if (word == "par") {
      endParagraph();
    } else if (word == "nosupersub") {
      plain_ ? endScript() : void(paragraph_ += raised_ ? "</sup>" : "</sub>");
    } else if (const auto tag = kTags.find(word); tag != kTags.end()) {
      if (!plain_ || word == "tab") paragraph_ += tag->second;
      if (word == "super" || word == "sub") {
        raised_ = word == "super";
        if (plain_) startScript();
      }
    }
  }

  void endParagraph() {
    endScript();
    paragraphs_.push_back(std::exchange(paragraph_, {}));
  }

  void startScript() {
    endScript();
    script_ = {paragraph_.size(), raised_ ? '^' : '_'};
  }

  /// Plain text has no raised or lowered letters: x² becomes "x^2", and x with the index k+1 "x_(k+1)".
  void endScript() {
    if (!script_) return;
    const auto [start, sign] = *std::exchange(script_, std::nullopt);
    const std::string text = paragraph_.substr(start);
    const std::string core = platform::trim(text);
    if (core.empty()) return;
    const bool isWord =
        std::ranges::all_of(core, [](char c) { return platform::isAsciiLetter(c) || platform::isDigit(c); });
    paragraph_.resize(start);
    paragraph_ += sign + (isWord ? core : "(" + core + ")") + text.substr(text.find_last_not_of(' ') + 1);
  }

  struct Script {
    std::size_t start;
    char sign;
  };

  /// The number behind a control word of a picture's group, or 0.
  static int pictureValue(std::string_view group, std::string_view word) {
    const std::size_t at = group.find(word);
    int value = 0;
    if (at != group.npos) std::from_chars(group.data() + at + word.size(), group.data() + group.size(), value);
    return value;
  }

  /// The rest of a picture's group: its control words, then its bytes in hexadecimal digits. The picture is shown at
  /// the size that the words ask for.
  void picture() {
    const std::size_t end = std::min(rest_.find('}'), rest_.size());
    std::string_view group = rest_.substr(0, end);
    rest_.remove_prefix(end);
    const bool isPng = group.starts_with("\\pngblip");
    const int width = pictureValue(group, "\\picwgoal") / static_cast<int>(kTwipsPerPixel);
    const int height = pictureValue(group, "\\pichgoal") / static_cast<int>(kTwipsPerPixel);
    group.remove_prefix(std::min(group.rfind(' ') + 1, group.size()));
    std::string bytes;
    for (std::size_t i = 0; i + 1 < group.size(); i += 2) {
      unsigned value = 0;
      std::from_chars(group.data() + i, group.data() + i + 2, value, 16);
      bytes += static_cast<char>(value);
    }
    if (plain_ || !isPng) return;
    paragraph_ +=
        fmt::format(R"(<img width="{}" height="{}" src="data:image/png;base64,{}">)", width, height, base64(bytes));
  }

  const bool plain_;
  std::string_view rest_;
  std::string paragraph_;
  std::vector<std::string> paragraphs_;
  bool raised_ = false;
  std::optional<Script> script_;  ///< in plain text, where the raised or lowered letters began
};

std::string_view bodyOf(std::string_view rtf) { return rtf.substr(std::min(rtf.find(kBodyStart), rtf.size())); }

/// Paragraphs with tabs in a row: a label with its text, or the lines of a table. HTML has no tab stops, so they become
/// a table, whose columns line up.
std::string tableOf(std::span<const std::string> rows) {
  std::string html = R"(<table cellspacing="0" cellpadding="0">)";
  for (const std::string& row : rows) {
    html += "<tr>";
    for (const std::string& cell : platform::split(row, '\t'))
      html += R"(<td style="padding-right: 16px; white-space: pre-wrap">)" + cell + "</td>";
    html += "</tr>";
  }
  return html + "</table>";
}

}  // namespace

std::vector<std::string> pageAsRtf(const pages::Page& page) {
  std::vector<std::string> rtf{
      R"({\rtf1\ansi\ansicpg1252\deff0\deflang1031)",
      R"({\fonttbl{\f0\fnil\fcharset0 Verdana;})",
      R"({\f1\fnil\fcharset2 Symbol;}{\f2\froman\fprq2\fcharset0 Times New Roman;}})",
      R"({\colortbl ;\red0\green0\blue255;\red255\green0\blue0;})",
      std::string(kBodyStart),
      R"(\b )" + escaped(page.title) + R"(\b0 \par )",
  };
  // Where icon links are left out, the empty lines around them would add up; one is enough.
  bool afterEmptyLine = false;
  for (const pages::Line& line : page.lines) {
    const std::string text = spansAsRtf(line.spans);
    if (line.kind == pages::Line::Kind::Heading) {
      rtf.push_back((afterEmptyLine ? "" : R"(\par)") + std::string(R"(\cf1\b )") + text + R"( \cf0\b0 \par )");
    } else if (line.kind == pages::Line::Kind::Drawing) {
      rtf.push_back(R"(\qc )" + pictureAsRtf(line) + R"(\par\ql )");
    } else if (line.kind == pages::Line::Kind::Remark) {
      rtf.push_back(R"(\cf2\b )" + text + R"( \cf0\b0 \par )");
    } else if (line.kind == pages::Line::Kind::Text && !line.isOnlyIconLinks() && !(text.empty() && afterEmptyLine)) {
      rtf.push_back(text + R"(\par )");
    } else {
      continue;
    }
    afterEmptyLine = line.kind == pages::Line::Kind::Text && text.empty();
  }
  if (!afterEmptyLine) rtf.push_back(R"(\par )");
  rtf.insert(rtf.end(), {kSourceNotice + std::string(R"(\par )"), "}"});
  return rtf;
}

std::string rtfToHtml(std::string_view rtf) {
  const std::vector<std::string> paragraphs = HtmlWriter().convert(bodyOf(rtf));
  std::string html;
  const auto hasTab = [](const std::string& paragraph) { return paragraph.find('\t') != std::string::npos; };
  for (auto at = paragraphs.begin(); at != paragraphs.end();) {
    const auto end = std::find_if(at, paragraphs.end(), [&](const std::string& p) { return hasTab(p) != hasTab(*at); });
    if (hasTab(*at)) {
      html += tableOf({at, end});
    } else {
      // A block ends its last line by itself.
      html += R"(<p style="margin: 0; white-space: pre-wrap">)" + platform::join({at, end}, "<br>") + "</p>";
    }
    at = end;
  }
  return html;
}

std::string rtfToText(std::string_view rtf) { return platform::join(HtmlWriter(true).convert(bodyOf(rtf)), "\n"); }

}  // namespace shell
