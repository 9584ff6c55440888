// Packs the readable sources in data/ into the resource libraries beside the programs.

#include <cstdio>

#include "packer/demos.h"
#include "packer/help.h"
#include "packer/lexicon.h"
#include "packer/libraries.h"
#include "packer/topics.h"
#include "platform/format.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    fmt::print(stderr, "usage: packer DATA_FOLDER PROGRAM_FOLDER\n");
    return 2;
  }
  try {
    const std::string data = argv[1];
    const tools::Output output(argv[2]);
    tools::packLibraries(data, output);
    tools::packDemos(data, output);
    output.writeFile("qindor.ini", platform::readFile(platform::joinPath(data, "qindor.ini")));
    const std::vector<tools::Topic> topics = tools::readTopics(data);
    tools::packTopics(topics, output);
    tools::packHelp(data, tools::packLexicon(data, topics, output), output);
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
  }
}
