#include "numbers/programs.h"

#include "base/globals.h"
#include "numbers/calculators/big_float_window.h"
#include "numbers/calculators/command_line_window.h"
#include "numbers/calculators/complex_window.h"
#include "numbers/calculators/long_calculator_window.h"
#include "numbers/calculators/positional_window.h"
#include "numbers/calculators/prime_pattern_window.h"
#include "numbers/factoring/factoring_window.h"

namespace numbers {

base::TopicPrograms topicPrograms() {
  return {
      base::modalProgram<Tfaktform>(28),
      base::modelessProgram<Trechla>(80, base::langrechneroffen),
      base::modelessProgram<Trechko>(90, base::komplexrechneroffen),
      base::modelessProgram<TOpBox>(97, base::gleitkommarechneroffen),
      base::modalProgram<Tposrechner>(129),
      base::modalProgram<Tlangrechner>(131),
      base::modalProgram<Trkform>(139),
  };
}

}  // namespace numbers
