#include "shell/automation.h"

#include <algorithm>

#include "shell/main_window.h"
#include "shell/programs.h"

namespace shell {

std::vector<CaptionEntry> captionTable() { return CaptionTable().entries(); }

std::vector<int> windowPrograms() {
  std::vector<int> numbers;
  for (const base::TopicProgram& program : allTopicPrograms()) numbers.push_back(program.number);
  std::ranges::sort(numbers);
  return numbers;
}

std::vector<std::string> lexiconKeywords() { return pages::PageStore().keywords(); }

std::vector<CalculatorPage> calculatorPages() {
  pages::PageStore store;
  std::vector<CalculatorPage> pages;
  for (int index = 0; index < store.size(); ++index) {
    const pages::Page page = store.page(index);
    if (!page.calculation) continue;
    pages.push_back({page.calculation->number, page.keyword, page.calculation->example, page.calculation->captions});
  }
  std::ranges::sort(pages, {}, &CalculatorPage::number);
  return pages;
}

Workbench::Workbench() : window_(std::make_unique<TForm1>()) { window_->show(); }

Workbench::~Workbench() = default;

bool Workbench::openTopic(std::string_view caption) { return window_->topics().open(std::string(caption)); }

bool Workbench::showPage(std::string_view keyword) {
  const std::optional<int> index = window_->lexicon().store().indexOf(keyword);
  if (index) window_->lexicon().show(*index);
  return index.has_value();
}

}  // namespace shell
