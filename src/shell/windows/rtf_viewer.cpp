#include "shell/windows/rtf_viewer.h"

#include <algorithm>

#include "platform/files.h"
#include "platform/format.h"
#include "platform/ui/clipboard.h"
#include "platform/ui/dialogs.h"
#include "shell/lexicon/rtf.h"

namespace shell {
namespace {

constexpr int kHelpContext = 1;
constexpr int kSmallestFont = 6;
constexpr int kLargestFont = 48;

}  // namespace

Trtfform::Trtfform(const std::string& rtfPath, const ui::Bitmap& picture)
    : ToolWindow("Text der Lexikonseite", kHelpContext), rtf_(platform::readFile(rtfPath)) {
  I1.setPicture(picture);
  P4.setVisible(!picture.empty());
  S1.setEnabled(!picture.empty());
  S1.button.setHint("Bild kopieren");
  changeFontSize(0);
}

void Trtfform::changeFontSize(int points) {
  fontSize_ = std::clamp(fontSize_ + points, kSmallestFont, kLargestFont);
  R1.setFontSize(fontSize_);
  R1.setHtml(rtfToHtml(rtf_));
}

std::string Trtfform::rtf() const { return platform::replaceAll(rtf_, "\\fs20", fmt::format("\\fs{}", 2 * fontSize_)); }

void Trtfform::copyAll() { ui::clipboard::setRichText(rtf(), rtfToText(rtf_)); }

void Trtfform::save() {
  const auto file = ui::saveFileDialog({.filter = "Rich Text Format (*.rtf)|*.rtf", .defaultExtension = "rtf"});
  if (file) platform::writeFile(file->path, rtf());
}

}  // namespace shell
