#include "platform/files.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "platform/format.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

struct CloseFile {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, CloseFile>;

std::string environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

std::string xdgFolder(const char* variable, std::string_view belowHome) {
  const std::string folder = environment(variable);
  return joinPath(folder.starts_with('/') ? folder : joinPath(homeFolder(), belowHome), "");
}

/// Writes a new file that is to replace `target`, with the permissions that one has.
bool writeReplacement(const std::string& path, std::string_view bytes, const std::string& target) {
  const File file{std::fopen(path.c_str(), "wbxe")};
  if (!file) return false;
  const int descriptor = fileno(file.get());
  if (struct stat old{}; stat(target.c_str(), &old) == 0) fchmod(descriptor, old.st_mode & 0777);
  const bool written = bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, file.get()) == 1;
  return written && std::fflush(file.get()) == 0 && fdatasync(descriptor) == 0;
}

}  // namespace

std::string readFile(const std::string& path) {
  if (!fileExists(path)) throw FileError(fmt::format("Die Datei „{}“ wurde nicht gefunden.", path));
  const File file{std::fopen(path.c_str(), "rbe")};
  std::string bytes;
  char block[16384];
  while (const std::size_t count = file ? std::fread(block, 1, sizeof block, file.get()) : 0)
    bytes.append(block, count);
  if (!file || std::ferror(file.get())) throw FileError(fmt::format("Die Datei „{}“ kann nicht gelesen werden.", path));
  return bytes;
}

void writeFile(const std::string& path, std::string_view bytes) {
  static std::atomic<int> serial;
  std::error_code error;
  const std::string target = fileExists(path) ? fs::canonical(path, error).string() : path;  // keeps a symbolic link
  const std::string temporary = fmt::format("{}.{}-{}.tmp", target, getpid(), ++serial);
  const bool mayReplace = !fs::exists(target, error) || (fileExists(target) && isWritable(target));
  if (mayReplace && writeReplacement(temporary, bytes, target) && std::rename(temporary.c_str(), target.c_str()) == 0) {
    return;
  }
  removeFile(temporary);
  throw FileError(fmt::format("Die Datei „{}“ kann nicht geschrieben werden.", path));
}

Lines readLines(const std::string& path) { return splitLines(decodeText(readFile(path))); }
void writeLines(const std::string& path, const Lines& lines) { writeFile(path, encodeText(joinLines(lines, "\r\n"))); }

bool fileExists(const std::string& path) {
  std::error_code error;
  return fs::is_regular_file(path, error);
}

bool folderExists(const std::string& path) {
  std::error_code error;
  return fs::is_directory(path, error);
}

bool isWritable(const std::string& path) { return access(path.c_str(), W_OK) == 0; }

bool createFolder(const std::string& path) {
  std::error_code error;
  fs::create_directories(path, error);
  return folderExists(path);
}

bool removeFile(const std::string& path) { return unlink(path.c_str()) == 0; }

Lines filesBelow(const std::string& folder) {
  Lines files;
  std::error_code error;
  for (const auto& entry : fs::recursive_directory_iterator(folder, error)) {
    if (entry.is_regular_file()) files.push_back(entry.path().lexically_relative(folder));
  }
  std::ranges::sort(files);
  return files;
}

std::string joinPath(std::string_view folder, std::string_view name) {
  return fmt::format("{}{}{}", folder, folder.empty() || folder.ends_with('/') ? "" : "/", name);
}

std::string folderOf(std::string_view path) { return std::string(path.substr(0, path.rfind('/') + 1)); }
std::string fileName(std::string_view path) { return fs::path(path).filename(); }
std::string fileStem(std::string_view path) { return fs::path(path).stem(); }
std::string fileExtension(std::string_view path) { return fs::path(path).extension(); }

std::string withExtension(std::string_view path, std::string_view extension) {
  return fs::path(path).replace_extension(extension);
}

std::string programFolder() {
  static const std::string folder = folderOf(fs::read_symlink("/proc/self/exe").string());
  return folder;
}

std::string homeFolder() {
  const std::string home = environment("HOME");
  return joinPath(home.empty() ? "/" : home, "");
}

std::string dataHomeFolder() { return xdgFolder("XDG_DATA_HOME", ".local/share"); }

std::string documentsFolder() {
  const std::string userFolders = xdgFolder("XDG_CONFIG_HOME", ".config") + "user-dirs.dirs";
  for (const std::string& line : fileExists(userFolders) ? readLines(userFolders) : Lines{}) {
    const Lines pieces = split(line, '"');
    if (pieces.size() < 3 || pieces[0] != "XDG_DOCUMENTS_DIR=") continue;
    const std::string folder = replaceAll(pieces[1], "$HOME/", homeFolder());
    if (folderExists(folder)) return joinPath(folder, "");
  }
  return homeFolder();
}

TemporaryFolder::TemporaryFolder() : path_(fs::temp_directory_path() / "zorvanix-XXXXXX") {
  if (!mkdtemp(path_.data())) throw FileError("Es kann kein temporärer Ordner angelegt werden.");
}

TemporaryFolder::~TemporaryFolder() {
  std::error_code error;
  fs::remove_all(path_, error);
}

}  // namespace platform
