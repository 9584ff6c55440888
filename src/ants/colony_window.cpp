#include "ants/colony_window.h"

#include <algorithm>

#include "ants/pictures.h"
#include "base/launch.h"
#include "pages/help_viewer.h"
#include "platform/text.h"

namespace ants {
namespace {

constexpr int kHelpContext = 950;

/// The number that a text starts with, held within bounds; 0 stands for a text without one.
double leadingNumber(const ui::Edit& edit, double low, double high) {
  std::string text = platform::trim(edit.text());
  text.resize(std::min(text.size(), text.find_first_not_of("0123456789.,+-")));
  while (!text.empty() && !platform::parseReal(text)) text.pop_back();
  return static_cast<double>(std::clamp<long double>(platform::parseReal(text).value_or(0), low, high));
}

}  // namespace

TColonyForm::TColonyForm() : Form(kProgramTitle) {
  setIcon(kPictures("icon"));
  setSize(colony_.size().width + kPanelWidth, colony_.size().height);
  Edit1.setMaxLength(4);
  Edit4.setMaxLength(2);
  world_.setCursor(ui::Cursor::Cross);
  world_.onMouseDown = [this](const ui::MouseEvent& event) {
    colony_.act(static_cast<Action>(RG1.index()), event.position());
  };
  addShortcut("Esc", [this] { close(); });
  addShortcut("F1", [] { base::hilfeaufrufen(kHelpContext); });
  pages::installHelpViewer();
  applySettings();
}

void TColonyForm::applySettings() {
  const int count = static_cast<int>(leadingNumber(Edit1, 50, 5000));
  Edit1.setText(std::to_string(count));
  colony_.setAntCount(count);
  colony_.settings.TurnRange = leadingNumber(Edit3, -1e6, 1e6);
  const double speed = leadingNumber(Edit4, 0, 10);
  colony_.settings.Speed = speed > 0 ? speed : 1;
}

void TColonyForm::advance() {
  colony_.cycle();
  world_.invalidate();
}

}  // namespace ants
