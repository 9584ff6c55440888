#include "games/logicgrid/logic_puzzle.h"

#include <algorithm>
#include <numeric>
#include <string_view>

#include "platform/text.h"

namespace games {
namespace {

constexpr int kItems = LogicPuzzle::kItems;

/// A group of items and the phrases that speak of a person's item: "{}" stands for the item.
struct Category {
  std::string_view title;
  std::string_view has;     ///< "wohnt in {}"
  std::string_view hasNot;  ///< "wohnt nicht in {}"
  std::string_view who;     ///< "Wer in {} wohnt"
  std::array<std::string_view, 7> items;
};

constexpr std::array<Category, 10> kCategories{{
    {"Wohnort",
     "wohnt in {}",
     "wohnt nicht in {}",
     "Wer in {} wohnt",
     {"Berlin", "Hamburg", "München", "Köln", "Leipzig", "Dresden", "Bremen"}},
    {"Sport",
     "spielt {}",
     "spielt nicht {}",
     "Wer {} spielt",
     {"Tennis", "Fußball", "Handball", "Schach", "Volleyball", "Golf", "Hockey"}},
    {"Getränk",
     "trinkt am liebsten {}",
     "trinkt nicht am liebsten {}",
     "Wer am liebsten {} trinkt",
     {"Tee", "Kaffee", "Kakao", "Milch", "Saft", "Wasser", "Limonade"}},
    {"Schulfach",
     "mag das Fach {}",
     "mag das Fach {} nicht",
     "Wer das Fach {} mag",
     {"Mathematik", "Physik", "Chemie", "Biologie", "Erdkunde", "Musik", "Kunst"}},
    {"Alter",
     "ist {} Jahre alt",
     "ist nicht {} Jahre alt",
     "Wer {} Jahre alt ist",
     {"22", "25", "28", "31", "34", "37", "40"}},
    {"Reiseziel",
     "reist nach {}",
     "reist nicht nach {}",
     "Wer nach {} reist",
     {"Italien", "Spanien", "Norwegen", "Polen", "Portugal", "Griechenland", "Schweden"}},
    {"Instrument",
     "lernt {}",
     "lernt nicht {}",
     "Wer {} lernt",
     {"Geige", "Klavier", "Gitarre", "Flöte", "Trompete", "Cello", "Harfe"}},
    {"Wochentag",
     "kommt am {}",
     "kommt nicht am {}",
     "Wer am {} kommt",
     {"Montag", "Dienstag", "Mittwoch", "Donnerstag", "Freitag", "Samstag", "Sonntag"}},
    {"Obst",
     "isst am liebsten {}",
     "isst nicht am liebsten {}",
     "Wer am liebsten {} isst",
     {"Äpfel", "Birnen", "Kirschen", "Bananen", "Pflaumen", "Trauben", "Orangen"}},
    {"Farbe",
     "mag am liebsten {}",
     "mag nicht am liebsten {}",
     "Wer am liebsten {} mag",
     {"Rot", "Blau", "Grün", "Gelb", "Weiß", "Schwarz", "Violett"}},
}};

constexpr std::array<std::string_view, 15> kNames{"Anna", "Ben",   "Clara", "David", "Emma", "Felix", "Greta", "Hannes",
                                                  "Ida",  "Jonas", "Karla", "Lukas", "Mia",  "Noah",  "Paula"};

std::string filled(std::string_view pattern, std::string_view item) {
  std::string text(pattern);
  const auto at = text.find("{}");
  text.replace(at, 2, item);
  return text;
}

/// The item of a subject in a category; category 0 are the subjects.
int itemOf(const LogicMatching& matching, int category, int subject) {
  return category == 0 ? subject : matching[static_cast<std::size_t>(category - 1)][static_cast<std::size_t>(subject)];
}

int highestCategory(const LogicClue& clue) { return std::max(clue.firstCategory, clue.secondCategory); }

/// Fills the categories from `category` on with every order of their items, keeping to the clues that they decide.
void countFrom(int category, LogicMatching& matching, const std::vector<LogicClue>& clues, int limit, int& found) {
  if (category > 3) {
    ++found;
    return;
  }
  auto& items = matching[static_cast<std::size_t>(category - 1)];
  std::iota(items.begin(), items.end(), 0);
  do {
    const bool fits = std::all_of(clues.begin(), clues.end(), [&](const LogicClue& clue) {
      return highestCategory(clue) != category || satisfies(matching, clue);
    });
    if (fits) countFrom(category + 1, matching, clues, limit, found);
    if (found >= limit) return;
  } while (std::next_permutation(items.begin(), items.end()));
}

LogicClue randomClue(const LogicMatching& matching, platform::Random& random) {
  LogicClue clue;
  const int subject = random.below(kItems);
  clue.firstCategory = random.below(3) == 0 ? 0 : random.between(0, 3);
  do clue.secondCategory = random.between(1, 3);
  while (clue.secondCategory == clue.firstCategory);
  clue.first = itemOf(matching, clue.firstCategory, subject);
  clue.holds = random.below(2) == 0;
  const int own = itemOf(matching, clue.secondCategory, subject);
  clue.second = clue.holds ? own : (own + random.between(1, kItems - 1)) % kItems;
  return clue;
}

struct Chosen {
  std::array<std::string, kItems> names;
  std::array<int, 3> categories;
  std::array<std::array<int, kItems>, 3> items;  ///< Indices into the category's items, in the order of the terms.
};

std::string itemText(const Chosen& chosen, int category, int item) {
  if (category == 0) return chosen.names[static_cast<std::size_t>(item)];
  const Category& group =
      kCategories[static_cast<std::size_t>(chosen.categories[static_cast<std::size_t>(category - 1)])];
  return std::string(group.items[static_cast<std::size_t>(
      chosen.items[static_cast<std::size_t>(category - 1)][static_cast<std::size_t>(item)])]);
}

std::string clueText(const Chosen& chosen, const LogicClue& clue) {
  const Category& second =
      kCategories[static_cast<std::size_t>(chosen.categories[static_cast<std::size_t>(clue.secondCategory - 1)])];
  const std::string predicate =
      filled(clue.holds ? second.has : second.hasNot, itemText(chosen, clue.secondCategory, clue.second));
  if (clue.firstCategory == 0) return itemText(chosen, 0, clue.first) + " " + predicate + ".";
  const Category& first =
      kCategories[static_cast<std::size_t>(chosen.categories[static_cast<std::size_t>(clue.firstCategory - 1)])];
  return filled(first.who, itemText(chosen, clue.firstCategory, clue.first)) + ", " + predicate + ".";
}

template <std::size_t N>
std::array<int, kItems> pickFive(platform::Random& random) {
  std::array<int, N> all;
  std::iota(all.begin(), all.end(), 0);
  random.shuffle(all);
  std::array<int, kItems> five;
  std::copy_n(all.begin(), kItems, five.begin());
  return five;
}

/// Adds true clues at random until one matching is left, then leaves out every clue that is not needed.
std::vector<LogicClue> cluesFor(const LogicMatching& matching, platform::Random& random) {
  std::vector<LogicClue> clues;
  while (countLogicMatchings(clues) > 1) clues.push_back(randomClue(matching, random));
  random.shuffle(clues);
  for (std::size_t k = clues.size(); k-- > 0;) {
    std::vector<LogicClue> fewer = clues;
    fewer.erase(fewer.begin() + static_cast<std::ptrdiff_t>(k));
    if (countLogicMatchings(fewer) == 1) clues = std::move(fewer);
  }
  return clues;
}

}  // namespace

bool satisfies(const LogicMatching& matching, const LogicClue& clue) {
  for (int subject = 0; subject < kItems; ++subject) {
    if (itemOf(matching, clue.firstCategory, subject) == clue.first) {
      return (itemOf(matching, clue.secondCategory, subject) == clue.second) == clue.holds;
    }
  }
  return false;
}

int countLogicMatchings(const std::vector<LogicClue>& clues, int limit) {
  LogicMatching matching{};
  int found = 0;
  countFrom(1, matching, clues, limit, found);
  return found;
}

MadeLogicPuzzle makeLogicPuzzle(platform::Random& random) {
  Chosen chosen;
  const auto names = pickFive<kNames.size()>(random);
  for (int k = 0; k < kItems; ++k)
    chosen.names[static_cast<std::size_t>(k)] = kNames[static_cast<std::size_t>(names[static_cast<std::size_t>(k)])];
  const auto categories = pickFive<kCategories.size()>(random);
  for (int k = 0; k < 3; ++k) {
    chosen.categories[static_cast<std::size_t>(k)] = categories[static_cast<std::size_t>(k)];
    chosen.items[static_cast<std::size_t>(k)] = pickFive<7>(random);
  }
  MadeLogicPuzzle made;
  for (auto& items : made.matching) {
    std::iota(items.begin(), items.end(), 0);
    random.shuffle(items);
  }
  made.clues = cluesFor(made.matching, random);
  LogicPuzzle& puzzle = made.puzzle;
  for (int category = 0; category <= 3; ++category) {
    for (int item = 0; item < kItems; ++item) puzzle.terms.push_back(itemText(chosen, category, item));
  }
  for (int k = 0; k < 3; ++k) {
    puzzle.terms.emplace_back(
        kCategories[static_cast<std::size_t>(chosen.categories[static_cast<std::size_t>(k)])].title);
  }
  for (const LogicClue& clue : made.clues) puzzle.clues.push_back(clueText(chosen, clue));
  for (int subject = 0; subject < kItems; ++subject) {
    for (int category = 0; category <= 3; ++category) {
      puzzle.solution[static_cast<std::size_t>(subject)][static_cast<std::size_t>(category)] =
          itemText(chosen, category, itemOf(made.matching, category, subject));
    }
  }
  return made;
}

std::vector<std::string> logicPuzzleLines(const LogicPuzzle& puzzle, int number) {
  std::vector<std::string> lines{"[" + std::to_string(number) + "]"};
  lines.insert(lines.end(), puzzle.terms.begin(), puzzle.terms.end());
  lines.insert(lines.end(), puzzle.clues.begin(), puzzle.clues.end());
  lines.push_back("[" + std::to_string(number) + "L]");
  for (const auto& row : puzzle.solution) lines.push_back(row[0] + "," + row[1] + "," + row[2] + "," + row[3]);
  return lines;
}

std::optional<LogicPuzzle> readLogicPuzzle(const std::vector<std::string>& list, int number) {
  const auto head = std::find(list.begin(), list.end(), "[" + std::to_string(number) + "]");
  if (list.end() - head <= LogicPuzzle::kTerms) return std::nullopt;
  LogicPuzzle puzzle;
  puzzle.terms.assign(head + 1, head + 1 + LogicPuzzle::kTerms);
  for (auto line = head + 1 + LogicPuzzle::kTerms; line != list.end() && !line->empty() && !line->starts_with("[");
       ++line) {
    puzzle.clues.push_back(*line);
  }
  const auto solution = std::find(list.begin(), list.end(), "[" + std::to_string(number) + "L]");
  if (list.end() - solution <= kItems) return std::nullopt;
  for (int subject = 0; subject < kItems; ++subject) {
    const std::vector<std::string> parts = platform::split(*(solution + 1 + subject), ',');
    for (std::size_t part = 0; part < 4; ++part) {
      puzzle.solution[static_cast<std::size_t>(subject)][part] = part < parts.size() ? parts[part] : std::string();
    }
  }
  return puzzle;
}

}  // namespace games
