#pragma once

#include "astro/earth/places.h"
#include "base/tool_window.h"
#include "platform/ui/controls.h"

namespace astro {

/// A drop-down list of the place library.
class PlaceChoice : public ui::ComboBox {
 public:
  /// `initial` is offered even if the library lacks it.
  PlaceChoice(ui::Container& parent, std::string_view caption, const Place& initial, ui::Handler onChoose = {},
              const ui::Options& options = {});

  const Place& place() const { return place_; }

 private:
  PlaceList places_ = PlaceList::load();
  Place place_;
};

/// The list at the right end of a tool bar that sets the observer of the whole program.
class ObserverChoice {
 public:
  ObserverChoice(base::ToolWindow& window, ui::Handler onChange);

 private:
  ui::Handler onChange_;
  ui::Spacer beforeChoice_;
  PlaceChoice ComboBox1;
};

/// "Beobachtungsort: Berlin, D"
std::string observerCaption();

}  // namespace astro
