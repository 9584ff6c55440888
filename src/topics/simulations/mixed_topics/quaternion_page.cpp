#include "topics/simulations/mixed_topics/quaternion_page.h"

#include <string>

#include "base/field_reading.h"
#include "topics/simulations/mixed_topics/mixed_window.h"

namespace topics::simulations {

QuaternionPage::QuaternionPage(base::PageWindow& window) : Page(window) {
  LB1.setTabStops({190});
  onEnter = [this] { D8C(); };
  resultText = [this] { return LB1.items(); };
  D8C();
}

TQuaternion QuaternionPage::readQuaternion(const std::array<ui::Edit*, 4>& fields) {
  return {base::readNumber(*fields[0]), base::readNumber(*fields[1]), base::readNumber(*fields[2]),
          base::readNumber(*fields[3])};
}

void QuaternionPage::D8C() {
  LB1.clear();  // a refused part leaves no results of the last quaternions
  const TQuaternion q1 = readQuaternion({&eq1, &eq2, &eq3, &eq4});
  const TQuaternion q2 = readQuaternion({&eq5, &eq6, &eq7, &eq8});
  LB1.setItems(quaternionResults(q1, q2));
}

const base::PageRegistration<QuaternionPage> registration(
    {.program = Tpformx11::kProgram, .page = Tpformx11::kQuaternions, .title = "Quaternionen", .helpContext = 836});

}  // namespace topics::simulations
