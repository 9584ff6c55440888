#include "topics/algebra/workbench/sets.h"

#include <algorithm>
#include <cmath>

#include "platform/format.h"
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
double unitOf(const ui::Canvas& canvas) {
  constexpr double kDepth = 235, kBottomMargin = 10;
  return std::min(canvas.width() / kSide, (canvas.height() - kTop - kBottomMargin) / kDepth);
}

ui::Vec2 toPixel(ui::Vec2 p, double unit) { return {unit * (p.x - kOrigin), unit * (p.y - kOrigin) + kTop}; }

bool inside(const Circle& circle, ui::Vec2 p) {
  const double dx = p.x - circle.centre.x, dy = p.y - circle.centre.y;
  return dx * dx + dy * dy < circle.radius * circle.radius;
}

/// The shaded regions, pixel by pixel.
ui::Bitmap regionPicture(int width, int height, double unit, const Regions& regions, VennStyle style) {
  ui::Bitmap picture(width, height, ui::kWhite);
  for (int y = 0; y < height; ++y) {
    const std::span<ui::Color> row = picture.row(y);
    for (int x = 0; x < width; ++x) {
      const ui::Vec2 p{kOrigin + x / unit, kOrigin + (y - kTop) / unit};
      const int k =
          4 * inside(kCircles[0], p) + 2 * inside(kCircles[1], p) + (style.threeSets && inside(kCircles[2], p));
      if (regions[k]) row[x] = style.multicoloured ? kRegionColours[k] : kSingleColour;
    }
  }
  return picture;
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
      return fmt::format("Der Mengenausdruck ist beim {}. Zeichen „{}“ fehlerhaft: {}.", i + 1, std::string(1, c),
                         what);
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

void drawVennDiagram(ui::Canvas& canvas, std::string_view expression, VennStyle style) {
  const double unit = unitOf(canvas);
  canvas.clear();
  if (unit <= 0) return;
  canvas.draw(0, 0,
              regionPicture(canvas.width(), canvas.height(), unit, setRegions(expression, style.threeSets), style));
  canvas.pen = {ui::kBlack, 1};
  canvas.brush = ui::Brush::clear();
  const int circles = style.threeSets ? 3 : 2;
  for (int i = 0; i < circles; ++i) {
    const Circle& c = kCircles[i];
    canvas.ellipse({toPixel({c.centre.x - c.radius, c.centre.y - c.radius}, unit),
                    toPixel({c.centre.x + c.radius, c.centre.y + c.radius}, unit)});
  }
  canvas.font = {.size = 36, .bold = true};
  for (int i = 0; i < circles; ++i)
    canvas.textOut(toPixel(kLetters[i], unit), std::string(1, static_cast<char>('A' + i)));
  canvas.font = {.size = 10, .bold = true};
  canvas.textOut(20, 10, setSigns(expression));
}

}  // namespace topics::algebra
