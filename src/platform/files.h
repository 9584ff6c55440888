#pragma once

// Paths are UTF-8 strings. Routines that read or write throw a FileError that names the file.

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/error.h"
#include "platform/text.h"

namespace platform {

/// What a file from outside may hold before it is refused, so that a damaged or foreign one costs neither minutes nor
/// gigabytes.
struct FileLimits {
  std::size_t bytes = 256 << 20;
  std::size_t lines = SIZE_MAX;
  std::size_t fewestLines = 0;
  std::size_t lineLength = SIZE_MAX;  ///< in bytes
  bool plainText = false;             ///< no control characters but tabs and line ends
};

/// The longest line of a user's text that a window shows as it stands, in a memo or a list. A memo lays out a line of
/// this length in a few milliseconds but one of a megabyte in the better part of a second; a loader that shows the
/// text refuses a longer line with a message that names it.
inline constexpr std::size_t kLongestShownLine = 1 << 16;
/// What a text of the user's that a window loads into a memo may hold: a whole book, in lines of a paragraph at most,
/// and no control characters but tabs and line ends, so that a file of random or NUL bytes is no text.
inline constexpr FileLimits kShownTextLimits{.bytes = 4 << 20, .lineLength = kLongestShownLine, .plainText = true};

/// A folder, a device or a pipe in the file's place, a file that cannot be read or one larger than the limit throws a
/// FileError that says which.
std::string readFile(const std::string& path, std::size_t limit = FileLimits().bytes);
/// Writes under a temporary name, syncs and renames, and syncs the folder, so the file is either the old or the new
/// one, never a part, even after a crash.
void writeFile(const std::string& path, std::string_view bytes);
/// Whether writeFile() and renameFile() wait until the disk holds what they wrote (on at first). Off, a file is still
/// the old or the new one to every reader, but a crash of the machine may lose it: for throw-away folders.
void setWritesOutliveCrashes(bool outlive);
/// Removes what writeFile() left in `folder` when a program was killed while it wrote, unless that program still runs.
void removeStaleTemporaries(const std::string& folder);

/// The lines of a text file in UTF-8 or code page 1252.
Lines readLines(const std::string& path, const FileLimits& limits = {});
/// Throws a FileError that names the file and the first line beyond the limits.
void checkLines(const Lines& lines, const FileLimits& limits, std::string_view path);
// Two kinds of text file. One that people read (a saved result, table or protocol) is written as their editors
// expect it; one that a program reads back (lists, constructions, games) keeps the format that earlier versions and
// the other programs of the family read. `readLines` reads both. The settings files are UTF-8 (`IniFile`).

/// Text for people to read: UTF-8 with LF line ends.
void writeReadableText(const std::string& path, const Lines& lines);
/// A file that is read back: code page 1252 with CR LF line ends, as `encodeDataText` gives it.
void writeDataLines(const std::string& path, const Lines& lines);

bool fileExists(const std::string& path);
/// Whether anything is there: a file, a folder, a device or a pipe.
bool pathExists(const std::string& path);
bool folderExists(const std::string& path);
bool isWritable(const std::string& path);
/// Whether this process can open the file for reading now.
bool isReadable(const std::string& path);
/// Lets `copy` hold what `original` holds now. As writeFile() replaces a file by renaming, a second name for it does,
/// which costs nothing for a large file; a copy where that fails.
void preserveFile(const std::string& original, const std::string& copy);
/// Gives the file the name `to`, in the same file system, replacing what had that name; throws a FileError.
void renameFile(const std::string& from, const std::string& to);
/// Makes a folder with its parents and tells whether it exists afterwards.
bool createFolder(const std::string& path);
/// Tells whether there was a file to remove.
bool removeFile(const std::string& path);
/// The sorted paths, relative to `folder`, of all files below it; none if there is no such folder.
Lines filesBelow(const std::string& folder);

/// `folder` and `name` with exactly one separator between them.
std::string joinPath(std::string_view folder, std::string_view name);
/// Of "/a/b.txt" these give "/a/", "b.txt", "b" and ".txt".
std::string folderOf(std::string_view path);
std::string fileName(std::string_view path);
std::string fileStem(std::string_view path);
std::string fileExtension(std::string_view path);
/// `extension` includes its point; an empty one removes the old.
std::string withExtension(std::string_view path, std::string_view extension);

// The folders below end in a separator.

/// Where the running program's file is.
std::string programFolder();
std::string homeFolder();
/// The user's root for application data (XDG_DATA_HOME).
std::string dataHomeFolder();
/// The user's root for configuration (XDG_CONFIG_HOME).
std::string configHomeFolder();
/// The user's documents folder, or the home folder if there is none.
std::string documentsFolder();

/// A fresh folder that is removed with its content when the object goes.
class TemporaryFolder {
 public:
  TemporaryFolder();
  ~TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;

  /// The path of `name` inside the folder.
  std::string path(std::string_view name = "") const { return joinPath(path_, name); }

 private:
  std::string path_;
};

}  // namespace platform
