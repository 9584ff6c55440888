#include "topics/simulations/programs.h"

#include "topics/simulations/check_digits/check_digits_window.h"
#include "topics/simulations/doppler/doppler_window.h"
#include "topics/simulations/four_colours/four_colour_window.h"
#include "topics/simulations/graph_analyser/graph_window.h"
#include "topics/simulations/landscapes/landscape_window.h"
#include "topics/simulations/lyapunov/lyapunov_window.h"
#include "topics/simulations/mixed_topics/mixed_window.h"
#include "topics/simulations/nine_topics/nine_topics_window.h"
#include "topics/simulations/piano/piano_window.h"
#include "topics/simulations/playful/playful_window.h"
#include "topics/simulations/population/population_window.h"
#include "topics/simulations/ripples/ripple_window.h"
#include "topics/simulations/space_curves/space_curve_window.h"

namespace topics::simulations {

base::TopicPrograms topicPrograms() {
  return {
      base::modalProgram<TFphy>(TFphy::kProgram),           base::modalProgram<Tfpersonal>(Tfpersonal::kProgram),
      base::modalProgram<TDoppler>(TDoppler::kProgram),     base::modalProgram<TFRipple>(TFRipple::kProgram),
      base::modalProgram<TForm10>(TForm10::kProgram),       base::modalProgram<TFLand>(TFLand::kProgram),
      base::modalProgram<TFLyapunov>(TFLyapunov::kProgram), base::modalProgram<TForm14>(TForm14::kProgram),
      base::modalProgram<TFGraf>(TFGraf::kProgram),         base::modalProgram<Tfvierfarbe>(Tfvierfarbe::kProgram),
      base::modalProgram<Tpformx11>(Tpformx11::kProgram),   base::modalProgram<Tf11bezier>(Tf11bezier::kProgram),
      base::modalProgram<TFMus>(TFMus::kProgram),
  };
}

}  // namespace topics::simulations
