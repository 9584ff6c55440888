#include "ants/colony_window.h"
#include "platform/ui/application.h"

int main(int argc, char** argv) {
  return ui::runApplication(argc, argv, ants::kProgramTitle, [] { return std::make_unique<ants::TColonyForm>(); });
}
