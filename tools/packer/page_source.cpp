#include "packer/page_source.h"

#include <algorithm>

#include "packer/page_text.h"
#include "platform/format.h"

namespace tools {
namespace {

using platform::trim;

constexpr std::size_t kLongestKeyword = 40;
constexpr std::size_t kPanelTexts = 3;
constexpr std::size_t kInputs = 3;
constexpr int kLastCalculator = 603;

bool startsWithAny(std::string_view text, std::initializer_list<std::string_view> marks) {
  return std::ranges::any_of(marks, [text](std::string_view mark) { return text.starts_with(mark); });
}

PageSource startPage(const Source& source, std::size_t line) {
  PageSource page{.source = &source, .line = line, .keyword = trim(source.lines[line].substr(2))};
  page.title = page.keyword;
  if (page.keyword.empty() || platform::characterCount(page.keyword) > kLongestKeyword) {
    page.refuse("a keyword has 1 to 40 characters");
  }
  if (page.keyword.find_first_of("|$\t") != std::string::npos) page.refuse("a keyword cannot hold |, $ or a tab");
  return page;
}

void readCalculator(PageSource& page, std::string_view value) {
  const platform::Lines cells = splitCells(value);
  page.calculator = platform::parseInt(cells[0]).value_or(0);
  if (page.calculator < 1 || page.calculator > kLastCalculator || cells.size() < 2 || cells.size() > kPanelTexts + 1) {
    page.refuse("expected \"calculator: number from 1 to 603 | title | caption 1 | caption 2\"");
  }
  page.panelTexts.assign(cells.begin() + 1, cells.end());
  page.panelTexts.resize(kPanelTexts);
}

void readHelpNumbers(PageSource& page, std::string_view value) {
  for (const std::string& cell : platform::split(value, ',')) {
    const int number = platform::parseInt(trim(cell)).value_or(0);
    if (number < 1) page.refuse("expected \"help: help numbers, separated by commas\"");
    page.helpNumbers.push_back(number);
  }
}

void readHeaderLine(PageSource& page, std::size_t line) {
  const std::string& text = page.source->lines[line];
  const std::string name = text.substr(0, text.find(':'));
  const std::string value = name == text ? "" : trim(text.substr(name.size() + 1));
  if (name == "title") {
    page.title = value;
  } else if (name == "field") {
    const std::size_t slash = value.find(" / ");
    page.field = trim(value.substr(0, slash));
    if (slash != value.npos) page.section = trim(value.substr(slash + 3));
  } else if (name == "calculator") {
    readCalculator(page, value);
  } else if (name == "example") {
    page.example = platform::split(value, '|');
    for (std::string& input : page.example) input = trim(input);
  } else if (name == "picture") {
    page.picture = value;
  } else if (name == "synonyms") {
    for (const std::string& synonym : platform::split(value, ';')) {
      if (!trim(synonym).empty()) page.synonyms.push_back(trim(synonym));
    }
  } else if (name == "help") {
    readHelpNumbers(page, value);
  } else if (name == "demo") {
    page.demo = platform::parseInt(value);
    if (page.demo.value_or(-1) < 0) page.refuse("expected \"demo: program number of a demonstration\"");
  } else {
    page.source->refuse(line, "unknown header line; an empty line must end the header");
  }
}

/// Only a calculator's code knows whether it has a third input, so that one needs no caption here.
void checkExample(const PageSource& page) {
  if (page.example.empty()) return;
  if (page.calculator == 0) page.refuse("an example needs a calculator");
  if (page.example.size() > kInputs) page.refuse("an example has at most three values");
  for (std::size_t input = 1; input < kPanelTexts && input <= page.example.size(); ++input) {
    if (!page.example[input - 1].empty() && page.panelTexts[input].empty()) {
      page.refuse(fmt::format("the example has a value for input {}, which has no caption", input));
    }
  }
}

bool continuesBlock(std::string_view block, std::string_view text) {
  if (block.empty() || text.empty()) return false;
  if (block.starts_with("$$")) return block == "$$" || !block.ends_with("$$");
  return !startsWithAny(block, {"# ", "|", "@", ":::"}) &&
         !startsWithAny(text, {"# ", "! ", "- ", ": ", "|", "$$", "@", ":::"});
}

/// A picture runs from ":::" to ":::" and keeps its lines apart.
bool isOpenPicture(std::string_view block) { return block.starts_with(":::") && !block.ends_with("\n:::"); }

void readBodyLine(PageSource& page, std::size_t line) {
  const std::string text = trim(page.source->lines[line]);
  if (!page.blocks.empty() && isOpenPicture(page.blocks.back().text)) {
    if (!text.empty()) page.blocks.back().text += "\n" + text;
    return;
  }
  if (!page.blocks.empty() && continuesBlock(page.blocks.back().text, text)) {
    page.blocks.back().text += " " + text;
  } else {
    page.blocks.push_back({line, text});
  }
}

}  // namespace

std::vector<PageSource> readPages(const Source& source) {
  std::vector<PageSource> pages;
  for (std::size_t line = 0; line < source.lines.size(); ++line) {
    const std::string& text = source.lines[line];
    const bool isEmpty = trim(text).empty();
    if (text.starts_with("//") || (pages.empty() && isEmpty)) continue;
    if (text.starts_with("== ")) {
      pages.push_back(startPage(source, line));
    } else if (pages.empty()) {
      source.refuse(line, "expected \"== keyword\"");
    } else if (pages.back().blocks.empty() && !isEmpty) {
      readHeaderLine(pages.back(), line);
    } else {
      readBodyLine(pages.back(), line);
    }
  }
  std::ranges::for_each(pages, checkExample);
  return pages;
}

}  // namespace tools
