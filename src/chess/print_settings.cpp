#include "chess/print_settings.h"

#include "base/launch.h"

namespace chess {
namespace {

constexpr int kHelpContext = 2;

}  // namespace

Tdruckein::Tdruckein() : Form("Druckeinstellung") {
  FB1.setText(base::druckschrift);
  showSample();
  addShortcut("Esc", [this] { close(); });
  addShortcut("Enter", [this] { accept(); });
  addShortcut("F1", [] { base::hilfeaufrufen(kHelpContext); });
}

void Tdruckein::showSample() { L7.setFont({.name = FB1.text(), .size = static_cast<double>(T5.value())}); }

void Tdruckein::accept() {
  margins_.store();
  base::senkrechtdrucken = CB1.checked();
  base::druckschrift = FB1.text();
  close(ui::ModalResult::Ok);
}

}  // namespace chess
