#include <gmock/gmock.h>

#include <cmath>
#include <numeric>
#include <set>

#include "base/resources.h"
#include "platform/ui/driver.h"
#include "platform/ui/printer.h"
#include "puzzles/sudoku/math_sudoku_window.h"
#include "puzzles/sudoku/math_tasks.h"

namespace puzzles {
namespace {

/// Reads the arithmetic of a task: whole numbers, + - − · : ² √ and brackets, with the usual precedence.
class TaskValue {
 public:
  explicit TaskValue(std::string_view text) : text_(text) {}

  std::optional<long> value() {
    const std::optional<long> result = sum();
    skipBlanks();
    return at_ == text_.size() ? result : std::nullopt;
  }

 private:
  bool take(std::string_view token) {
    skipBlanks();
    if (text_.substr(at_, token.size()) != token) return false;
    at_ += token.size();
    return true;
  }
  void skipBlanks() {
    while (at_ < text_.size() && text_[at_] == ' ') ++at_;
  }
  std::optional<long> sum() {
    std::optional<long> left = product();
    while (left) {
      if (take("+")) {
        const auto right = product();
        left = right ? std::optional(*left + *right) : std::nullopt;
      } else if (take("−") || take("-")) {
        const auto right = product();
        left = right ? std::optional(*left - *right) : std::nullopt;
      } else {
        break;
      }
    }
    return left;
  }
  std::optional<long> product() {
    std::optional<long> left = power();
    while (left) {
      if (take("·")) {
        const auto right = power();
        left = right ? std::optional(*left * *right) : std::nullopt;
      } else if (take(":")) {
        const auto right = power();
        if (!right || *right == 0 || *left % *right != 0) return std::nullopt;
        left = *left / *right;
      } else {
        break;
      }
    }
    return left;
  }
  std::optional<long> power() {
    std::optional<long> base = atom();
    if (base && take("²")) base = *base * *base;
    return base;
  }
  std::optional<long> atom() {
    if (take("(")) {
      const auto inner = sum();
      return inner && take(")") ? inner : std::nullopt;
    }
    if (take("√")) {
      const auto radicand = atom();
      if (!radicand) return std::nullopt;
      const long root = std::lround(std::sqrt(static_cast<double>(*radicand)));
      return root * root == *radicand ? std::optional(root) : std::nullopt;
    }
    skipBlanks();
    long number = 0;
    const std::size_t start = at_;
    while (at_ < text_.size() && std::isdigit(static_cast<unsigned char>(text_[at_])))
      number = number * 10 + (text_[at_++] - '0');
    return at_ > start ? std::optional(number) : std::nullopt;
  }

  std::string_view text_;
  std::size_t at_ = 0;
};

/// The value of a task line after its cell name: arithmetic, or a part of a reduced fraction.
std::optional<long> valueOf(std::string_view task) {
  for (const auto& [words, numerator] : {std::pair{std::string_view("Zähler des gekürzten Bruchs "), true},
                                         std::pair{std::string_view("Nenner des gekürzten Bruchs "), false}}) {
    if (!task.starts_with(words)) continue;
    task.remove_prefix(words.size());
    const std::size_t slash = task.find(" / ");
    const long a = std::stol(std::string(task.substr(0, slash))), b = std::stol(std::string(task.substr(slash + 3)));
    const long divisor = std::gcd(a, b);
    return numerator ? a / divisor : b / divisor;
  }
  return TaskValue(task).value();
}

TEST(MathTasks, EveryListedTaskHasTheValueOfItsDigit) {
  std::string error;
  const auto list = MathTaskList::read(base::textlisteladen("msudo"), error);
  ASSERT_TRUE(list) << error;
  EXPECT_GE(list->perDigit(), 6);
  for (int d = 1; d <= 9; ++d)
    for (int k = 0; k < list->perDigit(); ++k) EXPECT_EQ(valueOf(list->task(d, k)), d) << list->task(d, k);
  EXPECT_FALSE(MathTaskList::read({"5"}, error));
  EXPECT_FALSE(MathTaskList::read({"8", "[1]"}, error));
}

TEST(MathTasks, EachLineNamesItsCellAndGivesItsDigitWithoutRepeats) {
  std::string error;
  const auto list = MathTaskList::read(base::textlisteladen("msudo"), error);
  ASSERT_TRUE(list);
  // Every digit nine times: the full grid of the published example.
  SudokuGrid givens{};
  const std::string_view rows[] = {"534678912", "672195348", "198342567", "859761423", "426853791",
                                   "713924856", "961537284", "287419635", "345286179"};
  for (int r = 0; r < 9; ++r)
    for (int c = 0; c < 9; ++c) givens[c][r] = static_cast<std::uint8_t>(rows[r][c] - '0');
  for (const std::uint64_t seed : {1u, 2u, 3u}) {
    platform::Random random(seed);
    const std::vector<std::string> lines = makeMathTasks(givens, *list, random);
    ASSERT_EQ(lines.size(), 81u);
    std::set<std::string> seen;
    for (const std::string& line : lines) {
      const int row = line[0] - 'A', column = line[1] - '1';
      ASSERT_EQ(line.substr(2, 3), " : ");
      const std::string task = line.substr(5);
      EXPECT_EQ(valueOf(task), givens[column][row]) << line;
      // A listed text is used once per digit; the made-up ones differ by their numbers anyway.
      EXPECT_TRUE(seen.insert(std::to_string(givens[column][row]) + task).second) << line;
    }
  }
  EXPECT_EQ(bruchggt(12, 18), 6);
  EXPECT_EQ(bruchggt(0, 5), 0);
  EXPECT_EQ(cellName(2, 0), "A3");
}

TEST(MathSudokuWindow, SolvesOnceEveryGivenIsEntered) {
  ui::Driver driver;
  Tfmasudoku& window = driver.open<Tfmasudoku>();
  EXPECT_FALSE(driver.info("Problem lösen").enabled);
  EXPECT_FALSE(driver.text("Aufgaben").empty());
  for (int c = 0; c < 9; ++c) {
    for (int r = 0; r < 9; ++r) {
      if (window.hiddenGivens()[c][r] == 0) continue;
      const ui::Box box = window.fieldLayout().cellBox(c, r);
      driver.mouse("Arbeitsfeld", {static_cast<int>(box.center().x), static_cast<int>(box.center().y)});
      driver.set("Eingabe", std::to_string(window.hiddenGivens()[c][r]));
      driver.key("Enter");
    }
  }
  EXPECT_EQ(driver.text("Status"), "");
  ASSERT_TRUE(driver.info("Problem lösen").enabled);
  driver.click("Problem lösen");
  ASSERT_TRUE(driver.finish());
  EXPECT_EQ(checkSudoku(window.workingField()), SudokuCheck::Solved);
  driver.menu("Aufgabe drucken");
  EXPECT_FALSE(ui::printer::printedFiles().empty());
}

}  // namespace
}  // namespace puzzles
