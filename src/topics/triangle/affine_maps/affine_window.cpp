#include "topics/triangle/affine_maps/affine_window.h"

#include <algorithm>
#include <cmath>

#include "base/drawing.h"
#include "base/field_reading.h"
#include "base/field_value.h"
#include "base/folders.h"
#include "base/number_text.h"
#include "base/output.h"
#include "base/resources.h"
#include "base/text_output.h"
#include "base/wheel_zoom.h"
#include "platform/error.h"
#include "platform/files.h"
#include "platform/format.h"
#include "platform/ui/dialogs.h"
#include "plot/options.h"

namespace topics::triangle {
namespace {

/// Scale and grid stay as they were when the window is opened again.
struct AffineView {
  double groesse = 2;
  GridOptions grid;
  int gezogenerpunkt = -1;  ///< the vertex being dragged
};
AffineView view;

constexpr std::string_view kFilter = "Bewegungen (*.bew)|*.bew";
constexpr double kHit = 8;

/// The panels of a kind besides `punkt`.
struct KindPanels {
  bool shift = false;
  int points = 0;  ///< P, or P and Q
  bool factor = false;
  bool angle = false;
  bool matrix = false;
};

constexpr std::array<KindPanels, 9> kPanels{{
    {true},
    {false, 2},
    {false, 1},
    {false, 1, true},
    {false, 1, false, true},
    {false, 1, true, true},
    {false, 0, true},
    {false, 0, false, false, true},
    {false, 2, false, true},
}};

struct Preset {
  std::string_view name;
  std::array<std::string_view, 4> fields;  ///< a11, a12, a21, a22
};

constexpr std::array<Preset, 11> kPresets{{
    {"Identische Transformation", {"1", "0", "0", "1"}},
    {"Skalierung in x-Richtung", {"3", "0", "0", "1"}},
    {"Skalierung in y-Richtung", {"1", "0", "0", "3"}},
    {"Skalierung in x-y-Richtung", {"2", "0", "0", "3"}},
    {"Spiegelung an der x-Achse", {"1", "0", "0", "-1"}},
    {"Spiegelung an der y-Achse", {"-1", "0", "0", "1"}},
    {"Spiegelung am Ursprung", {"-1", "0", "0", "-1"}},
    {"Rotation mit 90° um Ursprung", {"COS(PI/2)", "-SIN(PI/2)", "SIN(PI/2)", "COS(PI/2)"}},
    {"Rotation mit 45° um Ursprung", {"COS(PI/4)", "-SIN(PI/4)", "SIN(PI/4)", "COS(PI/4)"}},
    {"Scherung in x-Richtung", {"1", "2", "0", "1"}},
    {"Scherung in y-Richtung", {"1", "0", "2", "1"}},
}};

/// How a cell of the grid reads: a coordinate as the window's fields take it, named in a message by its vertex.
base::FieldReading readCell(const std::string& text, int column, int row) {
  const std::string name = fmt::format("{} von {}", column == 1 ? 'x' : 'y', static_cast<char>('A' + row));
  return base::readFieldText(
      text, {.takes = ui::Takes::Number, .min = -base::kLargestFieldValue, .max = base::kLargestFieldValue}, name);
}

ui::Color imageColor(int k) { return plot::farbtabelle[static_cast<std::size_t>(k + 2) % plot::farbtabelle.size()]; }

platform::FileLimits motionFileLimits() {
  // Saving writes every cell, so an empty file has lost them.
  return {.bytes = 1 << 20,
          .lines = 2 * kMostVertices + kMostMotions * 8,
          .fewestLines = 1,
          .lineLength = 100,
          .plainText = true};
}

/// The pixel polygons of one image, and the motion that made it.
struct Drawn {
  std::vector<Vec2> previous;
  std::vector<Vec2> current;
  const Motion* motion = nullptr;
};

void hilfslinien(ui::Canvas& canvas, const PlaneMapping& mapping, const Drawn& drawn) {
  canvas.pen = {.color = ui::kSilver,
                .style = drawn.motion->kind == kRotation ? ui::PenStyle::Solid : ui::PenStyle::Dot};
  for (std::size_t i = 0; i < drawn.current.size(); ++i) {
    if (drawn.motion->kind == kRotation) {
      const Vec2 center = mapping.weltzubild({drawn.motion->parameters[0], drawn.motion->parameters[1]});
      const double r = std::nearbyint(std::hypot(drawn.current[i].x - center.x, drawn.current[i].y - center.y));
      canvas.arc(ui::Box::around(center, r, r), drawn.previous[i], drawn.current[i]);
    } else {
      base::pfeilzeichnen(canvas, drawn.previous[i], drawn.current[i]);
    }
  }
  canvas.pen = {};
}

void polygonzeichnen(ui::Canvas& canvas, const PlaneMapping& mapping, const Drawn& drawn, int k, bool helpers,
                     bool filled) {
  if (helpers && k > 0 && drawn.motion) hilfslinien(canvas, mapping, drawn);
  const bool rotation = drawn.motion && drawn.motion->kind == kRotation;
  if (filled) {
    canvas.pen = {};
    canvas.brush = imageColor(k);
  } else {
    canvas.pen = {.color = rotation ? ui::kBlack : imageColor(k)};
    canvas.brush = ui::Brush::clear();
  }
  canvas.polygon(drawn.current);
  for (std::size_t i = 0; i < drawn.current.size(); ++i) {
    const Vec2 p = drawn.current[i];
    canvas.pen = {};
    canvas.brush = ui::kYellow;
    canvas.ellipse(p.x - 3, p.y - 3, p.x + 4, p.y + 4);
    canvas.brush = ui::Brush::clear();
    canvas.textOut(p.x + 4, p.y + 4, bildpunktname(static_cast<int>(i), k));
  }
}

}  // namespace

ui::Options TForm21b::typedNumber() {
  return ui::takesNumber(-base::kLargestFieldValue, base::kLargestFieldValue) | ui::mayBeEmpty();
}

TForm21b::TForm21b() : ToolWindow({.title = "Affine Abbildungen von Polygonen", .helpContext = kHelpContext}) {
  for (const MotionKind& kind : kMotionKinds) LB1.add(kind.name);
  for (const Preset& preset : kPresets) LB3.add(preset.name);
  LB1.setIndex(0);
  LB1C();
  LB2.setTabWidth(140);
  S3.button.setHint("Daten,Text,Abbildung laden");
  S21.button.setHint("Daten,Text,Abbildung speichern");
  SG1.setColumnWidth(0, 40);
  SG1.setColumnWidth(1, 70);
  SG1.setColumnWidth(2, 70);
  for (int row = 0; row < kMostVertices; ++row) SG1.setCell(0, row, std::string(" ") + static_cast<char>('A' + row));
  // The polygon ends at the first row whose x cell is empty; as readCell() reads them.
  SG1.setColumnRule(1, {.takes = ui::Takes::Number,
                        .min = -base::kLargestFieldValue,
                        .max = base::kLargestFieldValue,
                        .mayBeEmpty = true});
  SG1.setColumnRule(2, {.takes = ui::Takes::Number, .min = -base::kLargestFieldValue, .max = base::kLargestFieldValue});
  SG1.onEdit = [this](ui::Cell) { PB1.invalidate(); };
  L32.setCaption("Größe " + base::zahlzutext(view.groesse, 1, 1));
  beispielliste_ = base::textlisteladen("bex");
  setOutput(base::vectorOutput(PB1, [this](ui::Canvas& canvas) { draw(canvas); }));
  setEnterAction([this] { B2C(); });
  PB1.onMouseDown = [this](const ui::MouseEvent& event) { mouseDown(event.position()); };
  PB1.onMouseMove = [this](const ui::MouseEvent& event) { mouseMove(event.position()); };
  PB1.onMouseUp = [](const ui::MouseEvent&) { view.gezogenerpunkt = -1; };
  onMouseWheel = [this](const ui::MouseEvent& event) {
    // The size is that of the plane shown, so a magnified picture has a smaller one.
    if (event.wheel != 0) zoom(view.groesse / base::wheelMagnification(event), 2);
  };
  // The window opens on its first example with every motion ticked.
  CB2.setIndex(1);
  holdsUnsavedWork.add([this] { return motionFileLines(file()) != storedLines_; });
  setFile(exampleBlock(beispielliste_, 1, E1.fieldRule()));
  CL1.setAllChecked(true);
  // An example takes the place of what the user has built, and asks first.
  replaceOnChange(CB2, [this] { CB2C(); });
}

double TForm21b::groesseNow() const { return view.groesse; }

void TForm21b::LB1C() {
  const int kind = LB1.index();
  if (kind < 0 || kind >= static_cast<int>(kMotionKinds.size())) return;
  const KindPanels& panels = kPanels[kind];
  L1.setCaption(kMotionKinds[kind].name);
  shiftFields_.setVisible(panels.shift);
  affin.setVisible(panels.matrix);
  vektor.setVisible(panels.points > 0);
  qPoint_.setVisible(panels.points > 1);
  kuform.setVisible(panels.factor);
  nform.setVisible(panels.angle);
}

void TForm21b::B1C() {
  const int kind = LB1.index();
  if (kind < 0 || kind >= static_cast<int>(kMotionKinds.size())) return;
  if (motions_.size() >= kMostMotions) {
    throw platform::Error(fmt::format("Die Liste fasst höchstens {} Bewegungen.", kMostMotions));
  }
  struct Field {
    ui::Edit* edit;
    std::string_view meaning;
  };
  const Field px{&E3, "x von P"}, py{&E4, "y von P"}, qx{&E5, "x von Q"}, qy{&E6, "y von Q"};
  const Field factor{&E29, "den Faktor"}, angle{&E7, "den Winkel"};
  std::vector<Field> fields;
  switch (kind) {
    case 0: fields = {{&E1, "die Verschiebung in x-Richtung"}, {&E2, "die Verschiebung in y-Richtung"}}; break;
    case 1: fields = {px, py, qx, qy}; break;
    case 2: fields = {px, py}; break;
    case 3: fields = {px, py, factor}; break;
    case 4: fields = {px, py, angle}; break;
    case 5: fields = {px, py, angle, factor}; break;
    case 6: fields = {factor}; break;
    case 7: fields = {{&E8, "a11"}, {&E9, "a21"}, {&E10, "a12"}, {&E11, "a22"}}; break;
    default: fields = {px, py, qx, qy, angle}; break;
  }
  Motion motion{.kind = kind, .ordinal = nextOrdinal(motions_, kind)};
  for (const Field& field : fields) motion.parameters.push_back(base::feldwert(*field.edit, field.meaning));
  motions_.push_back(motion);
  CL1.add(motion.name());
}

void TForm21b::D2C() {
  const int p = CL1.index();
  if (p < 0 || p >= static_cast<int>(motions_.size())) return;
  motions_.erase(motions_.begin() + p);
  CL1.remove(p);
  renumber(motions_);
  for (std::size_t j = 0; j < motions_.size(); ++j) CL1.setItem(static_cast<int>(j), motions_[j].name());
  PB1.invalidate();
}

void TForm21b::LB3C() {
  const int index = LB3.index();
  if (index < 0 || index >= static_cast<int>(kPresets.size())) return;
  const Preset& preset = kPresets[index];
  E8.setText(preset.fields[0]);
  E10.setText(preset.fields[1]);
  E9.setText(preset.fields[2]);
  E11.setText(preset.fields[3]);
}

void TForm21b::B2C() {
  if (const std::optional<std::string> refusal = vertexRefusal()) {
    LB2.clear();
    PB1.invalidate();
    throw platform::ConversionError(*refusal);
  }
  LB2.setItems(bewegungsliste(vertices(), motions_, ticks()));
  showPicture(false);
}

void TForm21b::B4C() { showPicture(true); }

void TForm21b::showPicture(bool picture) {
  ergeb.setVisible(!picture);
  PB1.setVisible(picture);
  if (picture) PB1.invalidate();
}

void TForm21b::S6C() { base::listboxdrucken(LB2); }

void TForm21b::S12C() {
  base::drucktextliste = LB2.items();
  base::textlistequerdrucken(base::drucktextliste, base::tabLayoutOf(LB2));
}

void TForm21b::S16C() { base::listekopieren(LB2); }

MotionFile TForm21b::file() const {
  MotionFile result{.motions = motions_};
  for (int row = 0; row < kMostVertices; ++row) {
    result.cells[2 * row] = SG1.cell(1, row);
    result.cells[2 * row + 1] = SG1.cell(2, row);
  }
  return result;
}

void TForm21b::setFile(const MotionFile& file) {
  for (int row = 0; row < kMostVertices; ++row) {
    SG1.setCell(1, row, base::storedNumberShown(file.cells[2 * row]));
    SG1.setCell(2, row, base::storedNumberShown(file.cells[2 * row + 1]));
  }
  motions_ = file.motions;
  std::vector<std::string> names;
  for (const Motion& motion : motions_) names.push_back(motion.name());
  CL1.setItems(names);
  storedLines_ = motionFileLines(this->file());
  PB1.invalidate();
}

void TForm21b::CB2C() {
  const int k = CB2.index();
  if (k < 1) return;
  setFile(exampleBlock(beispielliste_, k, E1.fieldRule()));
  CL1.setAllChecked(true);
  showPicture(true);
}

void TForm21b::S3C() {
  const auto choice = ui::openFileDialog({.title = "Daten laden",
                                          .filter = std::string(kFilter),
                                          .defaultExtension = "bew",
                                          .folder = base::dokumentenordner()});
  if (!choice) return;
  const MotionFile file = parseMotionFile(platform::readLines(choice->path, motionFileLimits()), E1.fieldRule());
  // A coordinate that the grid would refuse if it were typed there is no coordinate of the file either.
  for (std::size_t k = 0; k < file.cells.size(); ++k) {
    const std::string text = platform::trim(file.cells[k]);
    const base::FieldReading reading = readCell(base::storedNumberShown(text), 1 + int(k % 2), int(k / 2));
    if (!text.empty() && !reading.taken()) {
      throw platform::Error(fmt::format("Zeile {} der Datei: {}", k + 1, reading.refusal));
    }
  }
  setFile(file);
}

void TForm21b::S21C() {
  // A cell is saved as typed: one longer than the reader takes would make a file that cannot be opened again.
  for (int row = 0; row < kMostVertices; ++row) {
    for (int column : {1, 2}) {
      const std::string& text = SG1.cell(column, row);
      const base::FieldReading reading = readCell(text, column, row);
      if (!platform::trim(text).empty() && !reading.taken()) {
        throw platform::ConversionError("Die Daten werden nicht gespeichert: " + reading.refusal);
      }
      if (text.size() > kLongestCell) {
        throw platform::Error(fmt::format("{} ist für {} von {} zu lang für die Datei: höchstens {} Zeichen.",
                                          base::quoted(text), column == 1 ? 'x' : 'y', static_cast<char>('A' + row),
                                          kLongestCell));
      }
    }
  }
  const auto choice = ui::saveFileDialog({.title = "Daten speichern",
                                          .filter = std::string(kFilter),
                                          .defaultExtension = "bew",
                                          .folder = base::dokumentenordner()});
  if (!choice) return;
  platform::writeDataLines(choice->path, motionFileLines(file()));
  storedLines_ = motionFileLines(file());
}

void TForm21b::zoom(double groesse, int decimals) {
  view.groesse = limitedScale(groesse);
  L32.setCaption("Größe " + base::zahlzutext(view.groesse, 1, decimals));
  PB1.invalidate();
}

void TForm21b::gridButton(bool unitLines) {
  gittertaste(view.grid, unitLines);
  showPicture(true);
}

PlaneMapping TForm21b::mapping() const {
  return {.groesse = view.groesse,
          .origin = {static_cast<double>(PB1.width() / 2), static_cast<double>(PB1.height() / 2)}};
}

std::vector<Vec2> TForm21b::vertices() const {
  std::vector<Vec2> result;
  for (int row = 0; row < kMostVertices && !SG1.cell(1, row).empty(); ++row) {
    result.push_back({readCell(SG1.cell(1, row), 1, row).value, readCell(SG1.cell(2, row), 2, row).value});
  }
  return result;
}

std::optional<std::string> TForm21b::vertexRefusal() const {
  for (int row = 0; row < kMostVertices && !SG1.cell(1, row).empty(); ++row) {
    for (int column : {1, 2}) {
      const base::FieldReading reading = readCell(SG1.cell(column, row), column, row);
      if (!reading.taken()) return reading.refusal;
    }
  }
  return std::nullopt;
}

std::vector<bool> TForm21b::ticks() const {
  std::vector<bool> ticked;
  for (int i = 0; i < CL1.count(); ++i) ticked.push_back(CL1.checked(i));
  return ticked;
}

void TForm21b::draw(ui::Canvas& canvas) {
  canvas.font = ui::Font{.name = "Verdana", .size = 10};
  const PlaneMapping plane = mapping();
  koordinatennetz(canvas, plane, view.grid);
  if (const std::optional<std::string> refusal = vertexRefusal()) {
    canvas.font.color = ui::kRed;
    canvas.textOut(10, 10, *refusal);
    return;
  }
  std::vector<Vec2> current = vertices();
  if (current.empty()) return;
  const auto toPixels = [&](const std::vector<Vec2>& world) {
    std::vector<Vec2> pixels;
    for (const Vec2 p : world) pixels.push_back(plane.weltzubild(p));
    return pixels;
  };
  Drawn drawn{.current = toPixels(current)};
  polygonzeichnen(canvas, plane, drawn, 0, C1.checked(), C3.checked());
  const std::vector<bool> active = ticks();
  int k = 1;
  for (std::size_t m = 0; m < motions_.size(); ++m) {
    if (m >= active.size() || !active[m]) continue;
    for (Vec2& p : current) p = motions_[m].apply(p);
    drawn = {.previous = drawn.current, .current = toPixels(current), .motion = &motions_[m]};
    polygonzeichnen(canvas, plane, drawn, k++, C1.checked(), C3.checked());
  }
}

void TForm21b::paint() { draw(PB1.canvas()); }

void TForm21b::setVertex(int row, ui::Point at, int decimals) {
  const Vec2 world = mapping().bildzuwelt({static_cast<double>(at.x), static_cast<double>(at.y)});
  SG1.setCell(1, row, base::zahlzutext(world.x, 1, decimals));
  SG1.setCell(2, row, base::zahlzutext(world.y, 1, decimals));
  PB1.repaint();
}

void TForm21b::mouseDown(ui::Point at) {
  const std::vector<Vec2> polygon = vertices();
  view.gezogenerpunkt = -1;
  const PlaneMapping plane = mapping();
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const Vec2 p = plane.weltzubild(polygon[i]);
    if (std::abs(at.x - p.x) < kHit && std::abs(at.y - p.y) < kHit) view.gezogenerpunkt = static_cast<int>(i);
  }
  if (view.gezogenerpunkt < 0 && polygon.size() < static_cast<std::size_t>(kMostVertices)) {
    setVertex(static_cast<int>(polygon.size()), at, 2);
  }
}

void TForm21b::mouseMove(ui::Point at) {
  if (view.gezogenerpunkt >= 0 && view.gezogenerpunkt < static_cast<int>(vertices().size())) {
    setVertex(view.gezogenerpunkt, at, 4);
  }
}

}  // namespace topics::triangle
