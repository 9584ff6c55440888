#include "base/dialogs.h"
#include "base/globals.h"
#include "base/launch.h"
#include "base/margin_fields.h"
#include "platform/checked.h"
#include "platform/ui/canvas.h"
#include "platform/ui/controls.h"

namespace base {
namespace {

constexpr int kHelpContext = 199;
constexpr ui::Size kPreviewSize{241, 277};
/// A print font size outside 5 to 16 points, typed or stored, becomes 9.
constexpr int kSmallestPrintFont = 5;
constexpr int kLargestPrintFont = 16;
constexpr int kUsualPrintFont = 9;

int printFontSize(int size) { return size < kSmallestPrintFont || size > kLargestPrintFont ? kUsualPrintFont : size; }

/// Print margins and font, decimal comma, cross-references and the lexicon's font.
class TForm33 : public ui::Form {
 public:
  TForm33() : Form("Einstellungen") {
    C1.setText(druckschrift);
    T5.setStandIn(kUsualPrintFont);
    addShortcut("Enter", [this] { close(); });
    addShortcut("Esc", [this] { close(); });
    addShortcut("F1", S0C);
  }

 private:
  static void S0C() { hilfeaufrufen(kHelpContext); }
  static void chooseLexiconFont();
  void save();

  ui::Row top_{*this, ui::spacing(18)};
  ui::Column settings_{top_, ui::width(270)};
  MarginFields margins_{settings_, [this] { PB1.invalidate(); }};
  ui::Spacer aboveFonts_{settings_, 2};
  ui::Heading L11{settings_, "Schriftart"};
  ui::ComboBox C1{settings_, "Druck", ui::fontFamilies(), -1, {}, ui::editable() | ui::takesText()};
  ui::SpinEdit T5{
      settings_, "Schriftgröße", {kSmallestPrintFont, kLargestPrintFont, printFontSize(druckschriftgroesse)}};
  ui::Row choosers_{settings_};
  ui::Button D4{choosers_, "Lexikon", chooseLexiconFont};
  ui::Button D5{choosers_, "Druckerauswahl", [this] { margins_.choosePrinter(); }};
  ui::CheckBox CB1{settings_, "Fenster senkrecht drucken", senkrechtdrucken};
  ui::CheckBox cb4{settings_, "Dezimalkommazahlen", dezimalkomma};
  ui::CheckBox CB3{settings_, "Querverweise hervorheben", querverweise};
  ui::PaintBox PB1{top_, [this] { margins_.paintPreview(PB1.canvas()); },
                   ui::size(kPreviewSize.width, kPreviewSize.height) | ui::smooth()};
  ui::Heading L8{*this, "Nutzerdatenverzeichnis"};
  ui::Label L7{*this, nutzerordner, ui::textColor(ui::theme::kMutedText)};
  ui::Separator line_{*this};
  ui::Row buttons_{*this};
  ui::Button Button1{buttons_, "Hilfe", S0C};
  ui::Spacer gap_{buttons_};
  ui::Button D1{buttons_, "Abbruch", [this] { close(); }};
  ui::Button D2{buttons_, "Änderungen speichern", [this] { save(); }};
};

// This takes effect at once, even if the dialog is cancelled later.
void TForm33::chooseLexiconFont() {
  const auto font = ui::fontDialog({.name = bildschirmschrift, .size = static_cast<double>(lexikonschrift)});
  if (!font) return;
  bildschirmschrift = font->name;
  lexikonschrift = platform::roundToInt(font->size);
  if (onLexiconFontChange) onLexiconFontChange();
}

void TForm33::save() {
  margins_.store();
  druckschriftgroesse = T5.value();
  druckschrift = C1.text();
  senkrechtdrucken = CB1.checked();
  dezimalkomma = cb4.checked();
  querverweise = CB3.checked();
  ui::setDecimalComma(dezimalkomma);
  close(ui::ModalResult::Ok);
}

}  // namespace

void einstellungenzeigen() { TForm33().showModal(); }

}  // namespace base
