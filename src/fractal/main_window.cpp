#include "fractal/main_window.h"

#include <algorithm>

#include "base/globals.h"
#include "base/info_box.h"
#include "base/launch.h"
#include "base/number_text.h"
#include "base/packed_file.h"
#include "base/pictures.h"
#include "base/resources.h"
#include "fractal/decompressor.h"
#include "pages/help_viewer.h"
#include "platform/checked.h"
#include "platform/clock.h"
#include "platform/error.h"
#include "platform/format.h"
#include "platform/text.h"
#include "platform/ui/application.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/image_file.h"

namespace fractal {
namespace {

constexpr base::PictureLibrary kPictures{"qindorf"};
constexpr int kHelpContext = 951;
constexpr char kCodeFilter[] = "fraktal komprimiertes Bild (*.fci)|*.fci";
constexpr char kBitmapFilter[] = "Bitmaps (*.bmp)|*.bmp";
constexpr int kProgressMilliseconds = 50;
constexpr int kPassMilliseconds = 120;

/// What a side of the window says while it has no picture.
struct Invitation {
  std::string_view picture;
  std::string_view title;
  std::string_view text;
};

constexpr Invitation kEncodingInvitation{
    "encoding", "Ein Bild aus seinen eigenen Teilen",
    "Zu jedem kleinen Block eines Bildes wird ein doppelt so großer gesucht, der "
    "ihm ähnlich sieht. Gespeichert wird nur, wo "
    "dieser liegt, wie er zu drehen oder zu spiegeln ist und um wie viel er heller "
    "oder dunkler werden muss.\n\nBeginnen Sie "
    "mit „Bild wählen“. Die Kompressionsrate ist die "
    "Seitenlänge der Blöcke."};
constexpr Invitation kDecodingInvitation{
    "decoding", "Aus Grau entsteht das Bild",
    "Wendet man die gespeicherten Vorschriften immer wieder auf eine graue Fläche an, so tritt das Bild hervor: Es ist "
    "ihr "
    "Fixpunkt.\n\nWählen "
    "Sie ein Beispiel oder laden Sie ein Fraktalbild, und drücken Sie „Entpacken“."};

/// What a picture keeps free of the edges of its box, as in the other windows.
constexpr double kMargin = 10;

void invite(ui::Canvas& canvas, const Invitation& invitation) {
  const double middle = canvas.width() / 2.0;
  const double top = std::max(kMargin, canvas.height() / 2.0 - 190);
  canvas.stretchDraw({middle - 170, top, middle + 170, top + 160}, kPictures(invitation.picture));
  canvas.brush = ui::Brush::clear();
  canvas.font = {.size = 12, .color = ui::theme::kHeading, .bold = true};
  canvas.textOut(middle - 170, top + 180, invitation.title);
  canvas.font = {.color = ui::theme::kText};
  canvas.textBlock({middle - 170, top + 212}, 340, invitation.text);
}

/// In the middle, and reduced if there is too little room within the margin.
void showPicture(ui::Canvas& canvas, const ui::Bitmap& picture, const Invitation& otherwise) {
  if (picture.empty()) return invite(canvas, otherwise);
  const double scale = std::max(0.0, std::min({1.0, (canvas.width() - 2 * kMargin) / picture.width(),
                                               (canvas.height() - 2 * kMargin) / picture.height()}));
  const ui::Vec2 extent = ui::Vec2{picture.width(), picture.height()} * scale;
  const ui::Vec2 corner = ui::toPoint((ui::Vec2{canvas.width(), canvas.height()} - extent) / 2);
  canvas.stretchDraw({corner, corner + extent}, picture);
}

}  // namespace

std::string remainingTimeText(double percent, double elapsedSeconds) {
  const std::int64_t seconds = platform::floorToInt64((100 / percent - 1) * elapsedSeconds);
  return fmt::format("Zeitbedarf: {} min {} s", seconds / 60, seconds % 60);
}

TfMForm::TfMForm() : Form(fmt::format("{} - {}", base::kProductTitle, kProgramTitle), {1008, 729}) {
  setIcon(kPictures("icon"));
  setMinimumSize({1000, 600});
  Image1.onPaint = [this] { showPicture(Image1.canvas(), source_, kEncodingInvitation); };
  Image2.onPaint = [this] { showPicture(Image2.canvas(), decoded_, kDecodingInvitation); };
  SpeedButton1.onClick = [] { base::TInfo2Form(kPictures("icon")).showModal(); };
  onResize = [this] { Image2.setWidth((width() - kListWidth) / 2); };
  onClose = [this] { abortEncoding(); };
  addShortcut("Esc", [this] { close(); });
  addShortcut("F1", [] { base::hilfeaufrufen(kHelpContext); });
  pages::installHelpViewer();
  setActivity(Activity::None);
}

void TfMForm::setActivity(Activity activity) {
  const bool idle = activity == Activity::None;
  for (ui::Control* control : std::initializer_list<ui::Control*>{&D1, &cbx, &d4, &cb2}) control->setEnabled(idle);
  D2.setEnabled(idle && !source_.empty() && !sourceEncoded_);
  d3.setEnabled(activity == Activity::Encoding);
  d5.setEnabled(idle && model_.has_value());
  Button1.setEnabled(idle && !decoded_.empty());
  progressTimer_.setInterval(activity == Activity::Encoding ? kProgressMilliseconds : 0);
}

void TfMForm::choosePicture() {
  const auto file =
      ui::openFileDialog({.filter = kBitmapFilter, .defaultExtension = "bmp", .folder = base::programmordner});
  if (!file) return;
  source_ = ui::loadImage(file->path);
  sourceEncoded_ = false;
  l1.setCaption(fmt::format("Bildgröße: {} X {}", source_.width(), source_.height()));
  Image1.invalidate();
  setActivity(Activity::None);
}

void TfMForm::startEncoding() {
  compressor_.emplace(TMonochromeImage(source_), blockSize());
  encoded_.reset();
  encodingStart_ = platform::ticks();
  setActivity(Activity::Encoding);
  EncoderThread.start([this] { encoded_ = compressor_->Compress([this] { return EncoderThread.stopRequested(); }); },
                      [this] { Finish(); });
}

void TfMForm::abortEncoding() {
  EncoderThread.stop();
  setActivity(Activity::None);
}

void TfMForm::ShowProgress() {
  const double percent = compressor_->progress();
  if (percent == 0) return;
  l3.setCaption("Berechnungsfortschritt: " + base::significantText(percent, 4) + " %");
  L5.setCaption(remainingTimeText(percent, static_cast<double>(platform::ticks() - encodingStart_) / 1000));
}

void TfMForm::Finish() {
  ShowProgress();
  setActivity(Activity::None);
  if (!encoded_) return;
  // The codes are kept nowhere but in the file: a cancelled dialog or a failed write asks before they are let go, and
  // "Nein" offers the dialog again.
  for (std::optional<std::string> unsaved = saveCodes(); unsaved; unsaved = saveCodes()) {
    if (ui::confirmLoss(*unsaved + "Die Codes des Bildes sind nicht gespeichert und gehen verloren.\n\n"
                                   "Codes trotzdem verwerfen?",
                        "Nicht gespeichert"))
      break;
  }
  sourceEncoded_ = true;
  setActivity(Activity::None);
}

std::optional<std::string> TfMForm::saveCodes() {
  const auto file =
      ui::saveFileDialog({.title = "Fraktal-Bild speichern:", .filter = kCodeFilter, .defaultExtension = "fci"});
  if (!file) return "";
  try {
    encoded_->SaveToFile(file->path);
  } catch (const platform::FileError& error) {
    return std::string(error.what()) + "\n\n";
  }
  ListBox1.setItems(encoded_->lines());
  return std::nullopt;
}

void TfMForm::loadCodeFile() {
  const auto file = ui::openFileDialog(
      {.title = "fraktal komprimiertes Bild laden", .filter = kCodeFilter, .defaultExtension = "fci"});
  if (file) useCodes(TFractalImageModel::LinesOfFile(file->path));
}

void TfMForm::loadSample() {
  if (cb2.index() > 0) useCodes(base::loadTextResource("qindorf", fmt::format("F{}", cb2.index())));
}

void TfMForm::useCodes(const std::vector<std::string>& lines) {
  model_ = TFractalImageModel::LoadFromList(lines);
  ListBox1.setItems(lines);
  cbx.setIndex(model_->blockSize - kMinBlockSize);
  setActivity(Activity::None);
}

void TfMForm::decode() {
  TFractalDecompressor decompressor(*model_, blockSize());
  decoded_ = decompressor.image().toBitmap();
  setActivity(Activity::Decoding);
  for (int pass = 1; pass <= TFractalDecompressor::kPasses; ++pass) {
    decompressor.Iterate();
    decoded_ = decompressor.image().toBitmap();
    Image2.invalidate();
    Label1.setCaption(fmt::format("Iterationen: {}", pass));
    if (!ui::wait(kPassMilliseconds)) break;
  }
  setActivity(Activity::None);
}

void TfMForm::saveDecodedPicture() {
  const auto file = ui::saveFileDialog({.filter = kBitmapFilter, .defaultExtension = "bmp"});
  if (file) ui::saveImage(decoded_, file->path, ui::ImageFormat::Bmp);
}

}  // namespace fractal
