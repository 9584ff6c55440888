#include "topics/constructions/polyhedra/polyhedra_window.h"

#include <algorithm>
#include <cmath>

#include "base/field_reading.h"
#include "base/globals.h"
#include "base/menu_choice.h"
#include "base/number_text.h"
#include "base/output.h"
#include "base/resources.h"
#include "base/wheel_zoom.h"
#include "platform/error.h"
#include "platform/ui/canvas.h"
#include "platform/ui/dialogs.h"
#include "topics/constructions/polyhedra/solid_measures.h"

namespace topics::constructions {
namespace {

/// The colours of "bunte Flächen": consecutive faces get different entries.
constexpr std::array<ui::Color, 23> kFaceColours = {{
    {255, 0, 0},     {0, 160, 0},     {0, 0, 255},     {255, 255, 0},   {255, 0, 255},  {0, 255, 255},
    {255, 128, 0},   {128, 0, 255},   {0, 128, 128},   {255, 128, 192}, {128, 255, 0},  {0, 128, 255},
    {192, 64, 0},    {255, 210, 120}, {120, 120, 255}, {0, 200, 120},   {200, 0, 80},   {160, 160, 0},
    {255, 160, 160}, {80, 200, 255},  {180, 120, 60},  {200, 255, 160}, {150, 60, 150},
}};

constexpr std::array<int, 7> kColourCorners = {3, 4, 5, 6, 8, 10, 12};
constexpr ui::Color kOtherFaces{128, 255, 128};
constexpr double kLargestDimension = 10000;
constexpr int kMeasureDecimals = 6;

/// The section of the catalogue where the names of a kind begin: "{0" to "{4", and "{7" for the star bodies.
std::string sectionHead(int kind) { return kind == kSternkoerper ? "{7" : "{" + std::to_string(kind); }

int nint(double x) { return static_cast<int>(std::nearbyint(std::clamp(x, -1e6, 1e6))); }

std::vector<std::string> kindNames(const std::vector<std::string>& catalogue, int kind) {
  std::vector<std::string> names;
  const auto head = std::find(catalogue.begin(), catalogue.end(), sectionHead(kind));
  if (head == catalogue.end() || head + 1 == catalogue.end()) return names;
  for (auto line = head + 2; line != catalogue.end() && !line->starts_with('['); ++line) names.push_back(*line);
  return names;
}

/// The measure of a solid that a dimension field of this caption takes: "Kante a", "Höhe h", "Deckkante b".
std::optional<double> measureFor(std::string_view caption, const base::SolidMeasures& solid) {
  const std::string_view word = caption.substr(0, caption.find(' '));
  if (word == "Kante" || word == "Länge" || word == "Grundkante" || word == "Würfelkante" || word == "Tetraederkante")
    return solid.edge;
  if (word == "Breite") return solid.width;
  if (word == "Höhe") return solid.height;
  if (word == "Deckkante") return solid.topEdge;
  return std::nullopt;
}

}  // namespace

TFpoly::TFpoly()
    : ToolWindow({.title = "Polyeder", .helpContext = kHelpContext}),
      koerperz_(base::textlisteladen("koerperz")),
      lists_(base::textlisteladen("mpoly1"), base::textlisteladen("mpoly2")),
      colours_{
          {{255, 255, 0}, {255, 255, 128}, {255, 32, 32}, {0, 255, 255}, {255, 0, 255}, {0, 0, 255}, {64, 192, 64}}} {
  LB1.setSorted(true);
  setOutput(base::vectorOutput(PB1, [this](ui::Canvas& canvas) { zeichnenx(canvas); }));
  setEnterAction([this] { B1C(); });
  M16.setChecked(true);
  M17.setChecked(true);
  PB1.onMouseDown = [this](const ui::MouseEvent& event) {
    if (event.button == ui::MouseButton::Left) dragFrom_ = event.position();
  };
  PB1.onMouseMove = [this](const ui::MouseEvent& event) {
    if (!dragFrom_ || event.position() == *dragFrom_) return;
    model_.drehen(dragFrom_->x - event.position().x, dragFrom_->y - event.position().y, 0);
    dragFrom_ = event.position();
    zeichnen();
  };
  PB1.onMouseUp = [this](const ui::MouseEvent&) { dragFrom_.reset(); };
  onMouseWheel = [this](const ui::MouseEvent& event) {
    if (event.wheel != 0) zoom(base::wheelMagnification(event));
  };
  onCloseQuery = [this] {
    letztesteuerzeile.clear();
    stopTimers();
    return true;
  };
  const bool preselected = base::seitenwahl != base::kNoPreselection;
  koerperart = preselected ? std::clamp(base::seitenwahl, 0, 5) : 0;
  R1.setIndex(koerperart);
  applyKindRange();
  LB1.setItems(kindNames(koerperz_, koerperart));
  const std::vector<std::string> names = kindNames(koerperz_, koerperart);
  int first = 0;
  if (preselected && base::unterwahl >= 0 && base::unterwahl < static_cast<int>(names.size())) {
    first = LB1.indexOf(names[static_cast<std::size_t>(base::unterwahl)]);
  } else if (!names.empty()) {
    first = LB1.indexOf(names.front());
  }
  if (const int named = base::menuItemIndex(LB1); preselected && named >= 0) first = named;
  LB1.setIndex(first);
  ready_ = true;
  R1C();
  neuwert();
  if (const auto& solid = base::requestedSolid()) showMeasures(*solid);
  B1C();
}

void TFpoly::showMeasures(const base::SolidMeasures& solid) {
  const std::array<ui::Edit*, 4> fields = {&E1, &E2, &E3, &E4};
  std::array<std::optional<double>, 4> values;
  for (std::size_t k = 0; k < fields.size(); ++k) {
    if (fields[k]->visible()) values[k] = measureFor(fields[k]->caption(), solid);
    // A solid beyond what the fields take is shown as the catalogue gives it.
    if (values[k] && !(*values[k] > 0 && *values[k] <= kLargestDimension)) return;
  }
  for (std::size_t k = 0; k < fields.size(); ++k) {
    if (values[k]) fields[k]->setText(base::measureText(*values[k], kMeasureDecimals));
  }
}

void TFpoly::applyKindRange() {
  if (koerperart == kAbstumpfung) {
    Rx2.setRange(0, 0.5);
    Rx2.setValue(0.33);
  } else if (koerperart == kSternkoerper) {
    Rx2.setRange(-0.5, 2);
    Rx2.setValue(0.33);
    R4.setChecked(true);
    renderingChanged();
  }
}

std::vector<std::string> TFpoly::listLines(int kind) const { return kindNames(koerperz_, kind); }

void TFpoly::stopTimers() {
  Timer1.stop();
  Timer2.stop();
  S2.setChecked(false);
  M2.setChecked(false);
  D2.setCaption("Rotation");
}

void TFpoly::R1C() {
  LB3.clear();
  stopTimers();
  const int kind = R1.index();
  setHelpContext(kind == kAbstumpfung ? kTruncationHelp : kind == kSternkoerper ? kStarHelp : kHelpContext);
  if (kind >= 0 && kind != koerperart) {
    koerperart = kind;
    applyKindRange();
    LB1.setItems(listLines(kind));
    const std::vector<std::string> names = listLines(kind);
    LB1.setIndex(names.empty() ? -1 : LB1.indexOf(names.front()));
    koerpernummer = 0;
    neuwert();
  }
  P11.setCaption(std::to_string(LB1.count()) + " Körper");
}

void TFpoly::LB1C() {
  stopTimers();
  LB3.clear();
  neuwert();
  B1C();
}

void TFpoly::neuwert() {
  const std::string name = LB1.index() >= 0 ? LB1.currentItem() : std::string();
  setTitle(name + (koerperart == kAbstumpfung ? " Abstumpfung" : koerperart == kSternkoerper ? " Sternkörper" : ""));
  const auto head = std::find(koerperz_.begin(), koerperz_.end(), sectionHead(koerperart));
  if (head == koerperz_.end()) return;
  auto line = head + std::min<std::ptrdiff_t>(2, koerperz_.end() - head);
  const auto namesStart = line;
  while (line != koerperz_.end() && !line->starts_with('[') && *line != name) ++line;
  if (line == koerperz_.end() || line->starts_with('[')) return;
  koerpernummer = static_cast<int>(line - namesStart);
  const std::string block = "[" + std::to_string(koerperart <= kKrummlinig ? koerpernummer : 0);
  line = std::find(line, koerperz_.end(), block);
  if (line == koerperz_.end() || line + 1 == koerperz_.end()) return;
  const std::string control = *++line;
  CB3.setVisible(koerperart <= kKrummlinig);
  L12.setVisible(koerperart >= kAbstumpfung);
  Rx2.setVisible(koerperart >= kAbstumpfung);
  L12.setCaption(koerperart == kAbstumpfung ? "Abstumpfung" : "Pyramidenh.");
  if (control != letztesteuerzeile) {
    P25.setVisible(control.size() > 1 && control[1] == '1');
    letztesteuerzeile = control;
  }
  // The directives up to the next block: "#2" with the panel's height and four captions and presets.
  const std::array<ui::Edit*, 4> fields = {&E1, &E2, &E3, &E4};
  for (++line; line != koerperz_.end() && !line->starts_with('['); ++line) {
    if (*line != "#2" || koerperz_.end() - line < 10) continue;
    for (std::size_t k = 0; k < 4; ++k) {
      const std::string& caption = *(line + 2 + 2 * static_cast<std::ptrdiff_t>(k));
      fields[k]->setCaption(caption);
      fields[k]->setText(base::withDecimalMark(*(line + 3 + 2 * static_cast<std::ptrdiff_t>(k))));
      fields[k]->setVisible(!caption.empty());
    }
    line += 9;
  }
}

void TFpoly::buildListSolid(int section, double scale, int faceSection) {
  const auto vertices = lists_.vertices(section);
  const auto faces = lists_.faces(faceSection);
  if (!vertices || !faces) throw platform::Error("Dieser Körper fehlt in der Körperliste.");
  double m = 0;
  for (const base::Vec3& p : *vertices) m = std::max({m, p.x, p.y, p.z});
  if (!(m > 0)) throw platform::Error("Dieser Körper lässt sich nicht maßstäblich zeichnen.");
  std::vector<base::Vec3> scaled;
  for (const base::Vec3& p : *vertices) scaled.push_back(scale / m * p);
  if (!model_.set(std::move(scaled), *faces)) throw platform::Error("Die Körperliste ist beschädigt.");
  model_.computeFaceRecords(23);
}

ui::Options TFpoly::dimension() { return ui::takesNumberAbove(0, kLargestDimension); }

std::array<double, 4> TFpoly::dimensions() const {
  const std::array<const ui::Edit*, 4> fields = {&E1, &E2, &E3, &E4};
  std::array<double, 4> d{};
  for (std::size_t k = 0; k < 4; ++k) d[k] = fields[k]->visible() ? base::readNumber(*fields[k]) : 1;
  return d;
}

std::optional<std::array<double, 4>> TFpoly::shownDimensions() const {
  const std::array<const ui::Edit*, 4> fields = {&E1, &E2, &E3, &E4};
  std::array<double, 4> d{};
  for (std::size_t k = 0; k < 4; ++k) {
    if (!fields[k]->visible()) {
      d[k] = 1;
      continue;
    }
    const base::FieldReading reading = base::readFieldText(fields[k]->text(), fields[k]->fieldRule(), {});
    if (!reading.taken()) return std::nullopt;
    d[k] = reading.value;
  }
  return d;
}

void TFpoly::buildCodeSolid(int position) {
  std::array<double, 4> d = dimensions();
  double m = d[0];
  for (double x : d) m = std::max(m, x);
  const double s = model_.bildmassstab / m;
  const auto vertices = codeSolidVertices(position, d[0] * s, d[1] * s, d[2] * s, d[3] * s);
  const auto faces = lists_.faces(codeSolidFaceSection(position));
  if (!vertices || !faces) throw platform::Error("Dieser Körper fehlt in der Körperliste.");
  if (!model_.set(*vertices, *faces)) throw platform::Error("Die Körperliste ist beschädigt.");
  model_.computeFaceRecords(23);
}

void TFpoly::buildCurvedSolid(int position) {
  const auto [a, b, c, d] = dimensions();
  // A hollow cylinder or a frustum whose second radius reaches the first has no measures: say so, draw nothing.
  if ((position == 2 || position == 3) && !(c < a)) {
    throw platform::Error(position == 2 ? "Der Innenradius r muss kleiner als der Außenradius R sein."
                                        : "Der Deckradius r muss kleiner als der Grundradius R sein.");
  }
  const auto vertices = lists_.vertices(position + 601);
  const auto faces = lists_.faces(position + 601);
  if (!vertices || !faces) throw platform::Error("Dieser Körper fehlt in der Körperliste.");
  const double S = model_.bildmassstab;
  std::vector<base::Vec3> points = *vertices;
  for (std::size_t i = 0; i < points.size(); ++i) {
    base::Vec3& p = points[i];
    switch (position) {
      case 0:
      case 1: p = {p.x * a * S / 1.7, p.y * a * S / 1.7, p.z * b * S / 1.7}; break;
      case 2:
      case 3: {
        const std::size_t ring = position == 2 ? 60 : 36;
        const double radius = i < ring ? a * S / 1.7 : c * S / 0.85;
        p = {p.x * radius, p.y * radius, p.z * b * S / 1.7};
        break;
      }
      case 4: {
        const double height = i < 36 ? (b - 2 * std::cos(static_cast<double>(i) * std::numbers::pi / 18) * (b - c)) : b;
        p = {p.x * a * S / 2.7, p.y * a * S / 2.7, p.z * height * S / 2.7};
        break;
      }
      default: p = 2 * S * p; break;
    }
  }
  if (!model_.set(std::move(points), *faces)) throw platform::Error("Die Körperliste ist beschädigt.");
  model_.computeFaceRecords(23);
}

void TFpoly::B1C() {
  // Until the new solid stands, neither the last one nor its measures are shown as if they answered the new sizes.
  refused_ = true;
  PB1.invalidate();
  aufbau = true;
  struct Done {
    bool& flag;
    ~Done() { flag = false; }
  } done{aufbau};
  const int p = koerpernummer;
  const double S = model_.bildmassstab;
  bool built = true;
  switch (koerperart) {
    case kPolyeder:
      if (p <= 4) {
        dimensions();  // the edge counts only for the results, which a bad one would leave out without a word
        buildListSolid(p + 1, S, p + 1);
      } else if (codeSolidVertices(p, 1, 1, 1, 1)) {
        buildCodeSolid(p);
      } else if (p < 70) {
        dimensions();
        buildListSolid(p + 401, S, p + 401);
      }
      break;
    case kKrummlinig:
      if (p <= 5) {
        buildCurvedSolid(p);
      } else {
        built = false;
      }
      break;
    case kArchimedisch:
      if (p < 26) {
        buildListSolid(p + 4001, 1.4 * S, p + 4001);
      } else {
        built = false;
      }
      break;
    case kJohnson: {
      const int section = p <= 70 ? p + 18 : p <= 86 ? p + 118 : p + 218;
      if (p < 111) {
        buildListSolid(section, 1.6 * S, section);
      } else {
        built = false;
      }
      break;
    }
    default: {
      // Truncations and star bodies name their base solid in a list of their own.
      const std::vector<std::string> bases = base::textlisteladen(koerperart == kAbstumpfung ? "polyab" : "polyst");
      if (p >= static_cast<int>(bases.size())) {
        built = false;
        break;
      }
      const int section = base::limitedInteger(bases[static_cast<std::size_t>(p)], "Der Grundkörper", 0, 99999);
      if (koerperart == kAbstumpfung) {
        buildListSolid(section, 1.4 * S, section);
      } else {
        // Star bodies keep the size of their list, in which the farthest vertex lies at 1.
        const auto vertices = lists_.vertices(section);
        const auto faces = lists_.faces(section);
        if (!vertices || !faces) throw platform::Error("Dieser Körper fehlt in der Körperliste.");
        std::vector<base::Vec3> scaled;
        for (const base::Vec3& v : *vertices) scaled.push_back(S * v);
        if (!model_.set(std::move(scaled), *faces)) throw platform::Error("Die Körperliste ist beschädigt.");
        model_.computeFaceRecords(23);
      }
      Rx2.setValue(0.33);
      const bool fits =
          koerperart == kAbstumpfung ? model_.abstumpfen(Rx2.value()) : model_.sternkoerperbilden(Rx2.value());
      if (!fits) {
        model_.computeFaceRecords(23);
        setTitle("Fehler! Körper kann nicht abgestumpft werden!");
      }
      break;
    }
  }
  if (built && (koerperart != kArchimedisch && koerperart != kJohnson)) model_.grundlagekippen();
  Rx1.setRange(0, static_cast<int>(model_.flaechen.size()));
  Rx1.setValue(static_cast<int>(model_.flaechen.size()));
  if (P15.visible()) Pkus1C();
  refused_ = false;
  zeichnen();
}

void TFpoly::renderingChanged() {
  colourButtons_.setVisible(R3.checked());
  zeichnen();
}

void TFpoly::zeichnen() {
  if (!ready_) return;
  ui::Canvas& canvas = PB1.canvas();
  canvas.brush = ui::kWhite;
  canvas.pen = {ui::kWhite, 1};
  canvas.rectangle(-1, -1, canvas.width() + 1, canvas.height() + 1);
  if (refused_) return;
  zeichnenx(canvas);
  if (!CB3.checked() || koerperart > kKrummlinig) return;
  const std::optional<std::array<double, 4>> sizes = shownDimensions();
  if (!sizes) return;
  const auto [a, b, c, d] = *sizes;
  const auto measures = koerperart == kPolyeder ? polyhedronMeasures(koerpernummer, a, b, c, d)
                                                : curvedSolidMeasures(koerpernummer, a, b, c);
  canvas.brush = ui::Brush::clear();
  canvas.font = ui::Font{.name = "Verdana", .size = 10};
  canvas.pen = {ui::kBlack, 1};
  // The values in a column behind the widest caption.
  double column = koerperart == kPolyeder ? 125 : 120;
  for (const MeasureLine& line : measures) column = std::max(column, 10 + canvas.textWidth(line.caption) + 10.0);
  int y = 10;
  for (const MeasureLine& line : measures) {
    canvas.textOut({10, static_cast<double>(y)}, line.caption);
    canvas.textOut({column, static_cast<double>(y)}, line.value);
    y += 15;
  }
}

ui::Color TFpoly::faceColour(int corners, int index) const {
  if (R4.checked()) return kFaceColours[static_cast<std::size_t>((std::max(1, index) - 1) % 23)];
  const auto at = std::find(kColourCorners.begin(), kColourCorners.end(), corners);
  return at == kColourCorners.end() ? kOtherFaces : colours_[static_cast<std::size_t>(at - kColourCorners.begin())];
}

void TFpoly::drawFaces(ui::Canvas& canvas, const std::vector<int>& faces, const std::function<ui::Vec2(int)>& at) {
  const bool edgesOnly = R5.checked();
  for (int f : faces) {
    const std::string& face = model_.flaechen[static_cast<std::size_t>(f)];
    if (face.empty()) continue;
    std::vector<ui::Vec2> corners;
    for (char c : face.substr(0, kMostFaceCorners)) corners.push_back(at(vertexOf(c)));
    canvas.pen = {ui::kBlack, 1};
    if (edgesOnly) {
      corners.push_back(corners.front());
      canvas.polyline(corners);
      corners.pop_back();
    } else {
      canvas.brush = R2.checked() ? ui::Brush(ui::kWhite)
                                  : ui::Brush(faceColour(static_cast<int>(face.size()),
                                                         model_.flaechendaten[static_cast<std::size_t>(f)].colour));
      canvas.polygon(corners);
    }
    if (CB2.checked()) {
      const auto kept = canvas.brush;
      canvas.brush = ui::kYellow;
      for (const ui::Vec2& p : corners) canvas.ellipse(p.x - 4, p.y - 4, p.x + 5, p.y + 5);
      canvas.brush = edgesOnly ? ui::Brush::clear() : kept;
    }
  }
}

void TFpoly::zeichnenx(ui::Canvas& canvas) {
  const int mx = canvas.width() / 2, my = canvas.height() / 2;
  const int n = std::clamp(Rx1.value(), 0, static_cast<int>(model_.flaechen.size()));
  // The scale holds for a picture of about 540 pixels; a smaller or larger one shows the solid to fit.
  const double fit = std::clamp(std::min(canvas.width(), canvas.height()) / 540.0, 0.1, 2.5);
  const auto& e = model_.ecken;
  const auto vertex = [&](int k) { return fit * e[static_cast<std::size_t>(k)]; };
  // Edge models draw every face; filled pictures the faces in depth order along the view.
  const auto ordered = [&](int axis) {
    if (R5.checked()) {
      std::vector<int> all(static_cast<std::size_t>(n));
      for (int i = 0; i < n; ++i) all[static_cast<std::size_t>(i)] = i;
      return all;
    }
    return model_.drawingOrder(n, axis);
  };
  const auto separator = [&] {
    canvas.pen = {ui::kBlack, 2};
    canvas.line({10, static_cast<double>(my)}, {static_cast<double>(canvas.width() - 10), static_cast<double>(my)});
    canvas.pen = {ui::kBlack, 1};
  };
  const auto point = [](int x, int y) { return ui::Vec2{static_cast<double>(x), static_cast<double>(y)}; };
  const int d = my / 2;
  if (C1.checked() && !CB1.checked()) {
    separator();
    drawFaces(canvas, ordered(2),
              [&](int k) { return point(mx + nint(vertex(k).x / 2), my - d + nint(vertex(k).y / 2)); });
    drawFaces(canvas, ordered(1),
              [&](int k) { return point(mx + nint(vertex(k).x / 2), my + d + nint(-vertex(k).z / 2)); });
  } else if (C1.checked() && CB1.checked()) {
    separator();
    const int w = mx / 2;
    drawFaces(canvas, ordered(2),
              [&](int k) { return point(mx - w + nint(vertex(k).x / 2), my - d + nint(vertex(k).y / 2)); });
    drawFaces(canvas, ordered(1),
              [&](int k) { return point(mx - w + nint(vertex(k).x / 2), my + d + nint(-vertex(k).z / 2)); });
    drawFaces(canvas, ordered(0),
              [&](int k) { return point(mx + w + nint(-vertex(k).z / 2), my - d + nint(vertex(k).y / 2)); });
  } else {
    drawFaces(canvas, ordered(2), [&](int k) { return point(mx + nint(vertex(k).x), my + nint(vertex(k).y)); });
  }
}

void TFpoly::B2C() {
  if (Timer1.running()) {
    Timer1.stop();
    D2.setCaption("Rotation");
    M2.setChecked(false);
    return;
  }
  if (increments_[0] == 0 && increments_[1] == 0 && increments_[2] == 0) increments_[2] = 0.25;
  Timer1.start(1);
  D2.setCaption("Abbruch");
  M2.setChecked(true);
}

void TFpoly::T3C() {
  increments_ = {t3.value() * 0.25, t4.value() * 0.25, t5.value() * 0.25};
  if (ready_) zeichnen();
}

void TFpoly::Rx2Change() {
  if (aufbau || !ready_) return;
  if (koerperart == kAbstumpfung) {
    model_.moveTruncation(Rx2.value());
  } else if (koerperart == kSternkoerper) {
    model_.moveApexes(Rx2.value());
  }
  showMovedSolid();
}

void TFpoly::showMovedSolid() {
  if (P15.visible()) Pkus1C();
  zeichnen();
}

void TFpoly::D3C() {
  if (Timer2.running()) {
    Timer2.stop();
  } else {
    Timer2.start(20);
  }
  S2.setChecked(Timer2.running());
}

void TFpoly::Timer2Timer() {
  if (verformungabwaerts) {
    Rx2.setValue(Rx2.value() - 0.01);
    if (Rx2.value() <= Rx2.min() + 1e-9) verformungabwaerts = false;
  } else {
    Rx2.setValue(Rx2.value() + 0.01);
    if (Rx2.value() >= Rx2.max() - 1e-9) verformungabwaerts = true;
  }
}

void TFpoly::Pkus1C() {
  if (!C5.checked()) {
    P15.setVisible(false);
    PB1.setVisible(true);
    PB1.invalidate();
    return;
  }
  PB1.setVisible(false);
  P15.setVisible(true);
  std::vector<std::string> lines = {"\tX\tY\tZ"};
  for (std::size_t k = 0; k < model_.ecken.size(); ++k) {
    const base::Vec3& p = model_.ecken[k];
    lines.push_back("Punkt " + std::to_string(k) + "\t" + base::zahlzutext(p.x / 300, 1, 8) + "\t" +
                    base::zahlzutext(p.y / 300, 1, 8) + "\t" + base::zahlzutext(p.z / 300, 1, 8));
  }
  lines.insert(lines.end(), {" ", "Ecken der Seitenflächen", " "});
  for (const std::string& face : model_.flaechen) {
    std::string text;
    for (char c : face) text += (text.empty() ? "" : "-") + std::to_string(vertexOf(c));
    lines.push_back(text);
  }
  LB3.setItems(std::move(lines));
}

void TFpoly::zoom(double factor) {
  const double next = model_.bildmassstab * factor;
  // The scale stays between a dot and a picture far larger than any screen.
  if (!(next >= 1 && next <= 50000)) return;
  model_.zoom(factor);
  showMovedSolid();
}

void TFpoly::chooseColour(int corners) {
  const auto at = std::find(kColourCorners.begin(), kColourCorners.end(), corners);
  if (at == kColourCorners.end()) return;
  ui::Color& colour = colours_[static_cast<std::size_t>(at - kColourCorners.begin())];
  if (const auto chosen = ui::colorDialog(colour)) {
    colour = *chosen;
    B1C();
  }
}

void TFpoly::toggleList() {
  S11.onClick();
  M16.setChecked(P5.visible());
}

void TFpoly::toggleParameters() {
  S26.onClick();
  M17.setChecked(P8.visible());
}

}  // namespace topics::constructions
