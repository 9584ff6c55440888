#include "platform/ui/qt/gui_session.h"

#include <QApplication>

namespace ui {

void requireGui() {
  if (QCoreApplication::instance()) return;
  static char program[] = "zorvanix", option[] = "-platform", platform[] = "offscreen";
  static char* arguments[] = {program, option, platform, nullptr};
  static int count = 3;
  new QApplication(count, arguments);  // lives as long as the process
}

bool withoutDisplay() { return !QCoreApplication::instance() || QGuiApplication::platformName() == "offscreen"; }

}  // namespace ui
