#include "pages/page_layout.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "pages/drawing.h"
#include "pages/formula_layout.h"
#include "pages/link_icons.h"
#include "pages/search.h"
#include "platform/error.h"

namespace pages {
namespace {

constexpr int kTabStops = 10;
constexpr double kDefaultHangingIndent = 200;
constexpr double kReferenceFontSize = 10;
constexpr double kRaiseStep = 5;
constexpr double kStepBack = 8;
constexpr double kPictureGap = 20;
constexpr double kIconGap = 5;
constexpr double kSmallestFormulaScale = 0.6;
constexpr double kNarrowestColumns = 0.35;  // of the stops the page sets
/// The hanging indent of a block of labelled lines widens for its labels up to this share of the room; a longer label
/// has its explanation begin on the next row, so that the explanation keeps the room it needs.
constexpr double kWidestLabelShare = 0.3;
constexpr ui::Color kCrossReferenceColor{160, 0, 0};
constexpr ui::Color kHeadingColor{24, 72, 170};
constexpr ui::Color kRemarkColor{208, 24, 24};

/// A word, a formula or an icon: something that is never broken.
struct Atom {
  const Span* span = nullptr;
  ui::Font font;
  std::string text;
  Figure formula;
  double width = 0;
  bool highlighted = false;
  bool breakAfter = false;
};

/// Where a tabbed row ends: the stop of its last cell and the width of that cell's first word.
struct RowEnd {
  int tab = 0;
  double firstWord = 0;
  bool complete = false;
};

/// Lower case for the letters A to Z and the umlauts, which keeps every byte where it stands.
std::string foldedCase(std::string_view text) {
  std::string folded(text);
  for (std::size_t i = 0; i < folded.size(); ++i) {
    const auto byte = static_cast<unsigned char>(folded[i]);
    if (byte >= 'A' && byte <= 'Z') {
      folded[i] = static_cast<char>(byte + ('a' - 'A'));
    } else if (byte == 0xC3 && i + 1 < folded.size()) {
      // Ä, Ö and Ü are C3 84, C3 96 and C3 9C; their small letters lie 0x20 higher.
      const auto next = static_cast<unsigned char>(folded[i + 1]);
      if (next == 0x84 || next == 0x96 || next == 0x9C) folded[i + 1] = static_cast<char>(next + 0x20);
      ++i;
    }
  }
  return folded;
}

bool hasTabs(const Line& line) {
  return std::ranges::any_of(line.spans, [](const Span& span) { return span.kind == Span::Kind::Tab; });
}

class PageTypesetter {
 public:
  PageTypesetter(const Page& page, const PageStyle& style)
      : lines_(page.lines), style_(style), lineHeight_(std::round(style.font.size * (style.forPrinter ? 2 : 1.9))) {
    setStops_[0] = kDefaultHangingIndent;
    for (int i = 1; i < kTabStops; ++i) setStops_[i] = 5 * style.font.size * (i + 1);
  }

  PageLayout typeset() {
    std::size_t blockEnd = 0;
    for (std::size_t i = 0; i < lines_.size(); ++i) {
      const Line& line = lines_[i];
      const double position = std::round(line.position * style_.font.size / kReferenceFontSize);
      if (line.kind == Line::Kind::HangingIndent) {
        setStops_[0] = position;
      } else if (line.kind == Line::Kind::TabStop) {
        if (nextStop_ < kTabStops) setStops_[nextStop_++] = position;
      } else if (line.kind == Line::Kind::Drawing) {
        addDrawing(line);
      } else {
        if (hasTabs(line) && i >= blockEnd) blockEnd = fitTabStops(i);
        addLine(line);
      }
    }
    layout_.bottom = std::max(y_, pictureBottom());
    return std::move(layout_);
  }

 private:
  double pictureBottom() const { return style_.origin.y + style_.pictureSize.height; }
  double left() const {
    const bool besidePicture = style_.pictureSize.width > 0 && (!style_.forPrinter || y_ < pictureBottom());
    return style_.origin.x + (besidePicture ? style_.pictureSize.width + kPictureGap : 0);
  }
  double room() const { return style_.origin.x + style_.width - left(); }

