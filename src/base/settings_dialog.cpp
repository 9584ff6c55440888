#include <algorithm>

#include "base/dialogs.h"
#include "base/globals.h"
#include "base/launch.h"
#include "platform/checked.h"
#include "platform/ui/canvas.h"
#include "platform/ui/controls.h"
#include "platform/ui/printer.h"

namespace base {
namespace {

constexpr int kHelpContext = 199;
constexpr double kWidestMargin = 5;  // cm
constexpr ui::Size kPreviewSize{241, 277};
constexpr ui::Size kSheetSize{176, 250};

ui::RealRange marginRange(int millimeters) { return {0, kWidestMargin, millimeters / 10.0, 0.1, 1}; }

int millimetersOf(const ui::RealSpinEdit& margin) { return platform::roundToInt(margin.value() * 10); }

/// Print margins and font, decimal comma, cross-references and the lexicon's font.
class TForm33 : public ui::Form {
 public:
  TForm33() : Form("Einstellungen") {
    C1.setText(druckschrift);
    keepMarginsPrintable();
    addShortcut("Enter", [this] { close(); });
    addShortcut("Esc", [this] { close(); });
    addShortcut("F1", S0C);
  }

 private:
  static void S0C() { hilfeaufrufen(kHelpContext); }
  void keepMarginsPrintable();
  void choosePrinter();
  static void chooseLexiconFont();
  void save();
  void paintPreview();

  const ui::Handler updatePreview_ = [this] { PB1.invalidate(); };

  ui::Row top_{*this, ui::spacing(18)};
  ui::Column settings_{top_, ui::width(270)};
  ui::Heading marginsHeading_{settings_, "Seitenränder in cm"};
  ui::Table margins_{settings_, 2};
  ui::RealSpinEdit T1{margins_, "links", marginRange(linksdruck), updatePreview_};
  ui::RealSpinEdit T2{margins_, "rechts", marginRange(rechtsdruck), updatePreview_};
  ui::RealSpinEdit T3{margins_, "oben", marginRange(obendruck), updatePreview_};
  ui::RealSpinEdit T4{margins_, "unten", marginRange(untendruck), updatePreview_};
  ui::Spacer aboveFonts_{settings_, 2};
  ui::Heading L11{settings_, "Schriftart"};
  ui::ComboBox C1{settings_, "Druck", ui::fontFamilies(), -1, {}, ui::editable()};
  ui::SpinEdit T5{settings_, "Schriftgröße", {5, 16, druckschriftgroesse < 5 ? 9 : druckschriftgroesse}};
  ui::Row choosers_{settings_};
  ui::Button D4{choosers_, "Lexikon", chooseLexiconFont};
  ui::Button D5{choosers_, "Druckerauswahl", [this] { choosePrinter(); }};
  ui::CheckBox CB1{settings_, "Fenster senkrecht drucken", senkrechtdrucken};
  ui::CheckBox cb4{settings_, "Dezimalkommazahlen", dezimalkomma};
  ui::CheckBox CB3{settings_, "Querverweise hervorheben", querverweise};
  ui::PaintBox PB1{top_, [this] { paintPreview(); }, ui::size(kPreviewSize.width, kPreviewSize.height) | ui::smooth()};
  ui::Heading L8{*this, "Nutzerdatenverzeichnis"};
  ui::Label L7{*this, nutzerordner, ui::textColor(ui::theme::kMutedText)};
  ui::Separator line_{*this};
  ui::Row buttons_{*this};
  ui::Button Button1{buttons_, "Hilfe", S0C};
  ui::Spacer gap_{buttons_};
  ui::Button D1{buttons_, "Abbruch", [this] { close(); }};
  ui::Button D2{buttons_, "Änderungen speichern", [this] { save(); }};
};

void TForm33::keepMarginsPrintable() {
  constexpr double kCentimetersPerPixel = 2.5 / ui::kPrinterDpi;
  const ui::Point offset = ui::printer::current().empty() ? ui::Point{} : ui::printer::pageMetrics().offset;
  for (ui::RealSpinEdit* margin : {&T1, &T2}) margin->setRange(offset.x * kCentimetersPerPixel, kWidestMargin);
  for (ui::RealSpinEdit* margin : {&T3, &T4}) margin->setRange(offset.y * kCentimetersPerPixel, kWidestMargin);
}

void TForm33::choosePrinter() {
  if (!ui::printer::setupDialog()) return;
  keepMarginsPrintable();
  PB1.invalidate();
}

// This takes effect at once, even if the dialog is cancelled later.
void TForm33::chooseLexiconFont() {
  const auto font = ui::fontDialog({.name = bildschirmschrift, .size = static_cast<double>(lexikonschrift)});
  if (!font) return;
  bildschirmschrift = font->name;
  lexikonschrift = platform::roundToInt(font->size);
  if (onLexiconFontChange) onLexiconFontChange();
}

void TForm33::save() {
  linksdruck = millimetersOf(T1);
  rechtsdruck = millimetersOf(T2);
  obendruck = millimetersOf(T3);
  untendruck = millimetersOf(T4);
  druckschriftgroesse = T5.value();
  druckschrift = C1.text();
  senkrechtdrucken = CB1.checked();
  dezimalkomma = cb4.checked();
  querverweise = CB3.checked();
  ui::setDecimalComma(dezimalkomma);
  close(ui::ModalResult::Ok);
}

void TForm33::paintPreview() {
  ui::Canvas& canvas = PB1.canvas();
  const ui::Rect sheet =
      ui::Rect::fromSize((PB1.width() - kSheetSize.width) / 2, (PB1.height() - kSheetSize.height) / 2, kSheetSize.width,
                         kSheetSize.height);
  canvas.clear(ui::theme::kPanel);
  canvas.fillRect(sheet.translated({3, 3}), ui::theme::kBorder);
  canvas.pen = {ui::theme::kMutedText};
  canvas.brush = ui::kWhite;
  canvas.rectangle(sheet);

  const ui::Size paper = ui::printer::pageMetrics().paper;
  const auto onSheet = [](const ui::RealSpinEdit& margin, int sheetExtent, int paperExtent) {
    return ui::toPixel(ui::millimetersToPixels(millimetersOf(margin)) * sheetExtent / std::max(paperExtent, 1));
  };
  const ui::Rect text{
      sheet.left + onSheet(T1, sheet.width(), paper.width), sheet.top + onSheet(T3, sheet.height(), paper.height),
      sheet.right - onSheet(T2, sheet.width(), paper.width), sheet.bottom - onSheet(T4, sheet.height(), paper.height)};
  canvas.fillRect(text, mix(ui::theme::kSelection, ui::kWhite, 0.5));
  canvas.pen = {ui::theme::kAccent, 1, ui::PenStyle::Dot};
  for (const int x : {text.left, text.right - 1}) canvas.line(x, sheet.top + 1, x, sheet.bottom - 1);
  for (const int y : {text.top, text.bottom - 1}) canvas.line(sheet.left + 1, y, sheet.right - 1, y);
}

}  // namespace

void einstellungenzeigen() { TForm33().showModal(); }

}  // namespace base
