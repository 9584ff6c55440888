#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/sprites.h"
#include "base/tool_window.h"
#include "platform/ui/bitmap.h"
#include "platform/ui/controls.h"
#include "platform/ui/menu.h"
#include "platform/ui/paint_box.h"
#include "puzzles/jigsaw/jigsaw_pieces.h"

namespace puzzles {

/// The classic jigsaw: a picture is cut into interlocking pieces that lie scattered around a white frame. The player
/// drags them into place, where a piece snaps when it is dropped near enough and unturned; with "Teile drehbar" the
/// right button turns a piece. "Lösung" lets the computer glide the pieces home, the border first.
class Tfpuzzle2 : public base::ToolWindow {
 public:
  Tfpuzzle2();

  const JigsawCut& cut() const { return cut_; }
  /// Empty until the first puzzle is cut.
  const base::TPool* pool() const { return pool_; }
  /// Where piece n belongs in the paint box.
  ui::Point placeOf(int n) const;
  bool solving() const { return solving_; }
  int helpCount() const { return helpCount_; }
  const std::string& pictureName() const { return puzzlebildname_; }

 private:
  bool played_ = false;  ///< The user has played since the game or task began.
  enum class Display { Nothing, Preparing, Playing };
  struct Picture {
    std::string title;
    std::string name;  ///< from a digit "puz" + name in the puzzle pictures, from "k" one of the art pictures
  };

  void Le1C();  ///< A random picture, or one of the user's.
  void D1C();   ///< "Neues Bild": a random picture.
  void CB1C();  ///< The picture chosen in the list.
  void M10C(int level, ui::MenuItem& item);
  void N12C();  ///< Puts the pieces back where they were scattered.
  void N10C();  ///< Shows or hides the whole picture.
  void M13C();  ///< Starts or stops the computer's solution.
  void S10C();  ///< The high-score list.
  void PB1P();
  void PB1MD(const ui::MouseEvent& mouse);
  void PB1MM(const ui::MouseEvent& mouse);
  void PB1MU(const ui::MouseEvent& mouse);

  /// Runs `action` now, or, while the computer glides pieces, stops it and runs `action` once it has stopped.
  void whenIdle(ui::Handler action);
  ui::Bitmap loadPicture(const std::string& name) const;
  void startPuzzle(const ui::Bitmap& picture, const std::string& name, const std::string& title);
  /// Help count and score begin anew, no piece is held, and the congratulation and the whole picture are hidden.
  void beginPlay();
  void fitToBox();
  void drawTargetFrame();
  void cutPieces();
  void scatterPieces();
  void menuesperren(bool locked);
  void vorschauladen();
  bool loesungpruefen();
  std::string zeittext() const;
  void teileinsetzen(int n);
  std::vector<bool> placedPieces() const;
  int placedCount(bool borderOnly) const;
  std::int64_t elapsedSeconds() const;
  ui::Rect boxRect() const { return {0, 0, PB1.width(), PB1.height()}; }

  std::vector<Picture> randomPictures_;  ///< the pool of "Neues Bild"
  std::vector<Picture> listed_;          ///< the pictures of the list
  int puzzlestufe_ = 3;
  std::string puzzlebildname_;
  ui::Bitmap loaded_{8, 8};
  ui::Bitmap scaled_{8, 8};
  JigsawLayout layout_{JigsawLevel::of(3)};
  JigsawCut cut_{layout_};
  ui::Point centre_{}, origin_{};
  Display display_ = Display::Nothing;
  bool piecesExist_ = false;
  bool scoreEntered_ = false;
  bool solving_ = false;
  bool gliding_ = false;
  bool dragging_ = false;
  bool randomPicture_ = true;  ///< the next load takes a random picture
  bool closing_ = false;
  bool touched_ = false;  ///< a piece has been picked up since the pieces were scattered
  ui::Handler pending_;   ///< waits for the computer's solution to stop
  int current_ = 0;
  ui::Point grab_{};
  std::int64_t startTicks_ = 0;
  int helpCount_ = 0;  ///< pieces placed by the computer in this game
  int front_ = 0;      ///< the z of the piece picked up last

  ui::Menu game_{*this, "Spiel"};
  base::Command N11{*this, game_, base::Glyph::LoadData, "Bild laden",
                    [this] { whenIdle(replacing([this] { Le1C(); })); }};
  ui::MenuItem N12{game_, "Bild zurücksetzen", [this] { whenIdle(replacing([this] { N12C(); })); }};
  base::Command M12{*this, game_, base::Glyph::Trophy, "Bestenliste anzeigen", [this] { S10C(); }};
  ui::Menu level_{*this, "Spielstufe"};
  ui::MenuItem M11{level_, "0 Anfänger", replacing([this] { M10C(4, M11); })};
  ui::MenuItem M7{level_, "1 Einfach", replacing([this] { M10C(3, M7); })};
  ui::MenuItem M8{level_, "2 Normal", replacing([this] { M10C(2, M8); })};
  ui::MenuItem M9{level_, "3 Schwer", replacing([this] { M10C(1, M9); })};
  ui::MenuItem M10{level_, "4 Sehr schwer", replacing([this] { M10C(0, M10); })};
  ui::MenuSeparator levelGap_{level_};
  ui::MenuItem M5{level_, "Teile drehbar", [this] { M5.toggle(); }};
  ui::MenuItem M13{*this, "Lösung", [this] { M13C(); }};
  ui::MenuItem N10{*this, "Bild anzeigen", [this] { N10C(); }};

  ui::Label P8{toolBar, "", ui::bold() | ui::textColor(ui::Color(0, 0, 128)) | ui::width(125) | ui::name("Teile")};
  ui::Button D1{toolBar, "Neues Bild", [this] { whenIdle(replacing([this] { D1C(); })); }};
  ui::ComboBox CB1{toolBar, "", {}, -1, {}, ui::sorted() | ui::width(190) | ui::name("Bilder")};

  ui::Panel area_{*this, ui::dockClient()};
  /// The playing area: everything on it is drawn through the album.
  ui::PaintBox PB1{area_, [this] { PB1P(); }, ui::dockClient() | ui::name("Puzzle")};
  ui::Image Im1{area_, ui::ImageFit::Stretch,
                ui::at(8, 40, 240, 180) | ui::hidden() | ui::framed() | ui::name("Vorschau")};
  ui::Label L6{area_, "", ui::at(9, 9) | ui::hidden() | ui::bold() | ui::fontSize(15) | ui::textColor(ui::kWhite)};
  ui::Label L5{area_, "",
               ui::at(8, 8) | ui::hidden() | ui::bold() | ui::fontSize(15) | ui::textColor(ui::Color(0, 0, 128)) |
                   ui::name("Gratulation")};

  std::unique_ptr<base::TAlbum> album_;
  base::TPool* pool_ = nullptr;
};

}  // namespace puzzles
