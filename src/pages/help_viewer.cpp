#include "pages/help_viewer.h"

#include <algorithm>

#include "base/globals.h"
#include "base/resources.h"
#include "platform/text.h"

namespace pages {
namespace {

constexpr ui::Size kViewerSize{720, 560};

/// As large as the main window, if that is smaller.
ui::Size viewerSize() {
  return {std::min(kViewerSize.width, base::fensterbreite), std::min(kViewerSize.height, base::fensterhoehe)};
}
constexpr int kViewerHelp = 1;  // the first page, which also says how the help is used

}  // namespace

HelpPages::HelpPages() {
  for (const std::string& line : base::loadTextResource("hilfe", "nummern")) {
    const std::size_t tab = line.find('\t');
    if (line.size() < 2 || tab == line.npos) continue;
    const int number = platform::toInt(line.substr(1, tab - 1));
    const int index = store_.indexOfPage(platform::toInt(line.substr(tab + 1)));
    (line.front() == 'd' ? byDemo_ : byHelpNumber_)[number] = index;
  }
}

std::optional<int> HelpPages::indexFor(const base::HelpRequest& request) const {
  if (request.demo && byDemo_.contains(*request.demo)) return byDemo_.at(*request.demo);
  if (byHelpNumber_.contains(request.context)) return byHelpNumber_.at(request.context);
  return std::nullopt;
}

HelpViewer::HelpViewer(LinkHandler otherLinks)
    : ToolWindow({.title = "Hilfe", .helpContext = kViewerHelp, .size = viewerSize(), .closeCaption = "Schließen"}),
      otherLinks_(std::move(otherLinks)) {
  view_.onLink = [this](const Link& link, ui::Point below) { follow(link, below); };
  addShortcut("Alt+Left", [this] { goBack(); });
  addShortcut("Backspace", [this] { goBack(); });
}

void HelpViewer::showHelp(const base::HelpRequest& request) { go({Book::Help, help_.indexFor(request).value_or(0)}); }

PageStore& HelpViewer::storeOf(Book book) {
  if (book == Book::Help) return help_.store();
  if (!lexicon_) lexicon_ = std::make_unique<PageStore>();
  return *lexicon_;
}

void HelpViewer::go(Place place) {
  if (place.index < 0 || place.index >= storeOf(place.book).size()) return;
  history_.push_back(place);
  display();
}

void HelpViewer::display() {
  const Place place = history_.back();
  view_.show(storeOf(place.book).page(place.index));
  setTitle(view_.page().title);
  back_.setEnabled(history_.size() > 1);
}

void HelpViewer::goBack() {
  if (history_.size() < 2) return;
  history_.pop_back();
  display();
}

void HelpViewer::browse(int pages) {
  const Place place = history_.back();
  PageStore& store = storeOf(place.book);
  go({place.book, store.indexOfPage(std::clamp(store.pageNumber(place.index) + pages, 0, store.size() - 1))});
}

void HelpViewer::follow(const Link& link, ui::Point below) {
  switch (link.kind) {
    case LinkKind::Keyword:
      if (const auto index = help_.store().indexOf(link.target)) return go({Book::Help, *index});
      if (const auto index = storeOf(Book::Lexicon).indexForLink(link.target)) go({Book::Lexicon, *index});
      break;
    case LinkKind::NextPage: browse(1); break;
    case LinkKind::PreviousPage: browse(-1); break;
    case LinkKind::Web: base::showWebAddress(link.target); break;
    case LinkKind::None: break;
    default:
      if (otherLinks_) otherLinks_(link, below);
  }
}

void installHelpViewer(LinkHandler otherLinks) {
  base::setHelpViewer([otherLinks = std::move(otherLinks)](const base::HelpRequest& request) {
    static HelpViewer* open = nullptr;
    if (open != nullptr) return open->showHelp(request);
    HelpViewer viewer(otherLinks);
    viewer.showHelp(request);
    open = &viewer;
    const struct Closed {
      ~Closed() { open = nullptr; }
    } closed;
    viewer.showModal();
  });
}

}  // namespace pages
