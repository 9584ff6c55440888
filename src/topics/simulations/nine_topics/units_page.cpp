#include "topics/simulations/nine_topics/units_page.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "base/field_reading.h"
#include "base/globals.h"
#include "base/number_text.h"
#include "base/packed_file.h"
#include "base/resources.h"
#include "base/user_files.h"
#include "platform/text.h"
#include "platform/ui/dialogs.h"
#include "topics/simulations/nine_topics/nine_topics_window.h"
#include "topics/simulations/nine_topics/stepped_number_text.h"

namespace topics::simulations {

namespace {

constexpr const char* kUnitFile = "meinh.c00";

std::vector<std::string> quantityCaptions() { return {kQuantities.begin(), kQuantities.end()}; }

/// The user's table, or the one that comes with the program when the user's is missing or damaged.
constexpr platform::FileLimits kUnitLimits{.bytes = 4 << 20, .lines = 100000, .lineLength = 400};

std::vector<std::string> loadUnits() {
  const auto lines = base::loadUserList(base::nutzerordner + kUnitFile, kUnitLimits,
                                        "Es gelten die mitgelieferten Maßeinheiten.", {}, UnitTable::flaw);
  return lines ? *lines : base::loadTextResource("plavine", "meinh");
}

}  // namespace

UnitsPage::UnitsPage(base::PageWindow& window)
    : Page(window),
      table_(loadUnits()),
      TC1(
          *this, quantityCaptions(), [this] { TC1Change(); }, ui::dockClient() | ui::name("Größe")) {
  LB3.onClick = [this] { LB3C(); };
  LB4.onClick = [this] { LB3C(); };
  resultText = [this] { return unitText(); };
  onEnter = [this] {
    LB3C();
    base::readNumber(E14);  // Enter names a value that is no number
  };
  TC1Change();
}

void UnitsPage::TC1Change() {
  groesse = TC1.index();
  L16.setCaption(std::string(kQuantities[groesse]) + " ");
  const std::vector<std::string> names = table_.units(groesse);
  for (ui::ListBox* list : {&LB3, &LB4, &LB5}) list->setItems(names);
  L26.setCaption(std::to_string(names.size()) + " Einheiten");
  LB3.setIndex(0);
  LB4.setIndex(names.size() > 1 ? 1 : 0);
  LB5.setIndex(0);
  LB3C();
}

std::optional<double> UnitsPage::factorOf(const ui::ListBox& list) const {
  if (list.index() < 0) return {};
  return table_.factor(groesse, list.currentItem());
}

void UnitsPage::LB3C() {
  const std::optional<double> from = factorOf(LB3), to = factorOf(LB4);
  if (!from || !to || *from == 0) {  // no result of the last pair of units stays
    L21.setCaption("–");
    L20.setCaption(from && to ? "Die Ausgangseinheit hat den Umrechnungsfaktor 0." : "–");
    return;
  }
  const double ratio = *to / *from;
  L21.setCaption("1 : " + zahlzutextgestuft(ratio));
  // This runs on every keystroke, so a value that is no number is named in the result, not in a message box.
  const base::FieldReading value = base::readFieldText(E14.text(), E14.fieldRule(), base::fieldName(E14));
  if (!value.taken()) {
    L20.setCaption(value.refusal);
    return;
  }
  const double result = value.value * ratio;
  L20.setCaption(base::showable(result) ? zahlzutextgestuft(result) : "außerhalb des Zahlbereichs");
}

void UnitsPage::I2Click() {
  const int from = LB3.index();
  LB3.setIndex(LB4.index());
  LB4.setIndex(from);
  LB3C();
  base::readNumber(E14);  // names a value that is no number
}

void UnitsPage::B6C() {
  if (LB5.index() < 0) return;
  const std::string name = platform::trim(platform::asOneLine(E15.text()));  // a name is one line of the table
  const double count = base::readNumber(E16), reference = base::readNumber(E17);
  UnitTable table = table_;
  if (const auto refusal = table.add(groesse, name, count, reference, LB5.currentItem())) {
    ui::showMessage(*refusal);
    return;
  }
  if (!save(table)) return;
  table_ = std::move(table);
  for (ui::ListBox* list : {&LB3, &LB4, &LB5}) list->add(name);
  L26.setCaption(std::to_string(LB3.count()) + " Einheiten");
}

void UnitsPage::B7C() {
  const int chosen = LB5.index();
  if (chosen <= 0) return;  // the first unit of the list stays
  const std::string name = LB5.currentItem();
  for (ui::ListBox* list : {&LB3, &LB4, &LB5}) list->remove(list->indexOf(name));
  table_.remove(groesse, name);
  L26.setCaption(std::to_string(LB3.count()) + " Einheiten");
  LB3C();
  save(table_);
}

bool UnitsPage::save(const UnitTable& table) {
  try {
    base::saveUserList(base::nutzerordner + kUnitFile, table.lines(), kUnitLimits, {}, UnitTable::flaw);
    return true;
  } catch (const platform::Error& error) {
    ui::showMessage(std::string("Die Maßeinheiten konnten nicht gespeichert werden: ") + error.what());
    return false;
  }
}

base::Lines UnitsPage::unitText() const {
  base::Lines lines{"Maßeinheiten: " + L16.caption()};
  const std::string target = LB4.index() >= 0 ? LB4.currentItem() : (LB4.count() > 0 ? LB4.item(0) : "");
  const std::optional<double> targetFactor = table_.factor(groesse, target);
  for (const std::string& unit : LB3.items()) {
    const std::optional<double> factor = table_.factor(groesse, unit);
    if (!factor || *factor == 0 || !targetFactor) continue;
    lines.push_back(unit + "\t1 : " + zahlzutextgestuft(*targetFactor / *factor) + " " + target);
  }
  return lines;
}

const base::PageRegistration<UnitsPage> registration(
    {.program = TFphy::kProgram, .page = TFphy::kUnits, .title = "Maßeinheiten", .helpContext = 583});

}  // namespace topics::simulations
