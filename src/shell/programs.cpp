#include "shell/programs.h"

#include "demos/engine/topic_programs.h"

namespace shell {

base::TopicPrograms allTopicPrograms() {
  base::TopicPrograms all;
  const auto add = [&all](const base::TopicPrograms& programs) { all.insert(all.end(), programs.begin(), programs.end()); };
  add(demos::topicPrograms());
  return all;
}

}  // namespace shell
