#include "chess/main_window.h"
#include "platform/ui/application.h"

int main(int argc, char** argv) {
  return ui::runApplication(argc, argv, chess::kProgramTitle, [] { return std::make_unique<chess::Tform45>(); });
}
