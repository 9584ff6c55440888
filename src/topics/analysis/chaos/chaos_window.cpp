#include "topics/analysis/chaos/chaos_window.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <tuple>

#include "base/caption_numbers.h"
#include "base/field_reading.h"
#include "base/globals.h"
#include "base/list_loaders.h"
#include "base/menu_choice.h"
#include "base/number_text.h"
#include "base/resources.h"
#include "base/term_field.h"
#include "platform/error.h"
#include "platform/format.h"
#include "terms/term.h"
#include "topics/analysis/chaos/ant_pictures.h"
#include "topics/analysis/chaos/ifs.h"
#include "topics/analysis/chaos/iterated_systems.h"
#include "topics/analysis/chaos/number_pictures.h"
#include "topics/analysis/chaos/orbit_pictures.h"
#include "topics/analysis/chaos/term_pictures.h"
#include "topics/analysis/chaos/view_navigation.h"

namespace topics::analysis {
namespace {

/// Which routine draws a picture of kind 0 or 1: the classic set, a formula variant, a biomorph or the Newton basins.
struct Routine {
  enum Kind { None, Classic, Formula, Biomorph, Newton } kind = None;
  int variant = 0;
};

Routine mandelbrotRoutine(int position) {
  if (position == 0) return {Routine::Classic};
  if (position == 23) return {Routine::Newton};
  if (isBiomorphVariant(position)) return {Routine::Biomorph, position};
  if (isEscapeVariant(position)) return {Routine::Formula, position};
  return {};
}

/// The Julia list has its own order of the formula variants.
int juliaVariant(int position) {
  if (position == 1 || position == 2) return position;
  if (position >= 3 && position <= 9) return position + 4;
  if (position >= 10 && position <= 13) return position + 6;
  if (position >= 14 && position <= 17) return position + 10;
  if (position >= 18 && position <= 21) return position + 14;
  if (position == 22) return 15;
  if (position >= 23 && position <= 26) return position - 20;
  return 0;
}

Routine juliaRoutine(int position) {
  if (position == 0) return {Routine::Classic};
  const int variant = juliaVariant(position);
  return variant ? Routine{Routine::Formula, variant} : Routine{};
}

/// The Julia picture of a Mandelbrot picture's formula, and back: by the variant they share.
std::optional<int> juliaPositionOf(int mandelbrotPosition) {
  if (mandelbrotPosition == 0) return 0;
  const Routine routine = mandelbrotRoutine(mandelbrotPosition);
  if (routine.kind != Routine::Formula) return std::nullopt;
  for (int position = 1; position <= 26; ++position) {
    if (juliaVariant(position) == routine.variant) return position;
  }
  return std::nullopt;
}

/// The most steps of an orbit: a run can only be stopped between rows, and a row of such orbits takes a moment.
constexpr int kMostSteps = 100'000;

/// How often a picture that is being drawn is shown, and the window answers: well within the half second in which long
/// work must show that it works.
constexpr double kDisplayMs = 200;

/// The threads of a picture: enough to be quick, few enough that the desktop stays lively while one is drawn.
constexpr int kThreads = 4;

/// The kinds whose pictures are drawn here.

/// A field that the routines read as a plain whole number.
int plainInteger(const std::string& text) {
  if (const std::optional<int> value = platform::parseInt(platform::trim(text))) return *value;
  throw platform::Error(fmt::format("{} ist keine ganze Zahl.", base::quoted(text)));
}

double elapsedMs(std::chrono::steady_clock::time_point since) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - since).count();
}

}  // namespace

TFchaos::TFchaos()
    : ToolWindow({.title = "Fraktale und Chaos", .helpContext = kHelpContext}),
      catalogue_(base::textlisteladen("chaos")) {
  // The wheel zooms a picture, which is drawn anew; a simulation would start again from nothing, so there it does
  // nothing.
  onMouseWheel = [this](const ui::MouseEvent& event) {
    if (kind() != PictureKind::Simulation && event.wheel != 0) zoom(event.wheel > 0);
  };
  base::textlisteincombobox(CB2, "attrak");
  CB2.setIndex(-1);
  setEnterAction([this] { d1c(); });
  setCloseAction([this] { S13C(); });
  onCloseQuery = [this] {
    abbruch_ = true;
    return true;
  };
  setOutput(base::bitmapOutput([this] { return bildpuffer_; }));
  S11.setChecked(true);
  S12.setChecked(true);
  PB1.onMouseDown = [this](const ui::MouseEvent& mouse) { PB1MD(mouse); };
  PB1.onMouseMove = [this](const ui::MouseEvent& mouse) { PB1MM(mouse); };
  PB1.onMouseUp = [this](const ui::MouseEvent& mouse) { PB1MU(mouse); };
  PB1.onResize = [this] {
    if (farbrotationaktiv_) stopRotation(false);
    showPictureSize();
  };
  LB1.onClick = [this] { LB1Click(); };
  LB1.onDoubleClick = [this] {
    LB1Click();
    d1c();
  };
  M2.setWordWrap(true);
  SG1.setEditable(true);
  SG1.setDefaultColumnWidth(72);
  SG1.setRow(0, {"P in %", "A", "B", "C", "D", "E", "F"});
  CB1.setIndex(CB1.indexOf(kStartPalette));
  palette_ = loadPalette(kStartPalette);
  RG2.setColumns(2);
  if (base::seitenwahl >= 1 && base::seitenwahl < kPictureKinds) {
    fraktaltyp_ = base::seitenwahl;
  }
  RG1.setIndex(fraktaltyp_);
  RG1Click();
  // A caption that names its picture in other words, "Langtons Ameise", has its place in the list as sub-index.
  if (const int picture = base::preselectedItem(LB1); base::seitenwahl >= 0 && picture >= 0) {
    LB1.setIndex(picture);
    LB1Click();
    // and one that names a number, "Regel 30", puts it into the field for it
    for (const auto& [field, label] : parameterFields()) {
      if (const auto number = base::menuNumberFor(label->caption()); number && field->visible())
        field->setText(std::to_string(*number));
    }
  }
  replaceOnChange(RG1, [this] {
    RG1Click();
    typed_.keepAll();
  });
  // The first picture is drawn as soon as the window shows, so that it says at once what it is for.
  setFirstWork([this] { d1c(); });
}

