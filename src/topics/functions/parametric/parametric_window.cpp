#include "topics/functions/parametric/parametric_window.h"

#include <algorithm>

#include "base/dialogs.h"
#include "base/field_reading.h"
#include "base/folders.h"
#include "base/globals.h"
#include "base/number_text.h"
#include "base/output.h"
#include "base/packed_file.h"
#include "base/resources.h"
#include "platform/text.h"
#include "platform/ui/dialogs.h"

namespace topics::functions {
namespace {

const std::vector<std::string> kRangeItems = {"2*pi",  "pi", "pi/2",  "1",   "pi/4", "0",
                                              "-pi/4", "-1", "-pi/2", "-pi", "-2*pi"};
constexpr int kNoTime = 85;
constexpr int kTurnStep = 2;
constexpr int kTurnInterval = 10;
constexpr char kFilter[] = "3D-Datei (*.ddd)|*.ddd";

/// What a range or parameter field says under its rule.
base::FieldReading reading(const base::TypedField auto& field) {
  return base::readFieldText(field.text(), field.fieldRule(), base::fieldName(field));
}

/// Why a formula cannot be drawn, as the reader words it for a term; empty when it compiles.
std::string formulaRefusal(const ui::Edit& field, std::optional<FormulaCode>& code) {
  code = compileFormula(field.text());
  if (code) return {};
  if (platform::trim(field.text()).empty()) return "Bitte geben Sie bei " + base::fieldName(field) + " einen Term ein.";
  const std::optional<std::string> fault = formulaFault(field.text());
  return base::quoted(field.text()) + " ist für " + base::fieldName(field) + " kein lesbarer Term" +
         (fault ? ": " + *fault : "") + ".";
}

}  // namespace

Tform3d::Tform3d() : ToolWindow({.title = "Flächen im Raum", .helpContext = 265}) {
  // These buttons change only the view, so the wheel may press them.
  S1.zoomsWithWheel();
  S2.zoomsWithWheel();
  setOutput(base::outputOf(MalP));
  for (ui::ComboBox* box : {&v1, &v2, &v3, &v4, &v5, &v6}) box->setItems(kRangeItems);
  for (ui::SpeedButton* button : {&S9, &S8, &S7}) button->setToggle();
  flaechenbeispiele = examplesOf(base::textlisteladen("flaeche3"));
  std::vector<std::string> names = flaechenbeispiele.names;
  std::sort(names.begin(), names.end(),
            [](const std::string& a, const std::string& b) { return platform::germanLess(a, b); });
  names.insert(names.begin(), "-");
  CB3.setItems(names);
  show(SurfaceSettings{});
  ladevorgang = false;
  // Without a preselection the first example shows what the window is for.
  const int example = base::unterwahl > 0 && base::unterwahl < CB3.count() ? base::unterwahl : 1;
  if (CB3.count() > 1) {
    CB3.setIndex(example);
    CB3C();
  } else {
    StaS();
  }
}

SurfaceSettings Tform3d::settings() const {
  return {.x = e1.text(),
          .y = e2.text(),
          .z = e3.text(),
          .p = e4.text(),
          .q = e5.text(),
          .r = e6.text(),
          .uFrom = v1.text(),
          .vFrom = v2.text(),
          .tFrom = v3.text(),
          .uTo = v4.text(),
          .vTo = v5.text(),
          .tTo = v6.text(),
          .uCount = r1.value(),
          .vCount = r2.value(),
          .tCount = r3.value(),
          .angleX = r4.value(),
          .angleY = r5.value(),
          .angleZ = r6.value(),
          .projection = v7.index(),
          .scale = surface_.scale,
          .interval = rx2.value(),
          .coloring = v8.index(),
          .colorPair = CB4.index()};
}

void Tform3d::show(const SurfaceSettings& s) {
  const bool loading = ladevorgang;
  ladevorgang = true;
  e1.setText(s.x);
  e2.setText(s.y);
  e3.setText(s.z);
  e4.setText(s.p);
  e5.setText(s.q);
  e6.setText(s.r);
  v1.setText(s.uFrom);
  v2.setText(s.vFrom);
  v3.setText(s.tFrom);
  v4.setText(s.uTo);
  v5.setText(s.vTo);
  v6.setText(s.tTo);
  r1.setValue(s.uCount);
  r2.setValue(s.vCount);
  r3.setValue(s.tCount);
  r4.setValue(s.angleX);
  r5.setValue(s.angleY);
  r6.setValue(s.angleZ);
  v7.setIndex(s.projection);
  surface_.scale = s.scale;
  L9.setCaption(base::zahlzutext2(s.scale));
  rx2.setValue(s.interval);
  v8.setIndex(s.coloring);
  CB4.setIndex(s.colorPair);
  ladevorgang = loading;
}

bool Tform3d::hasTime() const { return std::any_of(surface_.formulas.begin(), surface_.formulas.end(), usesTime); }

void Tform3d::StaS() {
  if (ladevorgang) return;
  Timer1.stop();
  refusal_ = readInput();
  if (!refusal_.empty()) {
    // The last picture stays, marked with what is wrong, until the fields hold a surface again.
    flaechebereit = false;
    MalP.invalidate();
    return;
  }
  flaechebereit = true;
  if (hasTime()) Timer1.start(rx2.value());
  MalP.invalidate();
}

std::string Tform3d::readInput() {
  std::array<FormulaCode, 3> codes;
  const std::array<const ui::Edit*, 3> formulas{&e1, &e2, &e3};
  for (std::size_t k = 0; k < 3; ++k) {
    std::optional<FormulaCode> code;
    if (std::string refusal = formulaRefusal(*formulas[k], code); !refusal.empty()) return refusal;
    codes[k] = std::move(*code);
  }
  const base::FieldReading readings[] = {reading(v1), reading(v4), reading(v2), reading(v5), reading(v3),
                                         reading(v6), reading(e4), reading(e5), reading(e6)};
  for (const base::FieldReading& each : readings) {
    if (!each.taken()) return each.refusal;
  }
  ParametricSurface& s = surface_;
  s.formulas = std::move(codes);
  s.uFrom = readings[0].value;
  s.uTo = readings[1].value;
  s.vFrom = readings[2].value;
  s.vTo = readings[3].value;
  s.tFrom = readings[4].value;
  s.tTo = readings[5].value;
  s.p = readings[6].value;
  s.q = readings[7].value;
  s.r = readings[8].value;
  return {};
}

void Tform3d::paint() {
  if (!flaechebereit && surface_.formulas[0].empty()) {
    MalP.canvas().clear(CB1.checked() ? ui::kBlack : ui::kWhite);
    markRefusal();
    return;
  }
  ParametricSurface& s = surface_;
  s.uCount = r1.value();
  s.vCount = r2.value();
  s.tCount = r3.value();
  s.angleX = r4.value();
  s.angleY = r5.value();
  s.angleZ = r6.value();
  s.projection = static_cast<Projection>(std::max(0, v7.index()));
  s.coloring = static_cast<Coloring>(std::max(0, v8.index()));
  s.colorPair = CB4.index();
  s.darkUnderside = CB2.checked();
  s.noMesh = CB5.checked();
  s.meshOnly = CB6.checked();
  s.background = CB1.checked() ? ui::kBlack : ui::kWhite;
  drawParametricSurface(MalP.canvas(), s, zeitschritt);
  markRefusal();
}

void Tform3d::markRefusal() {
  if (refusal_.empty()) return;
  ui::Canvas& canvas = MalP.canvas();
  canvas.font = {.size = 10};
  // Broken into lines that fit the picture, so that a narrow window shows the whole sentence.
  std::vector<std::string> lines{""};
  for (const std::string& word : platform::split(refusal_, ' ')) {
    const std::string longer = lines.back().empty() ? word : lines.back() + ' ' + word;
    if (!lines.back().empty() && canvas.textWidth(longer) > canvas.width() - 24) {
      lines.push_back(word);
    } else {
      lines.back() = longer;
    }
  }
  int width = 0;
  for (const std::string& line : lines) width = std::max(width, canvas.textWidth(line));
  const int lineHeight = canvas.textHeight();
  canvas.brush = ui::Color(255, 255, 200);
  canvas.pen = {ui::kBlack};
  canvas.rectangle(6, 6, 18 + width, 14 + lineHeight * static_cast<int>(lines.size()));
  for (std::size_t i = 0; i < lines.size(); ++i) canvas.textOut(12, 10 + lineHeight * static_cast<int>(i), lines[i]);
}

void Tform3d::S1C(double factor) {
  surface_.scale = std::clamp(surface_.scale * factor, 0.01, 1e5);
  L9.setCaption(base::zahlzutext(surface_.scale, 1, 1));
  MalP.invalidate();
}

void Tform3d::Abspielen() {
  zeitschritt = (zeitschritt + 1) % (r3.value() + 1);
  L17.setCaption(std::to_string(zeitschritt));
  MalP.invalidate();
}

void Tform3d::S10C() {
  if (Timer1.running()) {
    Timer1.stop();
    zeitschritt = 0;
    MalP.invalidate();
    return;
  }
  if (!hasTime()) {
    base::fehlermeldung(kNoTime);
    return;
  }
  if (zeitschritt == r3.value()) {
    zeitschritt = 0;
    L17.setCaption("0");
  }
  Timer1.start(rx2.value());
}

void Tform3d::S4C() {
  Timer1.stop();
  if (!hasTime()) {
    base::fehlermeldung(kNoTime);
    return;
  }
  Abspielen();
}

void Tform3d::stopTurning() {
  Timer2.stop();
  drehmodus = 0;
  for (ui::SpeedButton* button : {&S9, &S8, &S7}) {
    button->setVisible(true);
    button->setDown(false);
  }
}

void Tform3d::turn(int mode) {
  if (Timer2.running()) {
    stopTurning();
    return;
  }
  drehmodus = mode;
  const std::array<ui::SpeedButton*, 3> buttons{&S9, &S8, &S7};
  for (int k = 0; k < 3; ++k) {
    buttons[k]->setVisible(k + 1 == mode);
    buttons[k]->setDown(k + 1 == mode);
  }
  Timer2.start(kTurnInterval);
}

void Tform3d::Timer2Timer() {
  if (Timer1.running()) {
    stopTurning();
    return;
  }
  ui::SpinEdit* angle = drehmodus == 1 ? &r4 : drehmodus == 2 ? &r5 : drehmodus == 3 ? &r6 : nullptr;
  if (angle == nullptr) return;
  int next = angle->value() + kTurnStep;
  if (next > 360) next -= 360;
  angle->setValue(next);
}

void Tform3d::S5C() {
  const auto choice = ui::openFileDialog({.title = "Datei/Standard öffnen",
                                          .filter = kFilter,
                                          .defaultExtension = "ddd",
                                          .folder = base::dokumentenordner()});
  if (!choice) return;
  // The file is checked completely before anything changes.
  const SurfaceSettings loaded = settingsOf(base::stringsverpacktladen(choice->path));
  stopTurning();
  show(loaded);
  flaechendatei = choice->path;
  StaS();
}

void Tform3d::S6C() {
  const auto choice = ui::saveFileDialog({.title = "Projekt speichern",
                                          .filter = kFilter,
                                          .defaultExtension = "ddd",
                                          .folder = base::dokumentenordner(),
                                          .fileName = flaechendatei});
  if (!choice) return;
  base::stringsverpacktspeichern(linesOf(settings()), choice->path);
  flaechendatei = choice->path;
}

void Tform3d::CB3C() {
  if (CB3.index() <= 0) return;
  const SurfaceSettings example = flaechenbeispiele.example(CB3.text());
  stopTurning();
  ladevorgang = true;
  show(example);
  ladevorgang = false;
  StaS();
}

}  // namespace topics::functions
