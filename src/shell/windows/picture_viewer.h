#pragma once

#include "platform/ui/form.h"
#include "platform/ui/menu.h"
#include "platform/ui/paint_box.h"

namespace shell {

/// Shows the picture of a picture link. The first letter of its name tells where it is kept.
class Tzusatzbild : public ui::Form {
 public:
  explicit Tzusatzbild(const std::string& zusatzbildname);

 private:
  ui::PopupMenu menu_{*this};
  ui::Image I1{*this, ui::ImageFit::Center, ui::dockClient() | ui::name("Bild")};
};

}  // namespace shell
