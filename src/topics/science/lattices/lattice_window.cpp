#include "topics/science/lattices/lattice_window.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "base/chemical_formula.h"
#include "base/globals.h"
#include "base/output.h"
#include "base/resources.h"
#include "platform/ui/canvas.h"

namespace topics::science {
namespace {

/// How an atom kind is drawn: its symbol, the radius of its ball and its colour.
struct Atom {
  const char* symbol;
  double radius;
  ui::Color colour;
};
constexpr std::array<Atom, 10> kAtoms = {{{"C", 22, {70, 70, 70}},
                                          {"O", 20, {220, 30, 30}},
                                          {"N", 21, {40, 80, 230}},
                                          {"H", 14, {200, 200, 200}},
                                          {"S", 25, {230, 200, 30}},
                                          {"Cl", 25, {40, 190, 40}},
                                          {"R", 22, {150, 60, 190}},
                                          {"I", 30, {120, 20, 160}},
                                          {"Br", 28, {150, 40, 30}},
                                          {"P", 25, {240, 130, 20}}}};
constexpr double kLatticeBall = 15;
constexpr ui::Color kLatticeRed{220, 20, 20};
constexpr int kRotationInterval = 20;
constexpr double kTilt = -30;

const Atom& atomOf(int kind) { return kAtoms[static_cast<std::size_t>(std::clamp(kind - 1441, 0, 9))]; }

/// A shaded ball, lit from the upper left.
void ball(ui::Canvas& canvas, ui::Vec2 centre, double radius, ui::Color colour) {
  const ui::Color light(std::min(colour.red() + 150, 255), std::min(colour.green() + 150, 255),
                        std::min(colour.blue() + 150, 255));
  canvas.pen = {ui::Color(colour.red() / 2, colour.green() / 2, colour.blue() / 2), 1};
  canvas.brush = ui::Brush::radialGradient({centre.x - radius / 3, centre.y - radius / 3}, radius * 1.3, light, colour);
  canvas.ellipse(centre, radius, radius);
}

}  // namespace

TcForm11::TcForm11()
    : ToolWindow({.title = "Raumgitterdarstellung", .helpContext = 128}), Timer1(*this, [this] {
        // These buttons change only the view, so the wheel may press them.
        S8.zoomsWithWheel();
        S9.zoomsWithWheel();
        turn(punkte, a, b, c);
        PB1.invalidate();
      }) {
  Timer1.stop();
  setOutput(base::outputOf(PB1));
  setEnterAction([this] { B1C(); });
  molek1 = base::textlisteladen("molek1");
  mgitter = base::textlisteladen("mgitter");
  molekul = base::textlisteladen("molekul");
  t3.setValue(1);
  t4.setValue(-1);
  t5.setValue(1);
  LB1.onClick = [this] { LB1C(); };
  PB1.setCursor(ui::Cursor::Hand);
  PB1.onMouseDown = [this](const ui::MouseEvent& event) {
    if (event.button != ui::MouseButton::Left) return;
    ziehen = true;
    letzte = {event.x, event.y};
    PB1.setCursor(ui::Cursor::Move);
  };
  PB1.onMouseMove = [this](const ui::MouseEvent& event) {
    if (!ziehen || (event.x == letzte.x && event.y == letzte.y)) return;
    turn(punkte, letzte.x - event.x, letzte.y - event.y, 0);
    letzte = {event.x, event.y};
    PB1.invalidate();
  };
  PB1.onMouseUp = [this](const ui::MouseEvent&) {
    ziehen = false;
    letzte = {0, 0};
    PB1.setCursor(ui::Cursor::Hand);
  };
  setting_ = true;
  if (base::seitenwahl > 0) R1.setChecked(true);
  setting_ = false;
  R0C();
}

void TcForm11::R0C() {
  if (setting_) return;
  eintrag = 0;
  letzteflags.clear();
  FormShow();
  setting_ = true;
  CB1.setChecked(mode() == StructureMode::Lattices);
  setting_ = false;
  B1C();
}

void TcForm11::FormShow() {
  Timer1.stop();
  D2.setCaption("Rotation");
  setHelpContext(mode() == StructureMode::Lattices ? 128 : 129);
  section_ = readSection(molek1, mode());
  LB1.setItems(section_.names);
  LB1.setIndex(0);
  setting_ = true;
  CB2.setChecked(true);
  setting_ = false;
  a = 0.25;
  b = -0.25;
  c = 0.25;
  massstab = 75;
  eintrag = 0;
  neuwert();
}

void TcForm11::LB1C() {
  Timer1.stop();
  D2.setCaption("Rotation");
  neuwert();
  B1C();
}

void TcForm11::neuwert() {
  if (LB1.index() < 0) return;
  const std::string name = LB1.currentItem();
  setTitle(structureTitle(name, mode()));
  const auto at = std::find(section_.names.begin(), section_.names.end(), name);
  eintrag = static_cast<int>(at - section_.names.begin());
  if (section_.flagLine != letzteflags) {
    P36.setVisible(section_.showsOptions());
    letzteflags = section_.flagLine;
  }
  const bool lattices = mode() == StructureMode::Lattices;
  for (ui::Control* button :
       {static_cast<ui::Control*>(&S1), static_cast<ui::Control*>(&S8), static_cast<ui::Control*>(&S9)}) {
    button->setVisible(lattices);
  }
  CB1.setCaption(section_.firstOption);
  CB2.setCaption(section_.secondOption);
  if (section_.firstOptionChecked) {
    setting_ = true;
    CB1.setChecked(true);
    setting_ = false;
  }
}

void TcForm11::B1C() {
  if (setting_) return;
  if (mode() == StructureMode::Lattices) {
    if (eintrag < kLatticeCount) {
      const Points cell = latticeCell(mgitter, eintrag, massstab);
      if (!cell.empty()) {
        zellpunkte = static_cast<int>(cell.size());
        punkte = withNeighbours(cell);
      }
    }
    turn(punkte, kTilt, 0, 0);
    turn(punkte, 0, kTilt, 0);
  } else if (const std::optional<Molecule> molecule = readMolecule(molekul, LB1.currentItem())) {
    punkte = molecule->atoms;
    atomsorten = molecule->kinds;
    formel = molecule->formula;
  }
  PB1.invalidate();
}

void TcForm11::B2C() {
  if (Timer1.running()) {
    Timer1.stop();
    D2.setCaption("Rotation");
    return;
  }
  if (a == 0 && b == 0 && c == 0) c = 1;
  Timer1.start(kRotationInterval);
  D2.setCaption("Abbruch");
}

void TcForm11::T3C(ui::SpinEdit& edit) {
  const double step = 0.25 * edit.value();
  (&edit == &t3 ? a : &edit == &t4 ? b : c) = step;
  PB1.invalidate();
}

void TcForm11::zoom(double factor) {
  massstab = std::clamp(massstab * factor, 5.0, 2000.0);
  B1C();
}

void TcForm11::S1C() {
  massstab = 150;
  a = 1;
  b = 0;
  c = 0;
  B1C();
}

void TcForm11::zeichnen(ui::Canvas& canvas) {
  canvas.clear(ui::kWhite);
  if (mode() == StructureMode::Lattices) {
    raumgitterzeichnen(canvas);
  } else {
    molekuelzeichnen(canvas);
  }
}

void TcForm11::raumgitterzeichnen(ui::Canvas& canvas) {
  const int x0 = canvas.width() / 2, y0 = canvas.height() / 2;
  const int count = CB2.checked() ? static_cast<int>(punkte.size()) : static_cast<int>(punkte.size()) / 5;
  const auto at = [&](int k) {
    const base::Vec3& p = punkte[static_cast<std::size_t>(k)];
    return ui::Vec2{std::round(p.x) + x0, std::round(p.y) + y0};
  };
  for (const int k : backToFront(punkte, count)) ball(canvas, at(k), kLatticeBall, kLatticeRed);
  if (!CB1.checked() || zellpunkte == 0) return;
  canvas.pen = {ui::kBlack, 1};
  const int cells = CB2.checked() ? 5 : 1;
  for (int cell = 0; cell < cells; ++cell) {
    for (const std::vector<int>& edge : cellEdges(eintrag)) {
      std::vector<ui::Vec2> line;
      for (const int k : edge) {
        const int point = cell * zellpunkte + k;
        if (k < zellpunkte && point < static_cast<int>(punkte.size())) line.push_back(at(point));
      }
      canvas.polyline(line);
    }
  }
}

void TcForm11::molekuelzeichnen(ui::Canvas& canvas) {
  const int x0 = canvas.width() / 2, y0 = canvas.height() / 2;
  const bool dark = CB1.checked();
  if (dark) canvas.clear(ui::kBlack);
  canvas.font = ui::Font{.size = 9, .bold = true};
  for (const int k : backToFront(punkte, static_cast<int>(punkte.size()))) {
    const base::Vec3& p = punkte[static_cast<std::size_t>(k)];
    const Atom& atom = atomOf(k < static_cast<int>(atomsorten.size()) ? atomsorten[static_cast<std::size_t>(k)] : 0);
    const ui::Vec2 centre{std::round(p.x) + x0, std::round(p.y) + y0};
    ball(canvas, centre, atom.radius, atom.colour);
    if (CB2.checked()) {
      canvas.brush = ui::Brush::clear();
      canvas.font.color = atom.colour.red() + atom.colour.green() + atom.colour.blue() < 300 ? ui::kWhite : ui::kBlack;
      canvas.textOut(centre, atom.symbol, ui::Anchor::Center);
    }
  }
  canvas.font = ui::Font{.color = dark ? ui::kWhite : ui::kBlack};
  base::chemformelzeichnen(canvas, {10, 10}, formel, 11, dark ? ui::kBlack : ui::kWhite, {200, 20});
  canvas.font.color = ui::kBlack;
}

}  // namespace topics::science
