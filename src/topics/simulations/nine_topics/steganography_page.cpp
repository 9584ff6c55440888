#include "topics/simulations/nine_topics/steganography_page.h"

#include <cmath>
#include <string>

#include "base/dialogs.h"
#include "base/globals.h"
#include "platform/files.h"
#include "platform/text.h"
#include "platform/ui/application.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/image_file.h"
#include "topics/simulations/nine_topics/nine_topics_window.h"
#include "topics/simulations/nine_topics/steganography.h"

namespace topics::simulations {

namespace {

constexpr std::size_t kLongestTextFile = 50000;

/// The memo's text as the bytes that are hidden: one a character, lines ended by CR LF.
std::string textBytes(const std::string& text) {
  std::string withBreaks;
  for (const char c : text) {
    if (c == '\n') withBreaks += '\r';
    withBreaks += c;
  }
  return platform::toCp1252(withBreaks);
}

std::string memoText(const std::string& bytes) {
  std::string text = platform::fromCp1252(bytes.substr(0, bytes.find('\0')));
  std::erase(text, '\r');
  return text;
}

}  // namespace

SteganographyPage::SteganographyPage(base::PageWindow& window) : Page(window) {
  stopComputation = [this] {
    const bool running = !abbruch;
    abbruch = true;
    return running;
  };
  S17Click();
  M2.setText("Schreiben Sie hier Ihren Text und drücken Sie „Kodieren“.");
  typed_.keepAll();
}

void SteganographyPage::S17Click() {
  source_ = sampleSourcePicture();
  coded_ = sampleCodedPicture();
  delta_ = changedPixels(source_, coded_);
  I10.setPicture(source_);
  CB5.setChecked(false);
  CB5C();
}

void SteganographyPage::CB5C() { I8.setPicture(CB5.checked() ? delta_ : coded_); }

void SteganographyPage::S13C() {
  const auto choice = ui::openFileDialog({.title = "Bild laden", .filter = "Bitmaps (*.bmp)|*.bmp"});
  if (!choice) return;
  try {
    source_ = ui::loadImage(choice->path);
  } catch (const platform::Error& error) {
    ui::showMessage(error.what());
    return;
  }
  I10.setPicture(source_);
  delta_ = changedPixels(source_, coded_);
  CB5C();
}

void SteganographyPage::S10C() {
  const auto choice = ui::openFileDialog({.title = "Bild laden", .filter = "Bitmaps (*.bmp)|*.bmp"});
  if (!choice) return;
  try {
    coded_ = ui::loadImage(choice->path);
  } catch (const platform::Error& error) {
    ui::showMessage(error.what());
    return;
  }
  delta_ = changedPixels(source_, coded_);
  CB5C();
}

void SteganographyPage::savePicture(const ui::Bitmap& picture) {
  if (picture.empty()) return;
  const auto choice =
      ui::saveFileDialog({.title = "Bild speichern", .filter = "Abbildung (*.bmp)|*.bmp", .defaultExtension = "bmp"});
  if (!choice) return;
  try {
    ui::saveImage(picture, choice->path, ui::ImageFormat::Bmp);
  } catch (const platform::Error& error) {
    ui::showMessage(error.what());
  }
}

void SteganographyPage::S15Click() {
  try {
    // The reader's message names the limit and the file, whatever the size.
    if (const std::optional<platform::Lines> lines = base::loadText(kLongestTextFile)) M2.setLines(*lines);
  } catch (const platform::Error& error) {
    ui::showMessage(error.what());
  }
}

void SteganographyPage::S16Click() {
  if (!base::datenspeicherndialog()) return;
  try {
    platform::writeReadableText(base::dateiname, platform::split(M2.text(), '\n'));
    typed_.keep(M2);
  } catch (const platform::Error& error) {
    ui::showMessage(error.what());
  }
}

void SteganographyPage::setRunning(bool running) {
  D17.setVisible(!running);
  D21.setVisible(!running);
  D22.setVisible(running);
  abbruch = !running;
}

void SteganographyPage::showProgress(double fraction) {
  L83.setCaption(std::to_string(std::lround(100 * fraction)) + " %");
}

void SteganographyPage::D17C() {
  const std::string text = textBytes(M2.text());
  if (source_.empty()) {
    ui::showMessage("Bitte zuerst ein Originalbild laden.");
    return;
  }
  if (text.size() > steganographyCapacity(source_)) {
    ui::showMessage("Der Text hat " + std::to_string(text.size()) + " Zeichen, das Bild kann aber nur " +
                    std::to_string(steganographyCapacity(source_)) + " aufnehmen. Bitte den Text kürzen.");
    return;
  }
  CB5.setChecked(false);
  setRunning(true);
  coded_ = source_;
  std::size_t position = 0;
  bool stopped = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    showProgress(static_cast<double>(i + 1) / static_cast<double>(text.size()));
    ui::processMessages();
    if (abbruch) {
      stopped = true;
      break;
    }
    position = hideByte(coded_, static_cast<unsigned char>(text[i]), position);
  }
  delta_ = stopped ? coded_ : changedPixels(source_, coded_);
  CB5C();
  setRunning(false);
}

void SteganographyPage::D21C() {
  if (source_.empty()) {
    ui::showMessage("Bitte zuerst ein Originalbild laden.");
    return;
  }
  CB5.setChecked(false);
  CB5C();
  setRunning(true);
  M2.clear();
  HiddenBytes hidden;
  const int rows = source_.height();
  for (int y = 0; y < rows; ++y) {
    showProgress(rows > 1 ? static_cast<double>(y) / (rows - 1) : 1.0);
    ui::processMessages();
    if (abbruch) break;
    hidden.readRow(source_, coded_, y);
  }
  M2.setText(memoText(hidden.bytes));
  setRunning(false);
}

const base::PageRegistration<SteganographyPage> registration(
    {.program = TFphy::kProgram, .page = TFphy::kSteganography, .title = "Steganografie", .helpContext = 240});

}  // namespace topics::simulations