// Kinds and pictures.

void TFchaos::RG1Click() {
  fraktaltyp_ = std::max(0, RG1.index());
  letztesteuerzeile_.clear();
  const bool fits = kind() != PictureKind::Simulation && kind() != PictureKind::CircleFractal;
  S25.setEnabled(fits);
  abbruch_ = true;
  P10.setVisible(false);
  LB1.setItems(catalogue_.names(kind()));
  LB1.setIndex(0);
  objektnummer_ = 0;
  setHelpContext(kHelpContext + fraktaltyp_);
  neuwert();
}

void TFchaos::LB1Click() {
  if (LB1.index() < 0) return;
  const std::string shown =
      kind() == PictureKind::CircleFractal ? "Kreisfraktal " + LB1.currentItem() : LB1.currentItem();
  if (pictureName_.caption() == shown) return;
  if (!mayReplaceWork()) {
    LB1.setIndex(LB1.indexOf(pictureName_.caption()));
    return;
  }
  neuwert();
}

void TFchaos::neuwert() {
  if (LB1.index() < 0) return;
  // The picture's routine says what each field takes when it reads it.
  for (const auto& [field, label] : parameterFields()) field->setFieldRule({});
  view_ = View{};
  L11.setCaption(kind() == PictureKind::Ifs ? "Iteration" : "reell");
  const std::string name = LB1.currentItem();
  pictureName_.setCaption(kind() == PictureKind::CircleFractal ? "Kreisfraktal " + name : name);
  if (kind() == PictureKind::CircleFractal) E3.setText(name);
  if (kind() == PictureKind::Feigenbaum) E1.setText(name);
  objektnummer_ = std::max(0, catalogue_.position(kind(), name));
  P14.setVisible(false);
  const ChaosSection section = catalogue_.section(kind(), objektnummer_);
  if (section.flags != letztesteuerzeile_) applyFlags(section);
  for (const Directive& directive : section.directives) applyDirective(directive);
  showUsedFields();
  M2.setLines(section.description);
  M2.scrollToStart();
  if (kind() == PictureKind::Ifs) ifstabelleladen();
  const bool coded = kind() == PictureKind::IterativeSystem && (objektnummer_ == 37 || objektnummer_ == 38);
  CB2.setVisible(coded);
}

void TFchaos::ifstabelleladen() {
  const std::string name = LB1.currentItem();
  E1.setText(name);
  const IfsBlock block = catalogue_.ifs(name);
  for (int column = 0; column < 7; ++column) {
    for (int row = 1; row <= 8; ++row) {
      SG1.setCell(column, row, row <= block.maps ? base::defaultNumberShown(block.columns[column][row - 1]) : "");
    }
  }
  ui::Edit* fields[] = {&E2, &E3, &E4, &E5};
  for (int i = 0; i < 4; ++i) fields[i]->setText(base::defaultNumberShown(block.view[i]));
  typed_.keepAll();
}

void TFchaos::C3C() {
  if (kind() != PictureKind::Ifs && kind() != PictureKind::IterativeSystem && kind() != PictureKind::CircleFractal &&
      kind() != PictureKind::Feigenbaum) {
    return;
  }
  P10.setVisible(C3.checked());
  if (kind() == PictureKind::Ifs) d1c();
}

void TFchaos::CB2C() {
  const std::string item = CB2.text();
  // Items that begin with a blank are codes; the others are headings.
  if (!item.starts_with(' ')) return;
  const std::string code = item.substr(1);
  if (code.size() == (objektnummer_ == 37 ? 12u : 20u)) E8.setText(code);
}

void TFchaos::applyFlags(const ChaosSection& section) {
  C1.setChecked(false);
  P15.setVisible(false);
  P25.setVisible(section.flag(2));
  P3.setVisible(section.flag(4));
  P27.setVisible(section.flag(3));
  const bool rotates = kind() == PictureKind::Mandelbrot || kind() == PictureKind::Julia ||
                       kind() == PictureKind::CircleFractal ||
                       (kind() == PictureKind::Simulation && (objektnummer_ == 10 || objektnummer_ == 14));
  rotation_.setVisible(rotates);
  D2.setEnabled(rotates);
  const bool zooms = kind() == PictureKind::Simulation ? section.flag(9) : true;
  for (ui::Control* button : std::initializer_list<ui::Control*>{&S8, &S1, &S9}) button->setVisible(zooms);
  showPanButtons(zooms && kind() != PictureKind::CircleFractal);
  P8.setVisible(section.flag(6));
  P21.setVisible(section.flag(5));
  P17.setVisible(section.flag(1));
  letztesteuerzeile_ = section.flags;
}

