#include "ants/colony_window.h"
#include "base/folders.h"
#include "base/globals.h"
#include "platform/ui/application.h"

int main(int argc, char** argv) {
  ui::keepToolkitSettingsIn(base::toolkitFolder());
  base::nutzerordner = base::datenordner();
  return ui::runApplication(argc, argv, ants::kProgramTitle, [] { return std::make_unique<ants::TColonyForm>(); });
}
