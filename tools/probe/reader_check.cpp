#include "probe/reader_check.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "base/field_reading.h"
#include "base/packed_file.h"
#include "platform/files.h"
#include "platform/format.h"
#include "platform/random.h"
#include "platform/text.h"
#include "probe/commands.h"
#include "probe/jobs.h"
#include "probe/stage.h"
#include "probe/subjects.h"
#include "probe/sweep.h"

namespace probe {
namespace {

using platform::Lines;

constexpr std::string_view kQuestion = "nicht gespeichert";
constexpr std::string_view kSeparators = "\t|;, ";

// ---------------------------------------------------------------------------------------------------------------
// Damaging a file

bool isBinary(std::string_view bytes) {
  return std::ranges::any_of(
      bytes, [](unsigned char c) { return c == 0 || (c < ' ' && c != '\t' && c != '\r' && c != '\n'); });
}

/// A text file as lines, with the line end and code page it was written in.
struct TextFile {
  Lines lines;
  std::string lineEnd = "\n";
  bool endsWithLineEnd = true;
  bool utf8 = false;

  explicit TextFile(const std::string& bytes)
      : lines(platform::splitLines(platform::decodeText(bytes))),
        lineEnd(platform::contains(bytes, "\r\n") ? "\r\n" : "\n"),
        endsWithLineEnd(bytes.ends_with('\n')),
        utf8(platform::isValidUtf8(bytes) && std::ranges::any_of(bytes, [](unsigned char c) { return c >= 0x80; })) {}

  std::string bytes() const {
    std::string text = platform::join(lines, lineEnd);
    if (endsWithLineEnd && !lines.empty()) text += lineEnd;
    return utf8 ? text : platform::toCp1252(text);
  }
};

/// Where the pieces of a line lie that blanks, tabs, bars, commas or semicolons part.
std::vector<std::pair<std::size_t, std::size_t>> fieldsOf(const std::string& line) {
  std::vector<std::pair<std::size_t, std::size_t>> fields;
  for (std::size_t at = 0; at < line.size();) {
    const std::size_t begin = line.find_first_not_of(kSeparators, at);
    if (begin == std::string::npos) break;
    const std::size_t end = std::min(line.find_first_of(kSeparators, begin), line.size());
    fields.emplace_back(begin, end - begin);
    at = end;
  }
  return fields;
}

bool isWholeNumber(std::string_view text) {
  return !text.empty() && text.find_first_not_of("-0123456789") == std::string_view::npos &&
         text.find_first_of("0123456789") != std::string_view::npos;
}

class Damager {
 public:
  Damager(const std::string& sound, std::uint64_t seed) : sound_(sound), text_(sound), random_(seed) {}

  /// The damages that every reader meets, then random ones.
  std::vector<Mutation> make(int count) {
    std::vector<Mutation> made;
    const auto add = [&](std::string kind, std::string bytes) {
      if (std::ssize(made) < count && bytes != sound_) made.push_back({std::move(kind), std::move(bytes)});
    };
    if (isBinary(sound_)) {
      for (const std::size_t length : {std::size_t{0}, std::size_t{1}, sound_.size() / 2, sound_.size() - 1})
        add(fmt::format("cut to {} bytes", length), sound_.substr(0, length));
      while (std::ssize(made) < count && made.size() < 1000) {
        const auto [kind, bytes] = binaryDamage();
        add(kind, bytes);
      }
      return made;
    }
    const std::size_t n = text_.lines.size();
    add("empty", "");
    add("cut after the first line", lines(0, 1));
    add("cut in the middle", sound_.substr(0, sound_.size() / 2));
    add("without its last line", lines(0, n - 1));
    add("its last line twice", withLines([&](Lines& l) { l.push_back(l.back()); }));
    add("its first line dropped", lines(1, n));
    add("a line of junk at the end", withLines([&](Lines& l) { l.push_back("abc"); }));
    add("other line ends", [&] {
      TextFile other = text_;
      other.lineEnd = other.lineEnd == "\n" ? "\r\n" : "\n";
      return other.bytes();
    }());
    add("a byte order mark", "\xEF\xBB\xBF" + (text_.utf8 ? sound_ : TextFile(sound_).bytes()));
    add("umlauts in code page 1252", umlauts(0));
    while (std::ssize(made) < count && made.size() < 1000) {
      const auto [kind, bytes] = randomDamage();
      add(kind, bytes);
    }
    return made;
  }

