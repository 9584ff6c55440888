// Every window that loads a file of its own format is given the file it saved, then that file damaged in many ways:
// each damaged file is refused with a message while the window keeps what it held, or taken whole, so that the
// window saves it again as it was read and shows every value inside what its fields take. The probe's "readers"
// command runs the same check with other seeds and more files.

#include <gmock/gmock.h>

#include "platform/text.h"
#include "probe/reader_check.h"

namespace probe {
namespace {

TEST(Readers, TakeAFileWholeOrRefuseItAndKeepWhatTheWindowHeld) {
  constexpr std::uint64_t kSeed = 86;
  constexpr int kMutations = 60;
  std::vector<std::string> failures;
  for (const auto& [reader, failure, summary] : checkReaders("", kSeed, kMutations)) {
    if (!failure.empty()) failures.push_back(reader + ": " + failure);
  }
  EXPECT_THAT(failures, testing::IsEmpty()) << platform::join(failures, "\n");
  EXPECT_GE(allReaders().size(), 40u);
}

TEST(Readers, DamageEveryFileInTheSameWaysForTheSameSeed) {
  const std::string sound = "3\r\nPunkt A\t1|2\r\n#\r\n";
  const std::vector<Mutation> first = mutations(sound, 5, 30), again = mutations(sound, 5, 30);
  ASSERT_EQ(first.size(), 30u);
  for (std::size_t i = 0; i < first.size(); ++i) EXPECT_EQ(first[i].bytes, again[i].bytes) << first[i].kind;
  const auto has = [&](std::string_view kind) {
    return std::ranges::any_of(first, [&](const Mutation& m) { return platform::contains(m.kind, kind); });
  };
  EXPECT_TRUE(has("empty") && has("byte order mark") && has("code page 1252") && has("other line ends"));
  // Line ends, a byte order mark and the code page are no content; numbers are compared by value.
  EXPECT_TRUE(sameContent("1.5\r\nä\r\n",
                          "\xEF\xBB\xBF"
                          "1,50\nä\n"));
  EXPECT_TRUE(sameContent("ä\r\n", "\xE4\n"));
  EXPECT_FALSE(sameContent("1.5\nä\n", "1.5\n"));
  EXPECT_FALSE(sameContent("-2\n", "2\n"));
  // A value saved to the decimals that the format keeps is the value read.
  EXPECT_TRUE(sameContent("-1,78\n", "-1,7777777\n"));
  EXPECT_FALSE(sameContent("-1,78\n", "-1,7\n"));
}

}  // namespace
}  // namespace probe
