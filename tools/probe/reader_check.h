// A check of the windows' file readers. Each reader is given a file that its own window saved, then that file damaged
// in many ways; for each it either refuses the file with a message and keeps what the window held, or takes all of
// it: the window saves it again as it was read, loads that back to the same state, and shows every value inside what
// its fields take.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace probe {

/// A window that loads and saves a file of its own format, as probe commands.
struct Reader {
  std::string subject;             ///< a topic's caption or a side program
  std::string extension;           ///< with its point
  std::string save;                ///< the command that saves, after a "file" answer; empty where the window saves none
  std::string load;                ///< the command that loads, after a "file" answer
  std::string making = {};         ///< commands that give the window something to save
  bool blankLinesSkipped = false;  ///< whether blank lines mean nothing, between records of a line each
  int wordsRead = 0;  ///< where the rest of each line is skipped, as its format says: how many of its words are read
  /// Whether the line after a code line "#0" to "#9" is a number that the reader counts anew, as motions are.
  bool countsAfterCodes = false;
  /// Whether the lines are a set, whose order and repetitions the window does not keep, as ticked names are.
  bool setOfLines = false;
  /// Whether loading computes the file's results anew from its inputs, as a log of calculations does, with messages
  /// where they fail: such a file is judged by what the window makes of it, which saved and loaded again is the same.
  bool recomputes = false;
  /// The extension of a file that the window saves beside its own, with the same name, and reads with it.
  std::string companion = {};
  /// The bytes of a file of the format, for a window that saves none of its own.
  std::function<std::string()> fixture = {};
};

/// The readers of the program that the check knows.
const std::vector<Reader>& allReaders();

/// A file damaged one way, and how.
struct Mutation {
  std::string kind;
  std::string bytes;
  bool cutInLine = false;  ///< cut inside its last line, which no reader can tell from a shorter one
};

/// `count` damaged forms of the file `sound`: cut at lengths of every class, lines dropped, doubled or moved behind
/// those that follow, a field replaced by an empty text, letters, a number beyond the doubles, "nan", "1/0", ten
/// thousand characters, a negative or too large count, junk after a field, other line ends, a byte order mark and
/// umlauts in code page 1252. The same seed gives the same files.
std::vector<Mutation> mutations(const std::string& sound, std::uint64_t seed, int count);

/// Whether two files of a reader hold the same: the same lines, whatever the line ends, a byte order mark and the
/// code page, with numbers compared by their values; files of records by their length.
/// Where `cutInLine`, `b` was cut inside its last line, and that line is not compared.
bool sameContent(const std::string& a, const std::string& b, const Reader& reader = {}, bool cutInLine = false);

/// Runs the check of one reader in this process, which must have started no user interface; throws with the first
/// fault, naming the damage and the commands that show it.
void checkReader(const Reader& reader, std::uint64_t seed, int count);

struct ReaderResult {
  std::string reader;   ///< its subject and extension
  std::string failure;  ///< empty if it passed
  std::string summary;  ///< how many damaged files it refused and took
};

/// Checks each reader whose subject the filter matches in a process of its own, `jobs` at a time (0: one for each
/// processor).
std::vector<ReaderResult> checkReaders(std::string_view filter, std::uint64_t seed, int count, int jobs = 0);

}  // namespace probe
