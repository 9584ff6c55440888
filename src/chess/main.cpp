#include "base/folders.h"
#include "chess/main_window.h"
#include "platform/ui/application.h"

int main(int argc, char** argv) {
  ui::keepToolkitSettingsIn(base::toolkitFolder());
  return ui::runApplication(argc, argv, chess::kProgramTitle, [] { return std::make_unique<chess::Tform45>(); });
}
