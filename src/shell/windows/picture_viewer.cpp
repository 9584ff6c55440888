#include "shell/windows/picture_viewer.h"

#include <algorithm>

#include "base/globals.h"
#include "base/picture_output.h"
#include "base/pictures.h"
#include "platform/text.h"
#include "platform/ui/application.h"
#include "platform/ui/image_file.h"

namespace shell {
namespace {

constexpr int kFrameHeight = 30;
constexpr ui::Size kSmallestSize{160, 60};

ui::Bitmap loadExtraPicture(const std::string& name) {
  const std::string file = base::bildordner + platform::replaceAll(name, "\\", "/");
  switch (name.empty() ? ' ' : platform::toUpper(name).front()) {
    case 'A':
    case 'K': return base::faxilojpegladen(name);
    case 'B': return ui::loadImage(file + ".gif");
    case 'H': return base::osmeda2jpegladen(name);
    case 'J': return base::osmedajpegladen(name);
    case 'P': return base::hestorjpegladen(name);
    case 'W': return base::bilderbmpladen(name);
    case 'X':
      return platform::contains(name, "\\") ? base::jpegladen(file + ".jpg") : base::PictureLibrary{"gimtel"}(name);
    case 'Y': return base::quenorgifladen(name);
    case '~': return base::drumeljpegladen("x" + name.substr(1));
    default: return {};
  }
}

}  // namespace

Tzusatzbild::Tzusatzbild(const std::string& zusatzbildname) : Form(base::kProductTitle) {
  const ui::Bitmap picture = loadExtraPicture(zusatzbildname);
  const ui::Size screen = ui::screenSize();
  I1.setPicture(picture);
  setSize(std::min(std::max(picture.width(), kSmallestSize.width), screen.width),
          std::min(std::max(picture.height(), kSmallestSize.height), screen.height - kFrameHeight));
  menu_.add("Bild kopieren", [this] { base::bildkopieren(I1); });
  menu_.add("Bild drucken", [this] { base::bilddrucken(I1); });
  I1.setPopupMenu(&menu_);
  addShortcut("Esc", [this] { close(); });
}

}  // namespace shell
