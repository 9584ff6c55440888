// Resistor, capacitor and coil in series on an alternating voltage: phasors, time curves and values.

#include "demos/engine/demo.h"

namespace demos {
namespace {

constexpr double kVoltage = 10;

constexpr int kWidth = 840;
constexpr int kHeight = 720;
constexpr Vec2 kTimeOrigin{kWidth / 3, kHeight / 2};
constexpr Circle kDial{{kWidth / 6, kHeight / 2}, kWidth / 6 - 10};
constexpr double kPixelsPerVolt = kDial.radius / kVoltage;
constexpr double kPixelsPerAmpere = 50;
constexpr double kPixelsPerPeriod = 200;
constexpr double kRowHeight = 16;

/// In ohms and amperes. An element that is absent has the reactance 0.
struct Circuit {
  double resistance;
  double capacitive;
  double inductive;
  double reactance = inductive - capacitive;
  double impedance = std::hypot(resistance, reactance);
  double current = kVoltage / impedance;
  double phase = std::atan2(reactance, resistance);
};

Circuit circuitOf(const Scene& s) {
  const bool kondensator = s.cb1an;
  const bool spule = s.cb2an;

  const double omega = kFullTurn * std::max(s.regler4, 1);
  return {.resistance = 1.0 * std::max(s.regler1, 1),
          .capacitive = kondensator ? 1e6 / (omega * std::max(s.regler2, 1)) : 0,
          .inductive = spule ? omega * s.regler3 / 1e3 : 0};
}

/// An oscillating quantity; its amplitude is in pixels.
struct Phasor {
  std::string_view name;
  Color color;
  double amplitude;
  double phase = 0;
};

std::vector<Phasor> phasorsOf(const Scene& s, const Circuit& circuit) {
  const bool kondensator = s.cb1an;
  const bool spule = s.cb2an;

  if (!kondensator && !spule) return {{"U", kBlue, kDial.radius}, {"I", kRed, circuit.current * kPixelsPerAmpere}};
  const double pixelsPerOhm = circuit.current * kPixelsPerVolt;
  std::vector<Phasor> phasors{{"Ug", kBlue, kDial.radius, circuit.phase},
                              {"Ur", kRed, circuit.resistance * pixelsPerOhm}};
  if (kondensator) phasors.push_back({"Uk", kGreen, circuit.capacitive * pixelsPerOhm, -kPi / 2});
  if (spule) phasors.push_back({"Us", kMagenta, circuit.inductive * pixelsPerOhm, kPi / 2});
  return phasors;
}

void drawFrame(TZeichenkontext& k) {
  k.pen(kSilver).kreisrealversetzt(kDial);
  for (const double angle : {0.0, kPi / 2}) k.linieint(kDial.at(angle), kDial.at(angle + kPi));
  k.pen(kInk, kThin).arrow(kTimeOrigin - Vec2{5, 0}, {kWidth - 10, kTimeOrigin.y});
  k.arrow({kTimeOrigin.x, kHeight - 20}, {kTimeOrigin.x, 20});
  k.textschreiben({kWidth - 20, kTimeOrigin.y + 8}, "t");
}

void sinuskurvezeichnen(TZeichenkontext& k, const Phasor& phasor) {
  const auto at = [&](double time) {
    return kTimeOrigin + Vec2{time, -phasor.amplitude * std::sin(kFullTurn * time / kPixelsPerPeriod + phasor.phase)};
  };
  k.curve(at, 0, kWidth - 30 - kTimeOrigin.x);
}

void drawPhasors(TZeichenkontext& k, const std::vector<Phasor>& phasors) {
  Vec2 legend{kTimeOrigin.x + 12, 25};
  for (const Phasor& phasor : phasors) {
    k.pen(phasor.color, kThick).arrow(kDial.center, kDial.center + heading(phasor.phase) * phasor.amplitude);
    sinuskurvezeichnen(k.pen(phasor.color, phasor.color == kBlue ? kThick : kNormal), phasor);
    k.font(phasor.color, 9, true).textschreiben(legend, phasor.name);
    legend.y += kRowHeight;
  }
}

/// Rows of captions and values, one below the other, on a veil that keeps long arrows from crossing them out.
struct ValueList {
  TZeichenkontext& k;
  double y;

