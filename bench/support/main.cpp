#include <benchmark/benchmark.h>

#include "platform/sandbox.h"

int main(int argc, char** argv) {
  const platform::Sandbox sandbox;
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
}