void TFchaos::showUsedFields() {
  // The catalogue names a field that a picture does not read "-"; the extra fields stay at "." until one is named.
  const std::pair<ui::Label*, ui::Edit*> fields[] = {{&L4, &E1},  {&L5, &E2},   {&L2, &E3},  {&L3, &E4},
                                                     {&L9, &E5},  {&L11, &E7},  {&L10, &E6}, {&L13, &E8},
                                                     {&L14, &E9}, {&L15, &E10}, {&L17, &E11}};
  for (const auto& [label, field] : fields) {
    const bool extra = field == &E8 || field == &E9 || field == &E10 || field == &E11;
    const bool constant = field == &E7 || field == &E6;
    const bool used = label->caption() != "-" && !(extra && label->caption() == ".") &&
                      !(constant && kind() != PictureKind::Julia && !(kind() == PictureKind::Ifs && field == &E7));
    label->setVisible(used);
    field->setVisible(used);
  }
  for (ui::CheckBox* box : {&C1, &C2, &C3}) box->setVisible(box->caption() != "-" && !box->caption().empty());
}

void TFchaos::showPanButtons(bool visible) {
  for (ui::Control* button : std::initializer_list<ui::Control*>{&S4, &S5, &S7, &S6}) button->setVisible(visible);
}

void TFchaos::applyDirective(const Directive& directive) {
  const std::string& key = directive.keyword;
  const std::vector<std::string>& a = directive.arguments;
  if (key == "#2") {
    // The height comes first; a circle fractal's list has no line for the third field.
    std::vector<std::string> lines(a.begin() + 1, a.end());
    if (kind() == PictureKind::CircleFractal) lines.insert(lines.begin() + 5, E3.text());
    ui::Label* labels[] = {&L4, &L5, &L2, &L3, &L9};
    ui::Edit* fields[] = {&E1, &E2, &E3, &E4, &E5};
    for (int i = 0; i < 5; ++i) {
      labels[i]->setCaption(lines[2 * i]);
      if (!(i == 0 && kind() == PictureKind::Feigenbaum))
        fields[i]->setText(base::defaultNumberShown(lines[2 * i + 1]));
    }
  } else if (key == "#3") {
    C1.setCaption(a[1]);
  } else if (key == "#Rx") {
    C1.setChecked(true);
  } else if (key == "#Ry") {
    C1.setChecked(false);
    C2.setChecked(false);
  } else if (key == "#R2") {
    C2.setChecked(true);
  } else if (key == "#6") {
    C2.setCaption(a[0]);
  } else if (key == "#P1") {
    P14.setVisible(true);
  } else if (key == "#Qm") {
    P15.setVisible(true);
  } else if (key == "#Pa" || key == "#Pb") {
    CB1.setIndex(CB1.indexOf(key == "#Pa" ? "feuer" : "firestrm"));
    palette_ = loadPalette(CB1.text());
  } else if (key == "#E") {
    C3.setCaption(a[0]);
  } else if (key == "#4" && a.size() == 2) {
    E7.setText(base::defaultNumberShown(a[0]));
    E6.setText(base::defaultNumberShown(a[1]));
  } else if (key == "#4a") {
    E7.setText(base::defaultNumberShown(a[0]));
  } else if (key == "#S20") {
    for (ui::Control* button : std::initializer_list<ui::Control*>{&S8, &S1, &S9}) button->setVisible(false);
    showPanButtons(false);
  } else if (key == "#7") {
    ui::Label* labels[] = {&L13, &L14, &L15};
    ui::Edit* fields[] = {&E8, &E9, &E10};
    for (int i = 0; i < 3; ++i) {
      labels[i]->setCaption(a[1 + 2 * i]);
      fields[i]->setText(base::defaultNumberShown(a[2 + 2 * i]));
    }
  } else if (key == "#7a") {
    L17.setCaption(a[0]);
    E11.setText(base::defaultNumberShown(a[1]));
  } else if (key == "#H") {
    setHelpContext(plainInteger(a[0]));
  }
  // "#1", "#E3" and "#5" set heights and places, which the layout finds by itself here.
}

// Drawing.

const ui::Label& TFchaos::labelOf(const ui::Edit& field) {
  for (const auto& [edit, label] : parameterFields())
    if (edit == &field) return *label;
  return L4;
}

double TFchaos::number(ui::Edit& field) {
  if (!field.visible()) return 0;  // the picture does not read it
  // Beyond ±10^15 no picture tells values apart, and a zoom would write numbers at the end of the doubles back.
  const ui::FieldRule rule{
      .takes = ui::Takes::Number, .min = -1e15, .max = 1e15, .messageName = base::fieldName(labelOf(field).caption())};
  field.setFieldRule(rule);
  return base::readNumber(field);
}

int TFchaos::whole(ui::Edit& field, int lo, int hi) {
  if (!field.visible()) return 0;  // the picture does not read it
  const ui::FieldRule rule{.takes = ui::Takes::WholeNumber,
                           .min = static_cast<double>(lo),
                           .max = static_cast<double>(hi),
                           .messageName = base::fieldName(labelOf(field).caption())};
  field.setFieldRule(rule);
  return static_cast<int>(base::readWholeNumber(field));
}

std::string TFchaos::term(ui::Edit& field) {
  field.setFieldRule({.takes = ui::Takes::Term, .messageName = base::fieldName(labelOf(field).caption())});
  return base::readTerm(field);
}