 private:
  std::string lines(std::size_t from, std::size_t to) const {
    TextFile part = text_;
    part.lines.assign(text_.lines.begin() + std::min(from, text_.lines.size()),
                      text_.lines.begin() + std::min(to, text_.lines.size()));
    return part.bytes();
  }

  std::string withLines(const std::function<void(Lines&)>& change) const {
    TextFile changed = text_;
    if (!changed.lines.empty()) change(changed.lines);
    return changed.bytes();
  }

  /// A field of a line with letters replaced by umlauts, written in code page 1252, as older files were.
  std::string umlauts(int pick) {
    TextFile changed = text_;
    changed.utf8 = false;
    for (std::size_t i = 0; i < changed.lines.size(); ++i) {
      std::string& line = changed.lines[(i + pick) % changed.lines.size()];
      for (const auto& [at, length] : fieldsOf(line)) {
        const std::string field = line.substr(at, length);
        if (std::ranges::any_of(field, platform::isAsciiLetter)) {
          line.replace(at, length, field + "äöüß");
          return changed.bytes();
        }
      }
    }
    return changed.bytes();
  }

  std::pair<std::string, std::string> randomDamage() {
    const std::size_t n = text_.lines.size();
    const std::size_t i = random_.below64(std::int64_t(n)), j = random_.below64(std::int64_t(n));
    switch (random_.below(9)) {
      case 0: {
        const std::size_t length = random_.below64(std::int64_t(sound_.size()));
        return {fmt::format("cut to {} bytes", length), sound_.substr(0, length)};
      }
      case 1: return {fmt::format("cut after line {}", i + 1), lines(0, i + 1)};
      case 2: return {fmt::format("line {} dropped", i + 1), withLines([&](Lines& l) { l.erase(l.begin() + i); })};
      case 3: return {fmt::format("line {} twice", i + 1), withLines([&](Lines& l) { l.insert(l.begin() + i, l[i]); })};
      case 4:
        return {fmt::format("line {} moved to the end", i + 1), withLines([&](Lines& l) {
                  const std::string line = l[i];
                  l.erase(l.begin() + i);
                  l.push_back(line);
                })};
      case 5:
        return {fmt::format("lines {} and {} swapped", i + 1, j + 1),
                withLines([&](Lines& l) { std::swap(l[i], l[j]); })};
      case 6:
        return {fmt::format("an empty line before line {}", i + 1),
                withLines([&](Lines& l) { l.insert(l.begin() + i, ""); })};
      case 7: return {"umlauts in code page 1252", umlauts(random_.below(1000))};
      default: return fieldDamage(i);
    }
  }

