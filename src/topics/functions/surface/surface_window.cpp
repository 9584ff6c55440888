#include "topics/functions/surface/surface_window.h"

#include <algorithm>
#include <cmath>

#include "base/field_reading.h"
#include "base/number_text.h"
#include "base/surface_request.h"
#include "base/term_field.h"
#include "base/wheel_zoom.h"
#include "numbers/bignum/complex_term.h"
#include "platform/error.h"
#include "platform/ui/dialogs.h"
#include "terms/term_state.h"

namespace topics::functions {
namespace {

/// What the window shows when it is opened without a term.
constexpr char kExample[] = "3*SIN(X)*COS(Y)";
/// Interval ends beyond this are refused, so that the samples stay apart.
constexpr double kLargestEnd = 1e6;

std::string headingOf(SurfaceMode mode) {
  switch (mode) {
    case SurfaceMode::Real: return "Flächenfunktionsdarstellung";
    case SurfaceMode::RealPart: return "Realteil einer komplexen Funktion";
    case SurfaceMode::ImaginaryPart: return "Imaginärteil einer komplexen Funktion";
    case SurfaceMode::Modulus: return "Betrag einer komplexen Funktion";
    case SurfaceMode::Argument: return "Räumlicher Phasenplot einer komplexen Funktion";
  }
  return {};
}

}  // namespace

Tfplot3d::Tfplot3d()
    : ToolWindow({.title = "Flächenfunktionsdarstellung", .helpContext = 736, .outputSubject = "Abbildung"}) {
  if (!base::surfaceRequest.term.empty()) {
    flaechenterm = base::surfaceRequest.term;
    flaechenmodus = base::surfaceRequest.complex ? 1 : 0;
  }
  if (flaechenterm.empty()) flaechenterm = complexMode() ? "Z^2" : kExample;
  setOutput(base::outputOf(P3D1.paintBox()));
  setEnterAction([this] { D1C(); });
  onClose = [] { flaechenmodus = 0; };
  onMouseWheel = [this](const ui::MouseEvent& event) {
    if (!bereit || event.wheel == 0) return;
    zoomFields(1 / base::wheelMagnification(event));  // the fields hold the intervals
  };
  P3D1.onRotate = [this] {
    Rx1.setValue(P3D1.setting().tilt);
    Rx2.setValue(P3D1.setting().turn);
  };
  for (ui::RealSpinEdit* angle : {&Rx1, &Rx2}) angle->setDecimals(0);
  Rx3.setStep(0.02);
  Rx4.setStep(0.1);
  Rx4.setDecimals(1);
  Rx5.setStep(0.01);
  Rx6.setValue(10);
  P3D1.suppressPainting();
  Rx1.setValue(66);
  Rx2.setValue(115);
  Rx3.setValue(1.1);
  Rx4.setValue(8);
  P3D1.resize(kSurfaceSamples, kSurfaceSamples);
  applyIntervals();
  showHeading();
  E7.setText(flaechenterm);
  bereit = true;
  FormShow();
  P3D1.resumePainting();
  // Setting Q from the parser's samples again only when it changes the field.
  Rx5.setValue(terms::termspeicher.Q);
}

void Tfplot3d::showHeading() {
  const bool complex = complexMode();
  L8.setCaption(complex ? "F(Z) =" : "F(X,Y) =");
  setTitle(headingOf(surfaceModeOf(flaechenmodus)));
  Label1.setVisible(!complex);
  Label2.setVisible(complex);
}

void Tfplot3d::FormShow() {
  const base::SurfaceChartSetting& s = P3D1.setting();
  const SamplingArea area{s.x.low, s.x.high, s.y.low, s.y.high, s.z.low, s.z.high};
  const std::vector<double> heights = sampleSurface(flaechenterm, surfaceModeOf(flaechenmodus), area);
  for (int i = 1; i <= kSurfaceSamples; ++i) {
    for (int j = 1; j <= kSurfaceSamples; ++j) P3D1.setCell(i, j, heights[(i - 1) * kSurfaceSamples + (j - 1)]);
  }
  P3D1.repaint();
}

void Tfplot3d::D1C() {
  // Intervals and term are read before anything changes; a refusal stays written below the intervals.
  if (const std::string refusal = intervalRefusal(); !refusal.empty()) {
    intervalError_.setCaption(refusal);
    throw platform::ConversionError(refusal);
  }
  if (const std::string refusal = termRefusal(); !refusal.empty()) {
    intervalError_.setCaption(refusal);
    throw platform::ConversionError(refusal);
  }
  applyIntervals();
  flaechenterm = E7.text();
  FormShow();
}

std::string Tfplot3d::termRefusal() const {
  // A term in Z for the complex surfaces, else one in X and Y, read as every term field reads it.
  if (surfaceModeOf(flaechenmodus) != SurfaceMode::Real)
    return numbers::komplextermfehler(E7.text(), base::fieldName(L8.caption()));
  return base::termRefusalIn(E7, "XY", L8.caption()).value_or("");
}

std::string Tfplot3d::intervalRefusal() {
  for (ui::Edit* field : intervalFields()) {
    const base::FieldReading reading = base::readFieldText(field->text(), field->fieldRule(), base::fieldName(*field));
    if (!reading.taken()) return reading.refusal;
  }
  return {};
}

void Tfplot3d::E1C() {
  if (!bereit) return;
  applyIntervals();
  FormShow();
}

void Tfplot3d::applyIntervals() {
  if (const std::string refusal = intervalRefusal(); !refusal.empty()) {
    intervalError_.setCaption(refusal);
    return;
  }
  std::array<double, 6> v{};
  const std::array<ui::Edit*, 6> fields = intervalFields();
  for (std::size_t k = 0; k < fields.size(); ++k) v[k] = base::readNumber(*fields[k]);
  for (const auto& [k, axis] : {std::pair{0, "x"}, {1, "y"}, {2, "z"}}) {
    if (!(v[k] < v[k + 3])) {
      intervalError_.setCaption(std::string("Das ") + axis +
                                "-Intervall ist leer: die untere Grenze muss kleiner sein.");
      return;
    }
  }
  intervalError_.setCaption("");
  P3D1.change([&](base::SurfaceChartSetting& s) {
    s.x = {0.999 * v[0], 0.999 * v[3]};
    s.y = {v[1], v[4]};
    s.z = {v[2], v[5]};
  });
}

void Tfplot3d::Rx5C() {
  terms::termspeicher.Q = Rx5.value();
  if (complexMode()) numbers::komplexq.real(Rx5.value());
  if (bereit) FormShow();
}

void Tfplot3d::S25C() {
  if (Timer1.running()) {
    Timer1.stop();
  } else {
    Timer1.start(15);
  }
  D2.setCaption(Timer1.running() ? "Stopp" : "Simulation");
}

void Tfplot3d::T1Ti() {
  const auto turnOn = [](ui::RealSpinEdit& angle) {
    const double next = std::round(angle.value()) + 1;
    angle.setValue(next >= 360 ? 0 : next);
  };
  switch (Rg1.index()) {
    case 0: turnOn(Rx1); break;
    case 1: turnOn(Rx2); break;
    default: {
      const double step = Rx6.value() / 100.0;
      double q = Rx5.value() + (qrichtung ? step : -step);
      if (q > 10 || q < -10) {
        q = q > 10 ? 10 : -10;
        qrichtung = !qrichtung;
      }
      Rx5.setValue(q);
    }
  }
}

void Tfplot3d::zoomFields(double factor) {
  bereit = false;
  P3D1.suppressPainting();
  for (ui::Edit* field : intervalFields()) {
    // A field that holds no number is left as typed; the intervals then name it.
    const base::FieldReading reading = base::readFieldText(field->text(), field->fieldRule(), {});
    if (reading.taken())
      field->setText(base::zahlzutext(std::clamp(reading.value * factor, -kLargestEnd, kLargestEnd), 1, 2));
  }
  bereit = true;
  applyIntervals();
  FormShow();
  P3D1.resumePainting();
}

void Tfplot3d::resetFields() {
  bereit = false;
  for (ui::Edit* field : {&E1, &E2, &E3}) field->setText("-4");
  for (ui::Edit* field : {&E4, &E5, &E6}) field->setText("4");
  bereit = true;
  applyIntervals();
  FormShow();
}

void Tfplot3d::pickColor(bool high) {
  const ui::Color now = high ? P3D1.setting().highColor : P3D1.setting().lowColor;
  if (const std::optional<ui::Color> chosen = ui::colorDialog(now)) {
    P3D1.change([&](base::SurfaceChartSetting& s) { (high ? s.highColor : s.lowColor) = *chosen; });
  }
}

}  // namespace topics::functions
