#pragma once

// Paths are UTF-8 strings. Routines that read or write throw a FileError that names the file.

#include <string>
#include <string_view>

#include "platform/error.h"
#include "platform/text.h"

namespace platform {

std::string readFile(const std::string& path);
/// Writes under a temporary name and renames, so the file is either the old or the new one, never a part.
void writeFile(const std::string& path, std::string_view bytes);

/// The lines of a text file in UTF-8 or code page 1252.
Lines readLines(const std::string& path);
/// Writes a text file with CR LF line ends, encoded by `encodeText`.
void writeLines(const std::string& path, const Lines& lines);

bool fileExists(const std::string& path);
bool folderExists(const std::string& path);
bool isWritable(const std::string& path);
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
