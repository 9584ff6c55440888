#include "shell/lexicon/lexicon_view.h"

#include <algorithm>
#include <utility>

#include "base/folders.h"
#include "base/launch.h"
#include "platform/files.h"
#include "platform/ui/application.h"
#include "platform/ui/screen_position.h"
#include "shell/lexicon/page_printing.h"
#include "shell/lexicon/plot_link.h"
#include "shell/lexicon/rtf.h"
#include "shell/windows/animation_viewer.h"
#include "shell/windows/formula_calculator.h"
#include "shell/windows/picture_viewer.h"
#include "shell/windows/rtf_viewer.h"
#include "shell/windows/table_viewer.h"

namespace shell {
namespace {

constexpr int kNarrowestList = 200;
constexpr int kListMargins = 26;  // both insets and the scroll bar

int listWidthFor(const std::vector<std::string>& keywords, int fontSize) {
  const ui::Font font{.size = 1.0 * fontSize};
  double widest = 0;
  for (const std::string& keyword : keywords) widest = std::max<double>(widest, ui::textWidth(font, keyword));
  return std::max(kNarrowestList, ui::toPixel(widest) + kListMargins);
}

}  // namespace

LexiconView::LexiconView(ui::Container& parent, int keywordIndex, int listFontSize)
    : history_{0}, listFontSize_(listFontSize), P5(parent, ui::dockClient() | ui::hidden()) {
  if (keywordIndex > 0 && keywordIndex < store_.size()) history_.push_back(keywordIndex);
  LB1.setFontSize(listFontSize);
  LB1.setItems(store_.keywords());
  LB1.onClick = [this] { show(LB1.index()); };
  LB1.onKeyDown = [this](ui::KeyEvent& event) { handleListKey(event); };
  page_.onLink = [this](const pages::Link& link, ui::Point below) { follow(link, below); };
}

void LexiconView::setVisible(bool visible) {
  // Measuring all keywords is put off until now to keep the start quick.
  if (visible && !std::exchange(listFitted_, true)) P7.setWidth(listWidthFor(store_.keywords(), listFontSize_));
  P5.setVisible(visible);
  if (!visible) return;
  if (!displayed_) display(index());
  LB1.setFocus();
}

void LexiconView::show(int index) {
  if (index < 0 || index >= store_.size()) return;
  if (index != this->index()) {
    display(index);
    history_.push_back(index);
  }
  onShow();
}

void LexiconView::browse(int pages) {
  show(store_.indexOfPage(std::clamp(store_.pageNumber(index()) + pages, 0, store_.size() - 1)));
}

void LexiconView::goBack() {
  if (history_.size() > 1) {
    history_.pop_back();
    display(index());
  }
  onShow();
}

void LexiconView::runThroughPages() {
  for (int page = 0; page < store_.size() && ui::processMessages(); ++page) {
    show(store_.indexOfPage(page));
    page_.drawNow();
  }
  history_ = {0, index()};
}

void LexiconView::display(int index) {
  page_.show(store_.page(index));
  displayed_ = true;
  LB1.setIndex(index);
  title_.setCaption(page_.page().title);
  calculation_.showFor(page_.page().calculation);
}

void LexiconView::print() { printPage(page_.page(), page_.picture()); }

ui::Rect LexiconView::pageOnScreen() const {
  if (!P5.showing()) return {};
  const ui::Point corner = ui::toScreen(P5, {0, 0});
  return ui::Rect::fromSize(corner.x, corner.y, P5.width() - P7.width(), P5.height());
}

void LexiconView::exportText() {
  const std::string path = base::datenordner() + "rtf.000";
  platform::writeDataLines(path, pageAsRtf(page_.page()));
  Trtfform(path, page_.picture()).showModal();
  platform::removeFile(path);
}

void LexiconView::follow(const pages::Link& link, ui::Point below) {
  const std::string& target = link.target;
  const bool isExternal = target.starts_with('#');
  switch (link.kind) {
    case pages::LinkKind::None: break;
    case pages::LinkKind::Keyword: show(store_.indexForLink(target).value_or(-1)); break;
    case pages::LinkKind::Topic: onTopicLink(target); break;
    case pages::LinkKind::Web: base::showWebAddress(target); break;
    case pages::LinkKind::Plot: onProgramLink(preparePlot(target)); break;
    case pages::LinkKind::Picture: Tzusatzbild(target).showModal(); break;
    case pages::LinkKind::Formula: TFo3(target, below).showModal(); break;
    case pages::LinkKind::NextPage: browse(1); break;
    case pages::LinkKind::PreviousPage: browse(-1); break;
    case pages::LinkKind::Table:
      if (isExternal) return base::pdfzeigen(target.substr(1));
      Tftabelle(target).showModal();
      break;
    case pages::LinkKind::Animation:
      if (isExternal) return base::startSibling("qindoro", {target.substr(1)});
      TGifform(target).showModal();
      break;
  }
}

void LexiconView::handleListKey(ui::KeyEvent& event) {
  if (event.shift || event.ctrl || (event.key != ui::Key::Left && event.key != ui::Key::Right)) return;
  event.handled = true;
  browse(event.key == ui::Key::Left ? -1 : 1);
}

}  // namespace shell