  void messwertzeile(std::string_view caption, double value, std::string_view unit, Color color = kInk) {
    k.leinwand().fillRect({16, y, kTimeOrigin.x - 20, y + kRowHeight}, kWhite.withAlpha(200));
    k.font(color, 9).textschreiben({20, y}, caption);
    // Degrees follow the number directly, other units after a blank.
    k.textschreiben({130, y}, zahlzutext(value, 1, 3).append(unit == "°" ? "" : " ").append(unit));
    y += kRowHeight;
  }
};

void listResistorAlone(TZeichenkontext& k, const Circuit& circuit) {
  ValueList list{k, 16};
  list.messwertzeile("Spannung", kVoltage, "V", kBlue);
  list.messwertzeile("Widerstand", circuit.resistance, "V/A");
  list.messwertzeile("Stromstärke", circuit.current, "A", kRed);
  list.messwertzeile("Phasenwinkel", 0, "°", kGray);
  list.messwertzeile("Frequenz f", k.regler4, "Hz");
}

void listSeriesCircuit(TZeichenkontext& k, const Circuit& circuit) {
  const bool kondensator = k.cb1an;
  const bool spule = k.cb2an;

  ValueList given{k, kDial.center.y + kDial.radius + 40};
  given.messwertzeile("Spannung Ug", kVoltage, "V", kBlue);
  given.messwertzeile("Widerstand R", circuit.resistance, "V/A");
  if (kondensator) given.messwertzeile("Kapazität C", k.regler2, "µF");
  if (spule) given.messwertzeile("Induktivität L", k.regler3, "mH");
  given.messwertzeile("Frequenz", k.regler4, "Hz");

  ValueList found{k, 16};
  if (kondensator) found.messwertzeile("Widerstand XC", circuit.capacitive, "V/A");
  if (spule) found.messwertzeile("Widerstand XL", circuit.inductive, "V/A");
  if (kondensator) found.messwertzeile("Spannung UC", circuit.current * circuit.capacitive, "V", kGreen);
  if (spule) found.messwertzeile("Spannung UL", circuit.current * circuit.inductive, "V", kMagenta);
  found.messwertzeile("Spannung UR", circuit.current * circuit.resistance, "V", kRed);
  found.messwertzeile("Stromstärke I", circuit.current, "A");
  found.messwertzeile("Phasenwinkel", toDegrees(circuit.phase), "°", kGray);
  found.messwertzeile("Scheinwiderst.", circuit.impedance, "V/A");
  found.messwertzeile("Blindwiderst.", circuit.reactance, "V/A");
}

/// The circuit diagram with the elements that are switched in.
void drawSketch(TZeichenkontext& k) {
  const bool kondensator = k.cb1an;
  const bool spule = k.cb2an;

  const auto saved = k.leinwand().save();
  k.leinwand().translate({kWidth - 256, 16});
  k.pen(tint(kSilver, 0.7), kThin).fill(kWhite).leinwand().roundRect({0, 0, 240, 122}, 10);
  k.pen(kInk).rectangle({16, 42}, {224, 96});
  const auto cutWire = [&](double x, double halfWidth, std::string_view name, Color color) {
    k.leinwand().fillRect({x - halfWidth, 38, x + halfWidth + 1, 47}, kWhite);
    k.pen(color, 2).font(color).textschreiben({x, 8}, name, Anchor::Top);
  };

  k.pen(kBlue).kreisreal({120, 96}, 15);
  k.curve([](double t) { return Vec2{120 + 3 * t, 96 + 5 * std::sin(t)}; }, -kPi, kPi, 24);
  cutWire(56, 22, "R", kRed);
  k.rectangle({34, 34}, {78, 50});
  if (kondensator) {
    cutWire(120, 4, "C", kGreen);
    for (const int x : {116, 124}) k.linieint({x, 28}, {x, 56});
  }
  if (spule) {
    cutWire(184, 24, "L", kMagenta);
    for (const int x : {166, 178, 190, 202}) k.arc({{x, 42}, 6}, 0.0, kPi);
  }
}

void wechselstromkreiszeichnen(TZeichenkontext& k) {
  const bool kondensator = k.cb1an;
  const bool spule = k.cb2an;

  const Circuit circuit = circuitOf(k);
  k.fit(kWidth, kHeight);
  drawFrame(k);
  drawPhasors(k, phasorsOf(k, circuit));
  (kondensator || spule ? listSeriesCircuit : listResistorAlone)(k, circuit);
  drawSketch(k);
}

const Registration registration({
    .number = 11,
    .paint = wechselstromkreiszeichnen,
    .centred = false,
    .step = byRadio({regler1pendeln, regler2pendeln, regler3pendeln, regler4pendeln}),
});

}  // namespace
}  // namespace demos
