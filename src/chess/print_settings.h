#pragma once

#include "base/globals.h"
#include "base/margin_fields.h"
#include "platform/ui/controls.h"

namespace chess {

/// Margins, font and printer for this run of the program.
class Tdruckein : public ui::Form {
 public:
  Tdruckein();

 private:
  void showSample();
  void accept();

  ui::Row top_{*this, ui::spacing(16)};
  ui::Column settings_{top_, ui::width(260)};
  base::MarginFields margins_{settings_, [this] { PB1.invalidate(); }};
  ui::CheckBox CB1{settings_, "Fenster senkrecht drucken", base::senkrechtdrucken};
  ui::Heading fontHeading_{settings_, "Schriftart"};
  ui::ComboBox FB1{
      settings_, "", ui::fontFamilies(), -1, [this] { showSample(); }, ui::editable() | ui::name("Schrift")};
  ui::SpinEdit T5{settings_, "Schriftgröße", {4, 20, 9}, [this] { showSample(); }};
  ui::Label L7{settings_, "Beispiel: A a B b C c", ui::height(70) | ui::alignCenter() | ui::framed()};
  ui::PaintBox PB1{top_, [this] { margins_.paintPreview(PB1.canvas()); }, ui::size(241, 277) | ui::smooth()};
  ui::Separator line_{*this};
  ui::Row buttons_{*this};
  ui::Button S1{buttons_, "Drucker auswählen", [this] { margins_.choosePrinter(); }};
  ui::Spacer gap_{buttons_};
  ui::Button D1{buttons_, "Abbrechen", [this] { close(); }};
  ui::DefaultButton D2{buttons_, "Werte übernehmen", [this] { accept(); }};
};

}  // namespace chess
