#include "shell/windows/animation_viewer.h"

#include <algorithm>

#include "base/globals.h"
#include "base/pictures.h"
#include "platform/ui/application.h"

namespace shell {
namespace {

constexpr ui::Size kSmallestPicture{340, 70};
constexpr int kBorder = 16;
constexpr int kShortestFrame = 20;  // milliseconds

}  // namespace

TGifform::TGifform(std::string_view gifname)
    : Form(base::kProductTitle), frames_(ui::decodeAnimation(base::PictureLibrary{"ipsoga"}.read(gifname))) {
  const ui::Size picture = frames_.at(0).picture.size();
  const ui::Size screen = ui::screenSize();
  setWidth(std::min(std::max(picture.width, kSmallestPicture.width) + kBorder, screen.width));
  setHeight(std::min(std::max(picture.height, kSmallestPicture.height) + kBorder + bar_.height(), screen.height));
  B6.setEnabled(frameCount() > 1);
  addShortcut("Esc", [this] { close(); });
  play(frameCount() > 1);
}

void TGifform::play(bool playing) {
  playing_ = playing;
  showFrame();
}

void TGifform::showFrame() {
  const ui::AnimationFrame& frame = frames_.at(rx1.value());
  image_.setPicture(frame.picture);
  timer_.setInterval(playing_ ? std::max(frame.milliseconds, kShortestFrame) : 0);
  B4.setEnabled(!playing_);
  b8.setEnabled(playing_);
  B5.setEnabled(rx1.value() > 0);
  B2.setEnabled(rx1.value() < frameCount() - 1);
}

}  // namespace shell
