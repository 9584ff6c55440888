#include "base/high_scores.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "base/field_reading.h"
#include "base/globals.h"
#include "base/launch.h"
#include "base/user_files.h"
#include "platform/clock.h"
#include "platform/format.h"
#include "platform/ini_file.h"
#include "platform/text.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialogs.h"

namespace base {
namespace {

/// One rank, stored as " 000120<tab>date and time<tab>player".
struct Entry {
  int punkte = 0;
  std::string time;
  std::string player;

  /// An empty rank is written as a score of 0; nothing for a line that is no rank.
  static std::optional<Entry> parse(std::string_view line) {
    if (platform::trim(line).empty()) return Entry{};
    platform::Lines fields = platform::split(line, '\t');
    const std::optional<int> score = platform::parseInt(platform::trim(fields[0]));
    if (!score || *score < 0 || (*score > 0 && fields.size() < 2)) return std::nullopt;
    if (*score == 0) return Entry{};
    fields.resize(3);
    return Entry{*score, fields[1], fields[2]};
  }

  std::string line() const { return punkte > 0 ? fmt::format(" {:06}\t{}\t{}", punkte, time, player) : " 000000\t"; }
};

constexpr int kHelpContext = 952;

std::string scoreFile() { return nutzerordner + "spiele.ini"; }

/// Longer names would make the list scroll sideways, and 25 ranks of every game would fill the file beyond what it
/// may hold.
constexpr int kLongestName = 40;

/// The name as an entry keeps it: on one line, without the tab that separates the fields of a rank, and cut to its
/// first 40 characters.
std::string playerName(std::string_view typed) {
  std::string name = platform::characters(typed, 0, kLongestName);
  std::ranges::replace_if(
      name, [](char c) { return c == '\t' || c == '\n' || c == '\r'; }, ' ');
  return name;
}

/// The ranks of a game as the file holds them, and the numbers of those that it cannot read.
struct Ranks {
  std::vector<Entry> entries;
  std::vector<int> damaged;
};

Ranks loadRanks(std::string_view game) {
  const platform::IniFile file =
      loadUserSettings(scoreFile(), {.unreadable = "Die Bestenliste beginnt leer.",
                                     .damaged = "Die Bestenliste zeigt, was davon lesbar ist."})
          .value_or(platform::IniFile());
  Ranks ranks;
  for (int rank = 1; rank <= bestenanzahl; ++rank) {
    const std::optional<Entry> entry = Entry::parse(file.text(game, std::to_string(rank)));
    ranks.entries.push_back(entry.value_or(Entry{}));
    if (!entry) ranks.damaged.push_back(rank);
  }
  std::ranges::stable_sort(ranks.entries, std::greater(), &Entry::punkte);  // closes the gap of a damaged line
  return ranks;
}

/// Says which ranks the list leaves out, once, before it is shown.
void reportDamage(std::string_view game, const std::vector<int>& ranks) {
  if (ranks.empty()) return;
  std::vector<std::string> numbers;
  for (const int rank : ranks) numbers.push_back(std::to_string(rank));
  const bool one = ranks.size() == 1;
  ui::showWarning(fmt::format("In „{}“ {} {} der Bestenliste „{}“ nicht lesbar. {} bleibt dort, bis ein neuer Eintrag "
                              "die Liste überschreibt.",
                              scoreFile(), one ? "ist Rang" : "sind die Ränge", platform::join(numbers, ", "), game,
                              one ? "Die Zeile" : "Jede dieser Zeilen"),
                  kProductTitle);
}

void saveEntries(std::string_view game, const std::vector<Entry>& entries) {
  auto file = platform::IniFile::load(scoreFile());
  for (int rank = 1; rank <= bestenanzahl; ++rank) {
    file.setText(game, std::to_string(rank), rank <= std::ssize(entries) ? entries[rank - 1].line() : "");
  }
  file.save(scoreFile());
}

std::string currentTime() {
  const platform::DateTime now = platform::now();
  return fmt::format("{:02}.{:02}.{} {:02}:{:02}:{:02}", now.day, now.month, now.year, now.hour, now.minute,
                     now.second);
}

/// The ranks of one game. It enters a new score and lets the player put a name to it.
class TBestenliste : public ui::Form {
 public:
  TBestenliste(std::string game, std::vector<Entry> entries, int score)
      : Form("Bestenliste: " + game, {560, 570}), game_(std::move(game)), entries_(std::move(entries)) {
    setMinimumSize({520, 320});
    LB1.setHeader("Rang\tPunkte\tDatum\tSpieler");
    LB1.setTabStops({52, 136, 300});
    E1.setMaxLength(kLongestName);
    enter(score);
    showEntries();
    addShortcut("Enter", [this] { close(); });
    addShortcut("Esc", [this] { close(); });
    addShortcut("F1", [] { hilfeaufrufen(kHelpContext); });
  }

