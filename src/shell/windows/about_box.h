#pragma once

#include "platform/ui/fields.h"
#include "platform/ui/form.h"
#include "platform/ui/paint_box.h"
#include "platform/ui/panels.h"

namespace shell {

/// The about box: emblem, version, date of the program file and the terms of use.
class TF35 : public ui::Form {
 public:
  TF35();

 private:
  ui::SidePanel side_{*this, ui::dockLeft(240) | ui::padding(20)};
  ui::Image I1{side_};
  ui::Label L1{side_, "", ui::fontSize(16) | ui::bold() | ui::alignCenter() | ui::textColor(ui::theme::kHeading)};
  ui::Label L3{side_, "", ui::alignCenter() | ui::name("Version")};
  ui::Panel text_{*this, ui::dockClient() | ui::padding(14)};
  ui::Memo Me1{text_, ui::readOnly() | ui::borderless() | ui::background(ui::kWhite)};
};

}  // namespace shell
