#include "shell/programs.h"

namespace shell {

base::TopicPrograms allTopicPrograms() {
  base::TopicPrograms all;
  [[maybe_unused]] const auto add = [&all](const base::TopicPrograms& programs) { all.insert(all.end(), programs.begin(), programs.end()); };
  return all;
}

}  // namespace shell
