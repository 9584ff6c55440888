#include "topics/triangle/plane_geometry/plane_geometry_window.h"

#include <algorithm>
#include <cmath>

#include "base/dialogs.h"
#include "base/field_value.h"
#include "base/folders.h"
#include "base/number_text.h"
#include "base/output.h"
#include "base/picture_output.h"
#include "base/resources.h"
#include "base/text_output.h"
#include "base/wheel_zoom.h"
#include "platform/error.h"
#include "platform/files.h"
#include "platform/format.h"
#include "platform/ui/dialogs.h"
#include "topics/triangle/plane_geometry/plane_listing.h"
#include "topics/triangle/plane_geometry/plane_picture.h"

namespace topics::triangle {
namespace {

/// Scale, shift and grid stay as they were when the window is opened again.
struct PlaneView {
  double groesse = 2;
  double versatzx = 0;  ///< of the origin from the middle of the picture, in units
  double versatzy = 0;
  GridOptions grid;
};
PlaneView view;

constexpr double kFarthestShift = 1e6;
constexpr int kError = 33;  // "kein darstellbarer Kreis"
constexpr std::string_view kFilter = "Geometrische Objekte (*.ge2)|*.ge2";

/// What the panel of a kind shows.
struct KindPanels {
  int points;                      ///< rows of coordinates, 0 to 3
  std::string_view slopeOrRadius;  ///< the caption of E29, or empty
  bool n = false;
  bool vector = false;
  bool equation = false;
  bool normal = false;
};

constexpr std::array<KindPanels, 10> kPanels{{
    {1, ""},
    {2, ""},
    {1, "", false, true},
    {1, "Anstieg"},
    {0, "Anstieg", true},
    {0, "", false, false, false, true},
    {3, ""},
    {1, "Radius"},
    {3, ""},
    {0, "", false, false, true},
}};

platform::FileLimits objectFileLimits() {
  return {.bytes = 1 << 20, .lines = kMostObjects * 8 + 1, .lineLength = 100, .plainText = true};
}

}  // namespace

ui::Options TForm21a::typedNumber() {
  return ui::takesNumber(-base::kLargestFieldValue, base::kLargestFieldValue) | ui::mayBeEmpty();
}

TForm21a::TForm21a() : ToolWindow({.title = "Geometrie in der Ebene", .helpContext = kHelpContext}) {
  for (const ObjectKind& kind : kObjectKinds) LB1.add(kind.listItem);
  LB1.setIndex(0);
  LB1C();
  LB2.setTabWidth(140);
  S3.button.setHint("Daten,Text,Abbildung laden");
  S21.button.setHint("Daten,Text,Abbildung speichern");
  L32.setCaption("Größe " + base::zahlzutext2(view.groesse));
  beispielliste_ = base::textlisteladen("gex");
  setOutput(base::vectorOutput(PB1, [this](ui::Canvas& canvas) { draw(canvas); }));
  setEnterAction([this] { B2C(); });
  PB1.onMouseDown = [this](const ui::MouseEvent& event) {
    if (!pressedAt_) pressedAt_ = event.position();
    mouseAt_ = event.position();
  };
  PB1.onMouseMove = [this](const ui::MouseEvent& event) {
    if (!pressedAt_) return;
    mouseAt_ = event.position();
    PB1.repaint();
  };
  PB1.onMouseUp = [this](const ui::MouseEvent& event) { endDrag(event.position()); };
  onMouseWheel = [this](const ui::MouseEvent& event) {
    // The size is that of the plane shown, so a magnified picture has a smaller one.
    if (event.wheel != 0) zoom(view.groesse / base::wheelMagnification(event));
  };
  // The window opens on its first example, everything ticked.
  holdsUnsavedWork.add([this] { return objectLines(objects_) != storedLines_; });
  replaceObjects(parseObjectLines(exampleSection(beispielliste_, 1), E1.fieldRule()));
  CL1.setAllChecked(true);
  CB2.setIndex(1);
  // An example takes the place of what the user has built, and asks first.
  replaceOnChange(CB2, [this] { CB2C(); });
}

double TForm21a::groesseNow() const { return view.groesse; }

void TForm21a::LB1C() {
  const int kind = LB1.index();
  if (kind < 0 || kind >= static_cast<int>(kObjectKinds.size())) return;
  const KindPanels& panels = kPanels[kind];
  L1.setCaption(kObjectKinds[kind].listItem);
  firstPoint_.setVisible(panels.points >= 1);
  secondPoint_.setVisible(panels.points >= 2);
  thirdPoint_.setVisible(panels.points >= 3);
  P16.setVisible(!panels.slopeOrRadius.empty());
  L13.setCaption(panels.slopeOrRadius);
  E29.setCaption(panels.slopeOrRadius == "Radius" ? "r =" : "m =");
  nform.setVisible(panels.n);
  vektor.setVisible(panels.vector);
  P15.setVisible(panels.equation);
  noform.setVisible(panels.normal);
}

std::vector<double> TForm21a::fieldValues() {
  struct Field {
    ui::Edit* edit;
    std::string_view meaning;  ///< for a message
  };
  const Field x1{&E1, "x des 1. Punktes"}, y1{&E2, "y des 1. Punktes"}, x2{&E3, "x des 2. Punktes"},
      y2{&E4, "y des 2. Punktes"}, x3{&E5, "x des 3. Punktes"}, y3{&E6, "y des 3. Punktes"};
  const Field m{&E29, E29.caption() == "r =" ? "den Radius" : "den Anstieg"}, n{&E7, "n"};
  std::vector<Field> fields;
  switch (LB1.index()) {
    case 0: fields = {x1, y1}; break;
    case 1: fields = {x1, y1, x2, y2}; break;
    case 2: fields = {x1, y1, {&E13, "x des Vektors"}, {&E14, "y des Vektors"}}; break;
    case 3:
    case 7: fields = {x1, y1, m}; break;
    case 4: fields = {m, n}; break;
    case 5:
      fields = {{&E23, "x des Ortsvektors"},
                {&E24, "y des Ortsvektors"},
                {&E25, "a des Normalenvektors"},
                {&E26, "b des Normalenvektors"}};
      break;
    case 6:
    case 8: fields = {x1, y1, x2, y2, x3, y3}; break;
    case 9: fields = {{&E19, "a"}, {&E20, "b"}, {&E21, "c"}}; break;
    default: break;
  }
  std::vector<double> values;
  for (const Field& field : fields) values.push_back(base::feldwert(*field.edit, field.meaning));
  return values;
}

void TForm21a::B1C() {
  const int kind = LB1.index();
  if (kind < 0 || kind >= static_cast<int>(kObjectKinds.size())) return;
  if (objects_.size() >= kMostObjects) {
    throw platform::Error(fmt::format("Die Liste fasst höchstens {} Objekte.", kMostObjects));
  }
  PlaneObject object{.kind = kind, .values = fieldValues()};
  object.number = nextNumber(objects_, object.objectClass());
  objects_.push_back(object);
  CL1.add(object.name());
  if (object.objectClass() == ObjectClass::Circle && !kreisvon(object)) base::fehlermeldung(kError);
}

void TForm21a::D2C() {
  const int p = CL1.index();
  if (p < 0 || p >= static_cast<int>(objects_.size())) return;
  objects_.erase(objects_.begin() + p);
  CL1.remove(p);
  renumber(objects_);
  for (std::size_t j = 0; j < objects_.size(); ++j) CL1.setItem(static_cast<int>(j), objects_[j].name());
  PB1.invalidate();
}

void TForm21a::CL1C() {
  const int i = CL1.index();
  if (i >= 0 && i < static_cast<int>(objects_.size()) && CL1.checked(i) &&
      objects_[i].objectClass() == ObjectClass::Circle && !kreisvon(objects_[i])) {
    base::fehlermeldung(kError);
  }
  PB1.invalidate();
}

void TForm21a::B2C() {
  const Listing listing = objektliste(objects_);
  LB2.setItems(listing.lines);
  showPicture(false);
  if (C1.checked()) {
    for (PlaneObject tangent : listing.tangents) {
      if (objects_.size() >= kMostObjects) break;
      tangent.number = nextNumber(objects_, ObjectClass::Line);
      objects_.push_back(tangent);
      CL1.add(tangent.name());
    }
    C1.setChecked(false);
  }
  if (listing.missingCircle) base::fehlermeldung(kError);
}

void TForm21a::B4C() { showPicture(true); }

void TForm21a::showPicture(bool picture) {
  ergeb.setVisible(!picture);
  PB1.setVisible(picture);
  if (picture) PB1.invalidate();
}

void TForm21a::S6C() { base::listboxdrucken(LB2); }

void TForm21a::S16C() {
  base::drucktextliste = LB2.items();
  base::textlistequerdrucken(base::drucktextliste, base::tabLayoutOf(LB2));
}

void TForm21a::S30C() { base::listekopieren(LB2); }

void TForm21a::replaceObjects(PlaneObjects objects) {
  objects_ = std::move(objects);
  storedLines_ = objectLines(objects_);
  std::vector<std::string> names;
  for (const PlaneObject& object : objects_) names.push_back(object.name());
  CL1.setItems(names);
  PB1.invalidate();
}

void TForm21a::CB2C() {
  const int k = CB2.index();
  if (k < 1) return;
  replaceObjects(parseObjectLines(exampleSection(beispielliste_, k), E1.fieldRule()));
  CL1.setAllChecked(true);
  showPicture(true);
}

void TForm21a::S3C() {
  const auto choice = ui::openFileDialog({.title = "Daten laden",
                                          .filter = std::string(kFilter),
                                          .defaultExtension = "ge2",
                                          .folder = base::dokumentenordner()});
  if (!choice) return;
  PlaneObjects objects = parseObjectLines(platform::readLines(choice->path, objectFileLimits()), E1.fieldRule());
  // Saving writes at least one object, so an empty file has lost them.
  if (objects.empty()) throw platform::Error("Die Datei enthält keine geometrischen Objekte.");
  replaceObjects(std::move(objects));
}

void TForm21a::S21C() {
  const auto choice = ui::saveFileDialog({.title = "Daten speichern",
                                          .filter = std::string(kFilter),
                                          .defaultExtension = "ge2",
                                          .folder = base::dokumentenordner()});
  if (!choice) return;
  platform::writeDataLines(choice->path, objectLines(objects_));
  storedLines_ = objectLines(objects_);
}

void TForm21a::S23C(double factor) {
  resetView();
  switch (base::druckartwaehlen()) {
    case base::kAsBitmap:
      PB1.repaint();
      base::bildmassstabdrucken(PB1.bitmap(), factor);
      break;
    case base::kAsVectors:
      base::vektorgrafikmassstabdrucken(PB1.width(), PB1.height(), factor,
                                        [this](ui::Canvas& canvas) { draw(canvas); });
      break;
    case base::kCancelled: break;
  }
}

void TForm21a::zoom(double groesse) {
  view.groesse = limitedScale(groesse);
  L32.setCaption("Größe " + base::zahlzutext2(view.groesse));
  PB1.invalidate();
}

void TForm21a::resetView() {
  view.versatzx = view.versatzy = 0;
  zoom(2);
}

void TForm21a::shift(double dx, double dy) {
  view.versatzx = std::clamp(view.versatzx + dx, -kFarthestShift, kFarthestShift);
  view.versatzy = std::clamp(view.versatzy + dy, -kFarthestShift, kFarthestShift);
  PB1.invalidate();
}

void TForm21a::gridButton(bool unitLines) {
  gittertaste(view.grid, unitLines);
  showPicture(true);
}

PlaneMapping TForm21a::mapping() const {
  const double p = 125 / view.groesse;
  return {.groesse = view.groesse,
          .origin = {static_cast<double>(PB1.width() / 2) + std::nearbyint(p * view.versatzx),
                     static_cast<double>(PB1.height() / 2) - std::nearbyint(p * view.versatzy)}};
}

std::vector<bool> TForm21a::ticks() const {
  std::vector<bool> ticked;
  for (int i = 0; i < CL1.count(); ++i) ticked.push_back(CL1.checked(i));
  return ticked;
}

void TForm21a::draw(ui::Canvas& canvas) {
  canvas.font = ui::Font{.name = "Verdana", .size = 10};
  const PlaneMapping plane = mapping();
  koordinatennetz(canvas, plane, view.grid);
  objektezeichnen(canvas, plane, objects_, ticks());
}

void TForm21a::paint() {
  ui::Canvas& canvas = PB1.canvas();
  draw(canvas);
  if (pressedAt_) {
    const auto saved = canvas.save();
    canvas.pen = {.style = ui::PenStyle::Dot};
    canvas.brush = ui::Brush::clear();
    canvas.rectangle(pressedAt_->x, pressedAt_->y, mouseAt_.x, mouseAt_.y);
  }
}

void TForm21a::endDrag(ui::Point at) {
  if (!pressedAt_) return;
  const ui::Point from = *pressedAt_;
  pressedAt_.reset();
  // The middle of the rectangle becomes the middle of the picture; a wide one also fills its width.
  const ui::Vec2 origin = mapping().origin;
  const double g = view.groesse;
  view.versatzx = std::clamp(-((from.x - origin.x) + (at.x - origin.x)) * g / 125 / 2, -kFarthestShift, kFarthestShift);
  view.versatzy = std::clamp(((from.y - origin.y) + (at.y - origin.y)) * g / 125 / 2, -kFarthestShift, kFarthestShift);
  if (std::abs(from.x - at.x) > 25 && PB1.width() > 0) {
    zoom(std::abs(from.x - at.x) * g / PB1.width());
  } else {
    PB1.invalidate();
  }
}

}  // namespace topics::triangle
