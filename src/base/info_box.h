#pragma once

#include "platform/ui/form.h"
#include "platform/ui/paint_box.h"
#include "platform/ui/panels.h"

namespace base {

/// The about box of the side programs: product title, the program's picture, version and build time.
class TInfo2Form : public ui::Form {
 public:
  explicit TInfo2Form(const ui::Bitmap& programPicture);

 private:
  ui::Label L1{*this, "", ui::fontSize(16) | ui::bold() | ui::alignCenter() | ui::textColor(ui::theme::kHeading)};
  ui::Row details_{*this, ui::spacing(20)};
  ui::Image I1{details_, ui::ImageFit::Contain, ui::size(64, 64)};
  ui::Label L3{details_, "", ui::alignRight() | ui::noWrap() | ui::grow() | ui::name("Version")};
};

}  // namespace base
