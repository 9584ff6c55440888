#include "topics/simulations/playful/visual_cryptography_page.h"

#include <algorithm>

#include "base/folders.h"
#include "base/pictures.h"
#include "platform/error.h"
#include "platform/ui/canvas.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/image_file.h"
#include "topics/simulations/playful/playful_window.h"
#include "topics/simulations/playful/visual_cryptography.h"

namespace topics::simulations {
namespace {

/// The picture needs this much room; a smaller window scrolls.
constexpr ui::Size kSmallest{830, 570};
constexpr int kShareTop = 60;
constexpr std::string_view kShareFilter = "Geheimbild (*.bmp)|*.bmp";

ui::Bitmap withoutWhite(ui::Bitmap picture) {
  picture.makeTransparent(ui::kWhite);
  return picture;
}

/// A picture of the library at the size of a share.
ui::Bitmap sharePicture(std::string_view name) {
  ui::Bitmap picture = base::nivratgifladen(name);
  picture.resize(kShareWidth, kShareHeight);
  return picture;
}

}  // namespace

VisualCryptographyPage::VisualCryptographyPage(base::PageWindow& window) : Page(window) {
  geheimschrift_.name = "Verdana";
  geheimschrift_.size = 11;
  geheimschrift_.bold = true;
  share1_ = sharePicture("s30");
  original_ = base::nivratgifladen("s31");
  PB7.onMouseDown = [this](const ui::MouseEvent& event) { I2MD(event); };
  PB7.onMouseMove = [this](const ui::MouseEvent& event) { I2MM(event); };
  PB7.onMouseUp = [this](const ui::MouseEvent& event) { I2U(event); };
  area_.onResize = [this] { placePicture(); };
  PaintBox2Paint();
}

void VisualCryptographyPage::placePicture() {
  PB7.setBounds(0, 0, std::max(area_.width(), kSmallest.width), std::max(area_.height(), kSmallest.height));
}

void VisualCryptographyPage::PaintBox2Paint() {
  original_ = secretPicture(secretLines(E7.text(), geheimschrift_), geheimschrift_);
  share2_ = secondShare(share1_, original_);
  PB7.invalidate();
}

void VisualCryptographyPage::PB7P(ui::Canvas& canvas) const {
  const int m = canvas.width() / 2, q = (m - kShareWidth) / 2;
  canvas.clear(ui::kWhite);
  canvas.draw(m + q, kShareTop, withoutWhite(share1_));
  canvas.draw(m + q, schiebeposition_, withoutWhite(share2_));
  if (CB6.checked()) canvas.draw(q, 230, overlay(share1_, share2_));
  canvas.pen = ui::Pen{ui::kBlack};
  canvas.brush = ui::Brush(ui::kWhite);
  canvas.rectangle(q - 1, kShareTop - 1, q + kSecretWidth + 1, kShareTop + kSecretHeight + 1);
  canvas.draw(q, kShareTop, original_);
  canvas.brush = ui::Brush::clear();
  canvas.font = ui::Font{.name = "Verdana", .size = 12, .color = ui::kNavy, .bold = true};
  canvas.textOut(q, 25, "Original");
  if (CB6.checked()) canvas.textOut(q, 195, "Entschlüsseltes Bild");
  canvas.textOut(m + q, 25, "Geheimbild 1");
  canvas.textOut(m + q, 285, "Geheimbild 2");
  canvas.font = ui::Font{.name = "Verdana", .size = 10, .color = ui::kBlack};
  canvas.textOut(m + q, 540, "Mausklick und -bewegung auf das 2.Bild verschiebt dieses");
}

void VisualCryptographyPage::D4C() {
  const std::optional<ui::Font> chosen = ui::fontDialog(geheimschrift_);
  if (!chosen) return;
  geheimschrift_.name = chosen->name;
  geheimschrift_.size = chosen->size;
  geheimschrift_.bold = chosen->bold && !chosen->italic && !chosen->underline && !chosen->strikeOut;
  PaintBox2Paint();
}

void VisualCryptographyPage::useSecondShare(ui::Bitmap share) {
  E7.clear();
  PaintBox2Paint();
  share.resize(kShareWidth, kShareHeight);
  share2_ = std::move(share);
  PB7.invalidate();
}

void VisualCryptographyPage::S8Click() {
  const auto choice = ui::openFileDialog({.title = "Geheimbild 2 laden",
                                          .filter = std::string(kShareFilter),
                                          .defaultExtension = "bmp",
                                          .folder = base::dokumentenordner()});
  if (!choice) return;
  ui::Bitmap share;
  try {
    share = ui::loadImage(choice->path);
  } catch (const platform::Error& error) {
    ui::showError(error.what());
    return;
  }
  useSecondShare(std::move(share));
}

void VisualCryptographyPage::S9Click() {
  const auto choice = ui::saveFileDialog({.title = "Geheimbild 2 speichern",
                                          .filter = std::string(kShareFilter),
                                          .defaultExtension = "bmp",
                                          .folder = base::dokumentenordner()});
  if (!choice) return;
  try {
    ui::saveImage(share2_, choice->path, ui::ImageFormat::Bmp);
  } catch (const platform::Error& error) {
    ui::showError(error.what());
  }
}

void VisualCryptographyPage::S5C() {
  CB6.setChecked(false);
  useSecondShare(sharePicture("s30x"));
}

void VisualCryptographyPage::I2MD(const ui::MouseEvent& event) {
  mausy_ = event.y;
  ziehen_ = true;
}

void VisualCryptographyPage::I2MM(const ui::MouseEvent& event) {
  if (!ziehen_) return;
  const int dy = event.y - mausy_;
  schiebeposition_ = std::max(schiebeposition_ + dy, kShareTop);
  schiebeposition_ = std::min(schiebeposition_, PB7.height() - kShareHeight);
  mausy_ = event.y;
  PB7.invalidate();
}

void VisualCryptographyPage::I2U(const ui::MouseEvent& event) {
  if (!ziehen_) return;
  I2MM(event);
  ziehen_ = false;
}

const base::PageRegistration<VisualCryptographyPage> registration(
    {.program = TForm10::kProgram, .page = 8, .title = "Visuelle Kryptografie", .helpContext = 493});

}  // namespace topics::simulations
