#include <gmock/gmock.h>

#include "base/globals.h"
#include "platform/files.h"
#include "platform/random.h"
#include "platform/ui/driver.h"
#include "plot/options.h"
#include "support/override.h"
#include "terms/term.h"
#include "topics/functions/analysis/analysis_window.h"

namespace topics::functions {
namespace {

using testing::HasSubstr;

struct DataPage {
  int page;
  const char* extension;
};

/// The pages of the analysis window that load tables of their own.
constexpr DataPage kPages[] = {{13, "wrt"}, {16, "spl"}, {12, "efk"}, {14, "kor"},
                               {8, "itp"},  {1, "grf"},  {18, "mne"}, {3, "kop"}};

struct Damage {
  const char* name;
  const char* message;  ///< a piece of the message that refuses the file
  std::string (*make)(const std::string& saved);
};

std::string randomBytes(const std::string&) {
  platform::Random random(71);
  std::string bytes;
  for (int i = 0; i < 4096; ++i) bytes += static_cast<char>(random.below(256));
  return bytes;
}

/// The page's own file with its second line replaced.
std::string withSecondLine(const std::string& saved, const std::string& line) {
  platform::Lines lines = platform::splitLines(saved);
  lines.at(1) = line;
  return platform::joinLines(lines, "\r\n");
}

const Damage kDamages[] = {
    {"empty", "ist leer", [](const std::string&) { return std::string(); }},
    {"random bytes", "keine Textdatei", randomBytes},
    {"NUL bytes", "keine Textdatei",
     [](const std::string& saved) { return std::string(saved).insert(saved.size() / 2, 64, '\0'); }},
    {"a line of 2 MB", "zu groß",
     [](const std::string& saved) { return withSecondLine(saved, std::string(2 << 20, '9')); }},
    {"a long line", "länger als",
     [](const std::string& saved) { return withSecondLine(saved, std::string(5000, '9')); }},
    {"too many lines", "mehr als", [](const std::string& saved) { return saved + std::string(400, '\n'); }},
    {"no number", "abc", [](const std::string& saved) { return withSecondLine(saved, "abc"); }},
    {"junk after a number", "2X", [](const std::string& saved) { return withSecondLine(saved, "2X"); }},
    {"beyond the doubles", "1e400", [](const std::string& saved) { return withSecondLine(saved, "1e400"); }},
};

class DataFiles : public testing::TestWithParam<DataPage> {
 protected:
  void SetUp() override {
    const support::Override<int> preselection(base::seitenwahl, GetParam().page);
    driver.open<TForm13>();
  }

  std::string path(std::string_view name) const { return folder.path(std::string(name) + "." + GetParam().extension); }

  support::Override<terms::TTermspeicher> terms{terms::termspeicher, {}};
  support::Override<plot::Options> options{plot::options, {}};
  support::Override<double> zoom{vergroesserung, 1};
  platform::TemporaryFolder folder;
  ui::Driver driver;
};

TEST_P(DataFiles, ADamagedFileIsRefusedWithOneMessageAndChangesNothing) {
  driver.answerFileDialog(path("eigen"));
  driver.click("Daten speichern");
  const std::string saved = platform::readFile(path("eigen"));
  const std::string before = driver.dump();
  for (const Damage& damage : kDamages) {
    SCOPED_TRACE(damage.name);
    platform::writeFile(path("kaputt"), damage.make(saved));
    driver.answerFileDialog(path("kaputt"));
    driver.click("Daten laden");
    ASSERT_EQ(driver.messages().size(), 1u);
    EXPECT_THAT(driver.message(), HasSubstr(damage.message));
    driver.key("Enter");
    EXPECT_TRUE(driver.messages().empty());
    EXPECT_EQ(driver.dump(), before);
  }
  // The page's own file loads as it was saved.
  driver.answerFileDialog(path("eigen"));
  driver.click("Daten laden");
  EXPECT_TRUE(driver.messages().empty()) << driver.message();
  driver.answerFileDialog(path("wieder"));
  driver.click("Daten speichern");
  EXPECT_EQ(platform::readFile(path("wieder")), saved);
}

INSTANTIATE_TEST_SUITE_P(Pages, DataFiles, testing::ValuesIn(kPages),
                         [](const auto& info) { return std::string(info.param.extension); });

}  // namespace
}  // namespace topics::functions
