#include "pages/formula_layout.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string_view>

namespace pages {
namespace {

using Kind = Formula::Kind;
using ui::Vec2;

constexpr std::string_view kFontName = "DejaVu Serif";
constexpr std::string_view kOperators = "+−·×÷±∓∘∪∩∧∨⊕⊗";
constexpr std::string_view kRelations = "=<>≤≥≠≈≡≢≙∼≅→←↔↦⇒⇐⇔∈∉⊂⊆⊥∥∣∤|:≪≫";
constexpr std::string_view kSums = "∑∏";
constexpr std::string_view kIntegrals = "∫∮";
constexpr std::string_view kPrimes = "′″‴";  // would touch an italic letter

// Measures in ems.
constexpr double kAxis = 0.33;  // height of the minus sign and of fraction bars
constexpr double kGap = 0.13;
constexpr double kThinSpace = 0.2;
constexpr double kTallContent = 1.45;  // above this height brackets are drawn, not taken from the font

constexpr double kScriptScale = 0.72;
constexpr double kInlineFractionScale = 0.84;
constexpr double kSmallestPixels = 8.5;

/// What decides the space between neighbours.
enum class Role { None, Ordinary, Operator, Relation, Punctuation, Function, LargeOperator, Bracketed };

struct Style {
  ui::Font font;
  bool display = false;
  bool tight = false;  ///< in indices and exponents

