#include "packer/page_writer.h"

#include <algorithm>
#include <stdexcept>
#include <tuple>

#include "packer/formula_source.h"
#include "platform/format.h"

namespace tools {
namespace {

using platform::Lines;

// Hanging indents in pixels.
constexpr int kListIndent = 18;
constexpr int kFormulaIndent = 28;
constexpr int kLabelIndent = 76;
constexpr int kSecondColumn = 350;
constexpr std::size_t kTableColumns = 10;
constexpr std::string_view kBasicsSection = "Grundbegriffe";  // leads its overview page; the others go by the alphabet

class PageWriter {
 public:
  PageWriter(const PageSource& page, const Lexicon& lexicon) : page_(page), lexicon_(lexicon) {}

  Lines write() {
    writeHeader();
    for (const PageSource::Block& block : page_.blocks) {
      try {
        writeBlock(block.text);
      } catch (const std::runtime_error& problem) {
        page_.source->refuse(block.line, problem.what());
      }
    }
    if (!page_.field.empty()) {
      previous_ = Previous::Gap;
      add("Übersicht: $<" + page_.field + "$>");
    }
    return std::move(lines_);
  }

 private:
  /// Headings and formulas bring their own room, so an empty line next to them is dropped.
  enum class Previous { Roomy, Text, TableRow, Gap };

  std::string packed(std::string_view text) const { return packPageText(text, lexicon_.targets); }

  void add(std::string line, Previous kind = Previous::Text, int indent = 0) {
    if (previous_ == Previous::Gap && kind != Previous::Roomy) lines_.emplace_back();
    if (indent != 0 && indent != indent_) lines_.push_back(fmt::format("!0{}", indent_ = indent));
    lines_.push_back(std::move(line));
    previous_ = kind;
  }

  void writeHeader() {
    lines_ = {page_.title, "§" + page_.keyword};
    if (!page_.synonyms.empty()) lines_.push_back("]~" + platform::join(page_.synonyms, "; "));
    if (!page_.picture.empty()) lines_.push_back("]+" + page_.picture);
    if (page_.calculator == 0) return;
    lines_.insert(lines_.end(), {"]§Interaktiv", std::to_string(page_.calculator)});
    for (const std::string& text : page_.panelTexts) lines_.push_back("]" + text);
    lines_.push_back("]=" + platform::join(page_.example, "|"));
  }

  void writeBlock(std::string_view text) {
    if (text.empty()) {
      if (previous_ != Previous::Roomy) previous_ = Previous::Gap;
    } else if (text.starts_with("# ")) {
      add("#" + packed(text.substr(2)), Previous::Roomy);
    } else if (text.starts_with("! ")) {
      add("&" + packed(text.substr(2)));
    } else if (text.starts_with("- ")) {
      add("•$0" + packed(text.substr(2)), Previous::Text, kListIndent);
    } else if (text.starts_with(": ")) {
      writeLabelled(splitCells(text.substr(2)));
    } else if (text.starts_with('|')) {
      writeTableRow(splitCells(text.substr(1)));
    } else if (text.starts_with("$$")) {
      writeFormula(text.substr(2));
    } else if (text.starts_with(":::")) {
      writePicture(platform::split(std::string(text), '\n'));
    } else if (text == "@pages") {
      writePageIndex();
    } else if (text.starts_with("@topics ")) {
      writeTopicIndex(platform::split(text.substr(text.find(' ') + 1), '/'));
    } else {
      const bool looksLikeMarkup = platform::contains("[]!#&%", text.substr(0, 1)) || text.starts_with("§");
      add((looksLikeMarkup ? "$)" : "") + packed(text));
    }
  }

  void writeLabelled(const Lines& cells) {
    if (cells.size() < 2) throw std::runtime_error("expected \": label | text\"");
    const std::string text = platform::join({cells.begin() + 1, cells.end()}, " | ");
    add((cells[0].starts_with("[[") ? "" : "$(") + packed(cells[0]) + "$)$0" + packed(text), Previous::Text,
        kLabelIndent);
  }

