#include "topics/algebra/workbench/sets.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <utility>
#include <vector>

#include "platform/format.h"
#include "platform/text.h"
#include "platform/ui/bitmap.h"
#include "topics/algebra/workbench/logic.h"

namespace topics::algebra {
namespace {

/// The diagram is laid out on a square of 270 units from (120, 120), put 50 pixels below the top edge.
constexpr double kOrigin = 120, kSide = 270, kTop = 50;

struct Circle {
  ui::Vec2 centre;
  double radius;
};
constexpr Circle kCircles[] = {{{210, 195}, 80}, {{300, 195}, 80}, {{255, 275}, 80}};
constexpr ui::Vec2 kLetters[] = {{165, 135}, {310, 135}, {235, 280}};

constexpr ui::Color kRegionColours[] = {{0, 255, 255}, {128, 128, 0}, {192, 192, 192}, {0, 128, 128},
                                        {192, 0, 0},   {0, 192, 0},   {0, 0, 192},     {192, 192, 0}};
constexpr ui::Color kSingleColour{128, 128, 255};

/// Pixels per unit of the layout: its width fills the canvas unless the lowest circle, 235 units below the top of
/// the layout, would leave it.
double unitOf(ui::Size size) {
  constexpr double kDepth = 235, kBottomMargin = 10;
  return std::min(size.width / kSide, (size.height - kTop - kBottomMargin) / kDepth);
}

ui::Vec2 toPixel(ui::Vec2 p, double unit) { return {unit * (p.x - kOrigin), unit * (p.y - kOrigin) + kTop}; }

/// The pixels of the row at layout height y that lie inside the circle, as a half-open range from the left edge.
std::pair<int, int> spanOf(const Circle& circle, double y, double unit, int width) {
  const double dy = y - circle.centre.y, square = circle.radius * circle.radius - dy * dy;
  if (square <= 0) return {0, 0};
  const double half = std::sqrt(square), left = (circle.centre.x - half - kOrigin) * unit,
               right = (circle.centre.x + half - kOrigin) * unit;
  return {std::clamp(static_cast<int>(std::ceil(left)), 0, width),
          std::clamp(static_cast<int>(std::ceil(right)), 0, width)};
}

/// Shades the regions row by row, in the picture's real pixels: between the edges of the circles a row keeps its
/// region.
void shadeRegions(ui::Bitmap& picture, int left, ui::Size size, double unit, const Regions& regions, VennStyle style) {
  const double scale = picture.scale();
  const int x0 = static_cast<int>(std::lround(left * scale));
  const int width = std::min(static_cast<int>(std::lround(size.width * scale)), picture.width() - x0);
  const int height = std::min(static_cast<int>(std::lround(size.height * scale)), picture.height());
  const int circles = style.threeSets ? 3 : 2;
  for (int y = 0; y < height; ++y) {
    const double layoutY = kOrigin + (y / scale - kTop) / unit;
    std::array<std::pair<int, int>, 3> spans{};
    std::vector<int> edges{0, width};
    for (int i = 0; i < circles; ++i) {
      spans[i] = spanOf(kCircles[i], layoutY, unit * scale, width);
      edges.insert(edges.end(), {spans[i].first, spans[i].second});
    }
    std::ranges::sort(edges);
    const std::span<ui::Color> row = picture.row(y).subspan(x0, width);
    for (std::size_t e = 0; e + 1 < edges.size(); ++e) {
      const int from = edges[e], to = edges[e + 1];
      if (from >= to) continue;
      const auto in = [&](int i) { return i < circles && spans[i].first <= from && from < spans[i].second; };
      const int k = 4 * in(0) + 2 * in(1) + in(2);
      const ui::Color colour = regions[k] ? (style.multicoloured ? kRegionColours[k] : kSingleColour) : ui::kWhite;
      std::fill(row.begin() + from, row.begin() + to, colour);
    }
  }
}

}  // namespace

std::string setToLogic(std::string_view expression) {
  std::string logic;
  for (const char c : expression) {
    switch (c) {
      case '+': logic += '*'; break;
      case '*': logic += '+'; break;
      case '\\': logic += "+-"; break;
      case '~': logic += '-'; break;
      default: logic += c;
    }
  }
  return logic;
}

std::string setSigns(std::string_view expression) {
  std::string text;
  for (const char c : expression) {
    switch (c) {
      case '+': text += "∪"; break;
      case '*': text += "∩"; break;
      case '#': text += "∆"; break;
      case '~': text += "¬"; break;
      default: text += c;
    }
  }
  return text;
}

std::optional<std::string> setSyntaxError(std::string_view expression) {
  int depth = 0;
  bool wantOperand = true;
  for (std::size_t i = 0; i < expression.size(); ++i) {
    const char c = expression[i];
    const auto error = [&](std::string_view what) {
      return fmt::format("Der Mengenausdruck ist beim {}. Zeichen „{}“ fehlerhaft: {}.",
                         platform::characterPlace(expression, i), platform::characterAt(expression, i), what);
    };
    if (wantOperand) {
      if (c == '(') {
        ++depth;
      } else if (c >= 'A' && c <= 'C') {
        wantOperand = false;
      } else if (c != '~') {
        return error("erwartet wird eine Menge A, B oder C, „~“ oder „(“");
      }
    } else if (c == ')') {
      if (--depth < 0) return error("zu dieser Klammer fehlt die öffnende");
    } else if (std::string_view("+*\\#").find(c) == std::string_view::npos) {
      return error("erwartet wird „+“, „*“, „\\“, „#“ oder „)“");
    } else {
      wantOperand = true;
    }
  }
  if (!expression.empty() && wantOperand) return std::string("Der Mengenausdruck endet unvollständig.");
  if (depth > 0) return std::string("Im Mengenausdruck fehlt eine schließende Klammer.");
  return std::nullopt;
}

Regions setRegions(std::string_view expression, bool threeSets) {
  const std::string logic = setToLogic(expression);
  Regions regions{};
  if (setSyntaxError(expression)) return regions;
  for (int k = 0; k < 8; ++k) {
    if (!threeSets && k % 2 == 1) continue;
    regions[k] = !logic.empty() && logikauswerten(logic, {k >= 4, (k & 2) != 0, (k & 1) != 0});
  }
  return regions;
}

void drawVennDiagram(ui::Bitmap& picture, int left, ui::Size size, std::string_view expression, VennStyle style) {
  const double unit = unitOf(size);
  ui::Canvas& canvas = picture.canvas();
  if (unit <= 0) {
    canvas.fillRect(ui::Box(left, 0, left + size.width, size.height), ui::kWhite);
    return;
  }
  shadeRegions(picture, left, size, unit, setRegions(expression, style.threeSets), style);
  const auto saved = canvas.save();
  canvas.translate({static_cast<double>(left), 0});
  canvas.pen = {ui::kBlack, 1};
  canvas.brush = ui::Brush::clear();
  const int circles = style.threeSets ? 3 : 2;
  for (int i = 0; i < circles; ++i) {
    const Circle& c = kCircles[i];
    canvas.ellipse({toPixel({c.centre.x - c.radius, c.centre.y - c.radius}, unit),
                    toPixel({c.centre.x + c.radius, c.centre.y + c.radius}, unit)});
  }
  canvas.font = {.size = 36, .bold = true};
  for (int i = 0; i < circles; ++i) {
    canvas.textOut(toPixel(kLetters[i], unit), std::string(1, static_cast<char>('A' + i)));
  }
  canvas.font = {.size = 10, .bold = true};
  canvas.textOut(20, 10, setSigns(expression));
}

}  // namespace topics::algebra
