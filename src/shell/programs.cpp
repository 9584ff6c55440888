#include "shell/programs.h"

#include "astro/programs.h"
#include "demos/engine/topic_programs.h"
#include "numbers/programs.h"
#include "plot/programs.h"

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
  return all;
}

}  // namespace shell