  void writeTableRow(Lines cells) {
    if (cells.back().empty()) cells.pop_back();
    if (cells.size() > kTableColumns) throw std::runtime_error("a table has at most ten columns");
    std::string line = previous_ == Previous::TableRow ? "$)" : "$(";
    for (std::size_t i = 0; i < cells.size(); ++i) line += (i > 0 ? fmt::format("${}", i) : "") + packed(cells[i]);
    add(line, Previous::TableRow);
  }

  void writeFormula(std::string_view text) {
    if (text.find('$') != text.size() - 2 || !text.ends_with("$$")) {
      throw std::runtime_error("expected \"$$ formula $$\" with nothing behind it");
    }
    add("$0$[" + packFormula(text.substr(0, text.size() - 2)) + "$}", Previous::Roomy, kFormulaIndent);
  }

  /// The commands of a picture go as they are, but for the texts of points and labels, which may hold formulas.
  void writePicture(const Lines& lines) {
    if (lines.size() < 2 || lines.back() != ":::") throw std::runtime_error("a picture ends with a line \":::\"");
    add("%%" + platform::trim(lines[0].substr(3)), Previous::Roomy);
    for (std::size_t i = 1; i + 1 < lines.size(); ++i) {
      const std::string& command = lines[i];
      const std::size_t bar = command.find('|');
      const bool hasText = command.starts_with("label ") || command.starts_with("point ");
      if (!hasText || bar == command.npos) {
        lines_.push_back("%" + command);
      } else {
        lines_.push_back("%" + command.substr(0, bar + 1) + packed(platform::trim(command.substr(bar + 1))));
      }
    }
  }

  /// Links under a heading, down the left column and then down the right one.
  void writeIndexGroup(const std::string& heading, const Lines& links) {
    if (!heading.empty()) add("#" + heading, Previous::Roomy);
    const std::size_t rows = (links.size() + 1) / 2;
    for (std::size_t row = 0; row < rows; ++row) {
      add(links[row] + "$0" + (rows + row < links.size() ? links[rows + row] : ""), Previous::Text, kSecondColumn);
    }
  }

  /// `entries` are pairs of heading and link, with equal headings next to each other.
  void writeIndex(const std::vector<std::pair<std::string, std::string>>& entries) {
    Lines links;
    for (std::size_t i = 0; i < entries.size(); ++i) {
      links.push_back(entries[i].second);
      if (i + 1 < entries.size() && entries[i + 1].first == entries[i].first) continue;
      writeIndexGroup(entries[i].first, links);
      links.clear();
    }
  }

  void writePageIndex() {
    std::vector<std::pair<std::string, std::string>> entries;
    for (const PageSource* page : lexicon_.pagesOf(page_)) {
      entries.emplace_back(page->section.empty() ? "Stichwörter" : page->section, "$<" + page->keyword + "$>");
    }
    writeIndex(entries);
  }

  void writeTopicIndex(const Lines& menu) {
    std::vector<std::pair<std::string, std::string>> entries;
    for (const Topic& topic : lexicon_.topics) {
      if (std::ranges::mismatch(menu, topic.menu).in1 != menu.end()) continue;
      entries.emplace_back("Zum Ausprobieren: " + topic.menu.back(), "$*»" + topic.caption + "$>");
    }
    writeIndex(entries);
  }

  const PageSource& page_;
  const Lexicon& lexicon_;
  Lines lines_;
  Previous previous_ = Previous::Roomy;
  int indent_ = 0;
};

}  // namespace

std::vector<const PageSource*> Lexicon::pagesOf(const PageSource& field) const {
  std::vector<const PageSource*> members;
  for (const PageSource& page : pages) {
    if (page.field == field.keyword) members.push_back(&page);
  }
  std::ranges::sort(members, {}, [](const PageSource* page) {
    return std::tuple(page->section != kBasicsSection, platform::germanSortKey(page->section),
                      platform::germanSortKey(page->keyword));
  });
  return members;
}

Lines packPage(const PageSource& page, const Lexicon& lexicon) { return PageWriter(page, lexicon).write(); }

}  // namespace tools
