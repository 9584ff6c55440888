#include "generators/generator.h"

#include <cstdio>

#include "platform/format.h"
#include "platform/sandbox.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    fmt::print(stderr, "usage: {} PROGRAM_FOLDER\n", argv[0]);
    return 2;
  }
  try {
    const platform::Sandbox sandbox;
    tools::generate(tools::Output(argv[1]));
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
  }
}
