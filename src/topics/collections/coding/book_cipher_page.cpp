#include "topics/collections/coding/book_cipher_page.h"

#include <array>

#include "base/list_loaders.h"
#include "base/menu_choice.h"
#include "base/resources.h"
#include "platform/ui/dialogs.h"
#include "topics/collections/coding/book_ciphers.h"
#include "topics/collections/coding/coding_window.h"
#include "topics/collections/coding/memo_files.h"

namespace topics::collections {
namespace {

constexpr int kTopic = 7;
/// The text lists of the sample cover texts, in the order of the choice.
constexpr std::array<int, 8> kSampleTexts = {3, 4, 7, 8, 10, 11, 12, 17};

void show(ui::Memo& target, const BookCipherResult& result) {
  if (result.text) target.setText(*result.text);
  if (!result.problem.empty()) ui::showMessage(result.problem);
}

}  // namespace

BookCipherPage::BookCipherPage(base::PageWindow& window) : Page(window) {
  sb1.onClick = [this] { loadMemo(typed_, aom1); };
  sb2.onClick = [this] { loadMemo(typed_, aom2); };
  sb3.onClick = [this] { loadMemo(typed_, aom3); };
  sa4.onClick = [this] { saveMemo(typed_, aom1); };
  sa5.onClick = [this] { saveMemo(typed_, aom2); };
  sa6.onClick = [this] { saveMemo(typed_, aom3); };
  S11.onClick = [this] { typed_.replace(aom1, [this] { base::textlisteinmemo(aom1, "talvorin"); }); };
  // The page opens with a message under the key of the Erlkönig, encrypted.
  aom1.setText("Treffen morgen um zehn Uhr am alten Turm.");
  CB2.setIndex(2);
  CB2Change();
  base::checkMenuButton(std::array{&R4, &R2});
  D18C();
  typed_.keepAll();
}

void BookCipherPage::CB2Change() {
  const int index = CB2.index();
  if (index < 1 || index > static_cast<int>(kSampleTexts.size())) return;
  typed_.replace(aom2, [this, index] {
    aom2.setLines(base::textlisteladen("text" + std::to_string(kSampleTexts[static_cast<std::size_t>(index - 1)])));
  });
}

void BookCipherPage::D18C() {
  if (bacon()) {
    show(aom3, baconEncrypt(aom1.text(), aom2.text()));
  } else {
    show(aom3, augustus(aom1.text(), aom2.lines()));
  }
}

void BookCipherPage::D19C() {
  if (bacon()) {
    const std::string cipher = aom3.text();
    if (!cipher.empty()) aom1.setText(baconDecrypt(cipher));
  } else {
    show(aom1, augustus(aom3.text(), aom2.lines()));
  }
}

const base::PageRegistration<BookCipherPage> registration(
    {.program = Tfnform::kProgram, .page = kTopic, .title = kTopicTitles[kTopic], .helpContext = 807});

}  // namespace topics::collections
