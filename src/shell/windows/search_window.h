#pragma once

#include "base/tool_button.h"
#include "platform/ui/fields.h"
#include "platform/ui/form.h"
#include "platform/ui/list_box.h"
#include "platform/ui/panels.h"

namespace shell {

class LexiconView;

/// Where the search window opens: at the remembered corner, unless it would cover the page that it opens or its
/// calculation (`page`, on the screen); then beside the page, narrower where the screen leaves less room, but not
/// narrower than `leastWidth`.
ui::Rect searchWindowPlace(ui::Point remembered, const ui::Rect& page, ui::Size screen, int leastWidth);

/// The side window for finding lexicon pages. Its list holds all keywords with the topics' captions among them, the
/// hits of a search, or the bookmarks.
class Tfsuche : public ui::Form {
 public:
  /// `topics` are the captions that open a topic; the lexicon's `onTopicLink` opens them.
  Tfsuche(LexiconView& lexicon, std::vector<std::string> topics);
  ~Tfsuche() override;

  void showKeywords();
  void showBookmarks();

 private:
  /// `what` names the list above its count: "Lesezeichen: 3 Einträge".
  void showList(std::vector<std::string> keywords, std::string_view what, bool areBookmarks);
  void search();
  /// The keyword list and the bookmarks are whole lists, which no search word narrows: their fields are emptied.
  void clearSearchWords();
  void addBookmark();
  void removeBookmark();
  /// The list changes only once the file has been written.
  void storeBookmarks(std::vector<std::string> keywords);
  /// Down in a search field leads into the list, onto its first line unless one is chosen.
  void leaveFieldDown(ui::KeyEvent& event);
  void showChosenPage();
  /// A double click or Enter on a topic's line opens it.
  void openChosenTopic();
  /// At the remembered place, unless that covers the page.
  void place();
  void rememberPosition();

  LexiconView& lexicon_;
  std::vector<std::string> topics_;

  ui::SidePanel P26{*this, ui::dockTop()};
  ui::Edit E3{P26, "1. Suchwort"};
  ui::Edit Ed4{P26, "2. Suchwort"};
  ui::Row searchRow_{P26};
  ui::Label L1{searchRow_, "", ui::grow() | ui::textColor(ui::theme::kHeading) | ui::name("Anzahl")};
  ui::DefaultButton B1{searchRow_, "Suche", [this] { search(); }};
  ui::SidePanel footer_{*this, ui::dockBottom()};
  ui::Row P2{footer_, ui::spacing(4)};
  ui::Button B2{P2, "Stichwortliste", [this] { showKeywords(); }};
  ui::Button B3{P2, "Lesezeichen", [this] { showBookmarks(); }};
  base::ToolButton S6{P2, base::Glyph::Add, "Lesezeichen aufnehmen", [this] { addBookmark(); }};
  base::ToolButton S25{P2, base::Glyph::Remove, "Lesezeichen löschen", [this] { removeBookmark(); }};
  ui::ListBox LB4{*this, ui::dockClient() | ui::sorted() | ui::borderless() | ui::name("Fundstellen")};
};

}  // namespace shell
