#include "probe/reader_check.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "base/field_reading.h"
#include "base/packed_file.h"
#include "base/resources.h"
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

/// Whether a file holds bytes of no text; a mark of 1 to 7 that opens a line, as sections of a problem have, is text.
bool isBinary(std::string_view bytes) {
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const auto c = static_cast<unsigned char>(bytes[i]);
    const bool lineMark = c >= 1 && c <= 7 && (i == 0 || bytes[i - 1] == '\n');
    if (c < ' ' && c != '\t' && c != '\r' && c != '\n' && !lineMark) return true;
  }
  return false;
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
      const bool cutInLine = bytes.size() < sound_.size() && sound_.starts_with(bytes) && !bytes.empty() &&
                             !bytes.ends_with('\n') && !isBinary(sound_);
      if (std::ssize(made) < count && bytes != sound_) made.push_back({std::move(kind), std::move(bytes), cutInLine});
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

/// A piece of a line: a number with the decimals written, or other text.
struct Piece {
  std::string text;
  std::optional<double> value;
  int decimals = 0;  ///< -1 for a number with an exponent
};

std::vector<Piece> piecesOf(const std::string& line) {
  std::vector<Piece> pieces;
  std::string other;
  for (std::size_t at = 0; at < line.size();) {
    std::size_t end = at;
    if (platform::isDigit(line[at]) || ((line[at] == '-' || line[at] == '.' || line[at] == ',') &&
                                        at + 1 < line.size() && platform::isDigit(line[at + 1]))) {
      end = at + 1;
      // A comma between digits is a decimal mark too, as typed cells keep it.
      while (end < line.size() && (platform::isDigit(line[end]) || line[end] == '.' ||
                                   (line[end] == ',' && end + 1 < line.size() && platform::isDigit(line[end + 1]))))
        ++end;
      if (end + 1 < line.size() && (line[end] == 'e' || line[end] == 'E') &&
          (platform::isDigit(line[end + 1]) || line[end + 1] == '-' || line[end + 1] == '+'))
        for (end += 2; end < line.size() && platform::isDigit(line[end]);) ++end;
    }
    const std::string number = line.substr(at, end - at);
    const auto value = end > at ? platform::parseReal(number) : std::nullopt;
    if (!value || !std::isfinite(static_cast<double>(*value))) {
      other += line[at++];
      continue;
    }
    if (!other.empty()) pieces.push_back({std::exchange(other, "")});
    // A decimal mark without digits after it ends the number, as readers take "1," for 1.
    if (end < line.size() && (line[end] == ',' || line[end] == '.') &&
        (end + 1 == line.size() || !platform::isDigit(line[end + 1])) &&
        number.find_first_of(".,eE") == std::string::npos)
      ++end;
    const std::size_t mark = number.find_first_of(".,");
    const bool exponent = number.find_first_of("eE") != std::string::npos;
    const int decimals = exponent ? -1 : mark == std::string::npos ? 0 : static_cast<int>(number.size() - mark - 1);
    pieces.push_back({number, static_cast<double>(*value), decimals});
    at = end;
  }
  if (!other.empty()) pieces.push_back({other});
  return pieces;
}

