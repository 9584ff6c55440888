#include "astro/windows/minorplanets/tools_window.h"

#include "astro/windows/minorplanets/tool_page.h"
#include "astro/windows/workbench/workbench_window.h"

namespace astro {

TastroF37::TastroF37() : PageWindow(kProgram) {
  openPage();
  const ToolPage::ObserverCommand offered = static_cast<const ToolPage&>(page()).observerCommand;
  S6.setVisible(offered != ToolPage::ObserverCommand::None);
  S6.button.setVisible(offered == ToolPage::ObserverCommand::MenuAndButton);
}

void TastroF37::S6C() {
  chooseObserver();
  repaintPage();
}

}  // namespace astro
