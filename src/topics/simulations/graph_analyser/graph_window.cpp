#include "topics/simulations/graph_analyser/graph_window.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "base/field_reading.h"
#include "base/number_text.h"
#include "base/output.h"
#include "base/text_routines.h"
#include "base/wheel_zoom.h"
#include "platform/clock.h"
#include "platform/error.h"
#include "platform/format.h"
#include "platform/ui/canvas.h"
#include "platform/ui/clipboard.h"
#include "terms/term.h"
#include "topics/simulations/graph_analyser/graph_areas.h"

namespace topics::simulations {
namespace {

constexpr int kAnimationMs = 15;
/// The processor time that the searches of one step of the animation may take, which leaves the rest of a frame of
/// 16 ms for drawing.
constexpr std::int64_t kFrameSearchMs = 6;
constexpr double kMostStepsAtOnce = 4;
constexpr ui::Color kPointA = ui::Color::fromBgr(Punktfarben::A), kPointB = ui::Color::fromBgr(Punktfarben::B);
/// An animated value stays within this, whatever the step.
constexpr double kFarthestAnimation = 1e6;

}  // namespace

TFGraf::TFGraf() : ToolWindow({.title = "Grafische Darstellung von Funktionen", .helpContext = kHelpContext}) {
  for (ui::MenuItem* item : {&M20, &M21, &M22, &M23, &M24, &M25, &M26, &M27, &M28, &m11, &M15,  &M16,
                             &M31, &M32, &M33, &M34, &M17, &M18, &M14, &M19, &M35, &M29, &M110, &M30}) {
    item->onClick = [this, item] {
      item->toggle();
      PB1.invalidate();
    };
  }
  for (ui::MenuItem* item : {&M20, &M25, &M27, &M28}) item->setChecked(true);
  M1.setEnabled(false);
  knopfeinrichten(S2, 9);
  knopfeinrichten(S1, 10);
  knopfeinrichten(S7, 11);
  // Terms that the last window with terms left in the store come along.
  if (!terms::termspeicher.terme[1].empty()) E3.setText(terms::termspeicher.terme[1]);
  if (!terms::termspeicher.terme[2].empty()) E4.setText(terms::termspeicher.terme[2]);
  PB1.onMouseDown = [this](const ui::MouseEvent& event) { PB1MD(event); };
  PB1.onMouseMove = [this](const ui::MouseEvent& event) { PB1MM(event); };
  PB1.onMouseUp = [this](const ui::MouseEvent& event) { PB1MU(event); };
  PB1.onMouseWheel = [this](const ui::MouseEvent& event) {
    // Each edge moves by half of what the span gains or loses.
    const double magnification = base::wheelMagnification(event);
    if (magnification > 1) changeView(&Ansichtsbereich::verengen, (1 - 1 / magnification) / 2);
    if (magnification < 1) changeView(&Ansichtsbereich::erweitern, (1 / magnification - 1) / 2);
  };
  PB1.onResize = [this] { view_.seitenverhaeltnis(PB1.width(), PB1.height()); };
  // Space is the short cut of "Grundeinstellung" in every field as well: terms and numbers need no blanks.
  onKeyDown = [this](ui::KeyEvent& event) {
    if (event.key != ui::Key::Space || event.ctrl || event.alt || event.shift) return;
    event.handled = true;
    M04.onClick();
  };
  onCloseQuery = [this] {
    Timer1.stop();
    searchRun_.stop();
    return true;
  };
  suche_.weitersuchen = [this](double done) { return searchRun_.poll(done, "Suche"); };
  setOutput(base::vectorOutput(PB1, [this](ui::Canvas& canvas) { komplett(canvas); }));
  setEnterAction([this] { D3C(); });
  view_.grundeinstellung(PB1.width(), PB1.height());
  takeTerms();  // whatever the store held: a term that cannot be read draws nothing
}

std::optional<std::string> TFGraf::refusedField() const {
  // A term is read as every term field reads it, also where its graph is not drawn: f2 serves the special curves.
  for (const ui::Edit* field : {&E1, &E2, &E7, &E8, &E13, &E3, &E4, &E5, &E6}) {
    const base::FieldReading reading = base::readFieldText(field->text(), field->fieldRule(), base::fieldName(*field));
    if (!reading.taken()) return reading.refusal;
  }
  // A domain without a stretch would leave every graph and every list empty without a word.
  if (base::readNumber(E1) >= base::readNumber(E2)) {
    return fmt::format("Der Definitionsbereich von {} bis {} ist leer: sein Anfang muss kleiner sein als sein Ende.",
                       base::quoted(E1.text()), base::quoted(E2.text()));
  }
  // A search over no stretch would list nothing, as if there were nothing to find.
  const bool searches = C17.checked() || C18.checked() || C19.checked() || C20.checked() || C21.checked();
  if (searches && base::readNumber(E7) >= base::readNumber(E8)) {
    return fmt::format(
        "Der Bereich von {} bis {} ist leer: der Intervallanfang muss kleiner sein als das Intervallende.",
        base::quoted(E7.text()), base::quoted(E8.text()));
  }
  // Nor over a range beside the domain, where the lists would say that the function has no value.
  if (searches && (base::readNumber(E7) >= base::readNumber(E2) || base::readNumber(E8) <= base::readNumber(E1))) {
    return fmt::format("Der Bereich von {} bis {} liegt außerhalb des Definitionsbereichs von {} bis {}.",
                       base::quoted(E7.text()), base::quoted(E8.text()), base::quoted(E1.text()),
                       base::quoted(E2.text()));
  }
  return std::nullopt;
}

void TFGraf::checkFields() const {
  if (const std::optional<std::string> refusal = refusedField()) throw platform::ConversionError(*refusal);
}

void TFGraf::D3C() {
  if (searchRun_.stop()) return;
  // A refused entry leaves no graph of the last terms.
  base::zeichenlisteleeren();
  PB1.invalidate();
  checkFields();
  takeTerms();
}

void TFGraf::takeTerms() {
  base::zeichenlisteleeren();
  for (const auto& [box, field] : {std::pair{&cf1, &E3}, {&cf2, &E4}, {&cf3, &E5}, {&cf4, &E6}})
    if (box->checked() && !field->text().empty()) base::zeichenlistetext(field->text());
  terms::termspeicher.P = Rx2.value();
  PB1.invalidate();
}

Zeichenauftrag TFGraf::auftrag() {
  Zeichenauftrag a;
  base::zeichenlisteanfang();
  while (!base::zeichenlisteende()) a.terme.push_back(base::zeichenlistetextlesen());
  a.f2 = E4.text();
  a.f2gewaehlt = cf2.checked();
  a.dezimalen = Ra3.checked() ? 4 : Ra2.checked() ? 3 : 2;
  a.A = Rx3.value();
  a.B = Rx4.value();
  a.vonText = E7.text();
  a.bisText = E8.text();
  a.von = base::readNumber(E7);
  a.bis = base::readNumber(E8);
  a.nullstellen = C17.checked();
  a.extrema = C18.checked();
  a.wendepunkte = C19.checked();
  a.wendetangenten = C20.checked();
  a.schnittpunkte = C21.checked();
  a.punktanzeige = C22.checked();
  a.sonderkurven = {C24.checked(), CB2.checked(), m11.checked(), M16.checked(), M15.checked(),
                    M17.checked(), M31.checked(), M32.checked(), M33.checked(), M34.checked()};
  a.stammfunktion = CB25.checked();
  a.suche = &suche_;
  a.umkehrkurve = M29.checked();
  a.summe = M18.checked();
  a.differenz = M14.checked();
  a.produkt = M19.checked();
  a.quotient = M35.checked();
  a.punktA = C7.checked();
  a.tangenteA = C8.checked();
  a.normaleA = CB1.checked();
  a.punktB = C13.checked();
  a.sekanteAB = C14.checked();
  a.integralAB = C15.checked();
  a.flaecheZurYAchse = M110.checked();
  a.flaecheZurXAchse = M30.checked();
  a.achsen = {.achsen = M20.checked(),
              .hervorheben = M21.checked(),
              .rahmen = M22.checked(),
              .grad = M23.checked(),
              .bogen = M24.checked(),
              .raster = M25.checked(),
              .mmRaster = M26.checked()};
  a.kurven = {.farbig = M28.checked(),
              .beschriften = M27.checked(),
              .punktweise = M23.checked() || M24.checked(),
              .stiftbreite = Rx1.value(),
              .dbmin = base::readNumber(E1),
              .dbmax = base::readNumber(E2),
              .dbminText = E1.text(),
              .dbmaxText = E2.text(),
              .suche = &suche_};
  return a;
}

void TFGraf::komplett(ui::Canvas& canvas) {
  // The picture follows every setting, so a field that holds no number is named in it rather than read as one.
  if (const std::optional<std::string> refusal = refusedField()) {
    ergebnisliste = {*refusal};
    canvas.font = {.name = "Verdana", .size = 10, .color = {192, 0, 0}};
    canvas.textBlock({10, 10}, canvas.width() - 20, *refusal);
    return;
  }
  const Zeichenauftrag a = auftrag();
  // The slots 1 to 3 hold f1 to f3, so that a term may call them as F1 to F3.
  for (int k = 1; k <= 3; ++k) terms::termspeicher.terme[k] = (k == 1 ? E3 : k == 2 ? E4 : E5).text();
  canvas.font = {.name = "Verdana", .size = 9};
  kosystem(canvas, view_, a.achsen);
  const Zeichenergebnis result = zeichnen(canvas, view_, a);
  ergebnisliste = result.zeilen;
  if (result.yA) L11.setCaption(*result.yA);
  if (result.yB) L10.setCaption(*result.yB);
  if (result.integral) L7.setCaption(*result.integral);
  if (result.flaeche) L5.setCaption(*result.flaeche);
}

void TFGraf::neuzeichnen() {
  // While P, A or B moves, the searches get what a frame leaves; at rest, or when the animation stops, they end.
  suche_.frist = Timer1.running() && moved_ ? platform::threadTicks() + kFrameSearchMs : 0;
  struct Unbounded {
    Graphsuche& searches;
    ~Unbounded() { searches.frist = 0; }  // a saved or printed picture searches to the end
  } unbounded{suche_};
  view_.abbilden(PB1.width(), PB1.height());
  ui::Canvas& canvas = PB1.canvas();
  canvas.reset();
  canvas.brush = ui::kWhite;
  canvas.pen = {ui::kBlack};
  canvas.rectangle(-1, -1, view_.W + 1, view_.H + 1);
  canvas.brush = ui::Brush::clear();
  komplett(canvas);
}

void TFGraf::PB1P() {
  searchRun_.run([this] { neuzeichnen(); });
  if (P9.visible()) Me1.setLines(ergebnisliste);
}

void TFGraf::B1C() {
  const std::string first = E3.text();
  E3.setText(E4.text());
  E4.setText(first);
  D3C();
}

void TFGraf::derivativeInto(ui::Edit& target, int times) {
  std::string term = E3.text();
  for (int k = 0; k < times; ++k) term = base::ableitungstext(term);
  if (term.empty() && !E3.text().empty())
    throw platform::Error("Die Ableitung von " + E3.text() + " kann nicht gebildet werden.");
  target.setText(term);
  D3C();
}

void TFGraf::D2C() {
  if (Timer1.running()) {
    Timer1.stop();
    D2.setCaption("Animation");
    PB1.invalidate();
  } else {
    Timer1.start(kAnimationMs);
    lastTick_ = platform::ticks();
    D2.setCaption("Stopp");
  }
  S25.setChecked(Timer1.running());
}

void TFGraf::T1Timer() {
  // Paced by the clock: a slow repaint makes the steps longer, not the animation slower.
  const double elapsed = double(platform::ticks() - lastTick_);
  lastTick_ = platform::ticks();
  if (const std::optional<std::string> refusal = refusedField()) {
    D2C();  // the animation stops, so that the refusal is named once
    throw platform::ConversionError(*refusal);
  }
  const double from = base::readNumber(E7), to = base::readNumber(E8);
  const double step = base::readNumber(E13) * std::clamp(elapsed / kAnimationMs, 0.0, kMostStepsAtOnce);
  const auto move = [&](double v) {
    const double moved = aufwaerts ? v + step : v - step;
    if (std::abs(moved) > kFarthestAnimation) {
      aufwaerts = !aufwaerts;
      return v;
    }
    if (to < moved) aufwaerts = false;
    if (from > moved) aufwaerts = true;
    return moved;
  };
  const double before = RB1.checked() ? Rx3.value() : RB3.checked() ? Rx4.value() : terms::termspeicher.P;
  if (RB1.checked()) Rx3.setValue(move(Rx3.value()));
  if (RB3.checked()) Rx4.setValue(move(Rx4.value()));
  if (RB2.checked()) {
    terms::termspeicher.P = move(terms::termspeicher.P);
    Rx2.setValue(terms::termspeicher.P);  // the field stops at its bounds, P goes on
  }
  moved_ = before != (RB1.checked() ? Rx3.value() : RB3.checked() ? Rx4.value() : terms::termspeicher.P);
  PB1.invalidate();
}

void TFGraf::Rx2C() {
  if (Timer1.running()) return;
  terms::termspeicher.P = Rx2.value();
  PB1.invalidate();
}

void TFGraf::C23C() {
  P9.setVisible(!P9.visible());
  M1.setEnabled(P9.visible());
  view_.seitenverhaeltnis(PB1.width(), PB1.height());
  if (P9.visible()) Me1.setLines(ergebnisliste);
  PB1.invalidate();
}

void TFGraf::M1C() {
  Me1.selectAll();
  ui::clipboard::setText(Me1.text());
}

void TFGraf::changeView(void (Ansichtsbereich::*change)(double), double share) {
  (view_.*change)(share);
  PB1.invalidate();
}

void TFGraf::shift(const ui::Control& button) {
  if (&button == &S4 || &button == &S5) view_.verschiebenx(&button == &S5 ? -1 : 1);
  if (&button == &S6 || &button == &S3) view_.verschiebeny(&button == &S6 ? -1 : 1);
  PB1.invalidate();
}

void TFGraf::PB1MD(const ui::MouseEvent& event) {
  const ui::Color under = PB1.canvas().pixel(event.x, event.y);
  if (under == kPointA || under == kPointB) {
    drag_ = under == kPointA ? Drag::PointA : Drag::PointB;
    dx0 = event.x;
  } else if (event.button == ui::MouseButton::Left) {
    dx0 = dx1 = event.x;
    dy0 = dy1 = event.y;
    if (event.shift) {
      rectangle_ = true;
    } else {
      panStart_ = view_;
      panning_ = true;
    }
  }
}

void TFGraf::PB1MM(const ui::MouseEvent& event) {
  const ui::Color under = PB1.canvas().pixel(event.x, event.y);
  if (drag_ == Drag::None && under != kPointA && under != kPointB) {
    PB1.setCursor(ui::Cursor::Default);
    if (panning_ && event.left) {
      dx1 = event.x;
      dy1 = event.y;
      view_.ziehen(panStart_, dx1 - dx0, dy1 - dy0);
      PB1.invalidate();
    } else if (rectangle_ && event.left) {
      rubberBand(event.x, event.y);
    }
    return;
  }
  PB1.setCursor(ui::Cursor::Hand);
  const double x = (event.x - view_.x0) / view_.sx;
  if (drag_ == Drag::PointA) Rx3.setValue(x);
  if (drag_ == Drag::PointB) Rx4.setValue(x);
  if (drag_ != Drag::None) PB1.invalidate();
}

void TFGraf::rubberBand(int x, int y) {
  ui::Canvas& canvas = PB1.canvas();
  const auto saved = canvas.save();
  canvas.pen = {ui::kSilver, 1, ui::PenStyle::Dot, ui::PenMode::Invert};
  canvas.brush = ui::Brush::clear();
  canvas.rectangle(dx0, dy0, dx1, dy1);  // takes the last band away again
  canvas.rectangle(dx0, dy0, x, y);
  dx1 = x;
  dy1 = y;
}

void TFGraf::PB1MU(const ui::MouseEvent& event) {
  if (drag_ != Drag::None) {
    const double x = (event.x - view_.x0) / view_.sx;
    (drag_ == Drag::PointA ? Rx3 : Rx4).setValue(x);
    drag_ = Drag::None;
    PB1.invalidate();
  } else if (rectangle_ && std::abs(dx1 - dx0) > 10 && std::abs(dy1 - dy0) > 10) {
    view_.rechteck(dx0, dy0, dx1, dy1);
    PB1.invalidate();
  } else if (rectangle_) {
    PB1.invalidate();  // a band too small to zoom to is taken away
  }
  rectangle_ = panning_ = false;
}

}  // namespace topics::simulations
