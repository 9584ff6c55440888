#include "shell/windows/about_box.h"

#include <sys/stat.h>

#include <ctime>

#include "base/globals.h"
#include "base/pictures.h"
#include "base/resources.h"
#include "platform/format.h"
#include "platform/ui/launch.h"
#include "platform/version.h"

namespace shell {
namespace {

constexpr int kReleaseYear = 2026;

/// When the program file was linked, in universal time; empty if that cannot be found out.
std::string ausgabedatumtext() {
  struct stat file {};
  std::tm time{};
  if (stat("/proc/self/exe", &file) != 0 || gmtime_r(&file.st_mtime, &time) == nullptr) return {};
  return fmt::format("\nAusgabe {:02}.{:02}.{} {:02}:{:02}", time.tm_mday, time.tm_mon + 1, time.tm_year + 1900,
                     time.tm_hour, time.tm_min);
}

}  // namespace

TF35::TF35() : Form("Info über ...") {
  setSize(856, 360);
  base::ulvanigifladen("z000", I1);
  L1.setCaption(fmt::format("{}\n{}", base::kProductTitle, kReleaseYear));
  L3.setCaption(fmt::format("Version {}{}", platform::version(), ausgabedatumtext()));
  Me1.setLines(base::loadTextResource("qindor", "INFO"));
  I1.onClick = L1.onClick = L3.onClick = [] { ui::openWebAddress(kWebSite); };
  I1.setCursor(ui::Cursor::Hand);
  L1.setCursor(ui::Cursor::Hand);
  for (const char* key : {"Enter", "Esc"}) addShortcut(key, [this] { close(); });
}

}  // namespace shell
