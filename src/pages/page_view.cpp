#include "pages/page_view.h"

#include "base/globals.h"
#include "base/pictures.h"
#include "pages/search.h"
#include "platform/ui/screen_position.h"

namespace pages {
namespace {

constexpr ui::Vec2 kMargin{20, 16};

/// The first letter of a picture's name tells its library.
ui::Bitmap loadPagePicture(const std::string& name) {
  switch (name.empty() ? ' ' : name.front()) {
    case 'z': return base::ulvanigifladen(name);
    case 'i': return base::ulvani2gifladen(name);
    case 'j': return base::osmedajpegladen(name);
    case 'h': return base::osmeda2jpegladen(name);
    default: return {};
  }
}

}  // namespace

PageView::PageView(ui::Container& parent)
    : P13(parent, ui::dockClient() | ui::background(ui::kWhite)),
      PBox1(
          P13, [this] { paint(); }, ui::dockTop(1) | ui::smooth() | ui::name("Lexikonseite")) {
  PBox1.onMouseMove = [this](const ui::MouseEvent& mouse) {
    PBox1.setCursor(layout_.linkAt(mouse.position()) != nullptr ? ui::Cursor::Hand : ui::Cursor::Default);
  };
  PBox1.onMouseDown = [this](const ui::MouseEvent& mouse) { click(mouse); };
}

void PageView::show(Page page) {
  picture_ = loadPagePicture(page.picture);
  page_ = std::move(page);
  layout_ = {};
  P13.scrollTo({});
  redraw();
}

void PageView::setSearchWords(const std::vector<std::string>& words) {
  searchWords_.clear();
  for (const std::string& word : words) {
    if (word != " ") searchWords_.insert(searchWords_.end(), {word, suchvariante(word)});
  }
  redraw();
}

void PageView::paint() {
  layout_ = layOutPage(page_, {.font = {base::bildschirmschrift, 1.0 * base::lexikonschrift, ui::theme::kText},
                               .origin = kMargin,
                               .width = PBox1.width() - 2 * kMargin.x,
                               .pictureSize = picture_.size(),
                               .colorCrossReferences = base::querverweise,
                               .searchWords = searchWords_});
  PBox1.canvas().draw(kMargin, picture_);
  layout_.draw(PBox1.canvas());
  PBox1.setHeight(ui::toPixel(layout_.bottom + kMargin.y));
}

void PageView::click(const ui::MouseEvent& mouse) {
  const LinkArea* hit = layout_.linkAt(mouse.position());
  if (hit == nullptr || mouse.button != ui::MouseButton::Left) return;
  const LinkArea area = *hit;  // following the link replaces the layout
  PBox1.setCursor(ui::Cursor::Default);
  onLink(area.link, ui::toScreen(PBox1, ui::toPoint({area.box.left, area.box.bottom + 4})));
}

}  // namespace pages
