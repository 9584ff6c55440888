#include "shell/programs.h"

#include "astro/programs.h"
#include "demos/engine/topic_programs.h"
#include "games/programs.h"
#include "numbers/programs.h"
#include "plot/programs.h"
#include "puzzles/programs.h"
#include "topics/algebra/programs.h"
#include "topics/analysis/programs.h"
#include "topics/collections/programs.h"
#include "topics/constructions/programs.h"
#include "topics/crypto/programs.h"
#include "topics/explanations/programs.h"
#include "topics/functions/programs.h"
#include "topics/recreation/programs.h"
#include "topics/school/programs.h"
#include "topics/science/programs.h"
#include "topics/simulations/programs.h"
#include "topics/statistics/programs.h"
#include "topics/tasks/programs.h"
#include "topics/triangle/programs.h"

namespace shell {

base::TopicPrograms allTopicPrograms() {
  base::TopicPrograms all;
  const auto add = [&all](const base::TopicPrograms& programs) {
    all.insert(all.end(), programs.begin(), programs.end());
  };
  add(plot::topicPrograms());
  add(numbers::topicPrograms());
  add(astro::topicPrograms());
  add(demos::topicPrograms());
  add(topics::functions::topicPrograms());
  add(topics::analysis::topicPrograms());
  add(topics::algebra::topicPrograms());
  add(topics::tasks::topicPrograms());
  add(topics::triangle::topicPrograms());
  add(topics::constructions::topicPrograms());
  add(topics::statistics::topicPrograms());
  add(topics::crypto::topicPrograms());
  add(topics::explanations::topicPrograms());
  add(topics::science::topicPrograms());
  add(topics::school::topicPrograms());
  add(topics::recreation::topicPrograms());
  add(topics::collections::topicPrograms());
  add(topics::simulations::topicPrograms());
  add(puzzles::topicPrograms());
  add(games::topicPrograms());
  return all;
}

}  // namespace shell
