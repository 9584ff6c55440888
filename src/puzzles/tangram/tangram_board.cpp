#include "puzzles/tangram/tangram_board.h"

#include <algorithm>
#include <cmath>

#include "platform/error.h"
#include "platform/ui/canvas.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/pointer.h"
#include "platform/ui/sound.h"

namespace puzzles {

platform::Lines tangramliste;

namespace {

constexpr int kTrayUnits = 18;
constexpr int kMaxPieces = 16;
constexpr int kMaxFigures = 1000;
constexpr int kMaxVertices = 4;
constexpr int kMaxCoordinate = 1000;
constexpr double kAreaTolerance = 1e-6;
const ui::Color kSilhouette{128, 0, 0};

/// Reads the list line by line, and names the line that is wrong.
class ListReader {
 public:
  ListReader(const platform::Lines& lines, std::size_t next) : lines_(lines), next_(next) {}

  void skip() { line(); }
  std::string text() { return platform::trim(line()); }
  /// `count` numbers separated by blanks; the last is the rest of the line.
  std::vector<int> numbers(std::size_t count) {
    const std::string& text = line();
    std::vector<int> values;
    std::size_t at = 0;
    for (std::size_t k = 0; k < count; ++k) {
      at = text.find_first_not_of(' ', at);
      if (at == std::string::npos) fail("hat zu wenige Zahlen");
      const std::size_t end = k + 1 == count ? text.size() : std::min(text.find(' ', at), text.size());
      const auto value = platform::parseInt(std::string_view(text).substr(at, end - at));
      if (!value) fail("enthält etwas, das keine ganze Zahl ist");
      values.push_back(*value);
      at = end;
    }
    return values;
  }
  int number(int low, int high) {
    const int value = numbers(1).front();
    if (value < low || value > high)
      fail("enthält eine Zahl außerhalb von " + std::to_string(low) + " bis " + std::to_string(high));
    return value;
  }
  [[noreturn]] void fail(const std::string& what) const {
    throw platform::Error("Zeile " + std::to_string(next_) + " der Tangram-Liste " + what + ".");
  }

 private:
  const std::string& line() {
    if (next_ >= lines_.size()) throw platform::Error("Die Tangram-Liste endet zu früh.");
    return lines_[next_++];
  }