  const std::vector<Entry>& entries() const { return entries_; }
  /// Whether a score was entered, a name taken or ranks deleted; only then is the list saved.
  bool changed() const { return changed_; }

 private:
  void enter(int score);
  void showEntries();
  void takePlayerName();
  void takeTypedName() {
    if (platform::characterCount(E1.text()) <= kLongestName) spielername = playerName(E1.text());
  }
  void deleteEntries();

  std::string game_;
  std::vector<Entry> entries_;
  int neuerrang = -1;  ///< index of the entry made in this run
  bool changed_ = false;

  ui::SidePanel controls_{*this, ui::dockBottom()};
  ui::Row name_{controls_};
  // A name longer than the list keeps is refused when it is taken; until then the last one that fits stands.
  ui::Edit E1{name_, "Spielername", spielername, [this] { takeTypedName(); }, ui::grow() | ui::takesText()};
  ui::Button D3{name_, "Spielername übernehmen", [this] { takePlayerName(); }};
  ui::Row buttons_{controls_};
  ui::Button D2{buttons_, "Löschen", [this] { deleteEntries(); }};
  ui::CheckBox CB1{buttons_, "Bestwert", true, {}, ui::hint("Den Bestwert beim Löschen behalten")};
  ui::Spacer gap_{buttons_};
  ui::DefaultButton D1{buttons_, "Schließen", [this] { close(); }};
  ui::ListBox LB1{*this, ui::dockClient() | ui::borderless()};
};

// A new score ranks above an equal old one.
void TBestenliste::enter(int score) {
  const auto place = std::ranges::find_if(entries_, [score](const Entry& entry) { return entry.punkte <= score; });
  if (score <= 0 || place == entries_.end()) return;
  neuerrang = static_cast<int>(place - entries_.begin());
  entries_.insert(place, {score, currentTime(), spielername});
  entries_.pop_back();
  changed_ = true;
}

void TBestenliste::showEntries() {
  LB1.clear();
  for (Entry entry : entries_) {
    // A longer name from a file written before names were cut stays there, but is shown cut.
    if (platform::characterCount(entry.player) > kLongestName) entry.player = playerName(entry.player) + "…";
    LB1.add(fmt::format("{}\t{}", LB1.count() + 1, entry.line().substr(1)));
    if (entry.punkte == 0) LB1.setItemColor(LB1.count() - 1, ui::theme::kMutedText);
  }
  LB1.setIndex(neuerrang);
}

void TBestenliste::takePlayerName() {
  if (neuerrang < 0) return;
  spielername = playerName(readText(E1));
  entries_[neuerrang].player = spielername;
  changed_ = true;
  showEntries();
}

void TBestenliste::deleteEntries() {
  if (!ui::confirmLoss("Wirklich löschen?", kProductTitle)) return;
  if (!entries_.empty()) entries_.resize(CB1.checked() ? 1 : 0);
  if (neuerrang >= std::ssize(entries_)) neuerrang = -1;
  changed_ = true;
  showEntries();
}

}  // namespace

void showHighScores() {
  if (spielname.empty()) spielname = "Mathe";
  spielername = playerName(spielername);  // as a game's own name field left it
  const std::string game = spielname;
  Ranks ranks = loadRanks(game);
  reportDamage(game, ranks.damaged);
  TBestenliste Bestenliste(game, std::move(ranks.entries), neuepunkte);
  Bestenliste.showModal();
  neuepunkte = 0;
  if (Bestenliste.changed()) saveEntries(game, Bestenliste.entries());
}

void showHighScores(std::string_view game, int score) {
  spielname = game;
  neuepunkte = score;
  showHighScores();
}

}  // namespace base
