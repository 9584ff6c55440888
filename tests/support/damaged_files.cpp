#include "support/damaged_files.h"

#include <gmock/gmock.h>
#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <filesystem>
#include <optional>

#include "platform/files.h"
#include "platform/random.h"
#include "platform/text.h"

namespace support {
namespace {

using testing::HasSubstr;

constexpr const char* kNames[] = {"leer",         "abgeschnitten", "Zufallsbytes", "riesig", "Ordner",
                                  "nicht lesbar", "NUL-Bytes",     "Pipe",         "Gerät"};

/// Whether the damage puts something that is no file in the file's place, which stays there.
bool isNoFile(Damage kind) { return kind == Damage::Folder || kind == Damage::Pipe || kind == Damage::Device; }

std::string randomBytes() {
  platform::Random random(59);
  std::string bytes(4096, '\0');
  for (char& byte : bytes) byte = static_cast<char>(random.below(256));
  return bytes;
}

/// Puts the damaged file in place and returns its bytes.
std::string damage(const DamagedFile& file, Damage kind) {
  std::filesystem::remove_all(file.path);
  switch (kind) {
    case Damage::Empty: platform::writeFile(file.path, ""); return "";
    case Damage::Truncated: platform::writeFile(file.path, file.sound.substr(0, file.sound.size() / 2)); break;
    case Damage::Random: platform::writeFile(file.path, randomBytes()); break;
    case Damage::Nul: platform::writeFile(file.path, std::string(4096, '\0')); break;
    case Damage::Huge: platform::writeFile(file.path, file.huge); break;
    case Damage::Folder: std::filesystem::create_directories(file.path); return "";
    case Damage::Pipe: mkfifo(file.path.c_str(), 0644); return "";
    case Damage::Device: std::filesystem::create_symlink("/dev/zero", file.path); return "";
    case Damage::Unreadable:
      platform::writeFile(file.path, file.sound);
      chmod(file.path.c_str(), 0);
      break;
  }
  return platform::readFile(file.path, SIZE_MAX);
}

/// Closes the message boxes that are still open, and returns all since the last call.
std::vector<ui::MessageInfo> takeMessages(ui::Driver& driver) {
  std::vector<ui::MessageInfo> messages = driver.takeMessageLog();
  while (!driver.messages().empty()) driver.click("OK");
  return messages;
}

}  // namespace

struct WithoutOverride::Saved {
  __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
  __user_cap_data_struct data[2]{};
};

WithoutOverride::WithoutOverride() : saved_(std::make_unique<Saved>()) {
  syscall(SYS_capget, &saved_->header, saved_->data);
  Saved reduced = *saved_;
  reduced.data[0].effective &= ~(1U << CAP_DAC_OVERRIDE | 1U << CAP_DAC_READ_SEARCH | 1U << CAP_FOWNER);
  syscall(SYS_capset, &reduced.header, reduced.data);
}

WithoutOverride::~WithoutOverride() { syscall(SYS_capset, &saved_->header, saved_->data); }

void expectDamageHandled(ui::Driver& driver, const DamagedFile& file, const DamageOutcome& expected) {
  SCOPED_TRACE(std::string(kNames[static_cast<int>(expected.damage)]) + " " + file.path);
  std::filesystem::remove_all(file.path);
  if (!file.keptAside.empty()) std::filesystem::remove_all(file.keptAside);
  const std::string before = file.state();
  takeMessages(driver);

  const std::string bytes = damage(file, expected.damage);
  std::optional<WithoutOverride> unprivileged;
  if (expected.damage == Damage::Unreadable) {
    unprivileged.emplace();
    if (platform::isReadable(file.path)) {
      unprivileged.reset();
      std::filesystem::remove_all(file.path);
      GTEST_SKIP() << "This process reads a file without read permission even without its privileges.";
    }
  }
  file.read(driver);
  std::vector<ui::MessageInfo> messages = takeMessages(driver);
  const std::string after = file.state();
  for (ui::MessageInfo& message : takeMessages(driver)) messages.push_back(std::move(message));
  unprivileged.reset();

  if (expected.message.empty()) {
    EXPECT_THAT(messages, testing::IsEmpty()) << messages.front().text;
  } else {
    ASSERT_EQ(messages.size(), 1) << (messages.empty() ? "no message" : messages.back().text);
    EXPECT_THAT(messages[0].text, HasSubstr(expected.message));
  }
  if (expected.stateKept) {
    EXPECT_EQ(after, before);
  }
  if (expected.damage == Damage::Unreadable && platform::fileExists(file.path)) chmod(file.path.c_str(), 0644);
  // A reader that keeps the damaged file aside and moves it there or writes what it read of it in its place.
  const bool replaced = !file.keptAside.empty() && !isNoFile(expected.damage) && platform::fileExists(file.keptAside) &&
                        (!platform::fileExists(file.path) || platform::readFile(file.path, SIZE_MAX) != bytes);
  if (isNoFile(expected.damage)) {
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::symlink_status(file.path))) << "it was removed";
    EXPECT_FALSE(platform::fileExists(file.keptAside)) << "what is no file was kept as one";
  } else if (replaced) {
    // The damaged file is read no more: a second reading says nothing and gives the same.
    file.read(driver);
    EXPECT_EQ(file.state(), after) << "read again";
    EXPECT_THAT(takeMessages(driver), testing::IsEmpty()) << "the message came again";
  } else if (expected.fileKept) {
    EXPECT_EQ(platform::readFile(file.path, SIZE_MAX), bytes) << "the file was changed";
  }
  if (!file.keptAside.empty() && platform::fileExists(file.keptAside)) {
    EXPECT_EQ(platform::readFile(file.keptAside, SIZE_MAX), bytes) << "the copy differs";
  }
  std::filesystem::remove_all(file.path);
}

}  // namespace support
