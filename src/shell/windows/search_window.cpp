#include "shell/windows/search_window.h"

#include <algorithm>
#include <iterator>

#include "base/dialogs.h"
#include "base/globals.h"
#include "base/launch.h"
#include "base/number_text.h"
#include "pages/search.h"
#include "platform/format.h"
#include "platform/text.h"
#include "platform/ui/application.h"
#include "shell/lexicon/lexicon_view.h"
#include "shell/settings.h"
#include "shell/windows/topic_search.h"

namespace shell {
namespace {

/// Unless its title or its row of buttons needs more: the form's least width.
constexpr ui::Size kSize{400, 520};
constexpr int kNothingFound = 52;
/// The main help page, which explains the keyword list and the search.
constexpr int kHelpContext = 1;

ui::Rect keptOnScreen(ui::Rect window, ui::Size screen) {
  const int left = std::max(0, std::min(window.left, screen.width - window.width()));
  const int top = std::max(0, std::min(window.top, screen.height - window.height()));
  return ui::Rect::fromSize(left, top, window.width(), window.height());
}

}  // namespace

ui::Rect searchWindowPlace(ui::Point remembered, const ui::Rect& page, ui::Size screen, int leastWidth) {
  const int width = std::max(kSize.width, leastWidth);
  const ui::Rect there = keptOnScreen(ui::Rect::fromSize(remembered.x, remembered.y, width, kSize.height), screen);
  if (page.empty() || page.intersected(there).empty()) return there;
  const int right = std::min(width, screen.width - page.right);
  if (right >= leastWidth) return keptOnScreen(ui::Rect::fromSize(page.right, page.top, right, kSize.height), screen);
  const int left = std::min(width, page.left);
  if (left >= leastWidth)
    return keptOnScreen(ui::Rect::fromSize(page.left - left, page.top, left, kSize.height), screen);
  // No room on either side: at the screen's right edge, narrow, it covers the least.
  return keptOnScreen(ui::Rect::fromSize(screen.width, page.top, leastWidth, kSize.height), screen);
}

Tfsuche::Tfsuche(LexiconView& lexicon, std::vector<std::string> topics)
    : Form("Lexikon (Stichwortliste, Suche)", kSize), lexicon_(lexicon), topics_(std::move(topics)) {
  base::suchefensteroffen = true;
  place();
  addShortcut("Esc", [this] { close(); });
  addShortcut("F1", [] { base::hilfeaufrufen(kHelpContext); });
  LB4.setVisibleFields(1);
  LB4.onClick = [this] { showChosenPage(); };
  LB4.onDoubleClick = [this] { openChosenTopic(); };
  E3.onKeyDown = [this](ui::KeyEvent& event) { leaveFieldDown(event); };
  Ed4.onKeyDown = [this](ui::KeyEvent& event) { leaveFieldDown(event); };
  LB4.onKeyDown = [this](ui::KeyEvent& event) {
    if (event.key == ui::Key::Up && LB4.index() <= 0) {
      event.handled = true;
      E3.setFocus();
    } else if (event.key == ui::Key::Enter && LB4.index() >= 0) {
      event.handled = true;  // the search's Enter does not apply to the list
      topicOfLine(LB4.currentItem()) ? openChosenTopic() : showChosenPage();
    }
  };
  onShow = [this] { E3.setFocus(); };
  onClose = [this] { rememberPosition(); };
  showKeywords();
}

Tfsuche::~Tfsuche() { base::suchefensteroffen = false; }

void Tfsuche::showKeywords() {
  clearSearchWords();
  std::vector<std::string> lines = lexicon_.store().keywords();
  for (const std::string& topic : topics_) lines.push_back(topicLine(topic));
  showList(std::move(lines), "Stichwortliste", false);
}

void Tfsuche::showBookmarks() {
  clearSearchWords();
  showList(readBookmarks(), "Lesezeichen", true);
}

void Tfsuche::clearSearchWords() {
  // The page goes on marking the words of the last search; only the fields no longer stand above a list they did not
  // choose.
  E3.setText("");
  Ed4.setText("");
}

void Tfsuche::showList(std::vector<std::string> keywords, std::string_view what, bool areBookmarks) {
  LB4.setItems(std::move(keywords));
  for (int index = 0; index < LB4.count(); ++index) {
    if (topicOfLine(LB4.item(index))) LB4.setItemColor(index, ui::theme::kHeading);
  }
  // The count says which list it counts: words left in the search fields above it belong to no list but a search's.
  L1.setCaption(fmt::format("{}: {}", what, base::anzahltext(LB4.count(), "Eintrag", "Einträge")));
  S6.setEnabled(areBookmarks);
  S25.setEnabled(areBookmarks);
}

void Tfsuche::search() {
  const std::string suchwort1 = E3.text();
  const std::string suchwort2 = Ed4.text();
  if (suchwort1.empty()) return showKeywords();
  lexicon_.pageView().setSearchWords({suchwort1, suchwort2});
  std::vector<std::string> hits = pages::searchLexicon(lexicon_.store(), suchwort1, suchwort2);
  std::ranges::move(topicLinesHolding(topics_, suchwort1, suchwort2), std::back_inserter(hits));
  showList(std::move(hits), "Suche", false);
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

void Tfsuche::leaveFieldDown(ui::KeyEvent& event) {
  if (event.key != ui::Key::Down || LB4.count() == 0) return;
  event.handled = true;
  if (LB4.index() < 0) {
    LB4.setIndex(0);
    showChosenPage();
  }
  LB4.setFocus();
}

void Tfsuche::showChosenPage() {
  if (LB4.index() >= 0 && !topicOfLine(LB4.currentItem())) {
    lexicon_.show(lexicon_.store().indexNear(LB4.currentItem()));
  }
}

void Tfsuche::openChosenTopic() {
  const std::optional<std::string> topic = LB4.index() >= 0 ? topicOfLine(LB4.currentItem()) : std::nullopt;
  if (topic && lexicon_.onTopicLink) lexicon_.onTopicLink(*topic);
}

void Tfsuche::place() {
  const ui::Rect place =
      searchWindowPlace({base::suchex, base::suchey}, lexicon_.pageOnScreen(), ui::screenSize(), leastWidth());
  setSize(place.width(), place.height());
  moveTo(place.topLeft());
}

void Tfsuche::rememberPosition() {
  base::suchex = screenPosition().x;
  base::suchey = screenPosition().y;
}

}  // namespace shell
