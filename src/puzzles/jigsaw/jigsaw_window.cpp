#include "puzzles/jigsaw/jigsaw_window.h"

#include <algorithm>
#include <cstdlib>

#include "base/high_scores.h"
#include "base/output.h"
#include "base/pictures.h"
#include "base/resources.h"
#include "platform/checked.h"
#include "platform/clock.h"
#include "platform/random.h"
#include "platform/ui/application.h"
#include "platform/ui/canvas.h"
#include "platform/ui/dialogs.h"

namespace puzzles {
namespace {

constexpr int kHelpContext = 648;
constexpr ui::Color kGround{240, 240, 240};
constexpr ui::Color kOutline{255, 0, 0};
constexpr int kSnap = 12;  ///< a piece dropped nearer than this to its place snaps
constexpr int kGlideStepMs = 8;
constexpr int kPreviewWidth = 240;
constexpr std::string_view kPictureFilter = "JPEG Image File (*.jpg)|*.jpg";

std::string pieceName(int n) { return "P" + std::to_string(n); }

bool isDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

Tfpuzzle2::Tfpuzzle2() : ToolWindow({.title = "Klassisches Puzzle", .helpContext = kHelpContext}) {
  // A done puzzle holds nothing.
  holdsUnsavedWork.add([this] { return played_ && placedCount(false) < layout_.count(); });
  const auto read = [](std::string_view list) {
    std::vector<Picture> pictures;
    for (const std::string& line : base::textlisteladen(list)) {
      const std::size_t tab = line.find('\t');
      if (tab == std::string::npos || tab + 1 >= line.size()) continue;
      const std::string name = line.substr(tab + 1);
      if (isDigit(name.front()) || name.front() == 'k') pictures.push_back({line.substr(0, tab), name});
    }
    return pictures;
  };
  randomPictures_ = read("kpuz1");
  listed_ = read("kpuz2");
  std::vector<std::string> titles;
  for (const Picture& picture : listed_) titles.push_back(picture.title);
  CB1.setItems(titles);
  replaceOnChange(CB1, [this] { whenIdle([this] { CB1C(); }); });
  CB1.setEnabled(false);
  M7.setChecked(true);
  menuesperren(true);
  setOutput(base::outputOf(PB1));
  setEnterAction([this] { whenIdle(replacing([this] { D1C(); })); });
  onCloseQuery = [this] {
    closing_ = true;
    solving_ = false;
    return true;
  };
  PB1.onMouseDown = [this](const ui::MouseEvent& mouse) { PB1MD(mouse); };
  PB1.onMouseMove = [this](const ui::MouseEvent& mouse) { PB1MM(mouse); };
  PB1.onMouseUp = [this](const ui::MouseEvent& mouse) { PB1MU(mouse); };
  album_ = std::make_unique<base::TAlbum>(PB1.canvas(),
                                          ui::Bitmap(std::max(1, PB1.width()), std::max(1, PB1.height()), kGround));
}

ui::Point Tfpuzzle2::placeOf(int n) const {
  return {centre_.x + pool_->ToonOffsetX(n), centre_.y + pool_->ToonOffsetY(n)};
}

void Tfpuzzle2::whenIdle(ui::Handler action) {
  if (solving_ || gliding_) {
    pending_ = std::move(action);
    solving_ = false;
    return;
  }
  action();
}

// Loading a picture and cutting it

ui::Bitmap Tfpuzzle2::loadPicture(const std::string& name) const {
  if (!name.empty() && (isDigit(name.front()) || name.front() == 'p')) {
    return base::hestorjpegladen(isDigit(name.front()) ? "puz" + name : name);
  }
  if (!name.empty() && name.front() == 'k') return base::faxilojpegladen(name);
  return base::jpegladen(name);
}

void Tfpuzzle2::Le1C() {
  if (randomPicture_) {
    if (randomPictures_.empty()) return;
    const Picture& picture =
        randomPictures_[static_cast<std::size_t>(platform::randomBelow(static_cast<int>(randomPictures_.size())))];
    const std::string name = isDigit(picture.name.front()) ? "puz" + picture.name : picture.name;
    startPuzzle(loadPicture(picture.name), name, picture.title);
    return;
  }
  // A cancelled dialog leaves the puzzle in play as it is.
  const auto choice =
      ui::openFileDialog({.title = "Bild laden", .filter = std::string(kPictureFilter), .defaultExtension = "jpg"});
  if (!choice) return;
  startPuzzle(base::jpegladen(choice->path), choice->path, "Klassisches Puzzle");
}

void Tfpuzzle2::D1C() {
  randomPicture_ = true;
  Le1C();
}

void Tfpuzzle2::CB1C() {
  if (randomPicture_ || CB1.index() < 0) return;
  const std::string title = CB1.text();
  const auto found = std::ranges::find(listed_, title, &Picture::title);
  if (found == listed_.end()) return;
  const std::string name = isDigit(found->name.front()) ? "puz" + found->name : found->name;
  startPuzzle(loadPicture(found->name), name, found->title);
}

void Tfpuzzle2::M10C(int level, ui::MenuItem& item) {
  for (ui::MenuItem* other : {&M11, &M7, &M8, &M9, &M10}) other->setChecked(other == &item);
  puzzlestufe_ = level;
  whenIdle([this] {
    if (display_ == Display::Nothing) return;
    const ui::Bitmap picture = loaded_;
    const std::string name = puzzlebildname_, heading = title();
    startPuzzle(picture, name, heading);
  });
}

/// A new game on a picture: the picture is cut anew, the pieces scattered, and help count, score and clock start
/// afresh.
// Only a puzzle that begins gives up the one in play: a cancelled dialog or a damaged picture keeps it, and its
// question.
void Tfpuzzle2::startPuzzle(const ui::Bitmap& picture, const std::string& name, const std::string& heading) {
  played_ = false;
  CB1.setEnabled(false);
  beginPlay();
  piecesExist_ = false;
  pool_ = nullptr;
  album_->Clear();
  album_->SetBackground(ui::Bitmap(std::max(1, PB1.width()), std::max(1, PB1.height()), kGround));
  loaded_ = picture;
  puzzlebildname_ = name;
  setTitle(heading);
  CB1.setText(heading);
  display_ = Display::Preparing;
  // Dividing the picture into pieces and drawing their edges
  layout_ = JigsawLayout::of(loaded_.size(), PB1.size(), puzzlestufe_);
  cut_ = JigsawCut(layout_);
  centre_ = {PB1.width() / 2, PB1.height() / 2};
  origin_ = {centre_.x - layout_.width / 2, centre_.y - layout_.height / 2};
  front_ = layout_.count();
  P8.setCaption(std::to_string(layout_.count()) + " Teile");
  cut_.drawEdges(platform::randomSource());
  randomPicture_ = false;
  base::spielname = "KPuzzle " + std::to_string(layout_.count()) + " Teile";
  menuesperren(false);
  cutPieces();
  scatterPieces();
  display_ = Display::Playing;
  CB1.setEnabled(true);
}

void Tfpuzzle2::drawTargetFrame() {
  ui::Canvas& canvas = album_->background().canvas();
  const auto saved = canvas.save();
  canvas.pen = {kOutline, 1};
  canvas.brush = ui::Brush(ui::kWhite);
  canvas.rectangle(origin_.x - 2, origin_.y - 2, origin_.x + layout_.width + 2, origin_.y + layout_.height + 2);
}

void Tfpuzzle2::cutPieces() {
  // The picture with its cutting lines, as it is shown while the pieces are cut.
  scaled_ = preparedPicture(loaded_, layout_);
  scaled_.canvas().pen = {kOutline, 1};
  cut_.drawCuttingLines(scaled_.canvas());
  album_->Paint(boxRect());
  PB1.canvas().draw(origin_.x, origin_.y, scaled_);
  drawTargetFrame();
  album_->Paint(boxRect());

  scaled_ = preparedPicture(loaded_, layout_);
  int n = 0;
  for (int r = 0; r < layout_.rows; ++r) {
    for (int c = 0; c < layout_.columns; ++c) {
      const ui::Bitmap piece = cut_.cutPiece(scaled_, r, c, kOutline);
      const ui::Rect rect = cut_.pieceRect(r, c);
      album_->AddToon(pieceName(++n), piece, 1, 1, 1, piece.width(), piece.height(), 0, ui::kBlack);
      album_->SetToonOffset(pieceName(n), rect.left - layout_.width / 2, rect.top - layout_.height / 2);
    }
  }
  pool_ = &album_->NewPool(layout_.count());
}

void Tfpuzzle2::scatterPieces() {
  const auto between = [](int a, int b) { return base::RandomIntBetween(a, b); };
  for (int n = 1; n <= layout_.count(); ++n) {
    pool_->NewSprite(n, pieceName(n));
    const ui::Point at = scatterPosition(layout_, PB1.size(), between);
    pool_->SetPosition(n, static_cast<float>(at.x), static_cast<float>(at.y));
    pool_->SetZ(n, -n);
    JigsawCell& cell = cut_.piece(n);
    cell.start = at;
    const int rotation = M5.checked() ? base::RandomIntBetween(0, 3) : 0;
    if (rotation != 0) pool_->RotateSprite(n, rotation);
    cell.rotation = cell.startRotation = rotation;
  }
  pool_->DrawAll();
  piecesExist_ = true;
  touched_ = false;
  menuesperren(false);
  startTicks_ = platform::ticks();
}

/// After a resize the picture's place moves to the new middle, and with it every piece that lies there; the others
/// are kept inside the box.
void Tfpuzzle2::fitToBox() {
  album_->SetBackground(ui::Bitmap(std::max(1, PB1.width()), std::max(1, PB1.height()), kGround));
  if (!piecesExist_) return;
  centre_ = {PB1.width() / 2, PB1.height() / 2};
  origin_ = {centre_.x - layout_.width / 2, centre_.y - layout_.height / 2};
  drawTargetFrame();
  pool_->SetArea(album_->bounds());
  for (int n = 1; n <= layout_.count(); ++n) {
    if (pool_->Tag(n) == 1) {
      const ui::Point place = placeOf(n);
      pool_->SetPosition(n, static_cast<float>(place.x), static_cast<float>(place.y));
    } else {
      const int hw = pool_->HalfWidth(n), hh = pool_->HalfHeight(n);
      const int x = std::clamp(pool_->SpriteX(n), -hw, std::max(-hw, PB1.width() - hw));
      const int y = std::clamp(pool_->SpriteY(n), -hh, std::max(-hh, PB1.height() - hh));
      pool_->SetPosition(n, static_cast<float>(x), static_cast<float>(y));
    }
  }
}

void Tfpuzzle2::beginPlay() {
  dragging_ = false;
  current_ = 0;
  helpCount_ = 0;
  scoreEntered_ = false;
  L5.setVisible(false);
  L6.setVisible(false);
  Im1.setVisible(false);
  N10.setCaption("Bild anzeigen");
}

void Tfpuzzle2::N12C() {
  if (display_ != Display::Playing || !piecesExist_) return;
  beginPlay();
  for (int n = 1; n <= layout_.count(); ++n) {
    JigsawCell& cell = cut_.piece(n);
    pool_->SetSpriteToon(n, pieceName(n));
    pool_->SetPosition(n, static_cast<float>(cell.start.x), static_cast<float>(cell.start.y));
    pool_->SetZ(n, -n);
    if (cell.rotation != cell.startRotation) pool_->RotateSprite(n, cell.startRotation);
    pool_->SetTag(n, 0);
    cell.rotation = cell.startRotation;
  }
  front_ = layout_.count();
  P8.setCaption(std::to_string(layout_.count()) + " Teile");
  PB1.invalidate();
  startTicks_ = platform::ticks();
  menuesperren(false);
}

// Showing

void Tfpuzzle2::menuesperren(bool locked) {
  N10.setEnabled(!locked);
  M13.setEnabled(!locked);
}

void Tfpuzzle2::vorschauladen() {
  const int height =
      platform::roundClamped(static_cast<double>(kPreviewWidth) / std::max(1, loaded_.width()) * loaded_.height(), 1,
                             std::max(1, PB1.height() - 48));
  Im1.setSize(kPreviewWidth, height);
  Im1.setPicture(loaded_);
}

void Tfpuzzle2::N10C() {
  if (!Im1.visible()) {
    vorschauladen();
    Im1.setVisible(true);
    Im1.bringToFront();
    N10.setCaption("Bild verstecken");
  } else {
    Im1.setVisible(false);
    N10.setCaption("Bild anzeigen");
  }
}

void Tfpuzzle2::S10C() { base::showHighScores(base::spielname); }

void Tfpuzzle2::PB1P() {
  if (album_->width() != PB1.width() || album_->height() != PB1.height()) {
    // A puzzle that nobody has touched yet is cut anew for the box's new size.
    if (display_ == Display::Playing && !touched_ && !solving_ && !gliding_) {
      const ui::Bitmap picture = loaded_;
      const std::string name = puzzlebildname_, heading = title();
      return startPuzzle(picture, name, heading);
    }
    fitToBox();
  }
  if (display_ == Display::Nothing) {
    // The window opens on a random picture, once its box has its size.
    Le1C();
    return;
  }
  album_->Paint(boxRect());
  if (display_ == Display::Preparing) PB1.canvas().draw(origin_.x, origin_.y, scaled_);
  if (piecesExist_) pool_->DrawAll();
}

// Playing

void Tfpuzzle2::PB1MD(const ui::MouseEvent& mouse) {
  played_ = true;
  if (randomPicture_ || gliding_ || solving_ || !piecesExist_) return;
  const int n = pool_->HitTest(mouse.position(), -4);
  if (n < 1) {
    current_ = 0;
    return;
  }
  current_ = n;
  touched_ = true;
  pool_->BringToFront(n, ++front_);
  JigsawCell& cell = cut_.piece(n);
  if (mouse.button == ui::MouseButton::Right && M5.checked()) {
    cell.rotation = (cell.rotation + 1) % 4;
    pool_->RotateSprite(n, cell.rotation);
    pool_->MoveSprite(n);
    return;
  }
  pool_->MoveSprite(n);
  if (!mouse.shift && !mouse.ctrl) {
    dragging_ = true;
    grab_ = {mouse.x - pool_->SpriteX(n), mouse.y - pool_->SpriteY(n)};
  }
}

void Tfpuzzle2::PB1MM(const ui::MouseEvent& mouse) {
  if (!dragging_ || gliding_ || current_ < 1) return;
  const int hw = pool_->HalfWidth(current_), hh = pool_->HalfHeight(current_);
  // The piece's middle stays in the box.
  int x = mouse.x - grab_.x, y = mouse.y - grab_.y;
  if (x + hw < 0) x = -hw;
  if (y + hh < 0) y = -hh;
  if (x + hw > PB1.width()) x = PB1.width() - hw;
  if (y + hh > PB1.height()) y = PB1.height() - hh;
  pool_->SetPosition(current_, static_cast<float>(x), static_cast<float>(y));
  pool_->MoveSprite(current_);
}

void Tfpuzzle2::PB1MU(const ui::MouseEvent&) {
  if (!dragging_ || gliding_) return;
  dragging_ = false;
  const int n = current_;
  if (n < 1) return;
  const ui::Point place = placeOf(n);
  if (std::abs(pool_->SpriteX(n) - place.x) < kSnap && std::abs(pool_->SpriteY(n) - place.y) < kSnap &&
      cut_.piece(n).rotation == 0) {
    pool_->SetPosition(n, static_cast<float>(place.x), static_cast<float>(place.y));
    pool_->SetZ(n, 0);
    pool_->SetTag(n, 1);
    pool_->MoveSprite(n);
  } else {
    pool_->BringToFront(n, front_);
    pool_->SetTag(n, 0);
  }
  current_ = 0;
  loesungpruefen();
}

int Tfpuzzle2::placedCount(bool borderOnly) const {
  int placed = 0;
  for (int n = 1; n <= layout_.count(); ++n) {
    if (pool_->Tag(n) == 1 && (!borderOnly || isBorderPiece(layout_, n))) ++placed;
  }
  return placed;
}

std::int64_t Tfpuzzle2::elapsedSeconds() const {
  return std::max<std::int64_t>(0, (platform::ticks() - startTicks_) / 1000);
}

std::string Tfpuzzle2::zeittext() const {
  const std::int64_t seconds = elapsedSeconds();
  const std::int64_t hours = seconds / 3600, minutes = seconds / 60 % 60;
  std::string text;
  if (hours > 0) text += " " + std::to_string(hours) + " h";
  if (minutes > 0) text += " " + std::to_string(minutes) + " min";
  return text + " " + std::to_string(seconds % 60) + " s";
}

bool Tfpuzzle2::loesungpruefen() {
  L5.setVisible(false);
  L6.setVisible(false);
  const int placed = placedCount(false), count = layout_.count();
  P8.setCaption(std::to_string(placed) + " / " + std::to_string(count) + " Teile");
  if (placed < count) return false;
  vorschauladen();
  Im1.setVisible(true);
  N10.setCaption("Bild verstecken");
  std::string message = "Gratulation! Das Puzzle ist gelöst in" + zeittext();
  menuesperren(true);
  if (helpCount_ > 0) message += ", aber mit Computerhilfe";
  if (!scoreEntered_) {
    L5.setCaption(message);
    L6.setCaption(message);
    const int left = std::max(0, (PB1.width() - L5.width()) / 2);
    L5.setPosition(left, 8);
    L6.setPosition(left + 1, 9);
    L6.setVisible(true);
    L5.setVisible(true);
    L6.bringToFront();
    L5.bringToFront();
    const int score = jigsawScore(elapsedSeconds(), helpCount_ > 0);
    scoreEntered_ = true;
    if (score > 0) base::showHighScores(base::spielname, score);
  }
  return true;
}

// The computer's solution

std::vector<bool> Tfpuzzle2::placedPieces() const {
  std::vector<bool> placed;
  for (int n = 1; n <= layout_.count(); ++n) placed.push_back(pool_->Tag(n) == 1);
  return placed;
}

void Tfpuzzle2::M13C() {
  if (solving_) {
    solving_ = false;
    return;
  }
  if (!piecesExist_ || display_ != Display::Playing) return;
  solving_ = true;
  touched_ = true;
  M13.setCaption("Stop");
  const int count = layout_.count();
  const int border = count - (layout_.columns - 2) * (layout_.rows - 2);
  int borderPlaced = placedCount(true);
  while (!loesungpruefen()) {
    if (!ui::processMessages() || !solving_) break;
    // The border first: from a random piece on, the next one that is not in its place.
    const int from = base::RandomIntBetween(1, count);
    int n = borderPlaced < border ? nextUnplacedPiece(layout_, placedPieces(), from, true) : 0;
    if (n > 0) {
      ++borderPlaced;
    } else {
      borderPlaced = border;
      n = nextUnplacedPiece(layout_, placedPieces(), from, false);
    }
    if (n > 0 && !gliding_) teileinsetzen(n);
  }
  solving_ = false;
  M13.setCaption("Lösung");
  if (pending_ && !closing_) std::exchange(pending_, {})();
}

void Tfpuzzle2::teileinsetzen(int n) {
  if (gliding_) return;
  gliding_ = true;
  JigsawCell& cell = cut_.piece(n);
  if (cell.rotation > 0) {
    cell.rotation = 0;
    pool_->RotateSprite(n, 0);
  }
  pool_->SetZ(n, layout_.count() + 2);
  const float vx = base::RandomBetween(0.3f, -0.3f);
  const float vy = base::RandomBetween(0.5f, -0.5f);
  pool_->SetVelocity(n, vx, vy);
  const ui::Point place = placeOf(n);
  const int distance = base::IntDistance(pool_->SpriteX(n), pool_->SpriteY(n), place.x, place.y) + 4;
  const int steps = std::max(8, distance / 12);
  pool_->GlideTo(n, static_cast<float>(place.x), static_cast<float>(place.y), steps);
  pool_->SetCountdown(n, steps);
  for (bool arrived = false; !arrived && !closing_;) {
    for (int k = 0; k < 4; ++k) {
      pool_->MoveSprite(n);
      if (pool_->Countdown(n) == 1) arrived = true;
      if (!ui::wait(kGlideStepMs)) closing_ = true;
    }
  }
  pool_->StopSprite(n);
  pool_->SetPosition(n, static_cast<float>(place.x), static_cast<float>(place.y));
  pool_->MoveSprite(n);
  pool_->SetZ(n, 0);
  pool_->SetTag(n, 1);
  ++helpCount_;
  gliding_ = false;
}

}  // namespace puzzles
