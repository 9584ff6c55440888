#include "topics/collections/coding/hebrew_page.h"

#include "base/list_loaders.h"
#include "platform/text.h"
#include "topics/collections/coding/coding_window.h"
#include "topics/collections/coding/memo_files.h"
#include "topics/collections/coding/text_ciphers.h"

namespace topics::collections {
namespace {

constexpr int kTopic = 5;
constexpr int kCell = 20;

}  // namespace

HebrewPage::HebrewPage(base::PageWindow& window) : Page(window) {
  onEnter = [this] { D4C(); };
  SG3.setDefaultColumnWidth(kCell);
  SG3.setRowHeight(kCell);
  S32.onClick = [this] { saveMemo(typed_, memP); };
  S4.onClick = [this] { saveMemo(typed_, Me6); };
  S3.onClick = [this] { loadMemo(typed_, Me6); };
  S2.onClick = [this] {
    typed_.replace(memP, [this] {
      base::textlisteinmemo(memP, "talvorin");
      afterLoading();
    });
  };
  sb4.onClick = [this] {
    if (loadMemo(typed_, memP)) afterLoading();
  };
  onResize = [this] {
    SG3.setHeight(height() / 2);
    P80.setWidth(width() / 2);
  };
  // The page opens on its sample text, encoded.
  base::textlisteinmemo(memP, "talvorin");
  afterLoading();
  typed_.keepAll();
}

void HebrewPage::afterLoading() {
  const TranspositionMatrix m = transpositionMatrix(memP.text(), 1);
  L38.setCaption("Textlänge: " + std::to_string(m.length));
  Rx3.setRange(1, std::max(m.length, 1));
  encode();
}

void HebrewPage::D4C() {
  const TranspositionMatrix m = transpositionMatrix(memP.text(), Rx3.value());
  L38.setCaption("Textlänge: " + std::to_string(m.length));
  encode();
}

void HebrewPage::encode() {
  const TranspositionMatrix m = transpositionMatrix(memP.text(), Rx3.value());
  typed_.replace(Me6, [&] { Me6.setText(transpositionEncode(m)); });
  ShowTable(m.cells, m.columns, m.rows);
}

void HebrewPage::D15C() {
  const TranspositionMatrix m = transpositionMatrix(Me6.text(), Rx3.value());
  L38.setCaption("Textlänge: " + std::to_string(m.length));
  const std::string plain = transpositionDecode(m);
  memP.setText(plain);
  ShowTable(platform::toCp1252(plain), m.columns, m.rows);
}

void HebrewPage::ShowTable(const std::string& cells, int columns, int rows) {
  SG3.setColumnCount(columns);
  SG3.setRowCount(std::max(rows, 1));
  for (int k = 0; k < static_cast<int>(cells.size()); ++k) {
    SG3.setCell(k % columns, k / columns, platform::fromCp1252(std::string(1, cells[static_cast<std::size_t>(k)])));
  }
}

const base::PageRegistration<HebrewPage> registration(
    {.program = Tfnform::kProgram, .page = kTopic, .title = kTopicTitles[kTopic], .helpContext = 641});

}  // namespace topics::collections
