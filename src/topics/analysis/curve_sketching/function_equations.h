#pragma once

#include <array>
#include <functional>
#include <string>

#include "base/number_text.h"
#include "platform/ui/controls.h"
#include "topics/analysis/curve_sketching/drawing_options.h"
#include "topics/analysis/curve_sketching/function_library.h"
#include "topics/analysis/curve_sketching/plot_commands.h"

namespace topics::analysis {

/// The field (1 to 6) that receives a function picked in the library; it outlives the window.
inline int eingabefeld = 1;

/// Functions 1 to 6 with their parameters (`P13`): buttons that fill them with derivatives and an antiderivative of
/// function 1, the drawing of all six, and the integrals window for functions 1 and 2.
class FunctionEquations : public ui::Panel {
 public:
  static constexpr int kButtonWidth = 44;

  /// The drawing takes what `options` chooses.
  FunctionEquations(ui::Container& parent, const DrawingOptions& options);

  ui::Edit& field(int k) { return *fields_[k - 1]; }
  const ui::Edit& field(int k) const { return *fields_[k - 1]; }
  std::array<std::string, 6> terms() const;
  const ui::Edit& parameterP() const { return E7; }
  /// P, Q, R and D as typed; throws `platform::Error` for one that is no number.
  Parameters parameters() const;
  /// Puts the parameters into the term language's state.
  void useParameters() const;
  void B1C();  ///< Draws the functions.
  /// Makes "Darstellung" the button that Enter presses.
  void setDrawingDefault() { D1.setDefault(); }

  FunctionLibrary library = loadFunctionLibrary();
  ui::Handler onDrawn;  ///< after each drawing, which has put function 1 among the last ones drawn

 private:
  /// Puts the result of `derive` for the text of function 1 into function `target`; `derive` returns empty when it
  /// found nothing, which leaves a field of a higher derivative as it is.
  void fillFrom(int target, const std::function<std::string(const std::string&)>& derive);
  void SpeedButton1Click();
  /// Hands functions 1 and 2 to the integrals window and takes them back when it closes.
  void openIntegrals();

  const DrawingOptions& options_;
  ui::Heading heading_{*this, "Funktionsgleichungen"};
  ui::Row row1_{*this}, row2_{*this}, row3_{*this}, row4_{*this}, row5_{*this}, row6_{*this};
  ui::Edit E1{row1_, "Funktion 1: y =", "", {}, ui::upperCase() | ui::takesTerm() | ui::mayBeEmpty() | ui::grow()};
  ui::SpeedButton SpeedButton1{row1_, "×", [this] { SpeedButton1Click(); },
                               ui::hint("Eingabe löschen") | ui::width(kButtonWidth)};
  ui::Edit E2{row2_, "Funktion 2: y =", "", {}, ui::upperCase() | ui::takesTerm() | ui::mayBeEmpty() | ui::grow()};
  ui::SpeedButton D5;
  ui::Edit E3{row3_, "Funktion 3: y =", "", {}, ui::upperCase() | ui::takesTerm() | ui::mayBeEmpty() | ui::grow()};
  ui::SpeedButton D6;
  ui::Edit E4{row4_, "Funktion 4: y =", "", {}, ui::upperCase() | ui::takesTerm() | ui::mayBeEmpty() | ui::grow()};
  ui::SpeedButton D7;
  ui::Edit E5{row5_, "Funktion 5: y =", "", {}, ui::upperCase() | ui::grow()};
  ui::SpeedButton D9;
  ui::Edit E6{row6_, "Funktion 6: y =", "", {}, ui::upperCase() | ui::grow()};
  ui::Spacer beside6_{row6_, kButtonWidth};
  std::array<ui::Edit*, 6> fields_{&E1, &E2, &E3, &E4, &E5, &E6};
  ui::Row parameters_{*this};
  ui::Edit E7{parameters_, "Parameter P =", "1", {}, ui::width(70)};
  ui::Edit E8{parameters_, "Q =", "3", {}, ui::width(70)};
  ui::Edit E9{parameters_, "R =", base::defaultNumberShown("0,5"), {}, ui::width(70)};
  ui::Edit E26{parameters_, "D =", base::defaultNumberShown("0,5"), {}, ui::width(70)};
  ui::Button D1{parameters_, "Darstellung", [this] { B1C(); }};
  ui::Button integration_{parameters_, "Integration", [this] { openIntegrals(); },
                          ui::hint("Funktion 1 und 2 im Fenster der Integralrechnung")};
};

}  // namespace topics::analysis