std::string TFchaos::termInXAndY(ui::Edit& field) {
  const std::string name = base::fieldName(labelOf(field).caption());
  field.setFieldRule({.takes = ui::Takes::Term, .messageName = name});
  const base::FieldReading reading = base::readFieldText(termInXAndP(field.text()), {.takes = ui::Takes::Term}, name);
  if (reading.taken()) return field.text();
  if (platform::trim(field.text()).empty()) throw platform::ConversionError(reading.refusal);
  throw platform::ConversionError(base::unreadableTerm(field.text(), name, termInXAndP(field.text())));
}

int TFchaos::clamped(ui::Edit& field, int lo, int hi) {
  if (!field.visible()) return lo;
  whole(field);
  return base::readClampedInteger(field, lo, hi);
}

void TFchaos::showRepaired(ui::Edit& field, const std::string& used) {
  const std::string typed = field.text();
  const base::FieldReading was = base::readFieldText(typed, {.takes = ui::Takes::Number}, {});
  const base::FieldReading is = base::readFieldText(used, {.takes = ui::Takes::Number}, {});
  const bool sameNumber = was.taken() && is.taken() && was.value == is.value;
  if (!sameNumber && platform::toUpper(platform::trim(typed)) != used) base::showValueUsed(field, used);
}

View TFchaos::readView() {
  const auto repaired = [](double low, double high) {
    // A view of no width (both bounds 0) would put every pixel on one point.
    const double end = high > low ? high : low + std::abs(0.1 * low);
    return end > low ? end : low + 1;
  };
  View view{number(E2), number(E3), number(E4), number(E5)};
  for (auto [field, low, high] : {std::tuple{&E3, view.xmin, &view.xmax}, {&E5, view.ymin, &view.ymax}}) {
    if (const double end = repaired(low, *high); end != *high) {
      *high = end;
      showRepaired(*field, base::distinctNumberText(end));
    }
  }
  return view;
}

void TFchaos::showView(const View& view, int decimals) {
  if (!std::isfinite(view.xmin) || !std::isfinite(view.xmax) || !std::isfinite(view.ymin) ||
      !std::isfinite(view.ymax)) {
    throw platform::Error("Der Ausschnitt ist zu groß für die Zahlen des Rechners.");
  }
  E2.setText(base::zahlzutext(view.xmin, 1, decimals));
  E3.setText(base::zahlzutext(view.xmax, 1, decimals));
  E4.setText(base::zahlzutext(view.ymin, 1, decimals));
  E5.setText(base::zahlzutext(view.ymax, 1, decimals));
}

EscapeSettings TFchaos::escapeSettings() {
  EscapeSettings settings;
  settings.limit = whole(E1, 1);
  settings.paletteStep = Rx3.value();
  settings.colorInside = C1.checked();
  settings.invert = C3.checked();
  settings.julia = kind() == PictureKind::Julia;
  settings.c = {number(E7), number(E6)};
  return settings;
}

void TFchaos::d1c() {
  if (farbrotationaktiv_) {
    stopRotation(true);
    return;
  }
  if (zeichnet_) {
    // A draw command that arrives while a picture is drawn stops it; it never starts a second one inside the first.
    abbruch_ = true;
    D1.setCaption("Darstellung");
    return;
  }
  L19.setCaption("");
  drawingTime_.clear();
  abbruch_ = false;
  zeichnet_ = true;
  D1.setCaption("Stopp");
  const ui::Size size = PB1.size();
  // Whatever happens in the routine, the window returns to rest.
  struct Idle {
    TFchaos& window;
    ~Idle() {
      window.abbruch_ = true;
      window.zeichnet_ = false;
      window.D1.setCaption("Darstellung");
    }
  } idle{*this};
  ui::Bitmap zeichenbild(size);
  const auto started = std::chrono::steady_clock::now();
  try {
    // Circle fractals and simulations draw without a view; their fields hold a term, a rule and the like.
    if (kind() != PictureKind::CircleFractal && kind() != PictureKind::Simulation) view_ = readView();
    drawPicture(zeichenbild, size);
  } catch (const platform::ConversionError&) {
    bildpuffer_ = ui::Bitmap();  // a refused field leaves no picture of the last one
    paintPB1();
    throw;
  }
  drawingTime_ = base::zahlzutext(elapsedMs(started), 1, 1);
  if (C2.checked() && (kind() == PictureKind::Mandelbrot || kind() == PictureKind::Julia)) {
    N2.setCaption(magnificationText(view_));
  }
  bildpuffer_ = zeichenbild;
  showPictureSize();
  paintPB1();
}

void TFchaos::drawPicture(ui::Bitmap& picture, ui::Size size) {
  shownKind_ = kind();
  shownPosition_ = objektnummer_;
  switch (kind()) {
    case PictureKind::Mandelbrot:
    case PictureKind::Julia: drawEscapePicture(picture, size); break;
    case PictureKind::CircleFractal: drawCircleFractal(picture, size); break;
    case PictureKind::Feigenbaum: drawFeigenbaum(picture); break;
    case PictureKind::IterativeSystem: drawIteratedSystemPicture(picture); break;
    case PictureKind::Ifs: drawIfsPicture(picture); break;
    case PictureKind::Simulation: drawSimulation(picture, size); break;
    default: break;
  }
}

