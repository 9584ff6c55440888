#include "platform/sandbox.h"

#include <cstdlib>

#include "platform/random.h"

namespace platform {

Sandbox::Sandbox() {
  // The font cache may stay where it is: building it anew would slow every start.
  setenv("XDG_CACHE_HOME", (homeFolder() + ".cache").c_str(), false);
  for (const char* name : {"HOME", "XDG_RUNTIME_DIR"}) setenv(name, home_.path().c_str(), true);
  for (const char* name : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "QT_QPA_PLATFORMTHEME"}) unsetenv(name);
  setenv("QT_QPA_PLATFORM", "offscreen", true);
  setenv("LC_ALL", "C.UTF-8", true);
  // Nothing in the throw-away home has to outlive a crash, and waiting for the disk of a busy machine would be most of
  // the time a test spends opening a window.
  setWritesOutliveCrashes(false);
  rewind();
}

void Sandbox::rewind() {
  fixClock(kStartTime);
  seedRandom(1);
}

}  // namespace platform

#ifdef __SANITIZE_THREAD__
/// Qt paints large areas on a thread pool whose locks the sanitizer cannot see.
extern "C" const char* __tsan_default_suppressions() {
  return "called_from_lib:libQt6Core.so.6\ncalled_from_lib:libQt6Gui.so.6\ncalled_from_lib:libglib-2.0.so.0\n";
}
#endif