  double em() const { return font.pixelSize(); }
  ui::Pen pen() const { return {font.color, std::max(1.0, em() / 16)}; }
  Style scaled(double factor) const {
    Style result = *this;
    result.font.setPixelSize(std::max(em() * factor, std::min(em(), kSmallestPixels)));
    return result;
  }
  Style script() const { return {scaled(kScriptScale).font, false, true}; }
};

Figure layOut(const Formula& node, const Style& style);

bool isOneOf(const Formula& node, std::string_view signs) {
  return node.kind == Kind::Symbol && !node.text.empty() && signs.find(node.text) != signs.npos;
}

/// Latin and small Greek letters.
bool isVariable(std::string_view text) {
  return (text >= "a" && text <= "z") || (text >= "A" && text <= "Z") || (text >= "α" && text <= "ϖ");
}

bool takesLimits(const Formula& node) {
  return isOneOf(node, kSums) || (node.kind == Kind::Function && node.text == "lim");
}

Role roleOf(const Formula& node) {
  if (node.kind == Kind::Scripts) return roleOf(node.parts[0]);
  if (node.kind == Kind::Brackets) return Role::Bracketed;
  if (node.kind == Kind::Function && node.text == "mod") return Role::Operator;
  if (takesLimits(node) || isOneOf(node, kIntegrals)) return Role::LargeOperator;
  if (node.kind == Kind::Function) return Role::Function;
  if (isOneOf(node, kOperators)) return Role::Operator;
  if (isOneOf(node, kRelations)) return Role::Relation;
  return isOneOf(node, ",;") ? Role::Punctuation : Role::Ordinary;
}

double spaceBetween(Role left, Role right) {
  if (left == Role::None || right == Role::Punctuation) return 0;
  if (left == Role::Relation || right == Role::Relation) return left == right ? 0 : 0.28;
  if (left == Role::Operator || right == Role::Operator) return 0.2;
  if (left == Role::Punctuation) return 0.3;
  if (left == Role::LargeOperator || right == Role::LargeOperator) return kThinSpace;
  return right == Role::Function || (left == Role::Function && right != Role::Bracketed) ? kThinSpace : 0;
}

Figure layOutRow(const Formula& row, const Style& style) {
  Figure figure;
  Role previous = Role::None;
  for (const Formula& part : row.parts) {
    Role role = roleOf(part);
    const bool followsValue = previous == Role::Ordinary || previous == Role::Bracketed;
    if (role == Role::Operator && !followsValue && part.kind == Kind::Symbol) role = Role::Ordinary;  // a sign
    const bool besideName = previous == Role::Function || part.kind == Kind::Function;
    if (!style.tight || besideName) figure.width += spaceBetween(previous, role) * style.em();
    figure.append(layOut(part, style));
    previous = role;
  }
  return figure;
}

Figure layOutLargeOperator(const Formula& symbol, const Style& style) {
  const Style large = style.scaled(style.display ? 1.6 : 1.15);
  Figure figure;
  figure.place(Figure::ofText(symbol.text, large.font), {0, 0.28 * large.em() - kAxis * style.em()});
  return figure;
}

Figure layOutSymbol(const Formula& symbol, const Style& style) {
  if (isOneOf(symbol, kSums) || isOneOf(symbol, kIntegrals)) return layOutLargeOperator(symbol, style);
  ui::Font font = style.font;
  font.italic = isVariable(symbol.text);
  Figure figure;
  figure.place(Figure::ofText(symbol.text, font), {isOneOf(symbol, kPrimes) ? kGap / 2 * style.em() : 0, 0});
  if (symbol.text == "f") figure.width += kThinSpace * style.em();  // the italic f leans far out
  return figure;
}

/// Centres `upper` and `lower` above and below `middle`.
Figure stacked(Figure upper, Figure middle, Figure lower, double gap) {
  const double width = std::max({upper.width, middle.width, lower.width});
  const Vec2 upperAt{(width - upper.width) / 2, -middle.ascent - gap - upper.descent};
  const Vec2 lowerAt{(width - lower.width) / 2, middle.descent + gap + lower.ascent};
  const Vec2 middleAt{(width - middle.width) / 2, 0};
  Figure figure;
  figure.place(std::move(middle), middleAt);
  if (upper.width > 0) figure.place(std::move(upper), upperAt);
  if (lower.width > 0) figure.place(std::move(lower), lowerAt);
  return figure;
}

Figure layOutScripts(const Formula& node, const Style& style) {
  const Formula& base = node.parts[0];
  Figure figure = layOut(base, style);
  Figure index = layOut(node.parts[1], style.script());
  Figure exponent = layOut(node.parts[2], style.script());
  const double em = style.em();
  if (takesLimits(base) && style.display)
    return stacked(std::move(exponent), std::move(figure), std::move(index), 0.08 * em);

  const double x = figure.width;
  const double raise = std::max({0.42 * em, figure.ascent - 0.42 * em, exponent.descent + 0.2 * em});
  const double drop = std::max({exponent.width > 0 ? 0.32 * em : 0.22 * em, figure.descent, index.ascent - 0.4 * em});
  if (exponent.width > 0) figure.place(std::move(exponent), {x + 0.06 * em, -raise});
  if (index.width > 0) figure.place(std::move(index), {x, drop});
  figure.width += 0.05 * em;
  return figure;
}

/// The two parts of a fraction or binomial coefficient, above and below the axis.
Figure layOutPair(const Formula& node, const Style& style) {
  const Style inner = style.display ? style : style.scaled(kInlineFractionScale);
  const double gap = (style.display ? kGap : kGap / 2) * style.em();
  Figure figure;
  figure.place(stacked(layOut(node.parts[0], inner), {}, layOut(node.parts[1], inner), gap),
               {kGap * style.em(), -kAxis * style.em()});
  figure.width += kGap * style.em();
  return figure;
}

Figure layOutFraction(const Formula& node, const Style& style) {
  Figure pair = layOutPair(node, style);
  const double y = -kAxis * style.em();
  pair.strokes.push_back({{{0, y}, {pair.width - 1, y}}, style.pen()});
  Figure figure;
  figure.place(std::move(pair), {0.1 * style.em(), 0});
  figure.width += 0.1 * style.em();
  return figure;
}

/// The outline of an opening bracket in the unit square, or of the opening twin of a closing one.
std::vector<Vec2> bracketShape(std::string_view sign) {
  if (sign == "[" || sign == "]") return {{1, 0}, {0.2, 0}, {0.2, 1}, {1, 1}};
  if (sign == "⌊" || sign == "⌋") return {{0.2, 0}, {0.2, 1}, {1, 1}};
  if (sign == "⌈" || sign == "⌉") return {{1, 0}, {0.2, 0}, {0.2, 1}};
  if (sign == "⟨" || sign == "⟩") return {{1, 0}, {0, 0.5}, {1, 1}};
  if (sign == "|") return {{0.5, 0}, {0.5, 1}};
  if (sign == "{" || sign == "}") {
    return {{1.2, 0},    {0.7, 0.02}, {0.5, 0.08}, {0.5, 0.42}, {0.3, 0.48}, {-0.2, 0.5},
            {0.3, 0.52}, {0.5, 0.58}, {0.5, 0.92}, {0.7, 0.98}, {1.2, 1}};
  }
  constexpr int kSegments = 16;
  std::vector<Vec2> arc;
  for (int i = 0; i <= kSegments; ++i) {
    const double angle = std::numbers::pi * (0.1 + 0.8 * i / kSegments);
    arc.emplace_back(1.45 * (1 - std::sin(angle)), 0.5 - 0.526 * std::cos(angle));
  }
  return arc;
}

Figure bracket(const std::string& sign, bool closing, const Figure& content, const Style& style) {
  const double em = style.em();
  if (content.height() < kTallContent * em) return Figure::ofText(sign, style.font);
  Figure figure{0.5 * em, content.ascent + 0.05 * em, content.descent + 0.05 * em, {}, {}};
  std::vector<Vec2> points = bracketShape(sign);
  for (Vec2& point : points) {
    point = {(0.1 + 0.28 * (closing ? 1 - point.x : point.x)) * em, point.y * figure.height() - figure.ascent};
  }
  figure.strokes.push_back({std::move(points), style.pen()});
  return figure;
}

Figure bracketed(const std::string& opening, Figure content, const std::string& closing, const Style& style) {
  Figure figure = bracket(opening, false, content, style);
  Figure end = closing.empty() ? Figure{} : bracket(closing, true, content, style);
  figure.append(std::move(content));
  figure.append(std::move(end));
  return figure;
}

Figure layOutRoot(const Formula& node, const Style& style) {
  const double em = style.em();
  Figure degree = layOut(node.parts[0], style.script().script());
  Figure radicand = layOut(node.parts[1], style);
  const double left = std::max(0.0, degree.width - 0.3 * em);
  const double top = -radicand.ascent - kGap * em;
  const double bottom = radicand.descent - 0.08 * em;
  const double hook = bottom - std::min(0.45 * (bottom - top), 0.8 * em);

  Figure figure;
  if (degree.width > 0) figure.place(std::move(degree), {0, hook - 0.2 * em});
  figure.place(std::move(radicand), {left + 0.75 * em, 0});
  figure.strokes.push_back({{{left, hook + 0.08 * em},
                             {left + 0.14 * em, hook},
                             {left + 0.34 * em, bottom},
                             {left + 0.64 * em, top},
                             {figure.width + 0.05 * em, top}},
                            style.pen()});
  figure.ascent = std::max(figure.ascent, -top + 0.1 * em);
  figure.width += kThinSpace * em;
  return figure;
}

Figure layOutAccent(const Formula& node, const Style& style) {
  Figure figure = layOut(node.parts[0], style);
  const double head = 0.16 * style.em();
  const Vec2 tip{figure.width, -figure.ascent - 0.08 * style.em()};
  figure.strokes.push_back({{{0.5, tip.y}, tip}, style.pen()});
  if (node.kind == Kind::Vector) {
    const Vec2 point = tip - Vec2{0, 0.5};
    figure.strokes.push_back({{point + Vec2{-1.4 * head, -head}, point, point + Vec2{-1.4 * head, head}}, style.pen()});
  }
  figure.ascent = head - tip.y;
  return figure;
}

/// Cells in columns, centred on the axis as a whole.
Figure layOutTable(const Formula& node, const Style& style) {
  std::vector<std::vector<Figure>> lines;
  std::vector<double> widths;
  for (const Formula& line : node.parts) {
    lines.emplace_back();
    widths.resize(std::max(widths.size(), line.parts.size()));
    for (std::size_t column = 0; column < line.parts.size(); ++column) {
      widths[column] = std::max(widths[column], lines.back().emplace_back(layOut(line.parts[column], style)).width);
    }
  }

  Figure table;
  for (std::vector<Figure>& cells : lines) {
    Figure line;
    double x = kThinSpace * style.em();
    for (std::size_t column = 0; column < cells.size(); ++column) {
      const double indent = node.kind == Kind::Matrix ? (widths[column] - cells[column].width) / 2 : 0;
      line.place(std::move(cells[column]), {x + indent, 0});
      x += widths[column] + style.em();
    }
    const double y = table.descent + (table.descent > 0 ? 0.35 * style.em() : 0) + line.ascent;
    table.place(std::move(line), {0, y});
  }
  Figure figure;
  const double top = -table.descent / 2 - kAxis * style.em();
  figure.place(std::move(table), {0, top});
  figure.width += kThinSpace * style.em();
  return figure;
}

Figure layOut(const Formula& node, const Style& style) {
  switch (node.kind) {
    case Kind::Row: return layOutRow(node, style);
    case Kind::Symbol: return layOutSymbol(node, style);
    case Kind::Text:
    case Kind::Function: return Figure::ofText(node.text, style.font);
    case Kind::Scripts: return layOutScripts(node, style);
    case Kind::Fraction: return layOutFraction(node, style);
    case Kind::Binomial: return bracketed("(", layOutPair(node, style), ")", style);
    case Kind::Root: return layOutRoot(node, style);
    case Kind::Overline:
    case Kind::Vector: return layOutAccent(node, style);
    case Kind::Brackets: return bracketed(node.parts[0].text, layOut(node.parts[1], style), node.parts[2].text, style);
    case Kind::Cases: return bracketed("{", layOutTable(node, style), "", style);
    case Kind::Matrix: return bracketed("(", layOutTable(node, style), ")", style);
  }
  return {};
}

}  // namespace

Figure layOutFormula(const Formula& formula, const ui::Font& textFont, FormulaStyle style) {
  const bool display = style == FormulaStyle::Display;
  ui::Font font = textFont;
  font.name = kFontName;
  font.size *= display ? 1.15 : 1.05;
  return layOut(formula, {font, display, false});
}

}  // namespace pages
