#include "base/print_progress.h"

#include <algorithm>
#include <string>

#include "base/globals.h"
#include "platform/clock.h"
#include "platform/format.h"
#include "platform/ui/application.h"
#include "platform/ui/buttons.h"
#include "platform/ui/fields.h"
#include "platform/ui/form.h"
#include "platform/ui/panels.h"

namespace base {

struct PrintProgress::Window : ui::Form {
  explicit Window(bool& stopped) : Form(kProductTitle), stopped_(stopped) {
    bar.setRange(0, 1000);
    onCloseQuery = [this] {
      stopped_ = true;
      return true;
    };
    addShortcut("Esc", [this] { stopped_ = true; });
  }

  bool& stopped_;
  ui::Label heading{*this, "Drucken …", ui::width(320)};
  ui::Label status{*this, "", ui::width(320) | ui::name("Fortschritt")};
  ui::ProgressBar bar{*this, ui::width(320)};
  ui::Button stop{*this, "Abbruch", [this] { stopped_ = true; }};
};

namespace {

/// 30.583, with the dots of German numbers.
std::string grouped(int number) {
  std::string digits = std::to_string(number);
  for (int i = static_cast<int>(digits.size()) - 3; i > 0; i -= 3) digits.insert(static_cast<std::size_t>(i), ".");
  return digits;
}

}  // namespace

PrintProgress::PrintProgress() : showAt_(platform::realTicks() + kShownAfterMs) {}

PrintProgress::~PrintProgress() {
  if (window_ && window_->isOpen()) window_->close();
}

bool PrintProgress::advance(std::string_view what, int done, int total) {
  const bool going = ui::processMessages([&] {
    if (stopped_ || (!window_ && platform::realTicks() < showAt_)) return;
    if (!window_) {
      window_ = std::make_unique<Window>(stopped_);
      window_->show();
    }
    window_->status.setCaption(fmt::format("{} {} von {}", what, grouped(std::min(done + 1, total)), grouped(total)));
    window_->bar.setValue(static_cast<int>(1000.0 * done / std::max(total, 1)));
  });
  if (!going) stopped_ = true;
  return !stopped_;
}

}  // namespace base
