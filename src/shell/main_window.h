#pragma once

#include <memory>

#include "base/tool_button.h"
#include "platform/ui/form.h"
#include "platform/ui/menu.h"
#include "shell/launcher.h"
#include "shell/lexicon/lexicon_view.h"
#include "shell/settings.h"
#include "shell/title_view.h"
#include "shell/topic_menus.h"

namespace shell {

class Tfsuche;

/// The main window: the menus of all topics above either the title view or the lexicon. Making it sets up the user's
/// folder and reads the settings; destroying it writes them.
class TForm1 : public ui::Form {
 public:
  /// Offers the programs of all folders.
  TForm1();
  explicit TForm1(const base::TopicPrograms& programs);
  ~TForm1() override;

  LexiconView& lexicon() { return lexicon_; }
  TopicMenus& topics() { return topics_; }

 private:
  void addCommands();
  void addShortcuts();
  void rememberSize();
  /// Shows the first keyword that begins with the text, in the lexicon view.
  bool showKeywordBeginning(std::string_view text);
  /// Shows the lexicon or the title view.
  void lexikonsichtbar(bool visible);
  void switchView();
  Tfsuche& showSearchWindow();
  void showProgramList(bool documents);
  void timeAllPages();
  void quit();
  void aktuellspeichern();

  TitleView P3{*this};  // first, so that its picture loads meanwhile
  WindowSettings settings_;
  Launcher launcher_;

  ui::Menu lexiconMenu_{*this, "Lexikon"};
  ui::MenuItem K2{lexiconMenu_, "Lexikon", [this] { switchView(); }, "Esc"};
  ui::MenuItem K3{lexiconMenu_, "Themenliste", [this] { showProgramList(false); }, "F6"};
  ui::Menu N4{lexiconMenu_, "Favoriten"};
  ui::MenuItem K4{lexiconMenu_, "Zusatztexte", [this] { showProgramList(true); }};
  ui::MenuSeparator aboveTopics_{lexiconMenu_};
  TopicMenus topics_{*this, lexiconMenu_, N4, launcher_};
  ui::MenuSeparator belowTopics_{lexiconMenu_};
  ui::MenuItem K5{lexiconMenu_, "Lexikonseite drucken", [this] { lexicon_.print(); }};
  ui::MenuItem K6{lexiconMenu_, "Stichwortliste", {}, "F3"};
  ui::MenuItem M275{lexiconMenu_, "Suchen", [this] { showSearchWindow(); }, "F2"};
  ui::MenuItem M405{lexiconMenu_, "Lesezeichen", {}, "F11"};
  ui::MenuItem M57{lexiconMenu_, "Text kopieren", [this] { lexicon_.exportText(); }};

  ui::ToolBar P1{*this};
  ui::SpeedButton S12{P1, "Themen", K3.onClick};
  ui::SpeedButton S1{P1, "Lexikon", K2.onClick};
  ui::SpeedButton S11{P1, "Stichwortliste"};
  ui::SpeedButton S23{P1, "Suche", M275.onClick};
  LexiconView lexicon_{*this, settings_.keywordIndex, settings_.listFontSize};

  std::unique_ptr<Tfsuche> fsuche;
};

}  // namespace shell