void TFchaos::drawEscapePicture(ui::Bitmap& picture, ui::Size size) {
  const Routine routine = kind() == PictureKind::Julia ? juliaRoutine(objektnummer_) : mandelbrotRoutine(objektnummer_);
  EscapeSettings settings = escapeSettings();
  if (routine.kind == Routine::Classic && kind() == PictureKind::Julia) {
    // The classic Julia picture reads its limit as a plain whole number.
    settings.limit = whole(E1, 1);
  }
  settings.limit = std::min(settings.limit, kMostSteps);
  if (routine.kind == Routine::Newton) {
    settings.limit = std::clamp(settings.limit, 10, 1025);
    if (settings.limit == 1024) settings.limit = 1025;
    settings.newtonDegree = clamped(E8, 3, 12);
  }
  showRepaired(E1, std::to_string(settings.limit));
  const View view = view_;
  drawIndexPicture(picture, size, [&](IndexField& field, const RowProgress& progress) {
    switch (routine.kind) {
      case Routine::Classic:
        return kind() == PictureKind::Julia ? juliaIndices(view, settings, field, progress, kThreads)
                                            : mandelbrotIndices(view, settings, field, progress, kThreads);
      case Routine::Formula: return escapeTimeIndices(routine.variant, view, settings, field, progress, kThreads);
      case Routine::Biomorph: return biomorphIndices(routine.variant, view, settings, field, progress, kThreads);
      case Routine::Newton: return newtonIndices(view, settings, field, progress);
      case Routine::None: return true;
    }
    return true;
  });
}

void TFchaos::drawCircleFractal(ui::Bitmap& picture, ui::Size size) {
  CircleFractal fractal{
      .term = termInXAndY(E3), .radius = kreisradius_, .invert = C1.checked(), .paletteStep = Rx3.value()};
  fractal.factor = whole(E1);
  if (fractal.factor < 1) fractal.factor = 10;
  fractal.modulus = whole(E2);
  if (fractal.modulus < 1 || fractal.modulus > 256) fractal.modulus = 256;
  showRepaired(E1, std::to_string(fractal.factor));
  showRepaired(E2, std::to_string(fractal.modulus));
  drawIndexPicture(picture, size, [&](IndexField& field, const RowProgress& progress) {
    return circleFractalIndices(fractal, field, progress);
  });
}

void TFchaos::drawFeigenbaum(ui::Bitmap& picture) {
  // Not an index picture: a palette change or a rotation does not reach it.
  farbfeld_ = IndexField();
  // The counts are kept to what a column can do before the next progress step.
  const int plotted = clamped(E9, 10, kMostSteps);
  const int transient = clamped(E10, 0, kMostSteps);
  const Bifurcation diagram{.term = term(E1),
                            .start = number(E8),
                            .plotted = plotted,
                            .transient = transient,
                            .black = C1.checked(),
                            .grid = C2.checked()};
  if (!bifurcationHasValues(diagram, view_, picture.size().width)) {
    throw platform::ConversionError(
        fmt::format("{} ({}) hat im Ausschnitt keinen Wert.", base::quoted(E1.text()), base::fieldName(L4.caption())));
  }
  auto lastDisplay = std::chrono::steady_clock::now();
  drawBifurcation(
      picture, view_, diagram,
      [&] {
        if (elapsedMs(lastDisplay) >= kDisplayMs) {
          lastDisplay = std::chrono::steady_clock::now();
          PB1.canvas().draw(0, 0, picture);
        }
        return ui::processMessages() && !abbruch_;
      },
      palette_);
}

PictureProgress TFchaos::progressOf(ui::Bitmap& picture) {
  auto lastDisplay = std::make_shared<std::chrono::steady_clock::time_point>(std::chrono::steady_clock::now());
  return {.due = [lastDisplay] { return elapsedMs(*lastDisplay) >= kDisplayMs; },
          .show =
              [this, &picture, lastDisplay] {
                PB1.canvas().draw(0, 0, picture);
                *lastDisplay = std::chrono::steady_clock::now();
                return ui::processMessagesNow() && !abbruch_;
              },
          .heading = [this](const std::string& text) { pictureName_.setCaption(text); },
          .note = [this](const std::string& text) { L19.setCaption(text); }};
}

void TFchaos::drawIteratedSystemPicture(ui::Bitmap& picture) {
  farbfeld_ = IndexField();
  // Two systems take a letter code in place of the first coefficient.
  const bool coded = objektnummer_ == 37 || objektnummer_ == 38;
  const IteratedSystem system{.position = objektnummer_,
                              .a = coded ? 0 : number(E8),
                              .b = number(E9),
                              .c = number(E10),
                              .code = E8.text(),
                              .steps = whole(E1, 1),
                              .black = C1.checked(),
                              .grid = C2.checked()};
  drawIteratedSystem(picture, view_, system, palette_, progressOf(picture));
}

void TFchaos::drawIfsPicture(ui::Bitmap& picture) {
  farbfeld_ = IndexField();
  std::vector<std::vector<std::string>> rows;
  for (int row = 1; row <= 8; ++row) {
    rows.emplace_back();
    for (int column = 0; column < 7; ++column) rows.back().push_back(SG1.cell(column, row));
  }
  const IfsPicture settings{
      .points = whole(E7, 1), .black = C1.checked(), .colored = C2.checked(), .highlighted = std::max(0, xr.index())};
  drawIfs(picture, view_, IfsTable::fromRows(rows), settings, progressOf(picture));
}

