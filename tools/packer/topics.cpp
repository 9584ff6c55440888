#include "packer/topics.h"

#include <algorithm>
#include <map>
#include <tuple>

#include "packer/source.h"
#include "platform/format.h"

namespace tools {
namespace {

using platform::Lines;

constexpr std::size_t kColumns = 7;
constexpr std::size_t kMenuLevels = 3;
constexpr int kLastItem = 805;
constexpr int kDemonstrations = 2;
constexpr std::string_view kNothing = "-";

bool isRow(const std::string& line) { return !platform::trim(line).empty() && !line.starts_with('#'); }

bool isProgramNumber(int n) { return (n >= 2 && n <= 141 && n != 100) || (n >= 201 && n <= 280); }

Lines trimmedFields(std::string_view text, char separator) {
  Lines fields = platform::split(text, separator);
  for (std::string& field : fields) field = platform::trim(field);
  return fields;
}

/// The paths "Menu/Submenu" and "Menu" in the order of their items: a menu's own items follow its submenus.
Lines readMenuPaths(const std::string& file) {
  Lines paths;
  for (const std::string& line : readSource(file).lines) {
    if (!isRow(line)) continue;
    if (line.starts_with('\t') && !paths.empty()) {
      paths.insert(paths.end() - 1, paths.back() + "/" + platform::trim(line));
    } else {
      paths.push_back(platform::trim(line));
    }
  }
  return paths;
}

class TopicReader {
 public:
  explicit TopicReader(const std::string& data)
      : menuPaths_(readMenuPaths(platform::joinPath(data, "topics/menus.txt"))),
        demonstrationFiles_(platform::filesBelow(platform::joinPath(data, "demos"))) {}

  Topic read(const Source& source, std::size_t line) {
    try {
      return parse(trimmedFields(source.lines[line], '\t'), fmt::format("{}:{}", source.path, line + 1));
    } catch (const std::runtime_error& problem) {
      source.refuse(line, problem.what());
    }
  }

  /// Where the first two levels of a topic's menu stand among all menus.
  std::size_t menuRank(Lines menu) const {
    menu.resize(std::min<std::size_t>(menu.size(), 2));
    return std::ranges::find(menuPaths_, platform::join(menu, "/")) - menuPaths_.begin();
  }

 private:
  static void require(bool condition, const std::string& problem) {
    if (!condition) throw std::runtime_error(problem);
  }

  void claim(const std::string& what, const std::string& place) {
    const auto [entry, isNew] = claims_.emplace(platform::toLower(what), place);
    require(isNew, fmt::format("{} is already used in {}", what, entry->second));
  }

  bool hasDemonstration(int number) const {
    return std::ranges::any_of(demonstrationFiles_, [number](const std::string& file) {
      return platform::parseInt(platform::split(platform::fileName(file), '-').front()) == number;
    });
  }

  Topic parse(const Lines& columns, const std::string& place) {
    require(columns.size() == kColumns, "a row needs seven columns with one tab between them");
    Topic topic{.caption = columns[2],
                .program = platform::toInt(columns[4]),
                .page = platform::toInt(columns[5]),
                .subIndex = platform::toInt(columns[6])};
    require(isProgramNumber(topic.program), "no window has this program number");
    require(topic.program != kDemonstrations || hasDemonstration(topic.subIndex),
            "data/demos has no demonstration with this sub-index");
    if (columns[0] != kNothing) {
      topic.item = platform::toInt(columns[0]);
      topic.menu = trimmedFields(columns[1], '/');
      require(topic.item >= 1 && topic.item <= kLastItem, "item numbers run from 1 to 805");
      require(topic.menu.size() <= kMenuLevels && menuRank(topic.menu) < menuPaths_.size(),
              fmt::format("menus.txt has no menu \"{}\"", columns[1]));
      claim(fmt::format("item {}", topic.item), place);
    }
    if (columns[3] != kNothing && !columns[3].empty()) topic.synonyms = trimmedFields(columns[3], ';');
    claimCaption(topic.caption, place);
    for (const std::string& synonym : topic.synonyms) claimCaption(synonym, place);
    return topic;
  }

  void claimCaption(const std::string& caption, const std::string& place) {
    require(!caption.empty() && caption.find_first_of("|$") == caption.npos, "a caption is empty or holds | or $");
    claim(fmt::format("the caption \"{}\"", caption), place);
  }

  Lines menuPaths_;
  Lines demonstrationFiles_;
  std::map<std::string, std::string> claims_;
};

}  // namespace

std::vector<Topic> readTopics(const std::string& data) {
  TopicReader reader(data);
  std::vector<Topic> topics;
  for (const Source& source : readSources(platform::joinPath(data, "topics"), ".tsv")) {
    for (std::size_t line = 0; line < source.lines.size(); ++line) {
      if (isRow(source.lines[line])) topics.push_back(reader.read(source, line));
    }
  }
  std::ranges::stable_sort(topics, {}, [&](const Topic& topic) {
    const bool onThirdLevel = topic.menu.size() == kMenuLevels;
    return std::tuple(reader.menuRank(topic.menu), !onThirdLevel, onThirdLevel ? topic.menu.back() : "",
                      platform::germanSortKey(topic.caption));
  });
  return topics;
}

void packTopics(const std::vector<Topic>& topics, const Output& output) {
  Lines menu;
  Lines captions;
  for (const Topic& topic : topics) {
    if (topic.item != 0) {
      menu.push_back(fmt::format("{}\t{}\t{}", topic.item, platform::join(topic.menu, "/"), topic.caption));
    }
    const std::string numbers = fmt::format("{} {} {}", topic.program, topic.page, topic.subIndex);
    captions.insert(captions.end(), {topic.caption, numbers});
    for (const std::string& synonym : topic.synonyms) captions.insert(captions.end(), {synonym, numbers});
  }
  output.writeList("000/qindor/MENU", menu);
  output.writeList("000/qindor/TXTUEBER", captions);
}

}  // namespace tools
