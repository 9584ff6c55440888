#include "shell/windows/search_window.h"

#include <algorithm>

#include "base/dialogs.h"
#include "base/globals.h"
#include "base/number_text.h"
#include "pages/search.h"
#include "platform/format.h"
#include "platform/text.h"
#include "platform/ui/application.h"
#include "shell/lexicon/lexicon_view.h"
#include "shell/settings.h"

namespace shell {
namespace {

constexpr ui::Size kSize{350, 520};
constexpr int kNothingFound = 52;

}  // namespace

Tfsuche::Tfsuche(LexiconView& lexicon) : Form("Lexikon (Stichwortliste, Suche)", kSize), lexicon_(lexicon) {
  base::suchefensteroffen = true;
  const ui::Size screen = ui::screenSize();
  moveTo({std::max(0, std::min(base::suchex, screen.width - kSize.width)),
          std::max(0, std::min(base::suchey, screen.height - kSize.height))});
  LB4.onClick = [this] { showChosenPage(); };
  onShow = [this] { E3.setFocus(); };
  onClose = [this] { rememberPosition(); };
  showKeywords();
}

Tfsuche::~Tfsuche() { base::suchefensteroffen = false; }

void Tfsuche::showKeywords() { showList(lexicon_.store().keywords(), false); }

void Tfsuche::showBookmarks() { showList(readBookmarks(), true); }

void Tfsuche::showList(std::vector<std::string> keywords, bool areBookmarks) {
  LB4.setItems(std::move(keywords));
  L1.setCaption(base::anzahltext(LB4.count(), "Eintrag", "Einträge"));
  S6.setEnabled(areBookmarks);
  S25.setEnabled(areBookmarks);
}

void Tfsuche::search() {
  const std::string suchwort1 = E3.text();
  const std::string suchwort2 = Ed4.text();
  if (suchwort1.empty()) return showKeywords();
  lexicon_.pageView().setSearchWords({suchwort1, suchwort2});
  showList(pages::searchLexicon(lexicon_.store(), suchwort1, suchwort2), false);
  if (LB4.count() == 0) base::fehlermeldung(kNothingFound);
}

void Tfsuche::addBookmark() {
  std::vector<std::string> keywords = LB4.items();
  if (LB4.indexOf(lexicon_.keyword()) < 0) keywords.push_back(lexicon_.keyword());
  storeBookmarks(std::move(keywords));
}

void Tfsuche::removeBookmark() {
  if (LB4.index() < 0) return;
  std::vector<std::string> keywords = LB4.items();
  keywords.erase(keywords.begin() + LB4.index());
  storeBookmarks(std::move(keywords));
}

void Tfsuche::storeBookmarks(std::vector<std::string> keywords) {
  std::ranges::sort(keywords, platform::germanLess);
  writeBookmarks(keywords);
  showBookmarks();
}

void Tfsuche::showChosenPage() {
  if (LB4.index() >= 0) lexicon_.show(lexicon_.store().indexNear(LB4.currentItem()));
}

void Tfsuche::rememberPosition() {
  base::suchex = screenPosition().x;
  base::suchey = screenPosition().y;
}

}  // namespace shell
