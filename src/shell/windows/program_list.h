#pragma once

#include "base/globals.h"
#include "base/tool_window.h"
#include "platform/ui/fields.h"
#include "platform/ui/tree_view.h"
#include "shell/windows/outline.h"
#include "shell/windows/topic_search.h"

namespace shell {

class Launcher;
class LexiconView;

/// Whether the library holds any additional texts; without them their list has no menu entry.
bool hasDocuments();

/// A tree of all topics and lexicon calculators, or of the additional PDF texts, from which one can be started.
class Tproliste : public base::ToolWindow {
 public:
  Tproliste(bool pdflistenmodus, Launcher& launcher, LexiconView& lexicon);

 private:
  void showAll();
  void filter();
  void showCalculators();
  void showOutline(const Outline& outline);
  void expandTree();
  /// Down in the search field: into the tree, on its first topic unless one is chosen.
  void enterTree();
  /// The first topic of the tree, which a search puts first where the word names it exactly.
  void chooseFirstTopic();
  bool isLeafSelected() const;
  /// The node below its ancestors, one a line.
  std::string knotenpfad(int node) const;
  /// The caption or document that a leaf stands for.
  std::string targetOf(std::string_view leaf) const;
  void start();

  const bool documents_;
  Launcher& launcher_;
  LexiconView& lexicon_;
  Outline outline_;
  OtherNames otherNames_;
  OtherNames calculatorTitles_;
  std::string filtered_;  ///< the word of the last search, whose chosen topic a second Enter opens

  base::Command S7{*this, base::Glyph::Add, "volle Liste anzeigen", [this] { expandTree(); }};
  base::Command S2{*this, base::Glyph::Remove, "Hauptthemen anzeigen", [this] { TV1.collapseAll(); }};

  ui::SidePanel P5{*this, ui::dockLeft(300)};
  ui::Heading L7{P5, "Suchbegriff"};
  ui::Edit E1{P5, "", "", ui::name("Suchbegriff")};
  ui::Button D1{P5, "Suche starten", [this] { filter(); }};
  ui::Button D2{P5, "vollständige Liste laden", [this] { showAll(); }};
  ui::Button B1{P5, "Berechnungen im Lexikon", [this] { showCalculators(); }};
  ui::Label L4{P5, "", ui::name("Anzahl")};
  ui::Label L5{P5, ""};  // number of exercises
  ui::Separator separator_{P5};
  ui::Heading L2{P5, documents_ ? "Gewählter PDF-Text" : "Gewähltes Teilprogramm"};
  ui::Label L1{P5, "", ui::height(96) | ui::name("Pfad")};
  ui::Button D3{P5, documents_ ? "Text anzeigen" : "Teilprogramm starten", [this] { start(); }};
  ui::CheckBox CB1{P5, "Fenster automatisch schließen", base::proglistenhaken};
  ui::Spacer gap_{P5};
  ui::Label L3{P5, "", ui::textColor(ui::theme::kMutedText)};  // instructions
  ui::TreeView TV1{*this, ui::dockClient() | ui::borderless() | ui::name("Themen")};
};

}  // namespace shell