ChaosGame TFchaos::chaosGame() {
  const ChaosGame game = ChaosGame{.corners = whole(E1),
                                   .ratio = number(E2),
                                   .steps = whole(E3),
                                   .angle = number(E4),
                                   .showCorners = C1.checked(),
                                   .rotate = C2.checked(),
                                   .zoom = simzoom_}
                             .repaired();
  showRepaired(E2, base::distinctNumberText(game.ratio));
  showRepaired(E1, std::to_string(game.corners));
  return game;
}

void TFchaos::drawChaosGamePicture(ui::Bitmap& picture) {
  drawChaosGame(picture, chaosGame(), palette_, progressOf(picture));
}

void TFchaos::T3C() {
  if (zeichnet_ || kind() != PictureKind::Simulation || objektnummer_ != 0) return;
  ui::Bitmap steps(PB1.size());
  drawChaosGameSteps(steps, chaosGame(), T3.value());
  // The picture kept for repainting stays the last one drawn.
  PB1.canvas().draw(0, 0, steps);
}

void TFchaos::drawAutomaton(ui::Bitmap& picture) {
  const CellularAutomaton automaton = CellularAutomaton{.rule = whole(E1),
                                                        .neighbours = whole(E2),
                                                        .randomRow = C1.checked(),
                                                        .noise = C2.checked(),
                                                        .color = Rx3.value()}
                                          .repaired();
  showRepaired(E1, std::to_string(automaton.rule));
  showRepaired(E2, std::to_string(automaton.neighbours));
  drawCellularAutomaton(picture, automaton, palette_);
}

double TFchaos::curlicueTurn() {
  if (platform::trim(E1.text()).empty()) base::showValueUsed(E1, "0");  // an empty angle term walks straight on
  const terms::TermValue turn = terms::Term(term(E1)).evaluate(1);
  if (!turn.usable() || !std::isfinite(turn.value)) {
    throw platform::ConversionError(
        fmt::format("{} ({}) hat bei x = 1 keinen Wert.", base::quoted(E1.text()), base::fieldName(L4.caption())));
  }
  return turn.value;
}

void TFchaos::drawCurlicuePicture(ui::Bitmap& picture) {
  Curlicue curlicue{.turn = curlicueTurn(),
                    .step = number(E2),
                    .steps = whole(E3),
                    .zoom = simzoom_,
                    .offsetX = simversatzx_,
                    .offsetY = simversatzy_};
  if (!(curlicue.step > 0)) {
    curlicue.step = 2;
    showRepaired(E2, "2");
  }
  if (curlicue.steps < 1) {
    curlicue.steps = 50000;
    showRepaired(E3, "50000");
  }
  drawCurlicue(picture, curlicue, palette_, progressOf(picture));
}

void TFchaos::drawTurmitePicture(ui::Bitmap& picture) {
  Turmite turmite{.fromMiddle = C1.checked(), .torus = C2.checked()};
  if (!platform::trim(E1.text()).empty()) {
    long long number = whole(E1);
    if (number <= 4) {
      number = 19;
      showRepaired(E1, "19");
    }
    turmite.rule = regeltext(number).substr(0, 20);
    showRepaired(E3, turmite.rule);
  } else {
    turmite.rule = platform::toUpper(E3.text()).substr(0, 20);
    if (turmite.rule.size() < 2) turmite.rule = "RL";
    showRepaired(E3, turmite.rule);
    showRepaired(E1, std::to_string(regelnummer(turmite.rule)));
  }
  const int steps = whole(E2);
  turmite.stepsPerDisplay = steps < 1 ? 1000 : std::min(steps, 100000);
  drawTurmite(picture, turmite, palette_, progressOf(picture));
}

void TFchaos::drawSimulation(ui::Bitmap& picture, ui::Size size) {
  farbfeld_ = IndexField();
  const PictureProgress progress = progressOf(picture);
  switch (objektnummer_) {
    case 0: drawChaosGamePicture(picture); break;
    case 1: {
      const int count = clamped(E1, 1, 50);
      drawAnts(picture, {.count = count, .black = C1.checked(), .fromMiddle = C2.checked()}, palette_, progress);
      break;
    }
    case 2: drawTurmitePicture(picture); break;
    case 3: drawStandardMap(picture, number(E1), whole(E2, 1), palette_, progress); break;
    case 4: drawTorusMap(picture, number(E1), whole(E2, 1), palette_, progress); break;
    case 5: drawCurlicuePicture(picture); break;
    case 6: {
      const RiemannSphere sphere{
          .alpha = number(E3), .beta = number(E1), .gamma = number(E2), .black = C1.checked(), .newton = C2.checked()};
      drawRiemannSphere(picture, sphere, palette_, progress);
      break;
    }
    case 7: {
      const PredatorPrey model{
          .predictor = number(E8), .corrector = number(E9), .preyRange = number(E10), .predatorRange = number(E11)};
      drawPredatorPrey(picture, model, palette_, progress);
      break;
    }
    case 8: drawAutomaton(picture); break;
    case 9: {
      int m = whole(E1);
      if (m < 1) {
        m = 1;
        showRepaired(E1, "1");
      }
      drawBinomialTriangle(picture, {.modulus = m, .single = C1.checked(), .black = C2.checked()}, palette_, progress);
      break;
    }
    case 10:
      drawIndexPicture(picture, size, [&](IndexField& field, const RowProgress&) {
        plasmaHeights(field, number(E1));
        return true;
      });
      break;
    case 11: {
      const CarpetGame game = CarpetGame{.maps = whole(E2), .points = 4LL * whole(E1)}.repaired();
      showRepaired(E2, std::to_string(game.maps));
      drawCarpetGame(picture, game, progress);
      break;
    }
    case 12: {
      const Aggregation aggregation{.spread = number(E1), .line = C1.checked()};
      drawAggregation(picture, aggregation, palette_, progress);
      break;
    }
    case 13: {
      const int m = primeWalkModulus(whole(E1));
      showRepaired(E1, std::to_string(m));
      drawPrimeWalk(picture, m, progress);
      break;
    }
    case 14: {
      const int typed = whole(E1), n = typed < 4 ? 3 : std::min(typed, 256);
      showRepaired(E1, std::to_string(n));
      drawIndexPicture(picture, size, [&](IndexField& field, const RowProgress&) {
        bitPatternIndices(field, n, static_cast<BitMode>(std::max(0, RG2.index())));
        return true;
      });
      break;
    }
    default: break;
  }
}

