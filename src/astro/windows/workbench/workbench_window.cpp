#include "astro/windows/workbench/workbench_window.h"

#include "base/globals.h"

namespace astro {

void chooseObserver() {
  base::seitenwahl = TForm37::kPlaceLibrary;
  TForm37().showModal();
}

}  // namespace astro
