#include "topics/triangle/workbench/triangle_window.h"

#include <algorithm>
#include <cmath>

#include "base/field_reading.h"
#include "base/folders.h"
#include "base/globals.h"
#include "base/number_text.h"
#include "base/output.h"
#include "base/picture_output.h"
#include "base/text_output.h"
#include "base/wheel_zoom.h"
#include "platform/files.h"
#include "platform/format.h"
#include "platform/ui/bitmap.h"
#include "platform/ui/canvas.h"
#include "platform/ui/dialogs.h"
#include "topics/triangle/workbench/triangle_picture.h"

namespace topics::triangle {
namespace {

constexpr std::string_view kFilter = "Dreiecksdatei (*.dre)|*.dre";
constexpr double kLargestCoordinate = 100;

/// A coordinate field's value, once coordinateRefusal() has found nothing to refuse.
double coordinateValue(const ui::Edit& field) { return base::readFieldText(field.text(), field.fieldRule(), {}).value; }

/// A line in red at the top left of the picture: why it shows no triangle, or only its sides (`keepPicture`).
void drawRefusal(ui::Canvas& canvas, std::string_view text, bool keepPicture = false) {
  const auto saved = canvas.save();
  if (!keepPicture) canvas.clear(ui::kWhite);
  canvas.font = ui::Font{.name = "Verdana", .size = 9, .color = ui::kRed};
  canvas.brush = ui::Brush(ui::kWhite);
  canvas.textOut(10, 10, text);
}

/// The topics of the menu "Themen", in menu order.
constexpr std::string_view kTopicMenu[] = {
    "Grunddreieck",
    "Erweitertes Grunddreieck",
    "Rechtwinkliges Dreieck",
    "Kreise des Apollonius",
    "Feuerbach-Kreis",
    "Adams-Kreis",
    "Ankreis-Inkreis-Kreise",
    "Antikomplementärdreieck",
    "Apollonius-Punkt",
    "Bézier-Parabeln",
    "Brocard-Achse",
    "Brocard-Punkte",
    "Carnot-Dreieck",
    "Carnot-Johnson-Kreise",
    "Clawson-Punkt",
    "Conway-Kreis",
    "Epstein-Punkt",
    "Eulersche Kreise",
    "Fermat-Napoleon-Gerade",
    "Feuerbach-Hyperbel",
    "Feuerbach-Hypozykloiden",
    "Fuhrmanndreieck",
    "Gergonne-Gerade",
    "Gergonne-Punkt",
    "Hadamard-Punkt",
    "Hexyl-Dreieck",
    "Hofstadter-Trapez",
    "Höhendrachenvierecke",
    "Höhendreieck",
    "Inkreis-Umkreis-Gerade",
    "Inversion am Inkreis",
    "Isodynamische Punkte",
    "Jerabek-Hyperbel",
    "Kenmotu-Problem",
    "Kiepert-Dreieck",
    "Kiepert-Hyperbel",
    "Kimberling-Punkte",
    "Kontaktdreieck",
    "Kosnita-Punkt",
    "Lamoen-Kreis",
    "Lémoine-Kreis",
    "Lémoine-Punkt",
    "Lester-Kreis",
    "Lucas-Kreise",
    "Malfatti-Problem",
    "Morley-Dreieck",
    "Musselman-Theorem",
    "Nagelpunkt",
    "Napoleon-Kreis",
    "Napoleon-Punkt",
    "Neuberg-Kreise",
    "Orthozentrisches Viereck",
    "Rekursive Soddy-Kreise",
    "Rosenbaum-Dreieck",
    "Schiffler-Punkt",
    "Soddy Kreise",
    "Spiekerpunkt",
    "Stammler-Hyperbel",
    "Steiner-Ellipse",
    "Südpolsatz",
    "Tangentialdreieck",
    "Thébault-Punkt",
    "Trillium-Theorem",
    "Vecten-Punkt",
    "Villiers-Punkt",
    "Yff-Dreieck",
    "Yff-Hyperbel",
    "Yff-Zentraldreieck",
};

/// The topic that a page number of the main menu opens, from 1.
constexpr std::string_view kTopicPages[] = {
    "Grunddreieck",
    "Rechtwinkliges Dreieck",
    "Nagelpunkt",
    "Tangentialdreieck",
    "Fuhrmanndreieck",
    "Kreise des Apollonius",
    "Soddy Kreise",
    "Hadamard-Punkt",
    "Malfatti-Problem",
    "Napoleon-Punkt",
    "Isodynamische Punkte",
    "Lamoen-Kreis",
    "Feuerbach-Kreis",
    "Yff-Zentraldreieck",
    "Yff-Dreieck",
    "Epstein-Punkt",
    "Schiffler-Punkt",
    "Clawson-Punkt",
    "Gergonne-Gerade",
    "Lémoine-Punkt",
    "Neuberg-Kreise",
    "Orthozentrisches Viereck",
    "Apollonius-Punkt",
    "Adams-Kreis",
    "Vecten-Punkt",
    "Steiner-Ellipse",
    "Thébault-Punkt",
    "Kosnita-Punkt",
    "Kiepert-Hyperbel",
    "Musselman-Theorem",
    "Inkreis-Umkreis-Gerade",
    "Lucas-Kreise",
    "Brocard-Achse",
    "Ankreis-Inkreis-Kreise",
    "Hexyl-Dreieck",
    "Inversion am Inkreis",
    "Höhendreieck",
    "Kontaktdreieck",
    "Hofstadter-Trapez",
    "Bézier-Parabeln",
    "Stammler-Hyperbel",
    "Feuerbach-Hyperbel",
    "Jerabek-Hyperbel",
    "Kimberling-Punkte",
    "Villiers-Punkt",
    "Gergonne-Punkt",
    "Feuerbach-Hypozykloiden",
    "Conway-Kreis",
    "Napoleon-Kreis",
    "Höhendrachenvierecke",
    "Südpolsatz",
    "Lester-Kreis",
    "Fermat-Napoleon-Gerade",
    "Rekursive Soddy-Kreise",
    "Carnot-Johnson-Kreise",
    "Eulersche Kreise",
    "Carnot-Dreieck",
    "Rosenbaum-Dreieck",
    "Antikomplementärdreieck",
    "Lémoine-Kreis",
    "Erweitertes Grunddreieck",
    "Morley-Dreieck",
    "Spiekerpunkt",
    "Yff-Hyperbel",
    "Brocard-Punkte",
    "Kenmotu-Problem",
};

/// The first seven objects of "Allgemein": the vertices, the sides and the filling.
constexpr int kBasicObjects = 7;

}  // namespace

TxDreieck::TxDreieck() : ToolWindow({.title = "Dreiecksgeometrie", .helpContext = 189}) {
  offerOutput();
  // In one line, so that the side panel keeps its hint in view in the smallest window.
  RG1.setColumns(3);
  for (const std::string_view caption : kTopicMenu) {
    topicItems_.push_back(
        std::make_unique<ui::MenuItem>(themes_, caption, replacing([this, caption] { openTopic(caption); })));
  }
  fillLists();
  for (int i = 0; i < kBasicObjects; ++i) setObjectChecked(CL1x.item(i), true);
  // A bare triangle says little: the start shows the Euler line with its centres and the Feuerbach circle.
  for (const std::string_view name :
       {"Höhenschnittpunkt", "Schwerpunkt", "Umkreismittelpunkt", "Umkreis", "Euler-Gerade", "Feuerbach-Kreis"}) {
    setObjectChecked(name, true);
  }
  for (ui::CheckListBox* list : {&CL1x, &CL2x, &CL3x, &CL4x}) list->onCheck = [this, list] { CL1xC(*list); };
  LB1.setTabStops({250});
  PB1.onMouseDown = [this](const ui::MouseEvent& event) { PB1D(event); };
  PB1.onMouseMove = [this](const ui::MouseEvent& event) { PB1M(event); };
  PB1.onMouseUp = [this](const ui::MouseEvent& event) { PB1U(event); };
  onMouseWheel = [this](const ui::MouseEvent& event) { zoom(stretch_ * (base::wheelMagnification(event) - 1)); };
  for (ui::Edit* field : {&E1, &E2, &E3, &E4, &E5, &E6}) field->onEnter = [this] { D1C(); };
  S23.setChecked(true);
  RG1C();
  if (base::seitenwahl >= 1 && base::seitenwahl <= std::ssize(kTopicPages)) {
    openTopic(kTopicPages[base::seitenwahl - 1]);
  }
  keptLines_ = writeTriangleFile(currentSetup());
  holdsUnsavedWork.add([this] { return writeTriangleFile(currentSetup()) != keptLines_; });
}

ui::Options coordinate(std::string_view name) {
  return ui::takesNumber(-kLargestCoordinate, kLargestCoordinate) | ui::messageName(name);
}

void TxDreieck::offerOutput() {
  if (resultsShown_) {
    setOutput(base::outputOf(LB1));
  } else {
    setOutput(base::vectorOutput(PB1, [this](ui::Canvas& canvas) { drawPicture(canvas, false); }));
  }
}

void TxDreieck::printToScale(double factor) {
  stopSimulation();
  // One pixel is factor / stretch tenths of a millimetre, drawn straight onto the page.
  base::vektorgrafikmassstabdrucken(PB1.width(), PB1.height(), factor / stretch_,
                                    [this](ui::Canvas& canvas) { drawPicture(canvas, false); });
}

void TxDreieck::printTwoColumns() {
  ui::Bitmap picture(std::max(1, PB1.width()), std::max(1, PB1.height()));
  base::textlistequerdrucken(drawPicture(picture.canvas(), true), base::tabLayoutOf(LB1));
}

void TxDreieck::fillLists() {
  const std::array<ui::CheckListBox*, ObjectList::kPages> lists = {&CL1x, &CL3x, &CL4x, &CL2x};
  for (int p = 0; p < ObjectList::kPages; ++p) lists[p]->setItems(objects_.pages()[p].names);
}

void TxDreieck::showList() {
  const std::array<ui::CheckListBox*, ObjectList::kPages> lists = {&CL1x, &CL3x, &CL4x, &CL2x};
  for (int p = 0; p < ObjectList::kPages; ++p) lists[p]->setVisible(p == PC1.index());
}

void TxDreieck::setObjectChecked(std::string_view name, bool checked) {
  if (!objects_.setChecked(name, checked)) return;
  for (ui::CheckListBox* list : {&CL1x, &CL2x, &CL3x, &CL4x}) {
    const int index = list->indexOf(name);
    if (index >= 0) list->setChecked(index, checked);
  }
}

Point TxDreieck::drawingOrigin() const { return {PB1.width() / 2 + offset_.x, PB1.height() / 2 + offset_.y}; }

void TxDreieck::PB1Paint() {
  // The fields hold the triangle in units; its pixels depend on the size of the box.
  if (!verticesFromFields()) {
    drawRefusal(PB1.canvas(), *coordinateRefusal());
    return;
  }
  drawPicture(PB1.canvas(), false);
  if (const auto degenerate = degeneracy(pixelsOf(vertices_))) drawRefusal(PB1.canvas(), *degenerate, true);
}

std::vector<std::string> TxDreieck::drawPicture(ui::Canvas& canvas, bool listing) {
  view_.stretch = stretch_;
  P2.setCaption("Streckungsfaktor " + base::zahlzutext(stretch_, 1, 3));
  TrianglePaint paint(canvas, objects_, vertices_, drawingOrigin(), view_, listing);
  degenerate_ = !drawTrianglePicture(paint);
  return std::move(paint.lines);
}

void TxDreieck::redraw() {
  showPicture();
  if (const std::optional<std::string> refusal = coordinateRefusal()) ui::showMessage(*refusal);
}

void TxDreieck::showPicture() {
  if (!resultsShown_) {
    PB1.repaint();
    return;
  }
  if (const std::optional<std::string> refusal = coordinateRefusal()) {
    LB1.clear();
    L12.setCaption(*refusal);
    return;
  }
  ui::Bitmap picture(std::max(1, PB1.width()), std::max(1, PB1.height()));
  LB1.setItems(drawPicture(picture.canvas(), true));
  const auto degenerate = degeneracy(pixelsOf(vertices_));
  L12.setCaption(degenerate ? std::string(*degenerate) : std::to_string(LB1.count()) + " Einträge");
}

void TxDreieck::writeFields() {
  const Point o = drawingOrigin();
  const std::array<ui::Edit*, 6> fields = {&E1, &E2, &E3, &E4, &E5, &E6};
  for (int v = 0; v < 3; ++v) {
    fields[2 * v]->setText(base::zahlzutext2((vertices_[v].x - o.x) / scale()));
    fields[2 * v + 1]->setText(base::zahlzutext2((o.y - vertices_[v].y) / scale()));
  }
}

void TxDreieck::D1C() {
  stopSimulation();
  verticesFromFields();
  redraw();
}

void TxDreieck::redrawFromFields() {
  stopSimulation();
  verticesFromFields();
  showPicture();
}

std::optional<std::string> TxDreieck::coordinateRefusal() const {
  for (const ui::Edit* field : {&E1, &E2, &E3, &E4, &E5, &E6}) {
    const base::FieldReading reading = base::readFieldText(field->text(), field->fieldRule(), base::fieldName(*field));
    if (!reading.taken()) return reading.refusal;
  }
  return std::nullopt;
}

bool TxDreieck::verticesFromFields() {
  if (coordinateRefusal()) return false;
  const Point o = drawingOrigin();
  const std::array<ui::Edit*, 6> fields = {&E1, &E2, &E3, &E4, &E5, &E6};
  for (int v = 0; v < 3; ++v) {
    const double x = coordinateValue(*fields[2 * v]), y = coordinateValue(*fields[2 * v + 1]);
    vertices_[v] = {x * scale() + o.x, o.y - y * scale()};
  }
  return true;
}

void TxDreieck::zoom(double step) {
  stopSimulation();
  stretch_ = std::max(0.2, stretch_ + step);
  D1C();
}

void TxDreieck::pan(int dx, int dy) {
  offset_ += Point{dx, dy};
  D1C();
}

void TxDreieck::home() {
  offset_ = {};
  stretch_ = 1;
  D1C();
}

void TxDreieck::toggleGrid(bool fine) {
  if (fine) {
    view_.fineGrid = S41.toggle();
    if (view_.fineGrid) S42.setChecked(view_.grid = false);
  } else {
    view_.grid = S42.toggle();
    if (view_.grid) S41.setChecked(view_.fineGrid = false);
  }
  D1C();
}

void TxDreieck::toggleResults() {
  stopSimulation();
  resultsShown_ = D2.toggle();
  if (resultsShown_) stretch_ = 1;
  PB1.setVisible(!resultsShown_);
  P10.setVisible(resultsShown_);
  offerOutput();
  D1C();
}

int TxDreieck::vertexAt(Point p) const {
  int found = 0;
  for (int v = 0; v < 3; ++v) {
    if (std::abs(p.x - vertices_[v].x) < 5 && std::abs(p.y - vertices_[v].y) < 5) found = v + 1;
  }
  return found;
}

void TxDreieck::PB1D(const ui::MouseEvent& event) {
  const int vertex = vertexAt(event.position());
  if (vertex != 0) {
    if (event.button == ui::MouseButton::Left) dragged_ = vertex;
    return;
  }
  panning_ = true;
  panStart_ = event.position();
  panOffsetAtStart_ = offset_;
}

void TxDreieck::PB1M(const ui::MouseEvent& event) {
  const Point p = event.position();
  if (panning_) {
    // A second pan goes on from where the first one left the picture.
    offset_ = panOffsetAtStart_ + (p - panStart_);
    redrawFromFields();
  } else if (dragged_ != 0) {
    vertices_[dragged_ - 1] = p;
    writeFields();
    redraw();
  } else if (!degenerate_) {
    P16.setCaption(positionText(p));
  }
  PB1.setCursor(vertexAt(p) != 0 ? ui::Cursor::Hand : ui::Cursor::Default);
}

void TxDreieck::PB1U(const ui::MouseEvent&) {
  panning_ = false;
  dragged_ = 0;
}

std::string TxDreieck::positionText(Point p) const {
  const Point o = drawingOrigin();
  std::string text =
      "P(" + base::zahlzutext2((p.x - o.x) / scale()) + " | " + base::zahlzutext2((o.y - p.y) / scale()) + ")";
  if (view_.trilinear) {
    if (const auto t = signedTrilinears(vertices_[0], vertices_[1], vertices_[2], Vec2(p))) {
      text += " trilinear(" + base::zahlzutext2((*t)[0]) + " : " + base::zahlzutext2((*t)[1]) + " : " +
              base::zahlzutext2((*t)[2]) + ")";
    }
  }
  return text + " ";
}

void TxDreieck::stopSimulation() {
  timer_.stop();
  S15.setChecked(false);
}

void TxDreieck::S15C() {
  if (timer_.running()) {
    stopSimulation();
    return;
  }
  S15.setChecked(true);
  timer_.start(81 - Rx1.value());
}

void TxDreieck::Timer1Timer() {
  const int v = RG1.index();
  const double s = scale();
  const double x0 = PB1.width() / 2 + offset_.x, y0 = PB1.height() / 2 + offset_.y;
  if (coordinateRefusal()) {
    stopSimulation();
    redraw();
    return;
  }
  const std::array<ui::Edit*, 6> fields = {&E1, &E2, &E3, &E4, &E5, &E6};
  Vec2 p{coordinateValue(*fields[2 * v]) * s + x0, y0 - coordinateValue(*fields[2 * v + 1]) * s};
  const double w = PB1.width(), h = PB1.height();
  switch (cb1.index()) {
    case 0:
      p.x += reversing_ ? -1 : 1;
      if (reversing_ ? p.x <= 0 : p.x > w) reversing_ = !reversing_;
      break;
    case 1:
      p.y += reversing_ ? -1 : 1;
      if (reversing_ ? p.y <= 0 : p.y > h) reversing_ = !reversing_;
      break;
    case 2: {
      const double r = std::hypot(p.x - x0, p.y - y0), phi = std::atan2(p.y - y0, p.x - x0) + 0.01;
      p = {x0 + r * std::cos(phi), y0 + r * std::sin(phi)};
      break;
    }
    default: {
      const Vec2 ab = vertices_[1] - vertices_[0];
      const double length = ui::length(ab);
      const Vec2 u = length > 0 ? ab / length : Vec2{};
      if (p.x < 0 || p.x > w || p.y < 0 || p.y > h) reversing_ = !reversing_;
      p = reversing_ ? p + u : p - u;
    }
  }
  vertices_[v] = p;
  fields[2 * v]->setText(base::zahlzutext4((p.x - x0) / s));
  fields[2 * v + 1]->setText(base::zahlzutext4((y0 - p.y) / s));
  redraw();
}

void TxDreieck::CL1xC(ui::CheckListBox& list) {
  const int index = list.index();
  if (index < 0) return;
  objects_.setChecked(list.item(index), list.checked(index));
  redraw();
}

void TxDreieck::selectAll() {
  const std::array<ui::CheckListBox*, 4> lists = {&CL1x, &CL3x, &CL4x, &CL2x};
  ui::CheckListBox& list = *lists[std::clamp(PC1.index(), 0, 3)];
  for (int i = &list == &CL1x ? kBasicObjects : 0; i < list.count(); ++i) setObjectChecked(list.item(i), true);
  redraw();
}

void TxDreieck::C1C() {
  selectAll_ = !selectAll_;
  for (ui::CheckListBox* list : {&CL1x, &CL2x, &CL3x, &CL4x}) {
    for (int i = list == &CL1x ? kBasicObjects : 0; i < list->count(); ++i) setObjectChecked(list->item(i), selectAll_);
  }
  redraw();
}

void TxDreieck::S5C() {
  selectAll_ = true;
  C1C();
}

void TxDreieck::S8C() {
  const bool open = !P6.visible();
  P6.setVisible(open);
  S23.setChecked(open);
  D1C();
}

void TxDreieck::RG1C() {
  A1.setChecked(RG1.index() == 0);
  B1.setChecked(RG1.index() == 1);
  C1v.setChecked(RG1.index() == 2);
}

void TxDreieck::C1Click(int vertex) {
  RG1.setIndex(vertex);
  RG1C();
}

bool TxDreieck::openTopic(std::string_view caption) {
  const std::vector<TriangleSetup>& topics = standardTopics();
  const auto topic = std::ranges::find(topics, caption, &TriangleSetup::caption);
  if (topic == topics.end()) return false;
  stopSimulation();
  applySetup(*topic);
  topic_.setCaption(caption);
  return true;
}

void TxDreieck::applySetup(const TriangleSetup& setup) {
  stopSimulation();
  const std::array<ui::Edit*, 6> fields = {&E1, &E2, &E3, &E4, &E5, &E6};
  // The topics keep their coordinates with a decimal point; the fields show the mark of the settings.
  for (int i = 0; i < 6; ++i) fields[i]->setText(base::storedNumberShown(setup.fields[i]));
  offset_ = {};
  objects_.clear();
  for (ui::CheckListBox* list : {&CL1x, &CL2x, &CL3x, &CL4x}) list->setAllChecked(false);
  for (const std::vector<std::string>& group : setup.ticked) {
    for (const std::string& name : group) setObjectChecked(name, true);
  }
  D1C();
  keptLines_ = writeTriangleFile(currentSetup());
}

TriangleSetup TxDreieck::currentSetup() const {
  TriangleSetup setup;
  const std::array<const ui::Edit*, 6> fields = {&E1, &E2, &E3, &E4, &E5, &E6};
  for (int i = 0; i < 6; ++i) setup.fields[i] = fields[i]->text();
  const std::array<const ui::CheckListBox*, 4> lists = {&CL1x, &CL2x, &CL3x, &CL4x};
  for (int p = 0; p < 4; ++p) {
    for (int i = 0; i < lists[p]->count(); ++i) {
      if (lists[p]->checked(i)) setup.ticked[p].push_back(lists[p]->item(i));
    }
  }
  return setup;
}

void TxDreieck::S12C() {
  stopSimulation();
  // A file that could not be read back would keep nothing.
  if (const std::optional<std::string> refusal = coordinateRefusal()) throw platform::ConversionError(*refusal);
  const std::array<const ui::Edit*, 6> fields = {&E1, &E2, &E3, &E4, &E5, &E6};
  std::array<Vec2, 3> typed;
  for (std::size_t v = 0; v < typed.size(); ++v) {
    typed[v] = {coordinateValue(*fields[2 * v]), coordinateValue(*fields[2 * v + 1])};
  }
  if (const auto fault = vertexFault(typed)) {
    throw platform::Error(fmt::format("Die Daten werden nicht gespeichert: {}", *fault));
  }
  const auto choice = ui::saveFileDialog({.title = "Daten speichern",
                                          .filter = std::string(kFilter),
                                          .defaultExtension = "dre",
                                          .folder = base::dokumentenordner()});
  if (!choice) return;
  platform::writeDataLines(choice->path, writeTriangleFile(currentSetup()));
  keptLines_ = writeTriangleFile(currentSetup());
}

void TxDreieck::S17C() {
  stopSimulation();
  const auto choice =
      ui::openFileDialog({.title = "Daten laden", .filter = std::string(kFilter), .folder = base::dokumentenordner()});
  if (!choice) return;
  const TriangleSetup setup = readTriangleFile(
      platform::readLines(choice->path, {.bytes = 1 << 20, .lines = 5000, .lineLength = 200, .plainText = true}));
  checkCoordinates(setup);
  applySetup(setup);
}

void TxDreieck::checkCoordinates(const TriangleSetup& setup) const {
  const std::array<const ui::Edit*, 6> fields = {&E1, &E2, &E3, &E4, &E5, &E6};
  std::array<double, 6> values{};
  for (std::size_t i = 0; i < fields.size(); ++i) {
    const base::FieldReading reading =
        base::readStoredNumber(setup.fields[i], fields[i]->fieldRule(), base::fieldName(*fields[i]));
    if (!reading.taken()) throw platform::Error(fmt::format("Zeile {} der Datei: {}", i + 1, reading.refusal));
    values[i] = reading.value;
  }
  const std::array<Vec2, 3> vertices{Vec2{values[0], values[1]}, {values[2], values[3]}, {values[4], values[5]}};
  if (const auto fault = vertexFault(vertices)) {
    throw platform::Error(fmt::format("Zeilen 1 bis 6 der Datei: {}", *fault));
  }
}

}  // namespace topics::triangle
