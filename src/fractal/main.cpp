#include "fractal/main_window.h"
#include "platform/ui/application.h"

int main(int argc, char** argv) {
  return ui::runApplication(argc, argv, fractal::kProgramTitle, [] { return std::make_unique<fractal::TfMForm>(); });
}
