#include "astro/windows/workbench/place_choice.h"

namespace astro {

PlaceChoice::PlaceChoice(ui::Container& parent, std::string_view caption, const Place& initial, ui::Handler onChoose,
                         const ui::Options& options)
    : ComboBox(parent, caption, {}, -1, {}, options), place_(initial) {
  places_.insert(initial);
  setItems(places_.names());
  setIndex(places_.indexOf(initial.name));
  onChange = [this, onChoose = std::move(onChoose)] {
    if (index() < 0) return;
    place_ = places_[index()];
    if (onChoose) onChoose();
  };
}

ObserverChoice::ObserverChoice(base::ToolWindow& window, ui::Handler onChange)
    : onChange_(std::move(onChange)),
      beforeChoice_(window.toolBar),
      ComboBox1(
          window.toolBar, "Ort", observer(),
          [this] {
            setObserver(ComboBox1.place());
            onChange_();
          },
          ui::width(240)) {}

std::string observerCaption() { return "Beobachtungsort: " + observer().name; }

}  // namespace astro
