#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "base/launch.h"
#include "base/tool_window.h"
#include "pages/page_store.h"
#include "pages/page_view.h"

namespace pages {

/// The help pages of the library "hilfe", and which windows and demonstrations each serves.
class HelpPages {
 public:
  HelpPages();

  PageStore& store() { return store_; }
  /// The demonstration's own page if it has one, else the page of the help number.
  std::optional<int> indexFor(const base::HelpRequest& request) const;
  bool hasDemo(int program) const { return byDemo_.contains(program); }
  bool hasHelpNumber(int context) const { return byHelpNumber_.contains(context); }
  /// Each help number with the index of its page in the store.
  const std::map<int, int>& helpNumbers() const { return byHelpNumber_; }

 private:
  PageStore store_{"hilfe"};
  std::map<int, int> byHelpNumber_;  // to the index of the keyword
  std::map<int, int> byDemo_;
};

/// What a link does that needs more than the pages, such as a topic or the plot window.
using LinkHandler = std::function<void(const Link&, ui::Point below)>;

/// Shows help pages, and the lexicon pages that they link to, with a way back.
class HelpViewer : public base::ToolWindow {
 public:
  explicit HelpViewer(LinkHandler otherLinks);

  /// Shows the page that the request asks for; without one, the first help page.
  void showHelp(const base::HelpRequest& request);
  const Page& page() const { return view_.page(); }
  PageView& pageView() { return view_; }

 private:
  enum class Book { Help, Lexicon };
  struct Place {
    Book book;
    int index;
  };

  PageStore& storeOf(Book book);
  void go(Place place);
  void display();
  void goBack();
  void browse(int pages);
  void follow(const Link& link, ui::Point below);

  LinkHandler otherLinks_;
  HelpPages help_;
  std::unique_ptr<PageStore> lexicon_;  // loaded on the first link into it
  std::vector<Place> history_;          // ends with the page shown

  base::ToolButton back_{toolBar, base::Glyph::Undo, "Zurück", [this] { goBack(); }};
  base::ToolButton contents_{toolBar, base::Glyph::Home, "Inhalt der Hilfe", [this] { go({Book::Help, 0}); }};
  PageView view_{*this};
};

/// Lets F1, "Hilfe" and "?" open the help viewer, above whatever window is open. A request that comes while the viewer
/// is open turns its page.
void installHelpViewer(LinkHandler otherLinks = {});

}  // namespace pages
