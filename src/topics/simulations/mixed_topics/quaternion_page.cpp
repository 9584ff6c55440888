#include "topics/simulations/mixed_topics/quaternion_page.h"

#include <string>

#include "base/number_text.h"
#include "platform/ui/dialogs.h"
#include "topics/simulations/mixed_topics/mixed_window.h"

namespace topics::simulations {

QuaternionPage::QuaternionPage(base::PageWindow& window) : Page(window) {
  LB1.setTabStops({190});
  onEnter = [this] { D8C(); };
  resultText = [this] { return LB1.items(); };
  D8C();
}

std::optional<TQuaternion> QuaternionPage::readQuaternion(std::string_view name,
                                                          const std::array<ui::Edit*, 4>& fields) {
  static constexpr const char* kParts[] = {"a", "b", "c", "d"};
  std::array<double, 4> parts{};
  for (std::size_t n = 0; n < fields.size(); ++n) {
    const std::optional<double> value = base::feldzahlgeprueft(fields[n]->text());
    if (!value) {
      ui::showMessage("Der Teil " + std::string(kParts[n]) + " von " + std::string(name) + " ist keine Zahl.");
      fields[n]->setFocus();
      return {};
    }
    parts[n] = *value;
  }
  return TQuaternion{parts[0], parts[1], parts[2], parts[3]};
}

void QuaternionPage::D8C() {
  const std::optional<TQuaternion> q1 = readQuaternion("Q1", {&eq1, &eq2, &eq3, &eq4});
  if (!q1) return;
  const std::optional<TQuaternion> q2 = readQuaternion("Q2", {&eq5, &eq6, &eq7, &eq8});
  if (!q2) return;
  LB1.setItems(quaternionResults(*q1, *q2));
}

const base::PageRegistration<QuaternionPage> registration(
    {.program = Tpformx11::kProgram, .page = Tpformx11::kQuaternions, .title = "Quaternionen", .helpContext = 836});

}  // namespace topics::simulations
