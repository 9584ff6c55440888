// A check of the windows' file readers. Each reader is given a file that its own window saved, then that file damaged
// in many ways; for each it either refuses the file with a message and keeps what the window held, or takes all of
// it: the window saves it again as it was read, loads that back to the same state, and shows every value inside what
// its fields take.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace probe {

/// A window that loads and saves a file of its own format, as probe commands.
struct Reader {
  std::string subject;             ///< a topic's caption or a side program
  std::string extension;           ///< with its point
  std::string save;                ///< the command that saves, after a "file" answer
  std::string load;                ///< the command that loads, after a "file" answer
  std::string making = {};         ///< commands that give the window something to save
  bool blankLinesSkipped = false;  ///< whether blank lines mean nothing, between records of a line each
};

/// The readers of the program that the check knows.
const std::vector<Reader>& allReaders();

/// A file damaged one way, and how.
struct Mutation {
  std::string kind;
  std::string bytes;
};

/// `count` damaged forms of the file `sound`: cut at lengths of every class, lines dropped, doubled or moved behind
/// those that follow, a field replaced by an empty text, letters, a number beyond the doubles, "nan", "1/0", ten
/// thousand characters, a negative or too large count, junk after a field, other line ends, a byte order mark and
/// umlauts in code page 1252. The same seed gives the same files.
std::vector<Mutation> mutations(const std::string& sound, std::uint64_t seed, int count);

/// Whether two files of a reader hold the same: the same lines, whatever the line ends, a byte order mark and the
/// code page, with numbers compared by their values; files of records by their length.
bool sameContent(const std::string& a, const std::string& b, bool blankLinesSkipped = false);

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
