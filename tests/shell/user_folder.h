#pragma once

#include <gmock/gmock.h>

#include <filesystem>

#include "base/folders.h"

namespace shell {

/// Starts each test as a user who has never run the program.
class NewUserTest : public testing::Test {
 protected:
  NewUserTest() { std::filesystem::remove_all(std::filesystem::path(base::datenordner()).parent_path()); }

  static std::string userFile(const std::string& name) { return base::datenordner() + name; }
};

}  // namespace shell
