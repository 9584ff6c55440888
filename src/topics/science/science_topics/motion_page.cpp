#include "topics/science/science_topics/motion_page.h"

#include <algorithm>
#include <cmath>

#include "base/field_reading.h"
#include "base/menu_choice.h"
#include "base/number_text.h"
#include "base/pictures.h"
#include "base/resources.h"
#include "platform/error.h"
#include "platform/ui/application.h"
#include "platform/ui/canvas.h"
#include "topics/science/science_topics/science_window.h"

namespace topics::science {
namespace {

/// The section keys of the examples, in the order of the example box after its "-".
constexpr std::string_view kExampleKeys[] = {
    "[sonneerde]", "[erdemonds]",   "[erdemond]",     "[innere]",       "[aussen]",      "[planetoid]",   "[erdemars]",
    "[mondein]",   "[doppelstern]", "[doppelstern2]", "[doppelstern3]", "[dreikoerper]", "[dreikoerper2]"};

/// Kept from one opening of the window to the next.
double zeiteinheit = 0.001;
double massstab = 100;
bool bahnlinien = true;

/// A frame of the simulation waits so long, so that a planet's year takes seconds on any machine.
constexpr int kFrameMs = 2;
/// A body this far outside the picture ends the run.
constexpr int kMargin = 100;
constexpr int kBodyRadius = 4;

const std::vector<Body> kSunAndEarth = {
    {.name = "Sonne", .masse = 2.0, .exponent = 30},
    {.name = "Erde", .abstand = 150, .geschwx = 29.79, .masse = 5.976, .exponent = 24}};

}  // namespace

MotionPage::MotionPage(base::PageWindow& window) : Page(window), examples_(base::textlisteladen("ply")) {
  const char* headers[] = {"Name",        "Masse in kg",  "·10^",          "Abstand in AE",
                           "Winkel in °", "Geschwind. x", "Geschw. y km/s"};
  for (int column = 0; column < 7; ++column) SG1.setCell(column, 0, headers[column]);
  const ui::FieldRule value{.takes = ui::Takes::Number, .min = -1e9, .max = 1e9};
  const char* names[] = {"", "Masse", "", "Abstand", "Winkel", "Geschwindigkeit x", "Geschwindigkeit y"};
  SG1.setColumnRule(0, {.takes = ui::Takes::Text});
  for (const int column : {1, 3, 4, 5, 6}) {
    ui::FieldRule rule = value;
    rule.messageName = names[column];
    if (column == 1 || column == 3) rule.min = 0;  // no mass and no distance is negative; a mass of 0 ends the list
    SG1.setColumnRule(column, rule);
  }
  SG1.setColumnRule(
      2, {.takes = ui::Takes::WholeNumber, .min = -100, .max = 100, .messageName = "Zehnerpotenz der Masse"});
  LB9.setTabWidth(20);
  I9.setPicture(base::nivratgifladen("s46"));
  dataFile = {.description = "Bewegungsdaten",
              .extension = "plx",
              .load = [this](const platform::Lines& lines) { applySystem(readMotionData(lines)); },
              .save = [this] { return writeMotionData(currentSystem()); },
              .stored = [this] { typedBodies_ = false; }};
  stopComputation = [this] { return stopIfRunning(); };
  onEnter = [this] { D15C(); };
  window.setOutput(base::outputOf(PB11));
  bodies_ = kSunAndEarth;
  state_ = deriveState(bodies_);
  listeanzeigen();
  if (base::selectMenuItem(C1)) C1C();
  window.holdsUnsavedWork.add([this] { return typedBodies_; });  // the grid's typed cells report themselves
  window.replaceOnChange(C1, [this] { C1C(); });
  // The page opens with its bodies half a year on their way, so that their tracks show what the page does.
  firstWork = [this] { showHalfYear(); };
}

bool MotionPage::stopIfRunning() {
  if (!running_) return false;
  gestoppt_ = true;
  return true;
}

void MotionPage::D15C() {
  if (stopIfRunning()) return;
  if (state_.size() <= (festeszentrum_ ? 1u : 0u)) throw platform::Error("Es gibt keinen Körper, der sich bewegt.");
  running_ = true;
  gestoppt_ = false;
  D15.setCaption("Abbruch");
  try {
    simulate();
  } catch (...) {
    finishSimulation();
    throw;
  }
  finishSimulation();
}

void MotionPage::finishSimulation() {
  running_ = false;
  gestoppt_ = true;
  D15.setCaption("Simulation");
}

void MotionPage::simulate() {
  if (tracks_.size() != PB11.bitmap().size()) startTracks();
  const int n = std::max(1, static_cast<int>(std::lround(2.0 * t22.value())));
  for (long counter = 0; !gestoppt_; ++counter) {
    gravitationStep(state_, zeiteinheit, festeszentrum_);
    if (counter % n != 0) {
      if (!ui::processMessages()) return;
      continue;
    }
    if (!trackStep()) gestoppt_ = true;
    PB11.repaint();
    if (!ui::wait(kFrameMs)) return;
  }
}

void MotionPage::showHalfYear() {
  startTracks();
  constexpr double kHalfYear = 15.779;  // half a sidereal year, in millions of seconds
  const long steps = std::lround(std::min(kHalfYear / zeiteinheit, 200000.0));
  for (long counter = 1; counter <= steps; ++counter) {
    gravitationStep(state_, zeiteinheit, festeszentrum_);
    if (counter % 8 == 0) trackStep();
  }
  PB11.repaint();
}

void MotionPage::startTracks() {
  tracks_ = ui::Bitmap(PB11.bitmap().size());
  ui::Canvas& canvas = tracks_.canvas();
  canvas.font = ui::Font{.size = 10, .bold = true};
  canvas.pen = ui::Pen{ui::kGray};
  canvas.textOut(5, 20, "1 AE");
  canvas.line(10, 17, std::round(10 + massstab), 17);
  lastPixel_.clear();
  for (const BodyState& body : state_) lastPixel_.push_back(pixelOf(body));
  canvas.brush = ui::Brush::clear();
  const int cx = tracks_.width() / 2, cy = tracks_.height() / 2;
  if (festeszentrum_) canvas.ellipse(cx - kBodyRadius, cy - kBodyRadius, cx + kBodyRadius, cy + kBodyRadius);
  for (std::size_t k = festeszentrum_ ? 1 : 0; k < lastPixel_.size(); ++k) {
    canvas.circle({double(lastPixel_[k].x), double(lastPixel_[k].y)}, kBodyRadius);
  }
}

ui::Point MotionPage::pixelOf(const BodyState& body) const {
  const double s = massstab / kAstronomicalUnit;
  const ui::Size size{PB11.width(), PB11.height()};
  const auto pixel = [](double v) { return static_cast<int>(std::clamp(std::round(v), -1e6, 1e6)); };
  return {pixel(s * body.posx + size.width / 2), pixel(s * body.posy + size.height / 2)};
}

bool MotionPage::trackStep() {
  bool inside = true;
  ui::Canvas& canvas = tracks_.canvas();
  canvas.pen = ui::Pen{ui::kGray};
  for (std::size_t k = festeszentrum_ ? 1 : 0; k < state_.size(); ++k) {
    const ui::Point next = pixelOf(state_[k]);
    if (bahnlinien && next != lastPixel_[k]) canvas.line(lastPixel_[k].x, lastPixel_[k].y, next.x, next.y);
    if (next.x < -kMargin || next.x > tracks_.width() + kMargin || next.y < -kMargin ||
        next.y > tracks_.height() + kMargin) {
      inside = false;
    }
    lastPixel_[k] = next;
  }
  return inside;
}

void MotionPage::PB11P() {
  if (tracks_.size() != PB11.bitmap().size()) startTracks();
  ui::Canvas& canvas = PB11.canvas();
  canvas.draw(0, 0, tracks_);
  canvas.pen = ui::Pen{ui::kBlack};
  canvas.brush = ui::kYellow;
  for (const BodyState& body : state_) {
    const ui::Point p = pixelOf(body);
    canvas.circle({double(p.x), double(p.y)}, kBodyRadius);
  }
}

void MotionPage::S3C(double factor) {
  if (stopIfRunning()) return;
  massstab = factor == 0 ? 100 : std::min(massstab * factor, kLargestScale);
  tracks_ = {};
  PB11.repaint();
}

void MotionPage::D16C() {
  if (stopIfRunning()) return;
  fillEditor();
  P22.setVisible(true);
}

void MotionPage::fillEditor() {
  E12.setText(std::to_string(bodies_.size()));
  E13.setText(base::zahlzutext(zeiteinheit, 2, 5));
  C3.setChecked(bahnlinien);
  C4.setChecked(festeszentrum_);
  SG1.clearBody();
  for (int k = 0; k < kMaxBodies; ++k) {
    const Body body = k < int(bodies_.size()) ? bodies_[k] : Body{};
    SG1.setRow(k + 1, {body.name, base::zahlzutext(body.masse, 2, 4), base::zahlzutextp0(body.exponent),
                       base::zahlzutext(body.abstand / kAstronomicalUnit, 1, 5), base::zahlzutext(body.winkel, 1, 2),
                       base::zahlzutext(body.geschwx, 1, 2), base::zahlzutext(body.geschwy, 1, 2)});
  }
  typed_.keepAll();
}

void MotionPage::D17C() {
  const int count = base::readInteger(E12, 1, kMaxBodies);
  // Every cell is read before the system changes; an empty one holds 0, which the grid then shows.
  std::vector<Body> bodies;
  for (int row = 1; row <= count; ++row) {
    const auto cell = [&](int column) { return base::readCellNumberOr(SG1, column, row, 0); };
    const double masse = cell(1);
    // A row without a mass ends the list.
    if (masse == 0) break;
    bodies.push_back({.name = SG1.cell(0, row),
                      .abstand = cell(3) * kAstronomicalUnit,
                      .geschwx = cell(5),
                      .geschwy = cell(6),
                      .masse = masse,
                      .exponent = static_cast<int>(cell(2)),
                      .winkel = cell(4)});
  }
  zeiteinheit = base::readNumber(E13);  // a step of no time would never move
  bahnlinien = C3.checked();
  festeszentrum_ = C4.checked();
  typedBodies_ = typedBodies_ || typed_.anyTyped();
  typed_.keepAll();
  bodies_ = std::move(bodies);
  state_ = deriveState(bodies_);
  P22.setVisible(false);
  tracks_ = {};
  PB11.repaint();
  listeanzeigen();
}

void MotionPage::C1C() {
  const int item = C1.index();
  if (item < 1) return;
  applySystem(exampleSystem(examples_, kExampleKeys[item - 1]));
}

void MotionPage::applySystem(MotionSystem system) {
  zeiteinheit = system.zeiteinheit;
  massstab = system.massstab;
  festeszentrum_ = system.festeszentrum;
  bodies_ = std::move(system.bodies);
  typedBodies_ = false;
  state_ = deriveState(bodies_);
  if (P22.visible()) fillEditor();
  tracks_ = {};
  PB11.repaint();
  listeanzeigen();
}

MotionSystem MotionPage::currentSystem() const {
  return {.zeiteinheit = zeiteinheit, .massstab = massstab, .festeszentrum = festeszentrum_, .bodies = bodies_};
}

void MotionPage::listeanzeigen() {
  platform::Lines lines;
  for (std::size_t k = 0; k < bodies_.size(); ++k) {
    const Body& body = bodies_[k];
    lines.push_back("Körper " + std::to_string(k + 1));
    lines.push_back("\t" + body.name);
    lines.push_back("\t" + base::zahlzutext(body.abstand / kAstronomicalUnit, 1, 1) + " AE Entfernung");
    lines.push_back("\t" + base::zahlzutext(body.masse, 1, 1) + "·10^" + std::to_string(body.exponent) + " kg Masse");
    lines.push_back("\t" + base::zahlzutext(std::hypot(body.geschwx, body.geschwy), 1, 1) + " km/s");
  }
  LB9.setItems(std::move(lines));
}

const base::PageRegistration<MotionPage> registration(
    {.program = TpForm10::kProgram, .page = 9, .title = "Bewegungssimulation", .helpContext = 246});

}  // namespace topics::science
