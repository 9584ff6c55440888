#pragma once

#include <vector>

#include "base/tool_button.h"
#include "platform/ui/fields.h"
#include "platform/ui/form.h"
#include "platform/ui/image_file.h"
#include "platform/ui/paint_box.h"
#include "platform/ui/panels.h"
#include "platform/ui/timer.h"

namespace shell {

/// Plays the animation of an animation link in a loop, with buttons to step through its frames.
class TGifform : public ui::Form {
 public:
  explicit TGifform(std::string_view gifname);

 private:
  int frameCount() const { return static_cast<int>(frames_.size()); }
  void step(int frames) { rx1.setValue((rx1.value() + frames + frameCount()) % frameCount()); }
  void play(bool playing);
  void showFrame();

  const std::vector<ui::AnimationFrame> frames_;
  bool playing_ = false;

  ui::SidePanel bar_{*this, ui::dockBottom() | ui::padding(4)};
  ui::Row B6{bar_, ui::spacing(2)};
  base::ToolButton B4{B6, base::Glyph::Play, "Abspielen", [this] { play(true); }};
  base::ToolButton b8{B6, base::Glyph::Stop, "Anhalten", [this] { play(false); }};
  base::ToolButton B5{B6, base::Glyph::First, "Erstes Bild", [this] { rx1.setValue(0); }};
  base::ToolButton B1{B6, base::Glyph::Left, "Voriges Bild", [this] { step(-1); }};
  base::ToolButton B3{B6, base::Glyph::Right, "Nächstes Bild", [this] { step(1); }};
  base::ToolButton B2{B6, base::Glyph::Last, "Letztes Bild", [this] { rx1.setValue(frameCount() - 1); }};
  ui::TrackBar rx1{B6, "", {0, frameCount() - 1}, [this] { showFrame(); }, ui::grow() | ui::name("Bildnummer")};
  ui::Image image_{*this, ui::ImageFit::Center, ui::dockClient()};
  ui::Timer timer_{*this, [this] { step(1); }};
};

}  // namespace shell
