#include "platform/version.h"

#include <sys/stat.h>

#include <ctime>

namespace platform {

std::string_view version() { return ZORVANIX_VERSION; }

std::optional<DateTime> buildTime() {
  struct stat file {};
  std::tm time{};
  if (stat("/proc/self/exe", &file) != 0 || gmtime_r(&file.st_mtime, &time) == nullptr) return std::nullopt;
  return DateTime{time.tm_year + 1900, time.tm_mon + 1, time.tm_mday, time.tm_hour, time.tm_min, time.tm_sec};
}

}  // namespace platform
