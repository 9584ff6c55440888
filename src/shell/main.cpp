#include "base/folders.h"
#include "base/globals.h"
#include "platform/ui/application.h"
#include "shell/main_window.h"

int main(int argc, char** argv) {
  ui::keepToolkitSettingsIn(base::toolkitFolder());
  return ui::runApplication(argc, argv, base::kProductTitle, [] { return std::make_unique<shell::TForm1>(); });
}
