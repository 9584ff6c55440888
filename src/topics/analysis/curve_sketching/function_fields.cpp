#include "topics/analysis/curve_sketching/function_fields.h"

#include "base/dialogs.h"
#include "base/field_reading.h"
#include "base/globals.h"
#include "base/number_text.h"
#include "platform/error.h"
#include "platform/format.h"
#include "platform/ui/dialogs.h"
#include "plot/programs.h"
#include "terms/term.h"
#include "topics/analysis/curve_sketching/plot_commands.h"

namespace topics::analysis {

double fieldNumber(const ui::Edit& field, std::string_view name) {
  // Beyond ±10^15 neither the pictures nor the tables can tell values apart, and the plot window would show the
  // parameter at the end of the doubles.
  const ui::FieldRule rule{.takes = ui::Takes::Number, .min = -1e15, .max = 1e15, .messageName = std::string(name)};
  field.learnFieldRule(rule);
  const base::FieldReading reading = base::readFieldText(field.text(), rule, name);
  if (!reading.taken()) throw platform::ConversionError(reading.refusal);
  return reading.value;
}

bool termfehlermelden(const std::string& term, std::string_view name) {
  if (term.empty() || slotReferenceFault()) return false;
  // A text that the language stops reading early, as X)+5, would be drawn and evaluated as X.
  const bool faulty =
      terms::termSlip(term) || terms::termBreak(term) || terms::Term(term).evaluate(1.0001).status == terms::kMalformed;
  if (faulty) {
    ui::showMessage(fmt::format("Funktion {} ist fehlerhaft.\n\n{}", name, terms::termfehlertext(term)),
                    base::kProductTitle);
  }
  return faulty;
}

void darstellungabschliessen(FunctionLibrary& library, bool evolute) {
  if (library.remember(terms::termspeicher.terme[1])) {
    try {
      saveFunctionLibrary(library);
    } catch (const platform::Error& error) {
      ui::showMessage(error.what(), base::kProductTitle);  // the drawing is shown all the same
    }
  }
  if (evolute) appendEvolute();
  if (slotReferenceFault()) {
    base::fehlermeldung(2);
  } else {
    plot::showPlotWindow();
  }
}

}  // namespace topics::analysis
