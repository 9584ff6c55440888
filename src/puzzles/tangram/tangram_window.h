#pragma once

#include <memory>
#include <string>

#include "base/tool_window.h"
#include "platform/ui/controls.h"
#include "puzzles/tangram/tangram_board.h"

namespace puzzles {

/// Tangram: the seven pieces are laid on a silhouette. The level chooses the figures; "Figur weiter" and
/// "Figur zurück" step through them, "Figur neu" puts the pieces back and "Zeige Lösung!" lays them.
class Tptangram : public base::ToolWindow {
 public:
  Tptangram();
  ~Tptangram() override;

  tTangram& board() { return *board_; }
  const std::string& level() const { return level_; }

 private:
  void O1C();  ///< Loads the chosen level and shows its first figure.
  void D1C();  ///< The next figure.
  void D2C();  ///< The figure before.
  void D3C();  ///< The pieces back in the tray.
  void D4C();  ///< The solution.
  void fitBoard();
  void showFigureName();

  std::string level_;

  ui::SidePanel P1{*this, ui::dockRight(165)};
  ui::Label L1{P1, "Schwierigkeit"};
  ui::ListBox LB1{
      P1, "", {"leicht", "mittel", "schwer", "sehr schwer"}, {}, ui::height(76) | ui::name("Schwierigkeit")};
  ui::Button D1{P1, "Figur weiter", replacing([this] { D1C(); })};
  ui::Button D2{P1, "Figur zurück", replacing([this] { D2C(); })};
  ui::Button D3{P1, "Figur neu", replacing([this] { D3C(); })};
  ui::Button D4{P1, "Zeige Lösung!", [this] { D4C(); }};
  ui::Label L2{P1, "", ui::bold() | ui::name("Figur")};
  /// How to play.
  ui::Memo Me1{P1, "",
               "Mit der linken Maustaste wird ein Teil aufgenommen, mit der Maus bewegt und mit einem weiteren "
               "Linksklick abgelegt.\n\nEin Rechtsklick dreht das gewählte Teil um 45°.\n\nUmschalt und "
               "Rechtsklick spiegeln es.",
               ui::readOnly() | ui::grow() | ui::name("Anleitung")};
  ui::Panel area_{*this, ui::dockClient() | ui::background(ui::Color(240, 240, 240))};
  std::unique_ptr<tTangram> board_;
};

}  // namespace puzzles