/// Whether a line that the window saved holds what the line of a file held: the same text, and numbers of the same
/// value, or that value rounded to the decimals that the window writes, as its format keeps them.
bool sameLine(const std::string& saved, const std::string& file) {
  // A heading of a section is its mark; the words after it are a label that no reader reads.
  const auto isHeading = [](const std::string& line) { return !line.empty() && line[0] >= 1 && line[0] <= 7; };
  if (isHeading(saved) || isHeading(file)) return saved.substr(0, 1) == file.substr(0, 1);
  // A term without x in the file stands for its value, as fields read it: "--1" for 1.
  if (const auto value = platform::parseReal(platform::trim(saved));
      value && platform::trim(saved) != platform::trim(file)) {
    const base::FieldReading reading = base::readFieldText(file, {.takes = ui::Takes::Number}, "");
    if (reading.taken() && std::abs(reading.value - double(*value)) <= 1e-9 * std::abs(reading.value) + 1e-12) {
      return true;
    }
  }
  const std::vector<Piece> a = piecesOf(platform::trim(saved)), b = piecesOf(platform::trim(file));
  return std::ranges::equal(a, b, [](const Piece& x, const Piece& y) {
    if (!x.value || !y.value) return x.text == y.text;
    const double tolerance = x.decimals >= 0 ? 0.5000001 * std::pow(10.0, -x.decimals) : 0;
    return std::abs(*x.value - *y.value) <= std::max(tolerance, 1e-9 * std::abs(*y.value));
  });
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
  while (i < a.size() && i < b.size() && sameLine(b[i], a[i])) ++i;
  // Long lines are shown from a little before the first place where they differ.
  std::size_t from = 0;
  if (i < a.size() && i < b.size()) {
    while (from < a[i].size() && from < b[i].size() && a[i][from] == b[i][from]) ++from;
    from = from > 40 ? from - 40 : 0;
  }
  const auto line = [&](const Lines& lines) {
    if (i >= lines.size()) return std::string("nothing");
    const std::string text = lines[i].substr(std::min(from, lines[i].size()));
    return fmt::format("\"{}{}\"", from > 0 ? "…" : "", shown(text, 80));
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
    if (!reader_.companion.empty()) platform::removeFile(platform::withExtension(path, reader_.companion));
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
      if (rule.takesNumber() && !platform::trim(control.content).empty() &&
          (control.kind == ui::ControlKind::Edit || control.kind == ui::ControlKind::ComboBox)) {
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
    const bool saves = !reader_.save.empty();
    std::string sound;
    if (saves) {
      sound = save(first);
    } else {
      sound = reader_.fixture();
      platform::writeFile(first, sound);
    }
    expectTaken(first, "its own file");
    const std::string held = driver_.dump();
    if (const std::string again = saves ? save(folder.path("zweite" + reader_.extension)) : sound; again != sound) {
      throw std::runtime_error(fmt::format("its own file, loaded and saved again, changes from \"{}\" to \"{}\"",
                                           shown(sound), shown(again)));
    }
    int index = 0, refused = 0, taken = 0;
    for (const Mutation& mutation : mutations(sound, seed, count)) {
      const std::string path = folder.path(fmt::format("kaputt-{}{}", ++index, reader_.extension));
      platform::writeFile(path, mutation.bytes);
      if (!reader_.companion.empty()) {
        platform::writeFile(platform::withExtension(path, reader_.companion),
                            platform::readFile(platform::withExtension(first, reader_.companion)));
      }
      const auto fail = [&](const std::string& what) {
        throw std::runtime_error(
            fmt::format("its own file with {} (\"{}\"): {}", mutation.kind, shown(mutation.bytes), what));
      };
      const std::vector<std::string> messages = load(path);
      if (reader_.recomputes) {
        ++taken;
        const std::string once = save(folder.path("wieder" + reader_.extension));
        load(folder.path("wieder" + reader_.extension));
        if (const std::string again = save(folder.path("nochmals" + reader_.extension)); !sameContent(once, again)) {
          fail("is taken, but what the window saved of it loads to another state: " + difference(once, again));
        }
        continue;
      }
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
      if (!saves) {
        // What the window cannot save is judged by what it shows of the file, which the same file gives again.
        if (!load(path).empty() || driver_.dump() != state) fail("is taken, but loaded again gives another state");
        expectTaken(first, "its own file again");
        if (driver_.dump() != held) fail("is taken, and its own file then loads to another state than at first");
        continue;
      }
      std::string resaved;
      try {
        resaved = save(folder.path("wieder" + reader_.extension));
      } catch (const std::runtime_error& error) {
        fail(std::string("is taken, but ") + error.what());
      }
      if (!sameContent(resaved, mutation.bytes, reader_, mutation.cutInLine)) {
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

bool sameContent(const std::string& a, const std::string& b, const Reader& reader, bool cutInLine) {
  // A packed list is judged by its lines.
  if (a.starts_with('\x78') && b.starts_with('\x78')) {
    try {
      return sameContent(base::streamentpacken(a), base::streamentpacken(b), reader, cutInLine);
    } catch (const platform::Error&) {
      return a == b;
    }
  }
  // Records may hold bytes that no reader looks at; but a record cut short, or one too many, is never the same.
  if (isBinary(a) || isBinary(b)) return a.size() == b.size();
  Lines linesA = linesOf(a), linesB = linesOf(b);
  const auto isCode = [](const std::string& line) {
    return line.size() == 2 && line[0] == '#' && platform::isDigit(line[1]);
  };
  for (Lines* lines : {&linesA, &linesB}) {
    if (reader.countsAfterCodes) {
      for (std::size_t i = 1; i < lines->size(); ++i) {
        if (isCode(platform::trim((*lines)[i - 1]))) (*lines)[i] = "#";
      }
    }
    if (reader.setOfLines) {
      std::ranges::sort(*lines);
      lines->erase(std::unique(lines->begin(), lines->end()), lines->end());
    }
    if (reader.blankLinesSkipped)
      std::erase_if(*lines, [](const std::string& line) { return platform::trim(line).empty(); });
    if (reader.wordsRead == 0) continue;
    for (std::string& line : *lines) {
      Lines words = platform::splitWords(line);
      words.resize(std::min<std::size_t>(words.size(), reader.wordsRead));
      line = platform::join(words, " ");
    }
  }
  // A cut inside the last line may leave a value that is as good as the whole one: "10" of "100".
  if (cutInLine && linesA.size() == linesB.size() && !linesA.empty()) {
    linesA.pop_back();
    linesB.pop_back();
  }
  return std::ranges::equal(linesA, linesB, sameLine);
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
      {.subject = "Jahreszinsen",
       .extension = ".zns",
       .save = "menu \"Daten speichern\"",
       .load = "menu \"Daten laden\""},
      {.subject = "Lineares Gleichungssystem",
       .extension = ".gle",
       .save = "menu \"Daten speichern\"",
       .load = "menu \"Daten laden\""},
      {.subject = "Diophantisches Gleichungssystem",
       .extension = ".gle",
       .save = "menu \"Daten speichern\"",
       .load = "menu \"Daten laden\""},
      {.subject = "Matrizenrechnung und Determinanten",
       .extension = ".mat",
       .save = "menu \"Daten speichern\"",
       .load = "menu \"Daten laden\""},
      {.subject = "Nichtlineares Gleichungssystem",
       .extension = ".nli",
       .save = "menu \"Daten speichern\"",
       .load = "menu \"Daten laden\""},
      {.subject = "Lineare Optimierung",
       .extension = ".opt",
       .save = "menu \"Daten speichern\"",
       .load = "menu \"Daten laden\""},
      {.subject = "Gleitende Mittelwerte",
       .extension = ".tre",
       .save = "menu \"Daten speichern\"",
       .load = "menu \"Daten laden\"",
       .blankLinesSkipped = true,
       .wordsRead = 2},
      {.subject = "Nichtlineare Kurvenanpassung",
       .extension = ".kor",
       .save = "menu \"Daten speichern\"",
       .load = "menu \"Daten laden\""},
      {.subject = "Interpolation",
       .extension = ".itp",
       .save = "menu \"Daten speichern\"",
       .load = "menu \"Daten laden\""},
      {.subject = "Auswertung einer Messwertreihe",
       .extension = ".wrt",
       .save = "menu \"Daten speichern\"",
       .load = "menu \"Daten laden\""},
      {.subject = "Geordnete Paare",
       .extension = ".efk",
       .save = "menu \"Daten speichern\"",
       .load = "menu \"Daten laden\""},
      {.subject = "Ganzrationale Funktion",
       .extension = ".grf",
       .save = "menu \"Daten speichern\"",
       .load = "menu \"Daten laden\""},
      {.subject = "Polynom", .extension = ".kop", .save = "menu \"Daten speichern\"", .load = "menu \"Daten laden\""},
      {.subject = "Wahrscheinlichkeitsnetz",
       .extension = ".mne",
       .save = "menu \"Daten speichern\"",
       .load = "menu \"Daten laden\""},
      {.subject = "Kubische Splines",
       .extension = ".spl",
       .save = "menu \"Daten speichern\"",
       .load = "menu \"Daten laden\""},
      {.subject = "Escher-Heesch-Konstruktionen",
       .extension = ".esc",
       .save = "menu \"Daten speichern\"",
       .load = "menu \"Daten laden\""},
      {.subject = "Methode der kleinsten Quadrate",
       .extension = ".mkq",
       .save = "menu \"Daten speichern\"",
       .load = "menu \"Daten laden\"",
       .blankLinesSkipped = true,
       .wordsRead = 2},
      {.subject = "Bewegungssimulation",
       .extension = ".plx",
       .save = "menu \"Daten speichern\"",
       .load = "menu \"Daten laden\""},
      {.subject = "Polyeder konstruieren",
       .extension = ".kpo",
       .save = "menu \"Daten speichern\"",
       .load = "menu \"Daten laden\""},
      {.subject = "Trigonometrische Regression",
       .extension = ".tre",
       .save = "menu \"Daten speichern\"",
       .load = "menu \"Daten laden\"",
       .blankLinesSkipped = true},
      {.subject = "Wahlauswertung",
       .extension = ".wah",
       .save = "menu \"Daten speichern\"",
       .load = "menu \"Daten laden\""},
      {.subject = "Diagramme", .extension = ".dia", .save = "menu \"Daten speichern\"", .load = "menu \"Daten laden\""},
      {.subject = "Rotationskörperdarstellung",
       .extension = ".ren",
       .save = "menu \"Daten speichern\"",
       .load = "menu \"Daten laden\""},
      {.subject = "Analytische Geometrie im Raum",
       .extension = ".geo",
       .save = "menu \"Daten speichern\"",
       .load = "menu \"Daten laden\""},
      {.subject = "Dreiecksgeometrie",
       .extension = ".dre",
       .save = "menu \"Daten speichern\"",
       .load = "menu \"Daten laden\"",
       .blankLinesSkipped = true,
       .setOfLines = true},
      {.subject = "Konstruktionen mit Zirkel und Lineal",
       .extension = ".dyn",
       .save = "click \"Daten speichern\"",
       .load = "click \"Daten laden\""},
      {.subject = "Geometrie in der Ebene",
       .extension = ".ge2",
       .save = "menu \"Daten speichern\"",
       .load = "menu \"Daten laden\"",
       .blankLinesSkipped = true},
      {.subject = "Abbildungen von Polygonen",
       .extension = ".bew",
       .save = "menu \"Daten speichern\"",
       .load = "menu \"Daten laden\"",
       .blankLinesSkipped = true,
       .countsAfterCodes = true},
      {.subject = "Polyedernetz konstruieren",
       .extension = ".pko",
       .save = "click \"Daten,Text,Abbildung speichern\"",
       .load = "click \"Daten,Text,Abbildung laden\""},
      {.subject = "Kommandozeilenrechner",
       .extension = ".rec",
       .save = "menu \"Rechnung speichern\"",
       .load = "menu \"Rechnung laden\"",
       .making = "set Eingabe \"r = 2.5; pi * r^2\"\nclick Auswerten\nset Eingabe 1/3\nclick Auswerten",
       .recomputes = true},
      {.subject = "Bahnbestimmung nach Gauß",
       .extension = ".gau",
       .save = "click \"Beobachtungen speichern\"",
       .load = "click \"Beobachtungen laden\""},
      {.subject = "Zylinderprojektion",
       .extension = ".ort",
       .save = "click \"Ortsliste speichern\"",
       .load = "click \"Ortsliste laden\"",
       .making = "set Orte item:3\nset Orte item:40",
       .blankLinesSkipped = true,
       .setOfLines = true},
      {.subject = "Flächen im Raum",
       .extension = ".ddd",
       .save = "click \"Fläche speichern\"",
       .load = "click \"Fläche laden\""},
      {.subject = "Game of Life",
       .extension = ".liv",
       .save = "click \"Spielfeld speichern\"",
       .load = "click \"Spielfeld laden\"",
       .making = "mouse Feld 300 300"},
      {.subject = "Kryptogramm",
       .extension = ".krt",
       .save = "click \"Daten speichern\"",
       .load = "click \"Daten laden\""},
      {.subject = "Ausschöpfungsverfahren",
       .extension = ".prb",
       .save = "click \"Problem speichern\"",
       .load = "click \"Problem laden\"",
       .blankLinesSkipped = true,
       .setOfLines = true},
      {.subject = "Schiebepuzzle",
       .extension = ".puz",
       .save = "click \"Spiel speichern\"",
       .load = "click \"Spiel laden\"",
       .companion = ".jpg"},
      {.subject = "Zahlenrätsel",
       .extension = ".zra",
       .save = "click \"Aufgabe speichern\"",
       .load = "click \"Aufgabe laden\""},
      {.subject = "Sudoku",
       .extension = ".sud",
       .save = "click \"Aufgabe speichern\"",
       .load = "click \"Aufgabe laden\""},
      {.subject = "Go",
       .extension = ".go",
       .save = "click \"Spielstand speichern\"",
       .load = "click \"Spielstand laden\"",
       .wordsRead = 1},
      {.subject = "qindorf",
       .extension = ".fci",
       .load = "click \"Fraktalbild laden\"",
       .fixture = [] { return base::packedLines(base::loadTextResource("qindorf", "F1")); }},
      {.subject = "qindorc",
       .extension = ".spa",
       .save = "menu \"Spielstand speichern\"",
       .load = "menu \"Spielstand laden\"",
       .making = "mouse Schachbrett 369 533 369 369"},
  };
  return readers;
}

}  // namespace probe
