#include "topics/explanations/fourteen_topics/structural_formulas.h"

#include <algorithm>

namespace topics::explanations {
namespace {

/// The triple bond inside the scan; the formula lines write it as "ð".
constexpr char kTriple = '#';
constexpr std::string_view kTripleInLine = "ð";
constexpr std::string_view kHalogenLetters = "BFIlr";
constexpr int kCell = 20;

/// The formula line around one position p (counted from 1), as the patterns ask about it.
struct Scan {
  std::string_view line;
  int p = 1;

  /// The character k places after p (before it for negative k), or 0 outside the line.
  char at(int k) const {
    const int i = p - 1 + k;
    return i >= 0 && i < size() ? line[static_cast<std::size_t>(i)] : '\0';
  }
  bool startsWith(std::string_view word) const {
    return line.substr(static_cast<std::size_t>(p - 1)).starts_with(word);
  }
  bool first() const { return p == 1; }
  bool last() const { return p == size(); }
  int size() const { return static_cast<int>(line.size()); }
  bool among(int k, std::string_view letters) const { return at(k) != '\0' && letters.find(at(k)) != letters.npos; }
};

/// A letter of a pattern: a fixed text, or the character `offset` places after the pattern's position.
struct Letter {
  int dx, dy;
  const char* text = nullptr;
  int offset = 0;
  int length = 1;
};

/// A stroke of a pattern. Chain bonds run along the row of the main chain: two lines at dy 72 and 76, three at 72, 75
/// and 78.
struct Stroke {
  enum Kind { Line, DoubleBond, TripleBond, Benzene } kind;
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

constexpr Stroke line(int x1, int y1, int x2, int y2) { return {Stroke::Line, x1, y1, x2, y2}; }
constexpr Stroke doubleBond(int from, int to) { return {Stroke::DoubleBond, from, 0, to, 0}; }
constexpr Stroke tripleBond(int from, int to) { return {Stroke::TripleBond, from, 0, to, 0}; }
constexpr Stroke benzene() { return {Stroke::Benzene}; }

/// One drawing pattern: where it applies, what it draws as offsets from the cell column, and how far it moves the
/// columns of what follows (`shiftFirst` before its own drawing, `shiftAfter` after it).
struct Pattern {
  bool (*applies)(const Scan&);
  std::vector<Letter> letters;
  std::vector<Stroke> strokes;
  int shiftFirst = 0;
  int shiftAfter = 0;
};

/// A "-" whose bond the substituent before it has drawn already: a halogen or hydroxyl group at the start.
bool bondDrawnByStart(const Scan& s) {
  return ((s.p == 4 || s.p == 5) && s.among(-2, kHalogenLetters)) || (s.p == 5 && s.line.starts_with("(OH)"));
}

/// The double bond to a carbonyl oxygen above its carbon, and the oxygen's free pairs.
const std::vector<Stroke> kCarbonyl = {line(2, 44, 2, 63), line(6, 44, 6, 63), line(0, 22, -5, 31),
                                       line(9, 22, 14, 31)};

std::vector<Stroke> carbonylAnd(std::vector<Stroke> more) {
  more.insert(more.begin(), kCarbonyl.begin(), kCarbonyl.end());
  return more;
}

// The patterns in the order in which each position is checked; every one that applies draws.
const std::vector<Pattern> kPatterns = {
    // A carbon with a side group below it.
    {[](const Scan& s) { return s.startsWith("CH(OH"); },
     {{0, 68, "C"}, {0, 108, "H"}, {0, 25, "O"}, {0, -12, "H"}},
     {line(4, 86, 4, 101), line(4, 44, 4, 63), line(4, 20, 4, 5), line(-5, 26, -5, 37), line(13, 26, 13, 37)},
     0,
     -75},
    {[](const Scan& s) { return s.startsWith("CH(N"); },
     {{0, 68, "C"}, {0, 28, "H"}, {0, 108, "N"}, {-25, 143, "H"}, {25, 143, "H"}},
     {line(4, 46, 4, 61), line(4, 86, 4, 105), line(-5, 125, -15, 140), line(15, 125, 25, 140)},
     0,
     -95},
    {[](const Scan& s) { return s.startsWith("CH(CH"); },
     {{0, 68, "C"}, {0, 28, "H"}, {0, 128, "C"}, {40, 128, "H"}, {-40, 128, "H"}, {0, 168, "H"}},
     {line(4, 46, 4, 61), line(4, 86, 4, 123), line(16, 134, 31, 134), line(-24, 134, -9, 134), line(4, 148, 4, 163)},
     0,
     -95},
    {[](const Scan& s) { return s.startsWith("C(CH"); },
     {{0, 68, "C"}, {0, 128, "C"}, {40, 128, "H"}, {-40, 128, "H"}, {0, 168, "H"}},
     {line(4, 86, 4, 123), line(16, 134, 31, 134), line(-24, 134, -9, 134), line(4, 148, 4, 163)},
     0,
     -75},
    {[](const Scan& s) { return s.startsWith("CH(") && s.among(4, kHalogenLetters); },
     {{0, 68, "C"}, {0, 108, "H"}, {0, 25, nullptr, 3}, {15, 25, nullptr, 4}},
     {line(4, 86, 4, 101), line(4, 44, 4, 63)},
     0,
     -75},
    // Aldehyde groups, at the start to the left, elsewhere to the right.
    {[](const Scan& s) { return s.startsWith("CHO") && s.first(); },
     {{-20, 33, "H"}, {15, 68, "C"}, {-20, 106, "O"}},
     {line(-9, 41, 11, 61), line(-9, 103, 11, 81), line(-6, 107, 14, 85), line(-19, 125, -11, 125),
      line(-24, 110, -24, 120)}},
    {[](const Scan& s) { return s.startsWith("CHO") && !s.first(); },
     {{0, 68, "C"}, {35, 28, "H"}, {35, 108, "O"}},
     {line(12, 61, 29, 41), line(12, 81, 32, 103), line(9, 85, 29, 107), line(36, 125, 44, 125),
      line(48, 110, 48, 120)}},
    {[](const Scan& s) { return s.startsWith("CH-") || s.startsWith("CH="); },
     {{0, 28, "H"}, {0, 68, "C"}},
     {line(4, 46, 4, 61)},
     0,
     5},
    {[](const Scan& s) { return s.startsWith("CH#") && s.first(); },
     {{0, 68, "H"}, {40, 68, "C"}},
     {line(18, 75, 33, 75), tripleBond(55, 95)},
     0,
     20},
    // Methylene and methyl groups.
    {[](const Scan& s) { return s.startsWith("CH2") && s.first(); },
     {{-20, 28, "H"}, {15, 68, "C"}, {-20, 108, "H"}},
     {line(-6, 41, 11, 61), line(-6, 106, 11, 86)}},
    {[](const Scan& s) { return s.startsWith("CH2") && !s.first() && s.at(3) != '\0'; },
     {{0, 68, "C"}, {0, 28, "H"}, {0, 108, "H"}},
     {line(4, 86, 4, 101), line(4, 46, 4, 61)},
     0,
     -18},
    {[](const Scan& s) { return s.startsWith("CH2") && !s.first() && s.at(3) == '\0'; },
     {{20, 68, "C"}, {55, 28, "H"}, {55, 108, "H"}},
     {line(35, 85, 52, 105), line(35, 65, 52, 45)},
     -18},
    {[](const Scan& s) { return s.startsWith("CH3") && s.first(); },
     {{15, 28, "H"}, {15, 68, "C"}, {-20, 68, "H"}, {15, 108, "H"}},
     {line(19, 45, 19, 60), line(-5, 74, 10, 74), line(19, 106, 19, 91)}},
    {[](const Scan& s) { return s.startsWith("CH3") && !s.first() && s.at(3) == '\0'; },
     {{0, 68, "C"}, {35, 68, "H"}, {0, 28, "H"}, {0, 108, "H"}},
     {line(4, 45, 4, 60), line(15, 74, 30, 74), line(4, 106, 4, 91)}},
    {[](const Scan& s) { return s.startsWith("CH4"); },
     {{20, 68, "C"}, {-20, 68, "H"}, {55, 68, "H"}, {20, 28, "H"}, {20, 108, "H"}},
     {line(24, 45, 24, 60), line(-5, 74, 10, 74), line(35, 74, 50, 74), line(24, 106, 24, 91)}},
    // The benzene ring, drawn without its letters.
    {[](const Scan& s) { return s.startsWith("C6") && s.at(-1) == '('; }, {}, {benzene()}, 0, -19},
    // Nitrile, carbonyl, ester and carboxyl groups.
    {[](const Scan& s) { return s.startsWith("CN"); },
     {{0, 68, "C"}, {40, 68, "N"}},
     {tripleBond(15, 34), line(53, 68, 53, 81)}},
    {[](const Scan& s) { return s.startsWith("CO") && s.at(2) != 'O'; }, {{0, 68, "C"}, {0, 25, "O"}}, kCarbonyl, 0, 5},
    {[](const Scan& s) { return s.startsWith("COO") && s.at(3) != 'H'; },
     {{0, 68, "C"}, {0, 25, "O"}, {42, 68, "O"}},
     carbonylAnd({line(15, 74, 35, 74), line(43, 65, 50, 65), line(43, 85, 50, 85)}),
     0,
     25},
    {[](const Scan& s) { return s.startsWith("COOH") && s.first(); },
     {{15, 68, "C"}, {-20, 28, "O"}, {-20, 108, "O"}, {-50, 28, "H"}},
     {line(-9, 41, 11, 61), line(-9, 103, 11, 81), line(-6, 107, 14, 85), line(-38, 34, -23, 34),
      line(-19, 125, -11, 125), line(-24, 110, -24, 120), line(-19, 25, -11, 25), line(-19, 45, -11, 45)},
     50,
     -20},
    {[](const Scan& s) { return s.startsWith("COOH") && !s.first(); },
     {{0, 68, "C"}, {35, 28, "O"}, {35, 108, "O"}, {65, 28, "H"}},
     {line(12, 61, 29, 41), line(12, 81, 32, 103), line(9, 85, 29, 107), line(47, 34, 62, 34), line(36, 125, 44, 125),
      line(48, 110, 48, 120), line(36, 25, 44, 25), line(36, 45, 44, 45)}},
    // Carbons between a triple or two double bonds.
    {[](const Scan& s) { return s.at(0) == 'C' && s.at(-1) == kTriple && s.at(1) == '-'; }, {{20, 68, "C"}}, {}, 0, 45},
    {[](const Scan& s) { return s.at(0) == 'C' && s.at(-1) == '-' && s.at(1) == kTriple; },
     {{0, 68, "C"}},
     {tripleBond(14, 54)}},
    {[](const Scan& s) { return s.at(0) == 'C' && s.at(-1) == '=' && s.at(1) == '='; }, {{0, 68, "C"}}, {}, 0, 25},
    // Hydrogen at the ends.
    {[](const Scan& s) { return s.at(0) == 'H' && s.last() && s.at(-1) == '-'; }, {{-30, 68, "H"}}, {}},
    {[](const Scan& s) { return s.at(0) == 'H' && s.first(); }, {{0, 68, "H"}}, {line(13, 74, 28, 74)}, 0, -5},
    // Substituents at the start of the line.
    {[](const Scan& s) { return s.first() && (s.startsWith("(Br") || s.startsWith("(Cl")); },
     {{-5, 68, nullptr, 1, 2}},
     {line(18, 74, 33, 74)},
     0,
     -58},
    {[](const Scan& s) { return s.first() && s.startsWith("(I"); }, {{10, 68, "I"}}, {line(18, 74, 33, 74)}, 0, -38},
    {[](const Scan& s) { return s.first() && s.startsWith("(NH2"); },
     {{15, 68, "N"}, {-25, 98, "H"}, {-25, 38, "H"}},
     {line(-9, 48, 11, 68), line(-9, 101, 11, 81)},
     20,
     -40},
    {[](const Scan& s) { return s.first() && s.startsWith("(O"); },
     {{-5, 68, "H"}, {25, 68, "O"}},
     {line(8, 74, 19, 74), line(40, 74, 56, 74), line(26, 65, 33, 65), line(26, 85, 33, 85)},
     0,
     -38},
    // Single bonds of the chain.
    {[](const Scan& s) {
       return s.at(0) == '-' && s.at(1) != '(' && s.p != 2 && s.p != s.size() - 1 && !bondDrawnByStart(s);
     },
     {},
     {line(-28, 74, 12, 74)}},
    {[](const Scan& s) { return s.at(0) == '-' && s.p == s.size() - 1 && s.at(1) == 'H'; },
     {},
     {line(-30, 74, -15, 74)}},
    // Substituents after a bond.
    {[](const Scan& s) { return s.startsWith("-(NH2"); },
     {{20, 68, "N"}, {58, 98, "H"}, {58, 38, "H"}},
     {line(32, 68, 52, 48), line(32, 81, 52, 101), line(-28, 74, 12, 74)}},
    {[](const Scan& s) { return s.startsWith("-(NN"); },
     {{20, 68, "N"}, {80, 68, "N"}},
     {line(-28, 74, 12, 74), line(35, 72, 75, 72), line(35, 76, 75, 76), line(94, 74, 113, 74), line(21, 65, 28, 65),
      line(81, 85, 88, 85)}},
    {[](const Scan& s) { return s.startsWith("-(NH)"); },
     {{20, 68, "N"}, {20, 108, "H"}},
     {line(-28, 74, 12, 74), line(24, 86, 24, 101), line(21, 65, 28, 65)},
     0,
     -38},
    {[](const Scan& s) { return s.startsWith("-(O"); },
     {{-5, 68, "O"}, {25, 68, "H"}},
     {line(20, 74, 9, 74), line(-27, 74, -11, 74), line(-4, 65, 3, 65), line(-4, 85, 3, 85)}},
    {[](const Scan& s) { return s.startsWith("-(Br") || s.startsWith("-(Cl"); },
     {{-5, 68, nullptr, 2, 2}},
     {line(-26, 74, -11, 74)}},
    {[](const Scan& s) { return s.startsWith("-(F") || s.startsWith("-(I"); },
     {{-5, 68, nullptr, 2}},
     {line(-26, 74, -11, 74)}},
    {[](const Scan& s) { return s.startsWith("-(C6") && (s.among(-1, "3O") || s.at(-2) == '6' || s.among(-4, "CN")); },
     {},
     {line(-28, 74, 12, 74)}},
    {[](const Scan& s) { return s.at(0) == '='; }, {}, {doubleBond(-28, 12)}},
    {[](const Scan& s) { return s.at(0) == kTriple && s.p == s.size() - 2; },
     {{40, 68, nullptr, 1}, {80, 68, nullptr, 2}},
     {line(55, 74, 70, 74), tripleBond(-6, 34)}},
    // An ether oxygen in the chain, with its two free pairs.
    {[](const Scan& s) { return s.at(0) == 'O' && s.at(-1) == '-' && s.at(1) == '-'; },
     {{0, 68, "O"}},
     {line(1, 65, 8, 65), line(1, 85, 8, 85)},
     0,
     20},
};

void draw(const Pattern& pattern, const Scan& scan, ui::Vec2 at, StructureDrawing& out) {
  for (const Letter& letter : pattern.letters) {
    std::string text = letter.text ? std::string(letter.text) : std::string();
    for (int k = 0; !letter.text && k < letter.length; ++k) text += scan.at(letter.offset + k);
    out.letters.push_back({at + ui::Vec2(letter.dx, letter.dy), text});
  }
  const auto add = [&](double x1, double y1, double x2, double y2) {
    out.strokes.emplace_back(at + ui::Vec2(x1, y1), at + ui::Vec2(x2, y2));
  };
  for (const Stroke& stroke : pattern.strokes) {
    switch (stroke.kind) {
      case Stroke::Line: add(stroke.x1, stroke.y1, stroke.x2, stroke.y2); break;
      case Stroke::DoubleBond:
        for (int dy : {72, 76}) add(stroke.x1, dy, stroke.x2, dy);
        break;
      case Stroke::TripleBond:
        for (int dy : {72, 75, 78}) add(stroke.x1, dy, stroke.x2, dy);
        break;
      case Stroke::Benzene:
        out.rings.push_back({{at + ui::Vec2(-27, 74), at + ui::Vec2(-7, 109), at + ui::Vec2(33, 109),
                              at + ui::Vec2(53, 74), at + ui::Vec2(33, 39), at + ui::Vec2(-7, 39)},
                             at + ui::Vec2(13, 74),
                             25});
        break;
    }
  }
}

std::string withTripleMark(std::string_view formula) {
  std::string text(formula);
  for (std::size_t at = text.find(kTripleInLine); at != text.npos; at = text.find(kTripleInLine, at))
    text.replace(at, kTripleInLine.size(), 1, kTriple);
  return text;
}

}  // namespace

std::vector<Compound> compoundTable(const std::vector<std::string>& lines) {
  std::vector<Compound> table;
  for (std::size_t i = 0; i + 1 < lines.size(); i += 2) table.push_back({lines[i], lines[i + 1]});
  return table;
}

const Compound* findCompound(const std::vector<Compound>& table, std::string_view name) {
  const auto found = std::find_if(table.begin(), table.end(), [&](const Compound& c) { return c.name == name; });
  return found == table.end() ? nullptr : &*found;
}

std::string shownFormula(std::string_view formula) { return withTripleMark(formula); }

StructureDrawing structureOf(std::string_view formula, ui::Vec2 origin) {
  const std::string line = withTripleMark(formula);
  StructureDrawing drawing;
  int shift = 0;
  for (Scan scan{line, 1}; scan.p <= scan.size(); ++scan.p) {
    for (const Pattern& pattern : kPatterns) {
      if (!pattern.applies(scan)) continue;
      shift += pattern.shiftFirst;
      draw(pattern, scan, origin + ui::Vec2(kCell * scan.p + shift, 0), drawing);
      shift += pattern.shiftAfter;
    }
  }
  return drawing;
}

}  // namespace topics::explanations
