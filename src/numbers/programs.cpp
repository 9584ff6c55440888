#include "numbers/programs.h"

#include "base/globals.h"
#include "numbers/calculators/long_calculator_window.h"
#include "numbers/calculators/prime_pattern_window.h"
#include "numbers/factoring/factoring_window.h"

namespace numbers {

base::TopicPrograms topicPrograms() {
  return {
      base::modalProgram<Tfaktform>(28),
      base::modelessProgram<Trechla>(80, base::langrechneroffen),
      base::modalProgram<Tlangrechner>(131),
  };
}

}  // namespace numbers
