#include "puzzles/picture/picture_window.h"

#include <algorithm>

#include "base/folders.h"
#include "base/high_scores.h"
#include "base/pictures.h"
#include "base/resources.h"
#include "platform/clock.h"
#include "platform/error.h"
#include "platform/files.h"
#include "platform/format.h"
#include "platform/random.h"
#include "platform/text.h"
#include "platform/ui/canvas.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/image_file.h"

namespace puzzles {
namespace {

constexpr int kHelpContext = 287;
constexpr int kPictureWidth = 640;
constexpr int kPictureHeight = 480;
constexpr int kListedPictures = 112;
constexpr int kArrowMargin = 56;  ///< room for the sliding puzzle's arrows right of and below the picture
constexpr std::int64_t kHintPenaltyMs = 60'000;
constexpr std::int64_t kSolutionPenaltyMs = 10'000;
constexpr int kSolutionShownMs = 2501;
constexpr std::string_view kGameFilter = "Puzzle (*.puz)|*.puz";
constexpr std::string_view kPictureFilter =
    "JPEG Image File (*.jpg)|*.jpg|CompuServe GIF Image (*.gif)|*.gif|Bitmaps (*.bmp)|*.bmp";
constexpr platform::FileLimits kGameFileLimits{.bytes = 8192, .lines = 4 + 2 * 192 + 2, .lineLength = 24};

ui::Bitmap fitted(const ui::Bitmap& picture) {
  return picture.width() == kPictureWidth && picture.height() == kPictureHeight
             ? picture
             : picture.scaled(kPictureWidth, kPictureHeight);
}

/// The picture beside a game file: spiel.puz goes with spiel.jpg. A name without the extension gets one, so that the
/// picture stays in the game's folder whatever the game was called.
std::string pictureOf(const std::string& game) { return platform::withExtension(game, ".jpg"); }

}  // namespace

Tfhestor::Tfhestor()
    : ToolWindow({.title = base::seitenwahl == 1 ? "Schiebepuzzle" : "Puzzle", .helpContext = kHelpContext}),
      sliding_(base::seitenwahl == 1) {
  holdsUnsavedWork.add([this] { return played_ && !finished_; });
  std::vector<std::string> titles;
  for (const std::string& line : base::textlisteladen("bipuz")) {
    const std::size_t tab = line.find('\t');
    if (tab == std::string::npos) continue;
    titles.push_back(line.substr(0, tab));
    names_[titles.back()] = line.substr(tab + 1);
  }
  L1.setItems(titles);
  L1.setSorted(true);
  replaceOnChange(L1, [this] { L1C(); });
  RG1.setVisible(!sliding_);
  RG2.setVisible(!sliding_);
  Me1.setVisible(!sliding_);
  Me3.setVisible(sliding_);
  D9.setVisible(sliding_);
  if (sliding_) RG1.setIndex(0);
  E1.setText(base::spielername);
  setOutput(base::outputOf(PB1));
  setEnterAction(replacing([this] { D1C(); }));
  PB1.onMouseDown = [this](const ui::MouseEvent& mouse) { PB1MD(mouse); };
  PB1.onMouseMove = [this](const ui::MouseEvent& mouse) { PB1MM(mouse); };
  PB1.onMouseUp = [this](const ui::MouseEvent& mouse) { PB1MU(mouse); };
  D1C();
}

std::string Tfhestor::gameSuffix() const {
  const TileCut cut = TileCut::of(RG1.index());
  return " " + std::to_string(cut.columns) + "x" + std::to_string(cut.rows) + (RG2.index() == 1 ? " Drehung" : "");
}

void Tfhestor::D1C() {
  if (L1.count() == 0) return;
  L1.setIndex(platform::randomBelow(std::min(kListedPictures, L1.count())));
  L1C();
}

void Tfhestor::L1C() {
  if (L1.index() < 0) return;
  const std::string title = L1.currentItem();
  start(fitted(base::hestorjpegladen("puz" + names_.at(title))), (sliding_ ? "SPuzzle " : "") + title + gameSuffix());
}

void Tfhestor::D4C() {
  const auto choice = ui::openFileDialog({.title = "Eigenes Bild laden", .filter = std::string(kPictureFilter)});
  if (!choice) return;
  start(fitted(ui::loadImage(choice->path)), "Puzzle" + gameSuffix());
}

/// A new game on a picture: hints, timer, moves and the finished flag all start afresh.
void Tfhestor::start(const ui::Bitmap& picture, const std::string& game) {
  played_ = false;
  picture_ = picture;
  base::spielname = game;
  pendingScore_ = 0;
  finished_ = false;
  puzzle_ = PicturePuzzle(sliding_ ? 0 : RG1.index(), !sliding_ && RG2.index() == 1);
  if (sliding_)
    puzzle_.mixBySlides(platform::randomSource());
  else
    puzzle_.mixBySwaps(platform::randomSource());
  startTicks_ = platform::ticks();
  Timer1.start(1000);
  T1Timer();
  PB1.repaint();
}

void Tfhestor::S7C() {
  const auto choice = ui::saveFileDialog({.title = "Spiel speichern",
                                          .filter = std::string(kGameFilter),
                                          .defaultExtension = "puz",
                                          .folder = base::datenordner()});
  if (!choice) return;
  const std::string picture = pictureOf(choice->path);
  if (platform::fileExists(picture) &&
      !ui::confirmLoss("Das Bild " + platform::fileName(picture) + " gibt es schon. Ersetzen?"))
    return;
  platform::writeDataLines(choice->path, puzzle_.fileLines(platform::ticks() - startTicks_));
  ui::saveImage(picture_, picture, ui::ImageFormat::Jpeg, 80);
  played_ = false;
}

void Tfhestor::S8C() {
  const auto choice = ui::openFileDialog({.title = "Spiel laden",
                                          .filter = std::string(kGameFilter),
                                          .defaultExtension = "puz",
                                          .folder = base::datenordner()});
  if (!choice) return;
  long long elapsed = 0;
  std::string error;
  // The whole file and its picture are checked before the game in play is given up.
  std::optional<PicturePuzzle> loaded =
      PicturePuzzle::read(platform::readLines(choice->path, kGameFileLimits), elapsed, error);
  if (!loaded || (sliding_ && loaded->sizeIndex() != 0)) {
    ui::showMessage(error.empty() ? "Im Schiebepuzzle gibt es nur 12 Teile." : error);
    return;
  }
  const ui::Bitmap picture = fitted(base::jpegladen(pictureOf(choice->path)));
  const int moves = loaded->moves();
  if (!sliding_) {
    RG1.setIndex(loaded->sizeIndex());
    RG2.setIndex(loaded->turning() ? 1 : 0);
  }
  start(picture, "Puzzle" + gameSuffix());
  puzzle_ = *loaded;
  puzzle_.setMoves(moves);
  startTicks_ = platform::ticks() - elapsed;
  T1Timer();
  PB1.repaint();
}

void Tfhestor::D9C() {
  if (!sliding_ || finished_ || !puzzle_.hint()) return;
  startTicks_ -= kHintPenaltyMs;
  T1Timer();
  PB1.repaint();
}

void Tfhestor::D2C() {
  startTicks_ -= kSolutionPenaltyMs;
  showingSolution_ = true;
  PB1.repaint();
  solutionTimer_.start(kSolutionShownMs);
}

void Tfhestor::D3C() {
  if (pendingScore_ < 0) return;
  base::showHighScores(base::spielname, pendingScore_);
  pendingScore_ = 0;
}

void Tfhestor::T1Timer() {
  const std::int64_t seconds = std::max<std::int64_t>(0, (platform::ticks() - startTicks_) / 1000);
  L2.setCaption(fmt::format("Zeit  {}:{:02d} min", seconds / 60, seconds % 60));
}

void Tfhestor::afterMove() {
  if (finished_) return;
  PB1.repaint();
}

ui::Bitmap Tfhestor::tile(int column, int row) const {
  const int size = puzzle_.cut().size;
  const ui::Bitmap square = picture_.copy({(column - 1) * size, (row - 1) * size, column * size, row * size});
  // Turned clockwise: the layer turns counter-clockwise.
  return square.rotated((4 - puzzle_.rotationOf(column, row)) % 4);
}

double Tfhestor::scale() const {
  const int margin = sliding_ ? kArrowMargin : 0;
  return std::max(
      0.1, std::min(PB1.width() / double(kPictureWidth + margin), PB1.height() / double(kPictureHeight + margin)));
}

void Tfhestor::drawArrows(ui::Canvas& canvas) const {
  canvas.pen = {ui::Color(0, 0, 128), 1};
  canvas.brush = ui::Brush(ui::Color(70, 110, 200));
  // An arrow pointing left, about its tip, and the same turned to point up.
  const ui::Vec2 shape[] = {{0, 0}, {16, -16}, {16, -7}, {36, -7}, {36, 7}, {16, 7}, {16, 16}};
  for (int row = 0; row < 3; ++row) {
    std::vector<ui::Vec2> points;
    for (const ui::Vec2 p : shape) points.push_back({kPictureWidth + 10 + p.x, 160.0 * row + 80 + p.y});
    canvas.polygon(points);
  }
  for (int column = 0; column < 4; ++column) {
    std::vector<ui::Vec2> points;
    for (const ui::Vec2 p : shape) points.push_back({160.0 * column + 80 + p.y, kPictureHeight + 10 + p.x});
    canvas.polygon(points);
  }
}

bool Tfhestor::pressArrow(int x, int y) {
  if (x >= kPictureWidth && x < kPictureWidth + kArrowMargin && y >= 0 && y < kPictureHeight) {
    puzzle_.shiftRow(y / 160 + 1);
  } else if (y >= kPictureHeight && y < kPictureHeight + kArrowMargin && x >= 0 && x < kPictureWidth) {
    puzzle_.shiftColumn(x / 160 + 1);
  } else {
    return false;
  }
  afterMove();
  return true;
}

int Tfhestor::slotAt(int x, int y) const {
  const TileCut cut = puzzle_.cut();
  return cut.columns * std::clamp(y / cut.size, 0, cut.rows - 1) + std::clamp(x / cut.size, 0, cut.columns - 1) + 1;
}

void Tfhestor::PB1P() {
  ui::Canvas& canvas = PB1.canvas();
  const auto saved = canvas.save();
  canvas.scale(scale());
  if (sliding_) drawArrows(canvas);
  if (showingSolution_) {
    canvas.draw(0, 0, picture_);
    return;
  }
  const TileCut cut = puzzle_.cut();
  const auto place = [&](int slot) {
    return ui::Point{(slot - 1) % cut.columns * cut.size, (slot - 1) / cut.columns * cut.size};
  };
  for (int i = 1; i <= cut.columns; ++i) {
    for (int j = 1; j <= cut.rows; ++j) {
      if (dragging_ && puzzle_.slotOf(i, j) == draggedSlot_) continue;
      const ui::Point at = place(puzzle_.slotOf(i, j));
      canvas.draw(at.x, at.y, tile(i, j));
    }
  }
  if (dragging_) {
    const auto [i, j] = puzzle_.tileAt(draggedSlot_);
    const ui::Point at = place(draggedSlot_);
    canvas.draw(at.x - offset_.x, at.y - offset_.y, tile(i, j));
  }
  L10.setCaption("Züge " + std::to_string(puzzle_.moves()));
  const int correct = puzzle_.correct();
  L3.setCaption(sliding_ ? "noch " + std::to_string(puzzle_.hints().size()) + " Züge"
                         : "korrekte Teile " + std::to_string(correct));
  if (correct == cut.tiles() && !finished_) {
    const std::int64_t seconds = (platform::ticks() - startTicks_) / 1000;
    const int score = picturePuzzleScore(puzzle_.sizeIndex(), puzzle_.moves(), seconds);
    Timer1.stop();
    finished_ = true;
    pendingScore_ = score;
    ui::showMessage("Gratulation! Das Bild ist zusammengesetzt! " + std::to_string(score) + " Punkte");
    D3C();
  }
}

void Tfhestor::PB1MD(const ui::MouseEvent& mouse) {
  played_ = true;
  const int x = static_cast<int>(mouse.x / scale()), y = static_cast<int>(mouse.y / scale());
  if (sliding_) {
    if (!finished_ && mouse.button == ui::MouseButton::Left) pressArrow(x, y);
    return;
  }
  if (finished_ || x >= kPictureWidth || y >= kPictureHeight) return;
  if (mouse.button == ui::MouseButton::Left) {
    draggedSlot_ = slotAt(x, y);
    grab_ = {x, y};
    offset_ = {};
    dragging_ = true;
  } else if (mouse.button == ui::MouseButton::Right) {
    puzzle_.turnSlot(slotAt(x, y));
    PB1.repaint();
  }
}

void Tfhestor::PB1MM(const ui::MouseEvent& mouse) {
  if (!dragging_) return;
  offset_ = grab_ - ui::Point{static_cast<int>(mouse.x / scale()), static_cast<int>(mouse.y / scale())};
  PB1.repaint();
}

void Tfhestor::PB1MU(const ui::MouseEvent& mouse) {
  if (!dragging_) return;
  dragging_ = false;
  puzzle_.swapSlots(draggedSlot_, slotAt(static_cast<int>(mouse.x / scale()), static_cast<int>(mouse.y / scale())));
  PB1.repaint();
}

}  // namespace puzzles