  /// A field of line `i` replaced, or junk after it.
  std::pair<std::string, std::string> fieldDamage(std::size_t i) {
    TextFile changed = text_;
    std::string& line = changed.lines[i];
    const auto fields = fieldsOf(line);
    const std::string tenThousand(10'000, '7');
    static const std::vector<std::string> replacements = {"", "abc", "1e308", "-1e308", "nan", "1/0", "-1", "0"};
    if (fields.empty()) {
      line = replacements[random_.below(std::ssize(replacements))];
      return {fmt::format("line {} replaced by \"{}\"", i + 1, line), changed.bytes()};
    }
    const auto [at, length] = fields[random_.below(std::ssize(fields))];
    const std::string field = line.substr(at, length);
    std::string by;
    switch (random_.below(5)) {
      case 0: by = tenThousand; break;
      case 1: by = field + (random_.below(2) ? " x" : "abc"); break;
      case 2:
        // A count: negative, or larger than what follows.
        by =
            isWholeNumber(field)
                ? (random_.below(2) ? "-" + field : std::to_string(std::atoll(field.c_str()) + 1 + random_.below(1000)))
                : "-3";
        break;
      default: by = replacements[random_.below(std::ssize(replacements))];
    }
    line.replace(at, length, by);
    return {fmt::format("field {} of line {} replaced by \"{}\"", platform::characters(field, 0, 20), i + 1,
                        platform::characters(by, 0, 20)),
            changed.bytes()};
  }

  std::pair<std::string, std::string> binaryDamage() {
    std::string bytes = sound_;
    const std::size_t at = random_.below64(std::int64_t(bytes.size()));
    switch (random_.below(4)) {
      case 0: return {fmt::format("cut to {} bytes", at), bytes.substr(0, at)};
      case 1: bytes[at] = static_cast<char>(random_.below(256)); return {fmt::format("byte {} changed", at), bytes};
      case 2:
        bytes.replace(at, std::min<std::size_t>(4, bytes.size() - at), "\xFF\xFF\xFF\x7F");
        return {fmt::format("a huge number at byte {}", at), bytes};
      default: bytes.insert(at, bytes.substr(at, 64)); return {fmt::format("bytes from {} twice", at), bytes};
    }
  }

  std::string sound_;
  TextFile text_;
  platform::Random random_;
};

// ---------------------------------------------------------------------------------------------------------------
// Comparing files

/// The pieces of a line: numbers by their value, everything else as it stands.
std::vector<std::string> piecesOf(const std::string& line) {
  std::vector<std::string> pieces;
  std::string other;
  for (std::size_t at = 0; at < line.size();) {
    std::size_t end = at;
    if (platform::isDigit(line[at]) ||
        ((line[at] == '-' || line[at] == '.') && at + 1 < line.size() && platform::isDigit(line[at + 1]))) {
      end = at + 1;
      while (end < line.size() && (platform::isDigit(line[end]) || line[end] == '.')) ++end;
      if (end + 1 < line.size() && (line[end] == 'e' || line[end] == 'E') &&
          (platform::isDigit(line[end + 1]) || line[end + 1] == '-' || line[end + 1] == '+'))
        for (end += 2; end < line.size() && platform::isDigit(line[end]);) ++end;
    }
    const auto value = end > at ? platform::parseReal(line.substr(at, end - at)) : std::nullopt;
    if (!value) {
      other += line[at++];
      continue;
    }
    if (!other.empty()) pieces.push_back(std::exchange(other, ""));
    pieces.push_back(fmt::format("{:.9g}", static_cast<double>(*value) + 0.0));  // -0 is 0
    at = end;
  }
  if (!other.empty()) pieces.push_back(other);
  return pieces;
}

Lines linesOf(const std::string& bytes) {
  Lines lines = platform::splitLines(platform::decodeText(bytes));
  while (!lines.empty() && platform::trim(lines.back()).empty()) lines.pop_back();
  return lines;
}

// ---------------------------------------------------------------------------------------------------------------
// Driving the window

std::string shown(std::string_view bytes, std::size_t length = 200) {
  std::string text;
  for (const char c : platform::characters(platform::decodeText(bytes), 0, length)) {
    if (c == '\r' || c == '\n') {
      text += c == '\r' ? "\\r" : "\\n";
    } else if (static_cast<unsigned char>(c) < ' ' && c != '\t') {
      text += fmt::format("\\x{:02X}", static_cast<unsigned char>(c));
    } else {
      text += c;
    }
  }
  return platform::characterCount(bytes) > length ? text + "…" : text;
}

/// Where two files first differ, by their lines.
std::string difference(const std::string& file, const std::string& saved) {
  const Lines a = linesOf(file), b = linesOf(saved);
  std::size_t i = 0;
  while (i < a.size() && i < b.size() && piecesOf(platform::trim(a[i])) == piecesOf(platform::trim(b[i]))) ++i;
  const auto line = [&](const Lines& lines) {
    return i < lines.size() ? "\"" + shown(lines[i], 80) + "\"" : "nothing";
  };
  return fmt::format("line {} of the file, {}, is saved as {}", i + 1, line(a), line(b));
}

class Trial {
 public:
  Trial(const Reader& reader, Stage& stage) : reader_(reader), stage_(stage), driver_(stage.driver) {}

  /// Runs commands and lets go of what the window held where one asks.
  void run(const std::string& commands) {
    for (const std::string& line : platform::splitLines(commands)) {
      execute(driver_, line);
      while (driver_.message().find(kQuestion) != std::string::npos) driver_.click("Ja");
    }
    driver_.finish();
  }

  /// The messages that the commands gave, but questions, each closed.
  std::vector<std::string> messagesOf(const std::string& commands) {
    driver_.takeMessageLog();
    run(commands);
    std::vector<std::string> texts;
    for (const ui::MessageInfo& message : driver_.takeMessageLog()) {
      if (message.text.find(kQuestion) == std::string::npos) texts.push_back(message.text);
    }
    while (!driver_.messages().empty()) execute(driver_, "key Enter");
    driver_.finish();
    return texts;
  }

