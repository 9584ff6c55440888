#include "base/info_box.h"

#include "base/globals.h"
#include "platform/format.h"
#include "platform/version.h"

namespace base {
namespace {

std::string buildTimeLine() {
  const auto time = platform::buildTime();
  if (!time) return {};
  return fmt::format("\n{:02}.{:02}.{} {:02}:{:02}:{:02}", time->day, time->month, time->year, time->hour, time->minute,
                     time->second);
}

}  // namespace

TInfo2Form::TInfo2Form(const ui::Bitmap& programPicture) : Form("Info über ...") {
  L1.setCaption(kProductTitle);
  I1.setPicture(programPicture);
  L3.setCaption(fmt::format("Mathematik nachschlagen,\nberechnen und entdecken\nVersion {}{}\nDas Zorvanix-Team",
                            platform::version(), buildTimeLine()));
  for (const char* key : {"Enter", "Esc"}) addShortcut(key, [this] { close(); });
}

}  // namespace base