  ui::Font fontOf(const Line& line, const Span& span) const {
    ui::Font font = style_.font;
    font.bold = span.bold || line.kind == Line::Kind::Heading;
    if (line.kind == Line::Kind::Heading) {
      font.color = kHeadingColor;
    } else if (line.kind == Line::Kind::Remark) {
      font.color = kRemarkColor;
    } else if (span.link.kind == LinkKind::Keyword) {
      if (style_.colorCrossReferences) font.color = kCrossReferenceColor;
    } else if (span.link.kind != LinkKind::None) {
      font.color = ui::kNavy;
    }
    return font;
  }

  /// A formula that is wider than the page is set smaller. `indent` is the tab stop that it follows.
  Figure fitFormula(const Span& span, ui::Font font, double indent) const {
    const Formula formula = parseFormula(span.text);
    const auto style = span.kind == Span::Kind::DisplayFormula ? FormulaStyle::Display : FormulaStyle::Inline;
    const double available = room() - std::max(indent, style == FormulaStyle::Display ? setStops_[0] : 0);
    Figure figure = layOutFormula(formula, font, style);
    if (figure.width <= available) return figure;
    font.size *= std::max(kSmallestFormulaScale, 0.96 * available / figure.width);
    return layOutFormula(formula, font, style);
  }

  static void addWords(std::vector<Atom>& atoms, Atom atom, std::string_view text) {
    const bool breakable = atom.span->link.kind == LinkKind::None;
    while (!text.empty()) {
      const std::size_t blank = breakable ? text.find(' ') : text.npos;
      atom.breakAfter = blank != text.npos;
      atom.text = text.substr(0, atom.breakAfter ? blank + 1 : text.size());
      atom.width = ui::textWidth(atom.font, atom.text);
      text.remove_prefix(atom.text.size());
      atoms.push_back(atom);
    }
  }

  /// Every place where a search word stands, in any letter case, is highlighted.
  void addText(std::vector<Atom>& atoms, const Atom& atom) const {
    const std::string_view text = atom.span->text;
    const std::string folded = foldedCase(text);
    Atom marked = atom;
    marked.highlighted = true;
    std::size_t done = 0;
    while (const std::optional<TextRange> found = nextSearchHit(folded, done)) {
      addWords(atoms, atom, text.substr(done, found->offset - done));
      addWords(atoms, marked, text.substr(found->offset, found->length));
      done = found->offset + found->length;
    }
    addWords(atoms, atom, text.substr(done));
  }

  /// The first hit of any search word in `folded` from `from` on; a word that is found at one place is preferred
  /// over a shorter one found there.
  std::optional<TextRange> nextSearchHit(const std::string& folded, std::size_t from) const {
    std::optional<TextRange> first;
    for (const std::string& word : style_.searchWords) {
      std::optional<TextRange> found = findSpelling(std::string_view(folded).substr(from), foldedCase(word));
      if (!found || found->length == 0) continue;
      found->offset += from;
      if (!first || found->offset < first->offset || (found->offset == first->offset && found->length > first->length))
        first = found;
    }
    return first;
  }

  std::vector<Atom> atomsOf(const Line& line) const {
    std::vector<Atom> atoms;
    double indent = 0;
    for (const Span& span : line.spans) {
      if (style_.forPrinter && hasIcon(span.link.kind)) continue;
      // Before the stops of a block are placed, the page's own stops stand in for them.
      if (span.kind == Span::Kind::Tab) indent = std::max(setStops_[span.tab], stops_[span.tab]);
      Atom atom;
      atom.span = &span;
      atom.font = fontOf(line, span);
      if (span.kind == Span::Kind::Text) {
        addText(atoms, atom);
        continue;
      }
      if (span.isFormula()) {
        atom.formula = fitFormula(span, atom.font, indent);
        atom.width = atom.formula.width;
      } else if (span.kind == Span::Kind::StepBack) {
        atom.width = -kStepBack;
      } else if (span.kind == Span::Kind::Icon) {
        atom.width = kLinkIconSize + kIconGap;
      }
      atoms.push_back(std::move(atom));
    }
    return atoms;
  }

