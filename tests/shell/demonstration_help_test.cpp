#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "demos/engine/program.h"
#include "pages/help_viewer.h"
#include "pages/page_store.h"
#include "platform/text.h"

namespace shell {
namespace {

/// Whether one of the page's links leads to a page of the lexicon.
bool linksToLexicon(const pages::Page& page, const pages::PageStore& lexicon) {
  for (const pages::Line& line : page.lines) {
    for (const pages::Span& span : line.spans) {
      if (span.link.kind == pages::LinkKind::Keyword && lexicon.indexOf(span.link.target)) return true;
    }
  }
  return false;
}

// Each demonstration opens a page of its own, and that page names the lexicon page of its mathematics.
TEST(DemonstrationHelp, EveryDemonstrationHasAPageThatLinksToTheLexicon) {
  pages::HelpPages help;
  const pages::PageStore lexicon;
  const std::vector<int> programs = demos::programNumbers();
  ASSERT_EQ(programs.size(), 256);
  std::vector<std::string> missing;
  for (const int program : programs) {
    const std::optional<int> index = help.hasDemo(program) ? help.indexFor({.demo = program}) : std::nullopt;
    if (!index) {
      missing.push_back(std::to_string(program) + ": no help page");
    } else if (!linksToLexicon(help.store().page(*index), lexicon)) {
      missing.push_back(std::to_string(program) + ": no link to a lexicon page");
    }
  }
  EXPECT_THAT(missing, testing::IsEmpty()) << platform::join(missing, "\n");
}

}  // namespace
}  // namespace shell