  std::vector<std::string> load(const std::string& path) {
    return messagesOf(fmt::format("file {}\n{}", inQuotes(path), reader_.load));
  }

  std::string save(const std::string& path) {
    platform::removeFile(path);
    const std::vector<std::string> messages = messagesOf(fmt::format("file {}\n{}", inQuotes(path), reader_.save));
    if (!messages.empty()) throw std::runtime_error(fmt::format("saving shows \"{}\"", messages.front()));
    if (!platform::fileExists(path)) throw std::runtime_error("saving writes no file");
    return platform::readFile(path);
  }

  /// The values that the window shows outside what their fields take.
  std::vector<std::string> valuesOutOfRange() const {
    std::vector<std::string> faults;
    for (const ui::ControlInfo& control : driver_.controls()) {
      const ui::FieldRule& rule = control.rule;
      // Terms follow languages of their own in several windows, which check them there.
      if (rule.takesNumber() && (control.kind == ui::ControlKind::Edit || control.kind == ui::ControlKind::ComboBox)) {
        const base::FieldReading reading = base::readFieldText(control.content, rule, control.caption);
        if (!reading.taken()) faults.push_back(reading.refusal);
      }
      if (control.kind == ui::ControlKind::SpinEdit || control.kind == ui::ControlKind::RealSpinEdit) {
        const auto value = platform::parseReal(control.content);
        if (!value || *value < control.min || *value > control.max)
          faults.push_back(
              fmt::format("{} shows {} outside {} to {}", control.caption, control.content, control.min, control.max));
      }
      if (control.kind == ui::ControlKind::Grid) gridFaults(control, faults);
    }
    return faults;
  }

  void check(std::uint64_t seed, int count) {
    run(reader_.making);
    const platform::TemporaryFolder folder;
    const std::string first = folder.path("erste" + reader_.extension);
    const std::string sound = save(first);
    expectTaken(first, "its own file");
    const std::string held = driver_.dump();
    if (const std::string again = save(folder.path("zweite" + reader_.extension)); again != sound) {
      throw std::runtime_error(fmt::format("its own file, loaded and saved again, changes from \"{}\" to \"{}\"",
                                           shown(sound), shown(again)));
    }
    int index = 0, refused = 0, taken = 0;
    for (const Mutation& mutation : mutations(sound, seed, count)) {
      const std::string path = folder.path(fmt::format("kaputt-{}{}", ++index, reader_.extension));
      platform::writeFile(path, mutation.bytes);
      const auto fail = [&](const std::string& what) {
        throw std::runtime_error(
            fmt::format("its own file with {} (\"{}\"): {}", mutation.kind, shown(mutation.bytes), what));
      };
      const std::vector<std::string> messages = load(path);
      if (messages.size() > 1)
        fail(fmt::format("gives {} messages: \"{}\"", messages.size(), platform::join(messages, "\" \"")));
      if (messages.size() == 1) {
        ++refused;
        if (driver_.dump() != held) fail(fmt::format("is refused (\"{}\"), but the window changed", messages[0]));
        continue;
      }
      ++taken;
      if (const auto faults = valuesOutOfRange(); !faults.empty()) fail("is taken, and the window shows " + faults[0]);
      const std::string state = driver_.dump();
      const std::string resaved = save(folder.path("wieder" + reader_.extension));
      if (!sameContent(resaved, mutation.bytes, reader_.blankLinesSkipped)) {
        fail(fmt::format("is taken, but the window saves it otherwise: {}",
                         isBinary(resaved) ? "" : difference(mutation.bytes, resaved)));
      }
      expectTaken(folder.path("wieder" + reader_.extension), "what it saved of that");
      if (driver_.dump() != state) fail("is taken, but what the window saved of it loads to another state");
      expectTaken(first, "its own file again");
      if (driver_.dump() != held) fail("is taken, and its own file then loads to another state than at first");
    }
    fmt::print("{} damaged files refused, {} taken whole\n", refused, taken);
  }