bool TFchaos::drawIndexPicture(ui::Bitmap& picture, ui::Size size,
                               const std::function<bool(IndexField&, const RowProgress&)>& compute) {
  // The run owns its indices, so that a resize of the window while it runs changes nothing under it.
  IndexField field(size.width, size.height);
  std::vector<bool> painted(size.height);
  const auto paintDone = [&](const RowsDone& done) {
    for (int y = 0; y < size.height; ++y) {
      if (!painted[y] && done[y]) {
        paintIndexRows(picture, field, palette_, y, y + 1);
        painted[y] = true;
      }
    }
  };
  auto lastDisplay = std::chrono::steady_clock::now();
  const bool complete = compute(field, [&](const RowsDone& done) {
    // The picture is shown twice a second; messages are looked at more often, so that a stop is heard at once.
    if (elapsedMs(lastDisplay) >= kDisplayMs) {
      paintDone(done);
      PB1.canvas().draw(0, 0, picture);
      lastDisplay = std::chrono::steady_clock::now();
    }
    // Called only every few milliseconds, so each call may let the window work.
    return ui::processMessagesNow() && !abbruch_;
  });
  if (complete) {
    paintIndices(picture, field, palette_);
  } else {
    RowsDone none(size.height);
    paintDone(none);
  }
  farbfeld_ = std::move(field);
  return complete;
}

void TFchaos::showPictureSize() {
  if (drawingTime_.empty() || bildpuffer_.empty()) return;
  // The picture keeps the size it was drawn at; a smaller box shows only its upper left part, and says so.
  const ui::Size drawn = bildpuffer_.size();
  const ui::Size box = PB1.size();
  const std::string size = box.width >= drawn.width && box.height >= drawn.height
                               ? fmt::format("{}×{}", drawn.width, drawn.height)
                               : fmt::format("{}×{} von {}×{}", std::min(box.width, drawn.width),
                                             std::min(box.height, drawn.height), drawn.width, drawn.height);
  L19.setCaption(size + " | " + drawingTime_ + " ms");
}

void TFchaos::paintPB1() {
  PB1.clear();
  if (!bildpuffer_.empty()) PB1.canvas().draw(0, 0, bildpuffer_);
}

bool TFchaos::isIndexPicture() const {
  return shownPosition_ >= 0 && farbfeld_.width() > 0 &&
         (shownKind_ == PictureKind::Mandelbrot || shownKind_ == PictureKind::Julia ||
          shownKind_ == PictureKind::CircleFractal ||
          (shownKind_ == PictureKind::Simulation && (shownPosition_ == 10 || shownPosition_ == 14)));
}

// Palettes and colour rotation.

void TFchaos::CB1C() {
  if (CB1.index() < 0) return;
  palette_ = loadPalette(CB1.text());
  if (!isIndexPicture() || zeichnet_) return;
  paintIndices(bildpuffer_, farbfeld_, palette_);
  paintPB1();
}

void TFchaos::S2C() {
  if (farbrotationaktiv_) {
    stopRotation(true);
    return;
  }
  if (!isIndexPicture() || zeichnet_) return;
  S2.setChecked(true);
  CB1.setEnabled(false);
  rotationsversatz_ = 0;
  rotationsbild_ = bildpuffer_;
  Timer1.setInterval(std::abs(Rx1.value()));
  D2.setCaption("Stopp");
  farbrotationaktiv_ = true;
}

void TFchaos::stopRotation(bool keepColors) {
  CB1.setEnabled(true);
  S2.setChecked(false);
  farbrotationaktiv_ = false;
  D2.setCaption("Farbrotation");
  Timer1.stop();
  if (keepColors) bildpuffer_ = rotationsbild_;
  rotationsbild_ = ui::Bitmap();
  paintPB1();
}

void TFchaos::rotationTick() {
  if (!farbrotationaktiv_) return;
  rotationsversatz_ += rotationsschritt_;
  if (rotationsversatz_ < 0) rotationsversatz_ = 255;
  rotationsversatz_ %= 256;
  const bool keepZero = shownKind_ == PictureKind::Mandelbrot || shownKind_ == PictureKind::Julia;
  paintRotated(rotationsbild_, farbfeld_, palette_, rotationsversatz_, keepZero);
  PB1.canvas().draw(0, 0, rotationsbild_);
}

void TFchaos::T2C() {
  if (Rx1.value() == 0) return;
  rotationsschritt_ = Rx1.value() > 0 ? 1 : -1;
  if (Timer1.interval() != 0) Timer1.setInterval(std::abs(Rx1.value()));
}

// Navigation.

