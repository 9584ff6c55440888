#include "pages/markup.h"

#include <algorithm>
#include <charconv>
#include <utility>

#include "platform/text.h"
#include "platform/ui/font.h"

namespace pages {
namespace {

constexpr std::string_view kLinkMarker = "»";
constexpr std::string_view kDataEnd = "«";
constexpr std::size_t kCalculationLines = 4;

int leadingInteger(std::string_view text) {
  int value = 0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

/// Removes the text up to `separator` from `text` and returns it; the separator is dropped.
std::string_view takeUntil(std::string_view& text, std::string_view separator) {
  const std::size_t end = text.find(separator);
  const std::string_view head = text.substr(0, end);
  text = end == text.npos ? std::string_view{} : text.substr(end + separator.size());
  return head;
}

std::string_view takeCharacter(std::string_view& text) {
  std::size_t size = text.empty() ? 0 : 1;
  while (size < text.size() && (static_cast<unsigned char>(text[size]) & 0xC0) == 0x80) ++size;
  const std::string_view character = text.substr(0, size);
  text.remove_prefix(size);
  return character;
}

std::string withoutMarker(std::string_view line) {
  takeCharacter(line);
  return std::string(line);
}

std::optional<LinkKind> iconKind(std::string_view text) {
  if (text.size() < 2 || text[1] != ':') return std::nullopt;
  switch (text[0]) {
    case 'B': return LinkKind::Formula;
    case 'C': return LinkKind::Picture;
    case 'F': return LinkKind::Plot;
    case 'G': return LinkKind::Animation;
    case 'R': return LinkKind::PreviousPage;
    case 'T': return LinkKind::Table;
    case 'V': return LinkKind::NextPage;
    default: return std::nullopt;
  }
}

class SpanParser {
 public:
  explicit SpanParser(std::string_view text) : rest_(text) {}

  std::vector<Span> parse() {
    while (!rest_.empty()) {
      addText(std::string(takeUntil(rest_, "$")));
      if (!rest_.empty()) applyCode(takeCharacter(rest_));
    }
    return std::move(spans_);
  }

 private:
  Span& add(Span::Kind kind, std::string text = {}, Link link = {}) {
    return spans_.emplace_back(Span{kind, std::move(text), 0, raise_, bold_, std::move(link)});
  }

  void addText(std::string text, Link link = {}) {
    if (!text.empty()) add(Span::Kind::Text, std::move(text), std::move(link));
  }

  void applyCode(std::string_view code) {
    switch (const char letter = code.front()) {
      case '+': ++raise_; break;
      case '-': --raise_; break;
      case '=': add(Span::Kind::StepBack); break;
      case '(': bold_ = true; break;
      case ')': bold_ = false; break;
      case '>': break;
      case '<':
      case '*': addLink(takeUntil(rest_, "$>")); break;
      case '{': add(Span::Kind::Formula, std::string(takeUntil(rest_, "$}"))); break;
      case '[': add(Span::Kind::DisplayFormula, std::string(takeUntil(rest_, "$}"))); break;
      default:
        if (letter >= '0' && letter <= '9') {
          add(Span::Kind::Tab).tab = letter - '0';
        } else {
          addText(ui::symbolToUnicode(code));
        }
    }
  }

  void addLink(std::string_view text) {
    const bool isAction = text.starts_with(kLinkMarker);
    if (isAction) text.remove_prefix(kLinkMarker.size());
    if (const auto kind = isAction ? iconKind(text) : std::nullopt) return addIconLink(*kind, text.substr(2));

    const std::string target(takeUntil(text, "|"));
    const bool isWeb = target.starts_with("http://") || target.starts_with("https://");
    const LinkKind kind = isAction ? LinkKind::Topic : isWeb ? LinkKind::Web : LinkKind::Keyword;
    const std::string label = text.empty() ? target : std::string(text);
    addText(isAction ? "• " + label : label, {kind, target});
  }

  void addIconLink(LinkKind kind, std::string_view text) {
    takeCharacter(text);
    const Link link{kind, std::string(takeUntil(text, kDataEnd))};
    add(Span::Kind::Icon, {}, link);
    addText(std::string(text), link);
  }

  std::string_view rest_;
  std::vector<Span> spans_;
  int raise_ = 0;
  bool bold_ = false;
};

Line parseLine(std::string_view text) {
  if (text.starts_with("!0")) return {Line::Kind::HangingIndent, {}, leadingInteger(text.substr(2))};
  if (text.starts_with('!')) return {Line::Kind::TabStop, {}, leadingInteger(text.substr(1))};
  if (text.starts_with('#')) return {Line::Kind::Heading, parseSpans(text.substr(1))};
  if (text.starts_with('&')) return {Line::Kind::Remark, parseSpans(text.substr(1))};
  return {Line::Kind::Text, parseSpans(text)};
}

CalculationBlock parseCalculation(std::span<const std::string> lines) {
  return {leadingInteger(lines[0]),
          withoutMarker(lines[1]),
          {withoutMarker(lines[2]), withoutMarker(platform::trim(lines[3]))},
          {}};
}

}  // namespace

bool Line::isOnlyIconLinks() const {
  return !spans.empty() && std::ranges::all_of(spans, [](const Span& span) { return hasIcon(span.link.kind); });
}

std::vector<Span> parseSpans(std::string_view text) { return SpanParser(text).parse(); }

Page parsePage(std::span<const std::string> lines) {
  Page page;
  if (lines.empty()) return page;
  page.title = lines.front();
  for (std::size_t i = 1; i < lines.size() && !lines[i].starts_with('['); ++i) {
    std::string_view text = lines[i];
    if (text.starts_with("]§") && i + kCalculationLines < lines.size()) {
      page.calculation = parseCalculation(lines.subspan(i + 1));
      i += kCalculationLines;
    } else if (text.starts_with("]=") && page.calculation) {
      text.remove_prefix(2);
      while (!text.empty()) page.calculation->example.emplace_back(takeUntil(text, "|"));
    } else if (text.starts_with("]+")) {
      page.picture = text.substr(2);
    } else if (text.starts_with("%%")) {
      page.lines.push_back({Line::Kind::Drawing, {}, 0, {std::string(text.substr(2))}});
    } else if (text.starts_with('%') && !page.lines.empty() && page.lines.back().kind == Line::Kind::Drawing) {
      page.lines.back().drawing.emplace_back(text.substr(1));
    } else if (text.starts_with("§")) {
      if (page.keyword.empty()) page.keyword = withoutMarker(text);
    } else if (!text.starts_with(']')) {
      page.lines.push_back(parseLine(text));
    }
  }
  return page;
}

}  // namespace pages
