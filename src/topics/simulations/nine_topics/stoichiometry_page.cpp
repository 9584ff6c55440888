#include "topics/simulations/nine_topics/stoichiometry_page.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "base/chemical_formula.h"
#include "base/dialogs.h"
#include "base/field_reading.h"
#include "base/globals.h"
#include "base/number_text.h"
#include "base/packed_file.h"
#include "base/resources.h"
#include "base/user_files.h"
#include "platform/text.h"
#include "platform/ui/application.h"
#include "platform/ui/canvas.h"
#include "platform/ui/dialogs.h"
#include "topics/simulations/nine_topics/nine_topics_window.h"

namespace topics::simulations {

namespace {

constexpr const char* kReactionFile = "mreak.c00";
constexpr int kBlockLines = 1 + 2 * kSubstanceRows;  // "[" and the name, then name and formula of each row
/// A given mass in grams: a billion tonnes, so that every mass of the reaction stays a plain number.
constexpr double kLargestMass = 1e15;

/// A block begins with its "[" line and nothing else does, so that the file reads back as it was written.
std::string checkReactionLine(std::size_t index, const std::string& line) {
  const bool header = index % kBlockLines == 0;
  if (header != line.starts_with("[")) return header ? "Hier fehlt der Name einer Gleichung." : "Unerwartetes „[“.";
  return {};
}

/// The user's equations, or those that come with the program when the user's are missing or damaged.
constexpr platform::FileLimits kReactionLimits{.bytes = 4 << 20, .lines = 170000, .lineLength = 400};

std::vector<std::string> loadReactions() {
  const auto user = base::loadUserList(base::nutzerordner + kReactionFile, kReactionLimits,
                                       "Es gelten die mitgelieferten Reaktionsgleichungen.", checkReactionLine);
  std::vector<std::string> lines = user ? *user : base::loadTextResource("plavine", "mreak");
  // Empty rows at the end of the last block may have been lost with the file's last line breaks.
  while (lines.size() % kBlockLines != 0) lines.emplace_back();
  return lines;
}

std::vector<std::string> reactionNames(const std::vector<std::string>& reactions) {
  std::vector<std::string> names{"-"};
  for (const std::string& line : reactions) {
    if (line.starts_with("[")) names.push_back(line.substr(1));
  }
  return names;
}

}  // namespace

StoichiometryPage::Row::Row(ui::Container& table, int number, StoichiometryPage& page)
    : choice(
          table, "", number == 0, [&page, number] { page.stoffzeile = number; },
          ui::name("Zeile " + std::to_string(number + 1))),
      name(table, "", ui::width(180) | ui::name("Name " + std::to_string(number + 1))),
      formula(table, "", ui::width(130) | ui::bold() | ui::name("Formel " + std::to_string(number + 1))),
      mass(table, "", ui::width(100) | ui::alignRight() | ui::name("Molare Masse " + std::to_string(number + 1))),
      givenCell(table, ui::size(100, 26) | ui::padding(0)),
      given(givenCell, "", "",
            ui::width(100) | ui::name("Eingabewert " + std::to_string(number + 1)) |
                ui::takesNumberAbove(0, kLargestMass) | ui::mayBeEmpty() |
                ui::messageName("Eingabewert " + std::to_string(number + 1))),
      result(table, "",
             ui::width(130) | ui::alignRight() | ui::bold() | ui::name("Ergebnis " + std::to_string(number + 1))) {}

StoichiometryPage::StoichiometryPage(base::PageWindow& window) : Page(window) {
  for (const char* title : {"", "Name", "Formel", "Molare Masse", "Eingabewert", "Ergebnis"}) {
    tableCells_.push_back(std::make_unique<ui::Label>(rows_, title, ui::bold()));
  }
  for (int row = 0; row < kSubstanceRows; ++row) {
    if (row == 4) {
      tableCells_.push_back(std::make_unique<ui::Spacer>(rows_, 0));
      tableCells_.push_back(
          std::make_unique<ui::Label>(rows_, "Reaktionsprodukte", ui::bold() | ui::textColor(ui::Color{0, 0, 128})));
      for (int k = 0; k < 4; ++k) tableCells_.push_back(std::make_unique<ui::Spacer>(rows_, 0));
    }
    row_.push_back(std::make_unique<Row>(rows_, row, *this));
  }
  LB8.setItems(base::textlisteladen("celement"));
  LB9.setItems(base::textlisteladen("chem"));
  LB9.setTabStops({190});
  reactions_ = loadReactions();
  LB10.setItems(reactionNames(reactions_));
  LB8.onClick = [this] { LB8C(); };
  LB9.onClick = [this] { LB9C(); };
  LB10.onClick = [this] { LB10C(); };
  onEnter = [this] { D12C(); };
  stopComputation = [this] {
    const bool running = !abbruch;
    abbruch = true;
    return running;
  };
  for (ui::ListBox* list : {&LB8, &LB9}) list->setIndex(0);
  // An example to begin with: the first stored equation, balanced, with a mass given for its first substance.
  LB10.setIndex(LB10.count() > 1 ? 1 : 0);
  LB10C();
  if (molmasse[0] > 0) row_[0]->given.setText(base::zahlzutext(2 * molmasse[0], 1, 3));
  if (const Balancing found = balanceReaction(stoffformel); found.coefficients) {
    equation_ = equationText(stoffformel, found.coefficients);
    showMasses(*found.coefficients);
  }
}

void StoichiometryPage::setRow(int row, const std::string& name, const std::string& formula) {
  stoffname[row] = name;
  stoffformel[row] = formula;
}

void StoichiometryPage::LB8C() {
  const int index = LB8.index();
  if (index < 0) return;
  const bool element = LB8.currentItem() != "-" && index <= kElements;
  setRow(stoffzeile, element ? LB8.currentItem() : "", element ? std::string(elementTable()[index].symbol) : "");
  showRows();
}

void StoichiometryPage::LB9C() {
  if (LB9.index() < 0) return;
  const std::string line = LB9.currentItem();
  const std::size_t tab = line.find('\t');
  if (line == "-" || tab == std::string::npos) {
    setRow(stoffzeile, "", "");
  } else {
    setRow(stoffzeile, line.substr(0, tab), platform::trim(line.substr(tab + 1)));
  }
  showRows();
}

void StoichiometryPage::LB10C() {
  if (LB10.index() <= 0) return;
  const auto header = std::find(reactions_.begin(), reactions_.end(), "[" + LB10.currentItem());
  if (header == reactions_.end() || reactions_.end() - header < kBlockLines) return;
  for (int row = 0; row < kSubstanceRows; ++row) setRow(row, *(header + 1 + 2 * row), *(header + 2 + 2 * row));
  showRows();
}

void StoichiometryPage::showRows() {
  for (int row = 0; row < kSubstanceRows; ++row) {
    molmasse[row] = molarMass(atomCounts(stoffformel[row]));
    Row& controls = *row_[row];
    controls.name.setCaption(stoffname[row]);
    controls.formula.setCaption(stoffformel[row]);
    const bool known = molmasse[row] > 0;
    controls.mass.setCaption(known ? base::zahlzutext(molmasse[row], 1, 1) + " g/mol" : "");
    controls.given.setVisible(known);
    controls.result.setCaption("");
  }
  equation_ = equationText(stoffformel, std::nullopt);
  PB4.invalidate();
}

void StoichiometryPage::PB4P() {
  ui::Canvas& canvas = PB4.canvas();
  canvas.font.color = ui::kBlack;
  base::chemformelzeichnen(canvas, {20, 10}, equation_, 16, ui::kWhite, {PB4.width() * 1.0, 50.0});
}

void StoichiometryPage::D12C() {
  if (!abbruch) {
    abbruch = true;
    D12.setEnabled(true);
    return;
  }
  abbruch = false;
  D12.setEnabled(false);
  showRows();
  const Balancing found = balanceReaction(stoffformel, [this](double done) {
    progress_.setCaption(std::to_string(std::lround(100 * done)) + " %");
    ui::processMessages();
    return !abbruch;
  });
  progress_.setCaption("");
  if (found.tooManyElements) base::fehlermeldung(77);
  equation_ = found.coefficients ? equationText(stoffformel, found.coefficients) : "Keine Lösung !";
  PB4.invalidate();
  abbruch = true;
  D12.setEnabled(true);
  if (found.coefficients) showMasses(*found.coefficients);
}

void StoichiometryPage::showMasses(const Coefficients& coefficients) {
  for (int row = 0; row < kSubstanceRows; ++row) row_[row]->result.setCaption("");
  for (int row = 0; row < kSubstanceRows; ++row) {
    if (molmasse[row] <= 0) continue;
    // An empty field gives no mass; a mass that is none is named, with no masses of the last one left standing.
    const std::optional<double> mass = base::readOptionalNumber(row_[row]->given);
    if (!mass) continue;
    const auto masses = reactionMasses(coefficients, molmasse, row, *mass);
    for (int other = 0; other < kSubstanceRows; ++other) {
      const bool shown = masses[other] != 0 && std::isfinite(masses[other]);
      row_[other]->result.setCaption(shown ? base::zahlzutext(masses[other], 2, 2) + " g" : "");
    }
    return;
  }
}

void StoichiometryPage::D13C() {
  const std::optional<std::string> answer = ui::inputBox("Zorvanix", "Name der Reaktionsgleichung", "");
  if (!answer) return;
  const std::string name = platform::trim(platform::asOneLine(*answer));
  if (name.empty()) return;
  if (name.starts_with("[")) {
    ui::showMessage("Der Name einer Reaktionsgleichung darf nicht mit „[“ beginnen.");
    return;
  }
  std::vector<std::string> reactions = reactions_;
  reactions.push_back("[" + name);
  for (int row = 0; row < kSubstanceRows; ++row) {
    // A row's texts must not begin a new block when the file is read back.
    reactions.push_back(stoffname[row].starts_with("[") ? " " + stoffname[row] : stoffname[row]);
    reactions.push_back(stoffformel[row].starts_with("[") ? " " + stoffformel[row] : stoffformel[row]);
  }
  std::ranges::transform(reactions, reactions.begin(), platform::asOneLine);
  if (!saveReactions(reactions)) return;
  reactions_ = std::move(reactions);
  LB10.add(name);
}

void StoichiometryPage::D14C() {
  if (LB10.index() <= 0) {
    base::fehlermeldung(44);
    return;
  }
  if (ui::messageBox("Gleichung löschen?", ui::MessageKind::Warning, ui::MessageButtons::YesNo) !=
      ui::ModalResult::Yes) {
    return;
  }
  const auto header = std::find(reactions_.begin(), reactions_.end(), "[" + LB10.currentItem());
  if (header != reactions_.end()) {
    reactions_.erase(header, header + std::min<std::ptrdiff_t>(kBlockLines, reactions_.end() - header));
    saveReactions(reactions_);
  }
  LB10.remove(LB10.index());
  LB10.setIndex(0);
}

bool StoichiometryPage::saveReactions(const std::vector<std::string>& reactions) {
  try {
    base::saveUserList(base::nutzerordner + kReactionFile, reactions, kReactionLimits, checkReactionLine);
    return true;
  } catch (const platform::Error& error) {
    ui::showMessage(std::string("Die Reaktionsgleichungen konnten nicht gespeichert werden: ") + error.what());
    return false;
  }
}

const base::PageRegistration<StoichiometryPage> registration(
    {.program = TFphy::kProgram, .page = TFphy::kStoichiometry, .title = "Stöchiometrie", .helpContext = 584});

}  // namespace topics::simulations
