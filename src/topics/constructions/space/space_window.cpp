#include "topics/constructions/space/space_window.h"

#include <algorithm>
#include <cmath>

#include "base/field_value.h"
#include "base/folders.h"
#include "base/number_text.h"
#include "base/output.h"
#include "base/resources.h"
#include "base/text_output.h"
#include "base/wheel_zoom.h"
#include "platform/clock.h"
#include "platform/error.h"
#include "platform/files.h"
#include "platform/ui/application.h"
#include "platform/ui/dialogs.h"

namespace topics::constructions {
namespace {

constexpr std::string_view kFilter = "Geometrische Objekte (*.geo)|*.geo";
constexpr int kMostLines = 20000;
constexpr double kSmallestZoom = 0.1;
constexpr double kLargestZoom = 5000;
constexpr int kRotationInterval = 10;

/// What the panels of a kind show: rows of points, rows of vectors and the special forms.
struct KindPanels {
  int points;
  int vectors = 0;
  bool coordinateForm = false;
  bool normalForm = false;
  bool radius = false;
};

constexpr std::array<KindPanels, kSpaceKindCount> kPanels{{
    {1},
    {2},
    {1, 1},
    {3},
    {1, 2},
    {0, 0, true},
    {0, 0, false, true},
    {3},
    {1, 0, false, false, true},
    {4},
    {4},
}};

platform::FileLimits geoFileLimits() {
  return {.bytes = 1 << 20, .lines = kMostLines, .lineLength = 100, .plainText = true};
}

/// Brings an angle into 0 to 360.
int wrapped(double degrees) {
  int angle = static_cast<int>(std::nearbyint(std::clamp(degrees, -1e6, 1e6)));
  angle %= 360;
  return angle < 0 ? angle + 360 : angle;
}

}  // namespace

ui::Options TForm21::typedNumber() {
  return ui::takesNumber(-base::kLargestFieldValue, base::kLargestFieldValue) | ui::mayBeEmpty();
}

TForm21::TForm21() : ToolWindow({.title = "Geometrie im Raum", .helpContext = kHelpContext}) {
  holdsUnsavedWork.add([this] { return store_.lines() != keptLines_; });
  for (const ObjectKind& kind : kObjectKinds) LB1.add(kind.caption);
  LB1.setIndex(0);
  LB1C();
  tb2.setValue(5);
  beispielliste_ = base::textlisteladen("rex");
  pyramidLabels_.lines = base::textlisteladen("vektor1");
  setEnterAction([this] { B2C(); });
  onCloseQuery = [this] {
    stopRequested_ = true;
    return true;
  };
  setOutput(base::vectorOutput(PB1, [this](ui::Canvas& canvas) { draw(canvas); }));
  PB1.onMouseDown = [this](const ui::MouseEvent& event) { drag_ = Drag{event.position(), view_.gamma, view_.alpha}; };
  PB1.onMouseMove = [this](const ui::MouseEvent& event) {
    if (!drag_) return;
    view_.gamma = drag_->gamma + (event.position().x - drag_->from.x) / 2.0;
    view_.alpha = drag_->alpha + (event.position().y - drag_->from.y) / 2.0;
    PB1.invalidate();
  };
  PB1.onMouseUp = [this](const ui::MouseEvent& event) { mouseUp(event.position()); };
  onMouseWheel = [this](const ui::MouseEvent& event) {
    // The size is that of the space shown, so a magnified picture has a smaller one.
    if (event.wheel != 0) zoom(view_.zoom / base::wheelMagnification(event));
  };
  // The window opens on its first example, everything ticked, turned so that all three axes show.
  CB2.setIndex(1);
  CB2C();
  CL1.setAllChecked(true);
  t2.setValue(20);
  t4.setValue(10);
  // An example takes the place of what the user has built, and asks first.
  replaceOnChange(CB2, [this] { CB2C(); });
}

void TForm21::LB1C() {
  const int kind = LB1.index();
  if (kind < 0 || kind >= kSpaceKindCount) return;
  const KindPanels& panels = kPanels[static_cast<std::size_t>(kind)];
  L1.setCaption(kObjectKinds[static_cast<std::size_t>(kind)].caption);
  point1_.setVisible(panels.points >= 1);
  point2_.setVisible(panels.points >= 2);
  point3_.setVisible(panels.points >= 3);
  point4_.setVisible(panels.points >= 4);
  vektor.setVisible(panels.vectors > 0);
  vector2_.setVisible(panels.vectors > 1);
  koform.setVisible(panels.coordinateForm);
  noform.setVisible(panels.normalForm);
  kuform.setVisible(panels.radius);
}

std::vector<double> TForm21::fieldValues() {
  struct Field {
    ui::Edit* edit;
    std::string_view meaning;
  };
  const std::array<std::array<Field, 3>, 4> points = {{
      {{{&E1, "x des 1. Punktes"}, {&E2, "y des 1. Punktes"}, {&E3, "z des 1. Punktes"}}},
      {{{&E4, "x des 2. Punktes"}, {&E5, "y des 2. Punktes"}, {&E6, "z des 2. Punktes"}}},
      {{{&E7, "x des 3. Punktes"}, {&E8, "y des 3. Punktes"}, {&E9, "z des 3. Punktes"}}},
      {{{&E10, "x des 4. Punktes"}, {&E11, "y des 4. Punktes"}, {&E12, "z des 4. Punktes"}}},
  }};
  const std::array<std::array<Field, 3>, 2> vectors = {{
      {{{&E13, "x des 1. Vektors"}, {&E14, "y des 1. Vektors"}, {&E15, "z des 1. Vektors"}}},
      {{{&E16, "x des 2. Vektors"}, {&E17, "y des 2. Vektors"}, {&E18, "z des 2. Vektors"}}},
  }};
  const int kind = LB1.index();
  const KindPanels& panels = kPanels[static_cast<std::size_t>(kind)];
  std::vector<Field> fields;
  for (int k = 0; k < panels.points; ++k) {
    for (const Field& field : points[static_cast<std::size_t>(k)]) fields.push_back(field);
  }
  for (int k = 0; k < panels.vectors; ++k) {
    for (const Field& field : vectors[static_cast<std::size_t>(k)]) fields.push_back(field);
  }
  if (panels.coordinateForm) fields.insert(fields.end(), {{&E19, "a"}, {&E20, "b"}, {&E21, "c"}, {&E22, "d"}});
  if (panels.normalForm) {
    fields.insert(fields.end(), {{&E23, "x des Ortsvektors"},
                                 {&E24, "y des Ortsvektors"},
                                 {&E25, "z des Ortsvektors"},
                                 {&E26, "x des Normalenvektors"},
                                 {&E27, "y des Normalenvektors"},
                                 {&E28, "z des Normalenvektors"}});
  }
  if (panels.radius) fields.push_back({&E29, "den Radius"});
  std::vector<double> values;
  for (const Field& field : fields) values.push_back(base::feldwert(*field.edit, field.meaning));
  return values;
}

void TForm21::B1C() {
  stopRotation();
  const int kind = LB1.index();
  if (kind < 0 || kind >= kSpaceKindCount) return;
  // Every field is read before the store changes, so a wrong one leaves everything as it was.
  const std::vector<double> values = fieldValues();
  if (store_.lines().size() + 16 > static_cast<std::size_t>(kMostLines)) {
    throw platform::Error("Es sind schon so viele Objekte festgelegt, dass keine weiteren mehr hinzukommen können.");
  }
  CL1.add(store_.add(kind, values));
}

void TForm21::B3C() { draw(PB1.canvas()); }

void TForm21::draw(ui::Canvas& canvas) {
  view_.cube = tb2.value();
  view_.helpLines = C1.checked();
  view_.cubeShown = C2.checked();
  view_.vectors = C3.checked();
  view_.axes = C4.checked();
  std::vector<bool> ticked;
  for (int i = 0; i < CL1.count(); ++i) ticked.push_back(CL1.checked(i));
  drawSpace(canvas, view_, store_.objects(), CL1.items(), ticked);
}

void TForm21::B2C() {
  if (calculating_) {
    stopRequested_ = true;
    return;
  }
  stopRotation();
  PB1.setVisible(false);
  ergeb.setVisible(true);
  LB2.clear();
  // Thousands of objects have millions of pairs: the list grows in view, and the button stops it.
  calculating_ = true;
  stopRequested_ = false;
  D4.setCaption("Abbruch");
  std::int64_t nextShow = platform::realTicks() + 100;
  const auto poll = [&](std::size_t lines) {
    if (platform::realTicks() >= nextShow) {
      ergebHeading_.setCaption(std::to_string(lines) + " Zeilen …");
      ui::processMessages();
      nextShow = platform::realTicks() + 100;
    }
    return !stopRequested_;
  };
  struct Running {
    TForm21& window;
    ~Running() {
      window.calculating_ = false;
      window.D4.setCaption("Berechnung");
      window.ergebHeading_.setCaption("Ergebnisse");
    }
  };
  platform::Lines lines;
  {
    const Running running{*this};
    lines = spaceListing(store_.objects(), pyramidLabels_, poll);
  }
  LB2.setItems(std::move(lines));
}

void TForm21::B4C() {
  stopRequested_ = true;
  stopRotation();
  ergeb.setVisible(false);
  PB1.setVisible(true);
  PB1.invalidate();
}

void TForm21::S6C() {
  if (LB2.count() > 0) base::listboxdrucken(LB2);
}

void TForm21::S16C() {
  if (LB2.count() > 0) base::textlistequerdrucken(LB2.items(), base::tabLayoutOf(LB2));
}

void TForm21::S25C() {
  if (LB2.count() > 0) base::listekopieren(LB2);
}

void TForm21::T2C() {
  view_.gamma = t2.value();
  view_.beta = T3.value();
  view_.alpha = t4.value();
  PB1.invalidate();
}

void TForm21::Loeschen() {
  const int index = CL1.index();
  if (index >= 0 && index < CL1.count()) {
    std::vector<bool> ticked;
    for (int i = 0; i < CL1.count(); ++i) {
      if (i != index) ticked.push_back(CL1.checked(i));
    }
    CL1.setItems(store_.remove(index));
    for (int i = 0; i < CL1.count() && i < static_cast<int>(ticked.size()); ++i) {
      CL1.setChecked(i, ticked[static_cast<std::size_t>(i)]);
    }
  }
  PB1.invalidate();
}

void TForm21::B5C() {
  CL1.setAllChecked(true);
  PB1.invalidate();
}

void TForm21::stopRotation() {
  Timer1.stop();
  B6.setCaption("Drehung");
}

void TForm21::B6C() {
  if (Timer1.running()) {
    stopRotation();
    return;
  }
  Timer1.start(kRotationInterval);
  B6.setCaption("Stopp");
}

void TForm21::Timer1Timer() {
  const int next = t2.value() + 1;
  t2.setValue(next >= 360 ? 0 : next);
}

void TForm21::zoom(double d) {
  view_.zoom = std::clamp(d, kSmallestZoom, kLargestZoom);
  L32.setCaption("Größe " + base::zahlzutext(view_.zoom, 1, 1));
  PB1.invalidate();
}

void TForm21::mouseUp(ui::Point at) {
  if (!drag_) return;
  const Drag drag = *drag_;
  drag_.reset();
  t4.setValue(wrapped(drag.alpha + (at.y - drag.from.y) / 2.0));
  t2.setValue(wrapped(drag.gamma + (at.x - drag.from.x) / 2.0));
  T2C();
}

void TForm21::replaceObjects(std::vector<std::string> lines) {
  stopRotation();
  CL1.setItems(store_.replace(std::move(lines)));
  keptLines_ = store_.lines();
  PB1.invalidate();
}

void TForm21::CB2C() {
  const int k = CB2.index();
  if (k < 1) return;
  const std::vector<std::string> section = exampleSection(beispielliste_, k);
  if (section.empty()) throw platform::Error("Dieses Beispiel fehlt in der Beispielliste.");
  replaceObjects(section);
  // An example is there to be seen at once.
  CL1.setAllChecked(true);
}

void TForm21::S3C() {
  const auto choice = ui::openFileDialog({.title = "Daten laden",
                                          .filter = std::string(kFilter),
                                          .defaultExtension = "geo",
                                          .folder = base::dokumentenordner()});
  if (!choice) return;
  // A file that cannot be read in full leaves the store as it was.
  platform::Lines lines = platform::readLines(choice->path, geoFileLimits());
  if (const std::string damage = damageOf(lines); !damage.empty()) {
    throw platform::Error("Die Datei enthält keine vollständigen geometrischen Objekte. " + damage);
  }
  replaceObjects(std::move(lines));
  // The file keeps no ticks: what was saved is shown, as an example is.
  CL1.setAllChecked(true);
}

void TForm21::S21C() {
  const auto choice = ui::saveFileDialog({.title = "Daten speichern",
                                          .filter = std::string(kFilter),
                                          .defaultExtension = "geo",
                                          .folder = base::dokumentenordner()});
  // An empty store is written as an empty file, so that saving never silently does nothing.
  if (!choice) return;
  platform::writeDataLines(choice->path, store_.lines());
  keptLines_ = store_.lines();
}

}  // namespace topics::constructions