 private:
  void expectTaken(const std::string& path, std::string_view what) {
    const std::vector<std::string> messages = load(path);
    if (!messages.empty()) throw std::runtime_error(fmt::format("{} is refused: \"{}\"", what, messages[0]));
    if (const auto faults = valuesOutOfRange(); !faults.empty()) {
      throw std::runtime_error(fmt::format("after loading {} the window shows {}", what, faults[0]));
    }
  }

  static void gridFaults(const ui::ControlInfo& grid, std::vector<std::string>& faults) {
    for (std::size_t row = grid.fixedRows; row < grid.items.size(); ++row) {
      const Lines cells = platform::split(grid.items[row], '\t');
      for (std::size_t column = grid.fixedColumns; column < cells.size(); ++column) {
        if (column >= grid.columnRules.size() || platform::trim(cells[column]).empty()) continue;
        const ui::FieldRule& rule = grid.columnRules[column];
        if (!rule.takesNumber()) continue;
        const base::FieldReading reading = base::readFieldText(cells[column], rule, "Zelle");
        if (!reading.taken()) {
          faults.push_back(fmt::format("{} in column {}, row {}: {}", grid.caption, column, row, reading.refusal));
        }
      }
    }
  }

  const Reader& reader_;
  Stage& stage_;
  ui::Driver& driver_;
};

}  // namespace

std::vector<Mutation> mutations(const std::string& sound, std::uint64_t seed, int count) {
  return Damager(sound, seed).make(count);
}

bool sameContent(const std::string& a, const std::string& b, bool blankLinesSkipped) {
  // A packed list is judged by its lines.
  if (a.starts_with('\x78') && b.starts_with('\x78')) {
    try {
      return sameContent(base::streamentpacken(a), base::streamentpacken(b), blankLinesSkipped);
    } catch (const platform::Error&) {
      return a == b;
    }
  }
  // Records may hold bytes that no reader looks at; but a record cut short, or one too many, is never the same.
  if (isBinary(a) || isBinary(b)) return a.size() == b.size();
  Lines linesA = linesOf(a), linesB = linesOf(b);
  if (blankLinesSkipped) {
    for (Lines* lines : {&linesA, &linesB})
      std::erase_if(*lines, [](const std::string& line) { return platform::trim(line).empty(); });
  }
  return std::ranges::equal(linesA, linesB, [](const std::string& x, const std::string& y) {
    return piecesOf(platform::trim(x)) == piecesOf(platform::trim(y));
  });
}

void checkReader(const Reader& reader, std::uint64_t seed, int count) {
  auto& stage = *new Stage;  // lives until its process ends, whatever state a fault leaves
  findSubject(reader.subject).open(stage);
  Trial(reader, stage).check(seed, count);
}

std::vector<ReaderResult> checkReaders(std::string_view filter, std::uint64_t seed, int count, int jobs) {
  std::vector<Reader> readers = allReaders();
  std::erase_if(readers, [&](const Reader& reader) { return !matches(findSubject(reader.subject), filter); });
  std::vector<ReaderResult> results;
  runJobs(
      readers.size(), jobs,
      [&](std::size_t index) {
        feedWatchdog(kWatchdogSeconds);
        checkReader(readers[index], seed, count);
      },
      [&](std::size_t index, const JobResult& result) {
        results.push_back({fmt::format("{} ({})", readers[index].subject, readers[index].extension), result.failure,
                           platform::trim(result.output)});
      });
  return results;
}

const std::vector<Reader>& allReaders() {
  static const std::vector<Reader> readers = {
      {"Jahreszinsen", ".zns", "menu \"Daten speichern\"", "menu \"Daten laden\""},
      {"Lineares Gleichungssystem", ".gle", "menu \"Daten speichern\"", "menu \"Daten laden\""},
      {"Diophantisches Gleichungssystem", ".gle", "menu \"Daten speichern\"", "menu \"Daten laden\""},
      {"Matrizenrechnung und Determinanten", ".mat", "menu \"Daten speichern\"", "menu \"Daten laden\""},
      {"Nichtlineares Gleichungssystem", ".nli", "menu \"Daten speichern\"", "menu \"Daten laden\""},
      {"Lineare Optimierung", ".opt", "menu \"Daten speichern\"", "menu \"Daten laden\""},
      {"Gleitende Mittelwerte", ".tre", "menu \"Daten speichern\"", "menu \"Daten laden\"", "", true},
      {"Nichtlineare Kurvenanpassung", ".kor", "menu \"Daten speichern\"", "menu \"Daten laden\""},
      {"Interpolation", ".itp", "menu \"Daten speichern\"", "menu \"Daten laden\""},
      {"Auswertung einer Messwertreihe", ".wrt", "menu \"Daten speichern\"", "menu \"Daten laden\""},
      {"Geordnete Paare", ".efk", "menu \"Daten speichern\"", "menu \"Daten laden\""},
      {"Ganzrationale Funktion", ".grf", "menu \"Daten speichern\"", "menu \"Daten laden\""},
      {"Polynom", ".kop", "menu \"Daten speichern\"", "menu \"Daten laden\""},
      {"Wahrscheinlichkeitsnetz", ".mne", "menu \"Daten speichern\"", "menu \"Daten laden\""},
      {"Kubische Splines", ".spl", "menu \"Daten speichern\"", "menu \"Daten laden\""},
      {"Escher-Heesch-Konstruktionen", ".esc", "menu \"Daten speichern\"", "menu \"Daten laden\""},
      {"Methode der kleinsten Quadrate", ".mkq", "menu \"Daten speichern\"", "menu \"Daten laden\"", "", true},
      {"Bewegungssimulation", ".plx", "menu \"Daten speichern\"", "menu \"Daten laden\""},
      {"Polyeder konstruieren", ".kpo", "menu \"Daten speichern\"", "menu \"Daten laden\""},
      {"Trigonometrische Regression", ".tre", "menu \"Daten speichern\"", "menu \"Daten laden\"", "", true},
      {"Wahlauswertung", ".wah", "menu \"Daten speichern\"", "menu \"Daten laden\""},
      {"Diagramme", ".dia", "menu \"Daten speichern\"", "menu \"Daten laden\""},
      {"Rotationskörperdarstellung", ".ren", "menu \"Daten speichern\"", "menu \"Daten laden\""},
      {"Analytische Geometrie im Raum", ".geo", "menu \"Daten speichern\"", "menu \"Daten laden\""},
      {"Dreiecksgeometrie", ".dre", "menu \"Daten speichern\"", "menu \"Daten laden\""},
      {"Konstruktionen mit Zirkel und Lineal", ".dyn", "click \"Daten speichern\"", "click \"Daten laden\""},
      {"Geometrie in der Ebene", ".ge2", "menu \"Daten speichern\"", "menu \"Daten laden\""},
      {"Abbildungen von Polygonen", ".bew", "menu \"Daten speichern\"", "menu \"Daten laden\""},
      {"Polyedernetz konstruieren", ".pko", "click \"Daten,Text,Abbildung speichern\"",
       "click \"Daten,Text,Abbildung laden\""},
      {"Kommandozeilenrechner", ".rec", "menu \"Rechnung speichern\"", "menu \"Rechnung laden\""},
      {"Bahnbestimmung nach Gauß", ".gau", "click \"Beobachtungen speichern\"", "click \"Beobachtungen laden\""},
      {"Zylinderprojektion", ".ort", "click \"Ortsliste speichern\"", "click \"Ortsliste laden\""},
      {"Flächen im Raum", ".ddd", "click \"Fläche speichern\"", "click \"Fläche laden\""},
      {"Game of Life", ".liv", "click \"Spielfeld speichern\"", "click \"Spielfeld laden\"", "mouse Feld 300 300"},
      {"Kryptogramm", ".krt", "click \"Daten speichern\"", "click \"Daten laden\""},
      {"Ausschöpfungsverfahren", ".prb", "click \"Problem speichern\"", "click \"Problem laden\""},
      {"Schiebepuzzle", ".puz", "click \"Spiel speichern\"", "click \"Spiel laden\""},
      {"Zahlenrätsel", ".zra", "click \"Aufgabe speichern\"", "click \"Aufgabe laden\""},
      {"Sudoku", ".sud", "click \"Aufgabe speichern\"", "click \"Aufgabe laden\""},
      {"Go", ".go", "click \"Spielstand speichern\"", "click \"Spielstand laden\""},
      {"qindorc", ".spa", "menu \"Spielstand speichern\"", "menu \"Spielstand laden\"",
       "mouse Schachbrett 369 533 369 369"},
  };
  return readers;
}

}  // namespace probe
