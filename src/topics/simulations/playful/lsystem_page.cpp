#include "topics/simulations/playful/lsystem_page.h"

#include <cctype>
#include <string>

#include "base/output.h"
#include "platform/ui/canvas.h"
#include "topics/simulations/playful/playful_window.h"

namespace topics::simulations {
namespace {

const ui::Color kPink{255, 128, 128};
const ui::Color kYellow{255, 255, 0};

struct CellKind {
  int width;
  ui::Color color;
};

CellKind cellKind(char letter, bool colours) {
  const char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
  if (upper == 'B') return {15, kYellow};
  if (colours) {
    switch (upper) {
      case 'A': return {15, {0, 0, 128}};
      case 'C': return {15, {255, 0, 0}};
      case 'D': return {15, {255, 0, 255}};
      case 'E': return {15, {0, 128, 0}};
      default: return {15, {128, 0, 128}};
    }
  }
  switch (upper) {
    case 'A': return {15, kPink};
    case 'C': return {20, kPink};
    case 'D': return {25, kPink};
    case 'E': return {30, kPink};
    default: return {35, kPink};
  }
}

}  // namespace

LSystemPage::LSystemPage(base::PageWindow& window) : Page(window) {
  window.setOutput(base::outputOf(PB5));
  for (ui::Edit& rule : SG5) rule.onChange = [this] { PB5.invalidate(); };
  onEnter = [this] { PB5.invalidate(); };
  onRepaint = [this] { PB5.invalidate(); };
  D11C();
}

void LSystemPage::D10C() { setRules(simplifiedAnabaena()); }

void LSystemPage::D11C() { setRules(realisticAnabaena()); }

void LSystemPage::setRules(const LSystemRules& rules) {
  E4.setText("A");
  for (std::size_t i = 0; i < rules.size(); ++i) SG5[i].setText(rules[i]);
  PB5.invalidate();
}

void LSystemPage::PB5P(ui::Canvas& canvas) const {
  canvas.clear();
  canvas.font.name = "Verdana";
  canvas.font.size = 10;
  canvas.font.color = ui::kBlack;
  LSystemRules rules;
  for (std::size_t i = 0; i < rules.size(); ++i) rules[i] = SG5[i].text();
  std::string word = nextGeneration(E4.text(), {"A", "a", "B", "b", "C", "c", "D", "d", "E", "e", "F", "f"});
  const int width = canvas.width();
  int y = 15;
  for (int g = 1;; ++g) {
    const int top = y;
    canvas.brush = ui::Brush::clear();
    canvas.textOut(10, y, std::to_string(g));
    int x = 40;
    for (const char letter : word) {
      const CellKind kind = cellKind(letter, CB4.checked());
      if (x + kind.width > width - 25) {
        y += 18;
        x = 40;
      }
      canvas.pen = ui::kNoPen;
      canvas.brush = ui::Brush(kind.color);
      canvas.rectangle(x, y, x + kind.width, y + 16);
      canvas.brush = ui::Brush(ui::kWhite);
      const bool upper = std::isupper(static_cast<unsigned char>(letter));
      const int dot = upper ? x + kind.width - 7 : x + 2;
      canvas.ellipse(dot, y + 6, dot + 5, y + 11);
      x += kind.width + 2;
    }
    if (CB3.checked() && !word.empty()) {
      canvas.brush = ui::Brush::clear();
      x += 10;
      if (x + canvas.textWidth(word) > width - 30) {
        y += 18;
        x = 40;
      }
      std::string rest = word;
      while (rest.size() > 1 && canvas.textWidth(rest) > width - 45) {
        std::string piece;
        do {
          piece += rest.front();
          rest.erase(0, 1);
        } while (rest.size() >= 2 && canvas.textWidth(piece) < width - 55);
        canvas.textOut(x, y, piece);
        y += 18;
      }
      canvas.textOut(x, y, rest);
    }
    y += 20;
    if (canvas.height() < y + (y - top)) break;
    word = nextGeneration(word, rules);
  }
}

const base::PageRegistration<LSystemPage> registration(
    {.program = TForm10::kProgram, .page = 6, .title = "Kontextfreies L-System", .helpContext = 390});

}  // namespace topics::simulations