bool TFchaos::keepsOwnScale() const {
  return kind() == PictureKind::Simulation && (objektnummer_ == 0 || objektnummer_ == 2 || objektnummer_ == 5);
}

void TFchaos::zoom(bool in) {
  if (kind() == PictureKind::CircleFractal) {
    kreisradius_ = in ? kreisradius_ / 1.4 : kreisradius_ * 1.4;
    d1c();
    return;
  }
  if (keepsOwnScale()) {
    simzoom_ = in ? simzoom_ * 1.1 : simzoom_ / 1.1;
    d1c();
    return;
  }
  const std::optional<View> next = in ? zoomedIn(view_) : zoomedOut(view_);
  if (next) goTo(*next);
}

void TFchaos::pan(int right, int up) {
  if (keepsOwnScale()) {
    // The buttons move the picture's offset, the arrow to the right to the left, as they move a view.
    simversatzx_ -= 80 * right;
    simversatzy_ += 80 * up;
    d1c();
    return;
  }
  goTo(panned(view_, right, up));
}

void TFchaos::goTo(const View& view) {
  showView(view);
  view_ = view;
  d1c();
}

void TFchaos::S1C() {
  if (kind() == PictureKind::CircleFractal) {
    kreisradius_ = 4;
    d1c();
    return;
  }
  if (kind() == PictureKind::Simulation && (objektnummer_ == 2 || objektnummer_ == 5)) {
    simzoom_ = 1;
    simversatzx_ = simversatzy_ = 0;
    d1c();
    return;
  }
  if (!mayReplaceWork()) return;
  neuwert();
  d1c();
}

void TFchaos::S25C() {
  if (zeichnet_) {
    abbruch_ = true;
    D1.setCaption("Darstellung");
    return;
  }
  const View view{number(E2), number(E3), number(E4), number(E5)};
  showView(fittedHeight(view, PB1.size()), 20);
  d1c();
}

void TFchaos::PB1MD(const ui::MouseEvent& mouse) {
  if (mouse.button != ui::MouseButton::Left || kind() == PictureKind::Simulation ||
      kind() == PictureKind::CircleFractal) {
    return;
  }
  start_ = corner_ = mouse.position();
  mausziehen_ = true;
}

void TFchaos::drawRubberBand(ui::Point corner) {
  ui::Canvas& canvas = PB1.canvas();
  const auto saved = canvas.save();
  canvas.pen = {ui::Color::fromRgb(0xC0C0C0), 1, ui::PenStyle::Dot, ui::PenMode::Invert};
  canvas.brush = ui::Brush::clear();
  canvas.rectangle(start_.x, start_.y, corner.x, corner.y);
}

void TFchaos::PB1MM(const ui::MouseEvent& mouse) {
  if (!mausziehen_) return;
  drawRubberBand(corner_);
  drawRubberBand(mouse.position());
  corner_ = mouse.position();
}

void TFchaos::PB1MU(const ui::MouseEvent& mouse) {
  if (mouse.button != ui::MouseButton::Left) {
    switchMandelbrotJulia(mouse.position());
    return;
  }
  corner_ = mouse.position();
  if (!mausziehen_) return;
  mausziehen_ = false;
  if (const std::optional<View> part = draggedView(view_, start_, corner_, PB1.size())) {
    goTo(*part);
  } else {
    paintPB1();
  }
}

void TFchaos::switchMandelbrotJulia(ui::Point pixel) {
  if (kind() == PictureKind::Mandelbrot) {
    const std::optional<int> julia = juliaPositionOf(objektnummer_);
    if (!julia) return;
    const std::complex<double> c = pointAt(view_, pixel, PB1.size());
    if (!std::isfinite(c.real()) || !std::isfinite(c.imag())) return;
    mandelbrotansicht_ = view_;
    const int from = objektnummer_;
    RG1.setIndex(1);
    RG1Click();
    LB1.setIndex(LB1.indexOf(catalogue_.names(PictureKind::Julia)[*julia]));
    neuwert();
    ausmandelbrot_ = from;
    E7.setText(base::zahlzutext(c.real(), 1, 8));
    E6.setText(base::zahlzutext(c.imag(), 1, 8));
    d1c();
  } else if (kind() == PictureKind::Julia && ausmandelbrot_ && mandelbrotansicht_) {
    const int back = *ausmandelbrot_;
    ausmandelbrot_.reset();
    RG1.setIndex(0);
    RG1Click();
    LB1.setIndex(LB1.indexOf(catalogue_.names(PictureKind::Mandelbrot)[back]));
    neuwert();
    showView(*mandelbrotansicht_);
    d1c();
  }
}

void TFchaos::C2C() {
  if (kind() == PictureKind::Simulation || kind() == PictureKind::Feigenbaum) return;
  if (C2.checked()) {
    N2.setCaption(magnificationText(readView()));
  } else {
    N2.setCaption("");
    paintPB1();
  }
}

void TFchaos::toggleSide(ui::Panel& panel, base::Command& command) {
  if (farbrotationaktiv_) {
    stopRotation(true);
    return;
  }
  panel.setVisible(command.toggle());
  command.button.setGlyph(command.checked() ? base::Glyph::PanelOpen : base::Glyph::PanelClosed);
}

void TFchaos::S13C() {
  if (zeichnet_) {
    abbruch_ = true;
    return;
  }
  if (!mayClose()) return;
  letztesteuerzeile_.clear();
  close();
}

}  // namespace topics::analysis
