#include "shell/windows/about_box.h"

#include "base/globals.h"
#include "base/launch.h"
#include "base/pictures.h"
#include "base/resources.h"
#include "platform/format.h"
#include "platform/version.h"

namespace shell {
namespace {

constexpr int kReleaseYear = 2026;
constexpr int kHelpContext = 1;  // the main help page

/// When the program file was linked, in universal time; empty if that cannot be found out.
std::string ausgabedatumtext() {
  const auto time = platform::buildTime();
  if (!time) return {};
  return fmt::format("\nAusgabe {:02}.{:02}.{} {:02}:{:02}", time->day, time->month, time->year, time->hour,
                     time->minute);
}

}  // namespace

TF35::TF35() : Form("Info über ...") {
  setSize(856, 360);
  base::ulvanigifladen("z000", I1);
  L1.setCaption(fmt::format("{}\n{}", base::kProductTitle, kReleaseYear));
  L3.setCaption(fmt::format("Version {}{}", platform::version(), ausgabedatumtext()));
  Me1.setLines(base::loadTextResource("qindor", "INFO"));
  for (const char* key : {"Enter", "Esc"}) addShortcut(key, [this] { close(); });
  addShortcut("F1", [] { base::hilfeaufrufen(kHelpContext); });
}

}  // namespace shell
