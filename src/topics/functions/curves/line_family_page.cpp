#include "topics/functions/curves/line_family_page.h"

#include "base/drawing.h"
#include "base/field_reading.h"
#include "base/number_text.h"
#include "base/output.h"

namespace topics::functions {

LineFamilyPage::LineFamilyPage(base::PageWindow& window) : CurvesPage(window, {.zoom = false}) {
  onEnter = [this] { D15C(); };
  window.setOutput(base::vectorOutput(PB1, [this](ui::Canvas& canvas) { draw(canvas); }));
  Tr1.setValue(20);
}

void LineFamilyPage::D15C() {
  PB1.invalidate();
  for (const ui::Edit* field : {&E53, &E54, &E55, &E56, &E57, &E58}) base::readTerm(*field);
  for (const ui::Edit* field : {&E59, &E60, &E61}) base::readNumber(*field);
  // A step of 0 or below is 0.1, which the field then shows.
  if (base::readNumber(E61) <= 0) base::showValueUsed(E61, base::zahlzutext(0.1, 1, 1));
}

std::optional<LineFamily> LineFamilyPage::family() const {
  const auto typed = [](const ui::Edit& field) { return base::readFieldText(field.text(), field.fieldRule(), {}); };
  // While a component is no term the picture stays empty too.
  for (const ui::Edit* component : {&E53, &E54, &E55, &E56, &E57, &E58})
    if (!typed(*component).taken()) return std::nullopt;
  const base::FieldReading from = typed(E59), to = typed(E60), step = typed(E61);
  if (!from.taken() || !to.taken() || !step.taken()) return std::nullopt;
  return LineFamily{.support = {E53.text(), E54.text(), E55.text()},
                    .direction = {E56.text(), E57.text(), E58.text()},
                    .from = from.value,
                    .to = to.value,
                    .step = step.value,
                    .alpha = Tr1.value(),
                    .planes = static_cast<Planes>(std::max(0, G2.index())),
                    .greyHidden = CB3.checked()};
}

void LineFamilyPage::draw(ui::Canvas& canvas) const {
  canvas.clear();
  // While a bound or the step is no number the picture stays empty; "Schar darstellen" names the field.
  const std::optional<LineFamily> shown = family();
  if (!shown) return;
  const LineFamilyPicture picture = lineFamilyPicture(*shown, canvas.size());
  canvas.font.size = 10;
  canvas.font.color = ui::kBlack;
  canvas.pen = {ui::kBlack};
  canvas.brush = ui::Brush::clear();
  for (const LineFamilyPicture::Arrow& axis : picture.axes) {
    base::pfeilzeichnen(canvas, axis.from, axis.to);
    canvas.brush = ui::Brush::clear();
    canvas.textOut(axis.labelAt, axis.label);
  }
  canvas.pen = {ui::kBlack};
  canvas.brush = ui::Brush(kPlaneColor);
  for (const auto& plane : picture.planes) canvas.polygon(plane);
  for (const LineFamilyPicture::Piece& piece : picture.pieces) {
    canvas.pen = {piece.color};
    canvas.line(piece.from, piece.to);
  }
}

void LineFamilyPage::Tr1Change() {
  if (Tr1.value() >= 45 && G2.index() == static_cast<int>(Planes::FirstQuadrant)) {
    G2.setIndex(static_cast<int>(Planes::XZ));
  }
  PB1.invalidate();
}

const base::PageRegistration<LineFamilyPage> registration(
    {.program = TForm20::kProgram, .page = 5, .title = "Geradenschar im Raum", .helpContext = 342});

}  // namespace topics::functions