  /// Moves the tab stops to the right until they clear every cell of the block of tabbed lines that starts at `first`
  /// and runs on across headings; a table that would then reach past the page draws its columns closer. Returns the
  /// end of the block.
  std::size_t fitTabStops(std::size_t first) {
    std::array<double, kTabStops> cellWidths{};
    std::vector<RowEnd> ends;
    std::size_t end = first;
    for (; end < lines_.size() && (hasTabs(lines_[end]) || lines_[end].kind == Line::Kind::Heading); ++end) {
      double width = 0;
      RowEnd rowEnd;
      for (const Atom& atom : atomsOf(lines_[end])) {
        if (atom.span->kind == Span::Kind::Tab) {
          cellWidths[atom.span->tab] = std::max(cellWidths[atom.span->tab], width);
          width = 0;
          rowEnd = {atom.span->tab};
          continue;
        }
        width += atom.width;
        // Only the first word of the last cell must fit beside its stop; the rest may wrap.
        if (!rowEnd.complete) rowEnd.firstWord += atom.width, rowEnd.complete = atom.breakAfter;
      }
      if (rowEnd.tab > 0) ends.push_back(rowEnd);
    }
    for (double scale = 1; scale > kNarrowestColumns; scale -= 0.1) {
      placeStops(cellWidths, scale);
      const bool fits = std::ranges::all_of(
          ends, [&](const RowEnd& rowEnd) { return stops_[rowEnd.tab] + rowEnd.firstWord <= room(); });
      if (fits) break;
    }
    return end;
  }

  /// The stops that the page sets, reduced by `scale` from the second on, and each at least a gap beyond the cells
  /// before it.
  void placeStops(const std::array<double, kTabStops>& cellWidths, double scale) {
    const double gap = 2 * style_.font.size * std::min(1.0, scale + 0.3);
    const double widestLabel = std::max(setStops_[0], kWidestLabelShare * room());
    stops_[0] = std::max(setStops_[0], std::min(cellWidths[0] + 1.2 * style_.font.size, widestLabel));
    for (int i = 1; i < kTabStops; ++i) {
      stops_[i] = std::max(scale * setStops_[i], (i > 1 ? stops_[i - 1] : 0) + cellWidths[i] + gap);
    }
  }

  /// The number of atoms that fit into one row from `x` on: at least up to the first place where it may be broken. A
  /// label that reaches beyond the hanging indent ends its row, and the text after it begins on the next one.
  std::size_t countFitting(std::span<const Atom> atoms, double x) const {
    std::size_t fitting = 0;
    for (std::size_t i = 0; i < atoms.size(); ++i) {
      const bool isTab = atoms[i].span->kind == Span::Kind::Tab;
      if (isTab && atoms[i].span->tab == 0 && i > 0 && x + style_.font.size > stops_[0]) return i;
      x = isTab ? std::max(x, stops_[atoms[i].span->tab]) : x + atoms[i].width;
      if (x > room() && fitting > 0) return fitting;
      if (atoms[i].breakAfter) fitting = i + 1;
    }
    return atoms.size();
  }

  void addLine(const Line& line) {
    if (line.kind == Line::Kind::Heading && !layout_.rows.empty()) y_ += lineHeight_;
    if (line.spans.empty()) {
      y_ += std::round(lineHeight_ * 0.6);
      return;
    }
    std::vector<Atom> atoms = atomsOf(line);
    double indent = 0;
    for (std::span<Atom> rest = atoms; !rest.empty();) {
      const std::span<Atom> row = rest.first(countFitting(rest, indent));
      addRow(row, indent);
      for (const Atom& atom : row) {
        if (atom.span->kind == Span::Kind::Tab) indent = stops_[atom.span->tab];
      }
      rest = rest.subspan(row.size());
    }
    if (line.kind == Line::Kind::Heading) y_ += std::round(lineHeight_ * 0.2);
  }

