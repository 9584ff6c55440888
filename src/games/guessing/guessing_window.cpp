#include "games/guessing/guessing_window.h"

#include "base/field_reading.h"
#include "base/globals.h"
#include "base/packed_file.h"
#include "base/resources.h"
#include "base/text_output.h"
#include "base/user_files.h"
#include "platform/error.h"
#include "platform/ui/dialogs.h"

namespace games {
namespace {

constexpr int kHelpContext = 710;
constexpr std::string_view kTreeFile = "mbaum.c00";
constexpr platform::FileLimits kLimits{.bytes = 4 << 20, .lines = 200000, .lineLength = 1000};

std::string treePath() { return base::nutzerordner + std::string(kTreeFile); }

// A tree cut short is kept aside like any damaged list, so that the next save does not lose what it still holds.
// The file that the first start puts into the user's folder is empty: the user has taught nothing yet.
std::string treeFlaw(const std::vector<std::string>& lines) {
  return lines.empty() ? std::string() : MathematicianTree::flaw(lines);
}

/// The user's tree, or the delivered one when there is none yet or it is damaged.
MathematicianTree loadTree() {
  const std::string_view fallback = "Es gilt die mitgelieferte Datenbank.";
  if (const auto lines = base::loadUserList(treePath(), kLimits, fallback, {}, treeFlaw); lines && !lines->empty()) {
    return MathematicianTree::parse(*lines);
  }
  return MathematicianTree::parse(base::textlisteladen("mbaum"));
}

}  // namespace

Tfnform2::Tfnform2() : ToolWindow({.title = "Zorvanix", .helpContext = kHelpContext, .outputMenu = "Ergebnisse"}) {
  LB1.setTabStops({50});
  base::Output output;
  output.print = [this] { base::textlistedrucken(supervorbereiten()); };
  output.copy = [this] { base::copyLines(supervorbereiten()); };
  output.save = [this] { base::saveLines(supervorbereiten()); };
  setOutput(output);
  // What is being taught, typed and not yet taken into the tree with "Speichern".
  holdsUnsavedWork.add(
      [this] { return P70.visible() && !(Edit2.text().empty() && Edit3.text().empty() && Edit4.text().empty()); });
  onCloseQuery = [this] { return closeQuery(); };
  Edit2.setMaxLength(MathematicianTree::kLongestQuestion);
  Edit3.setMaxLength(MathematicianTree::kLongestName);
  Edit4.setMaxLength(MathematicianTree::kLongestName);
  RG1Click();
}

void Tfnform2::RG1Click() {
  tree_ = loadTree();
  loaded_ = true;
  changed_ = false;
  current_ = &tree_.root();
  showCount();
  anzeige();
}

void Tfnform2::showCount() { P69.setCaption(std::to_string(tree_.mathematicians()) + " Mathematiker"); }

void Tfnform2::anzeige() {
  D5.setEnabled(true);
  D6.setEnabled(true);
  L15.setCaption("");
  Edit2.setText("");
  Edit3.setText("");
  Edit4.setText("");
  Memo1.setText("");
  if (!current_->isMathematician()) {
    Memo1.setText(current_->text);
    return;
  }
  L15.setCaption(current_->text);
  LB1.add("\t" + current_->text);
  D7.setEnabled(true);
  D8.setEnabled(true);
  D5.setEnabled(false);
  D6.setEnabled(false);
}

void Tfnform2::D5Click() {
  if (current_->isMathematician()) return;
  LB1.add("Ja\t" + current_->text);
  current_ = current_->yes.get();
  anzeige();
}

void Tfnform2::D6Click() {
  if (current_->isMathematician()) return;
  LB1.add("Nein\t" + current_->text);
  current_ = current_->no.get();
  anzeige();
}

void Tfnform2::D7Click() {
  D7.setEnabled(false);
  D8.setEnabled(false);
  current_ = &tree_.root();
  LB1.clear();
  anzeige();
}

void Tfnform2::D8Click() {
  P2.setVisible(false);
  D7.setEnabled(false);
  D8.setEnabled(false);
  P70.setVisible(true);
}

void Tfnform2::D9Click() {
  if (!current_->isMathematician()) return;
  if (const std::string refusal = MathematicianTree::refusal(Edit2.text()); !refusal.empty()) {
    ui::showMessage(refusal);
    return;
  }
  tree_.teach(*current_, base::readText(Edit2), base::readText(Edit3), base::readText(Edit4));
  P70.setVisible(false);
  P2.setVisible(true);
  LB1.clear();
  current_ = &tree_.root();
  changed_ = true;
  showCount();
  anzeige();
}

// Every way out asks, also the close box, so that nothing taught is lost unasked.
bool Tfnform2::closeQuery() {
  if (loaded_) current_ = &tree_.root();
  if (!changed_) return true;
  changed_ = false;
  if (!ui::confirm("Geänderte Datenbank speichern?")) return true;
  try {
    base::saveUserList(treePath(), tree_.lines(), kLimits, {}, treeFlaw);
  } catch (const platform::Error& error) {
    ui::showError(error.what());
  }
  return true;
}

std::vector<std::string> Tfnform2::supervorbereiten() const {
  std::vector<std::string> lines{L3.caption()};
  for (int i = 0; i < LB1.count(); ++i) lines.push_back(LB1.item(i));
  return lines;
}

}  // namespace games
