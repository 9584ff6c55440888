#include "base/folders.h"
#include "fractal/main_window.h"
#include "platform/ui/application.h"

int main(int argc, char** argv) {
  ui::keepToolkitSettingsIn(base::toolkitFolder());
  return ui::runApplication(argc, argv, fractal::kProgramTitle, [] { return std::make_unique<fractal::TfMForm>(); });
}
