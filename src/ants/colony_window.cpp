#include "ants/colony_window.h"

#include <algorithm>

#include "ants/pictures.h"
#include "base/field_reading.h"
#include "base/folders.h"
#include "base/launch.h"
#include "base/number_text.h"
#include "pages/help_viewer.h"
#include "platform/text.h"
#include "platform/ui/dialogs.h"

namespace ants {
namespace {

constexpr int kHelpContext = 950;

constexpr int kFewestAnts = 50;
constexpr int kMostAnts = 5000;
constexpr double kFastest = 10;

/// The speed in the field: empty or at most 0 stands for 1, and above 10 for 10, which the field then shows.
double readSpeed(ui::Edit& field) {
  const double typed = base::readNumberOr(field, 1);
  const double used = typed <= 0 ? 1 : std::min(typed, kFastest);
  if (used != typed) base::showValueUsed(field, std::to_string(static_cast<int>(used)));
  return used;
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
  // The world that the user has built is kept in no file: closing asks before it is lost.
  onCloseQuery = [this] {
    return colony_.landmarks().empty() ||
           ui::confirmLoss(
               "Die gesetzten Hindernisse, Futterstellen und Eingänge gehen beim Beenden verloren."
               "\n\nAmeisenkolonie trotzdem beenden?",
               "Welt nicht gespeichert");
  };
  addShortcut("Esc", [this] { close(); });
  addShortcut("F1", [] { base::hilfeaufrufen(kHelpContext); });
  pages::installHelpViewer();
  base::readDecimalMark();  // the colony keeps no settings, but writes its numbers as the main program does
  Edit3.setText(base::zahlzutext(kRandomTurn, 1, 1));
  applySettings();
}

void TColonyForm::applySettings() {
  const int count = base::readClampedInteger(Edit1, kFewestAnts, kMostAnts);
  const double turnRange = base::readNumber(Edit3);
  const double speed = readSpeed(Edit4);
  colony_.setAntCount(count);
  colony_.settings.TurnRange = turnRange;
  colony_.settings.Speed = speed;
}

void TColonyForm::advance() {
  colony_.cycle();
  world_.invalidate();
}

}  // namespace ants