  const platform::Lines& lines_;
  std::size_t next_;
};

/// The line after the header "[" + name, found whatever the letter case.
std::size_t afterHeader(std::string_view name) {
  const std::string header = platform::toLower("[" + std::string(name));
  for (std::size_t k = 0; k < tangramliste.size(); ++k)
    if (platform::toLower(platform::trim(tangramliste[k])) == header) return k + 1;
  throw platform::Error("Die Tangram-Liste hat keinen Abschnitt „" + std::string(name) + "“.");
}

bool within(int value) { return std::abs(value) <= kMaxCoordinate; }

}  // namespace

const std::vector<ui::Color>& tangramColours() {
  static const std::vector<ui::Color> colours{{0, 0, 255},   {255, 0, 0}, {255, 255, 0}, {0, 128, 0},
                                              {128, 0, 128}, {0, 255, 0}, {255, 0, 255}, {0, 255, 255},
                                              {0, 128, 128}, {0, 0, 128}, {128, 0, 0},   {128, 128, 0}};
  return colours;
}

tTangram::tTangram(ui::Container& owner, ui::Rect bounds)
    : box_(
          owner, [this] { paint(); }, ui::name("Brett")) {
  box_.onMouseDown = [this](const ui::MouseEvent& mouse) { mouseDown(mouse); };
  box_.onMouseMove = [this](const ui::MouseEvent& mouse) { mouseMove(mouse); };
  setBounds(bounds);
}

void tTangram::setBounds(ui::Rect bounds) {
  const int width = std::max(1, bounds.right - bounds.left), height = std::max(1, bounds.bottom - bounds.top);
  const int oldScale = scale_, oldDivider = divider_ / std::max(1, scale_);
  box_.setBounds(bounds.left, bounds.top, width, height);
  const int figureArea = width * 2 / 3;
  scale_ = std::max(1, (width - figureArea) / kTrayUnits);
  divider_ = figureArea / scale_ * scale_;
  // Pieces are kept in grid units; those in the tray move with the divider.
  const int shift = divider_ / scale_ - oldDivider;
  const auto rescale = [&](tpiece& piece, bool inTray) {
    piece.origin = {piece.origin.x / oldScale * scale_ + (inTray ? shift * scale_ : 0),
                    piece.origin.y / oldScale * scale_};
    piece.scale = scale_;
    piece.teilbildpunkte();
  };
  for (tpiece& piece : start_) rescale(piece, true);
  for (tpiece& piece : targets_) rescale(piece, false);
  for (std::size_t k = 0; k < pieces_.size(); ++k) {
    const bool inTray = !placed_flags_[k] && static_cast<int>(k) != held_;
    rescale(pieces_[k], inTray);
  }
  box_.invalidate();
}

const std::string& tTangram::figureName() const {
  static const std::string none;
  return figure_ > 0 ? figures_[static_cast<std::size_t>(figure_ - 1)].name : none;
}

// Loading

std::vector<tpiece> tTangram::readPieceSet(std::string_view name) const {
  ListReader read(tangramliste, afterHeader(name));
  read.skip();
  const int count = read.number(1, kMaxPieces);
  std::vector<tpiece> pieces;
  for (int k = 0; k < count; ++k) {
    read.skip();
    const std::vector<int> place = read.numbers(4);
    if (!within(place[0]) || !within(place[1])) read.fail("legt ein Teil zu weit weg");
    tpiece piece;
    piece.scale = scale_;
    piece.origin = {divider_ + place[0] * scale_, place[1] * scale_};
    piece.movable = true;
    piece.visible = false;
    const int vertices = read.number(1, kMaxVertices);
    for (int v = 0; v < vertices; ++v) {
      const std::vector<int> xy = read.numbers(2);
      if (!within(xy[0]) || !within(xy[1])) read.fail("hat eine Ecke zu weit weg");
      piece.vertices.push_back({xy[0], xy[1]});
    }
    piece.teilbildpunkte();
    piece.orient(place[2], place[3]);
    pieces.push_back(std::move(piece));
  }
  return pieces;
}

void tTangram::teilsatzladen(std::string_view name) {
  pieces_ = readPieceSet(name);
  start_ = pieces_;
  set_ = name;
  placed_flags_.assign(pieces_.size(), false);
  placed_ = 0;
  held_ = -1;
  box_.invalidate();
}

void tTangram::figurensatzladen(std::string_view level) {
  const std::size_t header = afterHeader(level);
  if (header >= tangramliste.size()) throw platform::Error("Die Tangram-Liste endet zu früh.");
  const std::string setName = platform::trim(tangramliste[header]);
  std::vector<tpiece> pieces = readPieceSet(setName);
  ListReader read(tangramliste, header + 1);
  const int count = read.number(0, kMaxFigures);
  std::vector<Figure> figures;
  for (int f = 0; f < count; ++f) {
    Figure figure;
    figure.name = read.text();
    for (std::size_t k = 0; k < pieces.size(); ++k) {
      const std::vector<int> line = read.numbers(6);
      if (line[1] < 0 || line[1] >= static_cast<int>(tangramColours().size())) read.fail("nennt keine Farbe");
      if (!within(line[2]) || !within(line[3])) read.fail("legt ein Teil zu weit weg");
      Tfigpieces::Entry entry{.color = tangramColours()[static_cast<std::size_t>(line[1])]};
      if (line[0] > 0) entry = {true, line[2], line[3], line[4], line[5], entry.color};
      figure.pieces.entries.push_back(entry);
    }
    figures.push_back(std::move(figure));
  }
  // Only a list read to its end replaces what the board shows.
  teilsatzladen(setName);
  figures_ = std::move(figures);
  targets_.clear();
  figure_ = 0;
  box_.invalidate();
}

void tTangram::placeOnTarget(tpiece& piece, const Tfigpieces::Entry& entry) const {
  piece.teilversetzen({entry.x - piece.origin.x / scale_, entry.y - piece.origin.y / scale_});
  piece.orient(entry.turns, entry.mirror);
}

void tTangram::figurwaehlen(int n) {
  if (figures_.empty()) return;
  const int count = figureCount();
  figure_ = n <= 0 ? count : n > count ? 1 : n;
  teilezuruecksetzen();
  targets_.clear();
  const Tfigpieces& figure = figures_[static_cast<std::size_t>(figure_ - 1)].pieces;
  for (std::size_t k = 0; k < start_.size(); ++k) {
    const Tfigpieces::Entry& entry = figure.entries[k];
    start_[k].color = entry.color;
    start_[k].visible = entry.used;
    if (!entry.used) continue;
    tpiece target;
    target.teilkopieren(pieces_[k]);
    placeOnTarget(target, entry);
    target.color = ui::kWhite;
    target.movable = false;
    target.teilbildpunkte();
    targets_.push_back(std::move(target));
  }
  teilezuruecksetzen();
}

void tTangram::teilezuruecksetzen() {
  for (std::size_t k = 0; k < pieces_.size(); ++k) pieces_[k].teilkopieren(start_[k]);
  placed_flags_.assign(pieces_.size(), false);
  placed_ = 0;
  held_ = -1;
  box_.repaint();
}

void tTangram::loesungzeigen() {
  teilezuruecksetzen();
  if (figure_ <= 0) return;
  const Tfigpieces& figure = figures_[static_cast<std::size_t>(figure_ - 1)].pieces;
  for (std::size_t k = 0; k < pieces_.size(); ++k)
    if (figure.entries[k].used) placeOnTarget(pieces_[k], figure.entries[k]);
  box_.repaint();
}

// Drawing

void tTangram::paint() {
  ui::Canvas& canvas = box_.canvas();
  canvas.fillRect({0, 0, static_cast<double>(box_.width()), static_cast<double>(box_.height())}, ui::Brush(ui::kWhite));
  canvas.pen = {ui::kBlack, 1};
  canvas.line(divider_, 0, divider_, box_.height());
  if (figure_ > 0) {
    canvas.pen = {kSilhouette, 1};
    canvas.brush = ui::Brush(kSilhouette);
    for (const tpiece& target : targets_) canvas.polygon(target.pixels);
  }
  for (int k = static_cast<int>(pieces_.size()) - 1; k >= 0; --k)
    if (k != held_) pieces_[static_cast<std::size_t>(k)].teilzeichnen(canvas);
  if (held_ >= 0) pieces_[static_cast<std::size_t>(held_)].teilzeichnen(canvas);
}

// The mouse

void tTangram::mouseDown(const ui::MouseEvent& mouse) {
  if (held_ < 0) {
    pickUp(mouse);
    return;
  }
  tpiece& piece = pieces_[static_cast<std::size_t>(held_)];
  if (mouse.button == ui::MouseButton::Left) {
    drop();
  } else if (mouse.button == ui::MouseButton::Right) {
    if (mouse.shift && !mouse.ctrl && !mouse.alt)
      piece.teilspiegeln();
    else
      piece.teildrehen();
    box_.repaint();
  }
}

void tTangram::pickUp(const ui::MouseEvent& mouse) {
  // Only pieces that can be seen can be picked up.
  for (std::size_t k = 0; k < pieces_.size(); ++k) {
    tpiece& piece = pieces_[k];
    bool onVertex = false;
    if (!piece.movable || !piece.visible || !punktinteil(piece, mouse.x, mouse.y, onVertex)) continue;
    ui::movePointer(box_, piece.pixelPivot);
    held_ = static_cast<int>(k);
    piece.selected = true;
    if (placed_flags_[k]) {
      placed_flags_[k] = false;
      --placed_;
    }
    if (mouse.button == ui::MouseButton::Right) piece.teildrehen();
    box_.repaint();
    return;
  }
}

void tTangram::drop() {
  const auto k = static_cast<std::size_t>(held_);
  tpiece& piece = pieces_[k];
  if (ablagetest()) {
    piece.selected = false;
    placed_flags_[k] = true;
    ++placed_;
    held_ = -1;
    box_.repaint();
    if (placed_ == targetCount()) ui::showMessage("Gratulation! Die Figur wurde richtig zusammengelegt");
  } else if (piece.pixelPivot.x > divider_) {
    piece.teilkopieren(start_[k]);
    held_ = -1;
    box_.repaint();
  } else {
    ui::beep();
  }
}

void tTangram::mouseMove(const ui::MouseEvent& mouse) {
  if (held_ < 0) return;
  tpiece& piece = pieces_[static_cast<std::size_t>(held_)];
  const int dx = mouse.x - piece.pixelPivot.x, dy = mouse.y - piece.pixelPivot.y;
  if (std::abs(dx) <= scale_ && std::abs(dy) <= scale_) return;
  piece.teilverschieben({dx / scale_, dy / scale_});
  box_.repaint();
}

// The drop test

bool tTangram::ablagetest() const {
  if (held_ < 0) return false;
  const tpiece& piece = pieces_[static_cast<std::size_t>(held_)];
  return verticesCovered(piece) && !crossesPlaced(piece) && areaFits(piece);
}

bool tTangram::verticesCovered(const tpiece& piece) const {
  return std::ranges::all_of(piece.pixels, [this](ui::Point p) {
    return std::ranges::any_of(targets_, [p](const tpiece& target) {
      bool onVertex = false;
      const bool inside = punktinteil(target, p.x, p.y, onVertex);
      return inside || onVertex;
    });
  });
}

bool tTangram::crossesPlaced(const tpiece& piece) const {
  const auto edges = [](const tpiece& p) {
    std::vector<Segment> result;
    for (std::size_t i = 0, prev = p.pixels.size() - 1; i < p.pixels.size(); prev = i++)
      result.push_back({p.pixels[prev], p.pixels[i]});
    return result;
  };
  const std::vector<Segment> mine = edges(piece);
  for (std::size_t k = 0; k < pieces_.size(); ++k) {
    if (static_cast<int>(k) == held_ || !placed_flags_[k]) continue;
    int shared = 0;
    for (const Segment& a : mine) {
      for (const Segment& b : edges(pieces_[k])) {
        bool touch = false, sameSlope = false;
        if (!kantenschnitt(a, b, touch, sameSlope)) continue;
        if (!touch) return true;
        if (sameSlope && streckenueberlappung(a, b) && ++shared > 1) return true;
      }
    }
  }
  return false;
}

/// The drop test above looks at vertices and edges only; a piece lying inside a placed one, or bridging a notch of
/// the silhouette, would pass it. So the areas decide as well: the piece lies wholly on the silhouette and shares
/// no area with a placed piece.
bool tTangram::areaFits(const tpiece& piece) const {
  const double own = polygonArea(piece.pixels);
  const double tolerance = kAreaTolerance * std::max(1.0, own);
  double onSilhouette = 0;
  for (const tpiece& target : targets_) onSilhouette += sharedArea(piece.pixels, target.pixels);
  if (onSilhouette < own - tolerance) return false;
  for (std::size_t k = 0; k < pieces_.size(); ++k) {
    if (static_cast<int>(k) == held_ || !placed_flags_[k]) continue;
    if (sharedArea(piece.pixels, pieces_[k].pixels) > tolerance) return false;
  }
  return true;
}

}  // namespace puzzles