  /// A picture stands on rows of its own, in the middle of the room. One that cannot be read says why instead.
  void addDrawing(const Line& line) {
    Figure picture;
    try {
      picture = layOutDrawing(parseDrawing(line.drawing), room(), style_.font);
    } catch (const platform::Error& problem) {
      ui::Font font = style_.font;
      font.color = kRemarkColor;
      picture = Figure::ofText(std::string("Das Bild ist fehlerhaft: ") + problem.what(), font);
    }
    const double x = left() + std::max(0.0, std::round((room() - picture.width) / 2));
    Figure figure;
    figure.place(std::move(picture), {x, 0});
    const double gap = std::round(0.3 * lineHeight_);
    const double baseline = y_ + gap + std::round(figure.ascent);
    const double bottom = baseline + std::round(figure.descent) + gap;
    layout_.rows.push_back({y_, baseline, bottom, std::move(figure)});
    y_ = bottom;
  }

  /// Takes the first atom, together with the words that continue it in the same appearance.
  static Figure takeRun(std::span<Atom>& atoms) {
    Atom& first = atoms.front();
    atoms = atoms.subspan(1);
    if (first.span->isFormula()) return std::move(first.formula);
    if (first.span->kind != Span::Kind::Text) return {first.width, 0, 0, {}, {}};
    std::string text = first.text;
    for (; !atoms.empty() && atoms[0].span == first.span && atoms[0].highlighted == first.highlighted;
         atoms = atoms.subspan(1)) {
      text += atoms[0].text;
    }
    return Figure::ofText(std::move(text), first.font, first.highlighted);
  }

  void addRow(std::span<Atom> atoms, double indent) {
    struct LinkExtent {
      const Span* span;
      double from, to;
    };
    std::vector<LinkExtent> linkExtents;
    Figure figure;
    double x = left() + indent;
    double padding = 2;
    while (!atoms.empty()) {
      const Span& span = *atoms.front().span;
      Figure run = takeRun(atoms);
      const double end = span.kind == Span::Kind::Tab ? std::max(x, left() + stops_[span.tab]) : x + run.width;
      figure.place(std::move(run), {x, -span.raise * kRaiseStep});
      if (span.link.kind != LinkKind::None) linkExtents.push_back({&span, x, end});
      if (span.kind == Span::Kind::DisplayFormula) padding = 0.5 * lineHeight_;
      if (hasIcon(span.link.kind)) padding = std::max(padding, 0.3 * lineHeight_);
      x = end;
    }

    const double baseline = y_ + std::round(std::max(0.72 * lineHeight_, figure.ascent + padding));
    const double bottom = baseline + std::round(std::max(0.28 * lineHeight_, figure.descent + padding));
    const double middle = baseline - 0.35 * style_.font.pixelSize();
    for (const auto& [span, from, to] : linkExtents) {
      layout_.links.push_back({{from - 1, middle - lineHeight_ / 2, to + 1, middle + lineHeight_ / 2}, span->link});
      if (span->kind == Span::Kind::Icon) layout_.icons.push_back(layout_.links.back());
    }
    layout_.rows.push_back({y_, baseline, bottom, std::move(figure)});
    y_ = bottom;
  }

  const std::vector<Line>& lines_;
  const PageStyle& style_;
  const double lineHeight_;
  std::array<double, kTabStops> setStops_{};  // as the page sets them
  std::array<double, kTabStops> stops_{};     // widened for the current block
  int nextStop_ = 1;
  double y_ = style_.origin.y;
  PageLayout layout_;
};

}  // namespace

double PageLayout::right() const {
  double right = 0;
  for (const Row& row : rows) right = std::max(right, row.figure.width);
  return right;
}

const LinkArea* PageLayout::linkAt(ui::Vec2 point) const {
  const auto hit = std::ranges::find_if(links, [point](const LinkArea& area) { return area.box.contains(point); });
  return hit == links.end() ? nullptr : &*hit;
}

void PageLayout::draw(ui::Canvas& canvas) const {
  for (const Row& row : rows) row.figure.draw(canvas, {0, row.baseline});
  for (const LinkArea& icon : icons) {
    drawLinkIcon(canvas, icon.link.kind, {icon.box.left + 1, icon.box.center().y - kLinkIconSize / 2});
  }
}

PageLayout layOutPage(const Page& page, const PageStyle& style) { return PageTypesetter(page, style).typeset(); }

}  // namespace pages
