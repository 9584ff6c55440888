#include "shell/windows/program_list.h"

#include "base/launch.h"
#include "base/number_text.h"
#include "base/resources.h"
#include "platform/format.h"
#include "platform/text.h"
#include "shell/launcher.h"
#include "shell/lexicon/lexicon_view.h"

namespace shell {
namespace {

constexpr int kTopicsHelp = 116;
constexpr int kDocumentsHelp = 706;
constexpr std::string_view kCalculatorPrefix = "IP ";
constexpr std::string_view kPrefixEnd = " - ";

/// A text names its number of exercises in brackets: "Bruchrechnung (12 Aufgaben)".
int exerciseCount(const std::vector<std::string>& leaves) {
  int count = 0;
  for (const std::string& leaf : leaves) {
    const std::size_t bracket = leaf.find('(');
    if (bracket != leaf.npos)
      count += platform::parseInt(platform::split(leaf.substr(bracket + 1), ' ')[0]).value_or(0);
  }
  return count;
}

std::string documentCount(std::size_t count, bool documents) {
  const auto n = static_cast<std::int64_t>(count);
  return documents ? base::anzahltext(n, "Text", "Texte") : base::anzahltext(n, "Thema", "Themen");
}

}  // namespace

bool hasDocuments() { return !leavesOf(base::textlisteladen("zpdf")).empty(); }

Tproliste::Tproliste(bool pdflistenmodus, Launcher& launcher, LexiconView& lexicon)
    : ToolWindow(pdflistenmodus ? "Liste der Zusatztexte" : "Liste der Themen",
                 pdflistenmodus ? kDocumentsHelp : kTopicsHelp),
      documents_(pdflistenmodus),
      launcher_(launcher),
      lexicon_(lexicon) {
  outline_ = filterLeaves(base::textlisteladen(documents_ ? "zpdf" : "zliste"), [this](std::string_view leaf) {
    return documents_ || leaf.starts_with(kCalculatorPrefix) || launcher_.opens(targetOf(leaf));
  });
  if (!documents_) {
    otherNames_ = otherNamesOf(outline_, launcher_.captions().entries());
    calculatorTitles_ = calculatorTitles(outline_, lexicon_.store());
  }
  S7.button.setHint("volle Liste");
  S2.button.setHint("Hauptthemen");
  B1.setVisible(!documents_);
  L5.setVisible(documents_);
  L3.setCaption(documents_ ? "Ein Doppelklick öffnet den Text in Ihrem Programm für PDF-Dateien."
                           : "Ein Doppelklick startet das Thema. Einträge mit „IP“ sind interaktive Seiten des "
                             "Lexikons: Dort steht eine Berechnung neben dem Text.");
  TV1.onSelect = [this] { L1.setCaption(isLeafSelected() ? knotenpfad(TV1.selected()) : ""); };
  TV1.onActivate = [this] { start(); };
  E1.onKeyDown = [this](ui::KeyEvent& event) {
    if (event.key != ui::Key::Down) return;
    event.handled = true;
    enterTree();
  };
  TV1.onKeyDown = [this](ui::KeyEvent& event) {
    if (event.key != ui::Key::Up || (TV1.selected() != TV1.kNone && TV1.selected() > 0)) return;
    event.handled = true;  // Up on the first node leads back to the search field
    E1.setFocus();
  };
  onShow = [this] { E1.setFocus(); };  // so that one can type a search term at once
  onClose = [this] { base::proglistenhaken = CB1.checked(); };
  setEnterAction([this] { TV1.focused() ? start() : filter(); });
  showAll();
}

void Tproliste::showAll() {
  showOutline(outline_);
  for (int node = 0; node < TV1.count(); ++node) TV1.setExpanded(node, TV1.level(node) == 0);
  TV1.scrollToTop();
}

void Tproliste::filter() {
  const std::string word = E1.text();
  if (word.empty()) return;
  // Enter again on the same word opens the topic that its search chose.
  if (word == filtered_ && isLeafSelected()) return start();
  filtered_ = word;
  if (word == kCalculatorPrefix) return showCalculators();  // only they begin so, whatever the letter case elsewhere
  showOutline(findTopics(outline_, otherNames_, word, calculatorTitles_));
  expandTree();
  chooseFirstTopic();
}

void Tproliste::chooseFirstTopic() {
  int node = 0;
  while (node < TV1.count() && TV1.hasChildren(node)) ++node;
  if (node == TV1.count()) return;
  TV1.select(node);
  L1.setCaption(knotenpfad(node));
}

void Tproliste::showCalculators() {
  E1.setText(kCalculatorPrefix);
  showOutline(filterLeaves(outline_, [](std::string_view leaf) { return leaf.starts_with(kCalculatorPrefix); }));
  expandTree();
}

void Tproliste::showOutline(const Outline& outline) {
  TV1.setOutline(outline);
  L1.setCaption("");
  const std::vector<std::string> leaves = leavesOf(outline);
  const std::string count =
      leaves.empty() ? (documents_ ? "kein Text" : "kein Thema") : documentCount(leaves.size(), documents_);
  L4.setCaption(count + " vorhanden");
  L5.setCaption(base::anzahltext(exerciseCount(leaves), "Übungsaufgabe", "Übungsaufgaben"));
}

void Tproliste::expandTree() {
  TV1.expandAll();
  if (TV1.count() > 0) TV1.select(0);
  L1.setCaption("");
  TV1.scrollToTop();
}

void Tproliste::enterTree() {
  if (!isLeafSelected()) chooseFirstTopic();
  TV1.setFocus();
}

bool Tproliste::isLeafSelected() const { return TV1.selected() != TV1.kNone && !TV1.hasChildren(TV1.selected()); }

std::string Tproliste::knotenpfad(int node) const {
  std::string path = targetOf(TV1.text(node));
  while ((node = TV1.parentNode(node)) != TV1.kNone) path = TV1.text(node) + "\n" + path;
  return path;
}

std::string Tproliste::targetOf(std::string_view leaf) const {
  const std::size_t end = leaf.find(kPrefixEnd);
  const bool isWhole = end == leaf.npos || leaf.starts_with(kCalculatorPrefix) || launcher_.opens(leaf);
  return std::string(isWhole ? leaf : leaf.substr(end + kPrefixEnd.size()));
}

void Tproliste::start() {
  if (!isLeafSelected()) return;
  const std::string target = targetOf(TV1.text(TV1.selected()));
  if (documents_) {
    base::pdfzeigen(target);
  } else if (target.starts_with(kCalculatorPrefix)) {
    lexicon_.show(lexicon_.store().indexOf(target.substr(kCalculatorPrefix.size())).value_or(-1));
    close();
  } else {
    launcher_.xmenu(target);
    if (CB1.checked()) close();
  }
}

}  // namespace shell
