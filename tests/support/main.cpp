#include <gmock/gmock.h>

#include "platform/sandbox.h"

namespace {

/// Gives each test the same clock and random numbers, whichever ran before it.
class Rewind : public testing::EmptyTestEventListener {
  void OnTestStart(const testing::TestInfo&) override { platform::Sandbox::rewind(); }
};

}  // namespace

int main(int argc, char** argv) {
  const platform::Sandbox sandbox;
  testing::InitGoogleMock(&argc, argv);
  testing::UnitTest::GetInstance()->listeners().Append(new Rewind);
  return RUN_ALL_TESTS();
}
