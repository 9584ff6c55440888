#include "platform/files.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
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

std::atomic<bool> syncing{true};

/// Writes a new file that is to replace `target`, with the permissions that one has. Returns 0, or the `errno` of
/// the step that failed.
int writeReplacement(const std::string& path, std::string_view bytes, const std::string& target) {
  File file{std::fopen(path.c_str(), "wbxe")};
  if (!file) return errno;
  const int descriptor = fileno(file.get());
  if (struct stat old{}; stat(target.c_str(), &old) == 0) fchmod(descriptor, old.st_mode & 0777);
  const bool written = bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, file.get()) == 1;
  if (!written || std::fflush(file.get()) != 0 || (syncing && fdatasync(descriptor) != 0)) return errno;
  // Closing can report what a delayed write met, as on a full network disk.
  return std::fclose(file.release()) == 0 ? 0 : errno;
}

/// Why a file could not be written into `folder`, as a sentence for the user.
std::string writeFailureReason(int error, const std::string& folder) {
  const std::string shown = folder.empty() ? "." : folder;
  switch (error) {
    case ENOSPC:
    case EDQUOT: return "Der Datenträger ist voll.";
    case EROFS: return "Der Datenträger ist schreibgeschützt.";
    case EACCES:
    case EPERM: return fmt::format("Der Ordner „{}“ ist schreibgeschützt.", shown);
    case ENOENT: return fmt::format("Den Ordner „{}“ gibt es nicht.", shown);
    case ENOTDIR: return fmt::format("„{}“ ist kein Ordner.", shown);
    case EISDIR: return "An ihrer Stelle steht ein Ordner.";
    case ENAMETOOLONG: return "Der Name ist zu lang.";
    case EFBIG: return "Sie ist zu groß für den Datenträger.";
    case EIO: return "Beim Schreiben auf den Datenträger ist ein Fehler aufgetreten.";
    default: return fmt::format("Das System meldet den Fehler {}.", error);
  }
}

/// Why `target` itself may not be replaced, or 0 if it may be.
int replacementRefusal(const std::string& target) {
  std::error_code error;
  if (!fs::exists(target, error)) return 0;
  if (!fileExists(target)) return EISDIR;
  return isWritable(target) ? 0 : EACCES;
}

/// So that the rename outlives a crash as well.
void syncFolder(const std::string& folder) {
  if (!syncing) return;
  const int descriptor = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor < 0) return;
  fsync(descriptor);
  close(descriptor);
}

/// The process that wrote a temporary name of writeFile(), "NAME.PID-N.tmp"; 0 if it is none.
pid_t writerOf(std::string_view name) {
  if (!name.ends_with(".tmp")) return 0;
  name.remove_suffix(4);
  const std::size_t dash = name.rfind('-'), dot = name.rfind('.', dash);
  if (dash == name.npos || dot == name.npos) return 0;
  const std::string_view pid = name.substr(dot + 1, dash - dot - 1), serial = name.substr(dash + 1);
  const auto isNumber = [](std::string_view digits) {
    return !digits.empty() && digits.find_first_not_of("0123456789") == digits.npos;
  };
  return isNumber(pid) && isNumber(serial) ? parseInt(pid).value_or(0) : 0;
}

/// A limit as it stands, in the largest unit that it fills whole: "4 MB", "64 KB", "6.086 Bytes".
std::string sizeText(std::size_t bytes) {
  if (bytes >= 1 << 20 && bytes % (1 << 20) == 0) return fmt::format("{} MB", bytes >> 20);
  if (bytes >= 1 << 10 && bytes % (1 << 10) == 0) return fmt::format("{} KB", bytes >> 10);
  std::string digits = std::to_string(bytes);
  for (std::size_t i = digits.size(); i > 3; i -= 3) digits.insert(i - 3, ".");
  return digits + (bytes == 1 ? " Byte" : " Bytes");
}

/// Throws a FileError that says why there is no file to read at `path`: nothing, a folder, or a device, a pipe or a
/// socket, which would give endless bytes or wait for a writer.
void checkReadableKind(const std::string& path) {
  std::error_code error;
  const fs::file_status status = fs::status(path, error);
  if (fs::is_directory(status)) throw FileError(fmt::format("„{}“ ist ein Ordner und keine Datei.", path));
  if (fs::is_regular_file(status)) return;
  if (status.type() == fs::file_type::not_found) {
    throw FileError(fmt::format("Die Datei „{}“ wurde nicht gefunden.", path));
  }
  if (error) throw FileError(fmt::format("Die Datei „{}“ kann nicht gelesen werden.", path));
  throw FileError(
      fmt::format("„{}“ ist keine gewöhnliche Datei, sondern ein Gerät oder eine Pipe, und wird nicht gelesen.", path));
}

/// Opens a regular file for reading; none where something else has taken its place since it was looked at, and
/// without waiting for the writer of a pipe.
std::FILE* openRegular(const std::string& path) {
  const int descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (descriptor < 0) return nullptr;
  struct stat status {};
  if (fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
    close(descriptor);
    checkReadableKind(path);
    return nullptr;
  }
  fcntl(descriptor, F_SETFL, fcntl(descriptor, F_GETFL) & ~O_NONBLOCK);
  std::FILE* file = fdopen(descriptor, "rb");
  if (!file) close(descriptor);
  return file;
}

}  // namespace

std::string readFile(const std::string& path, std::size_t limit) {
  checkReadableKind(path);
  const File file{openRegular(path)};
  const auto tooLarge = [&] {
    return FileError(fmt::format("Die Datei „{}“ ist zu groß: Sie darf höchstens {} umfassen.", path, sizeText(limit)));
  };
  if (struct stat status{}; file && fstat(fileno(file.get()), &status) == 0 && std::size_t(status.st_size) > limit) {
    throw tooLarge();
  }
  std::string bytes;
  char block[16384];
  while (const std::size_t count = file ? std::fread(block, 1, sizeof block, file.get()) : 0) {
    bytes.append(block, count);
    if (bytes.size() > limit) throw tooLarge();  // one that grows while it is read
  }
  if (!file || std::ferror(file.get())) throw FileError(fmt::format("Die Datei „{}“ kann nicht gelesen werden.", path));
  return bytes;
}

void setWritesOutliveCrashes(bool outlive) { syncing = outlive; }

void writeFile(const std::string& path, std::string_view bytes) {
  static std::atomic<int> serial;
  std::error_code error;
  const std::string target = fileExists(path) ? fs::canonical(path, error).string() : path;  // keeps a symbolic link
  const std::string temporary = fmt::format("{}.{}-{}.tmp", target, getpid(), ++serial);
  int failure = replacementRefusal(target);
  if (failure == EACCES) {
    throw FileError(fmt::format("Die Datei „{}“ kann nicht geschrieben werden: Sie ist schreibgeschützt.", path));
  }
  if (failure == 0) failure = writeReplacement(temporary, bytes, target);
  if (failure == 0 && std::rename(temporary.c_str(), target.c_str()) != 0) failure = errno;
  if (failure == 0) {
    syncFolder(folderOf(target));
    return;
  }
  removeFile(temporary);
  throw FileError(fmt::format("Die Datei „{}“ kann nicht geschrieben werden: {}", path,
                              writeFailureReason(failure, folderOf(target))));
}

void removeStaleTemporaries(const std::string& folder) {
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(folder, error)) {
    const pid_t writer = writerOf(entry.path().filename().native());
    const bool running = writer == getpid() || (kill(writer, 0) == 0 || errno == EPERM);
    if (writer > 0 && !running && entry.is_regular_file(error)) removeFile(entry.path());
  }
}

Lines readLines(const std::string& path, const FileLimits& limits) {
  Lines lines = splitLines(decodeText(readFile(path, limits.bytes)));
  checkLines(lines, limits, path);
  return lines;
}

void checkLines(const Lines& lines, const FileLimits& limits, std::string_view path) {
  if (lines.size() < limits.fewestLines) {
    throw FileError(fmt::format("Die Datei „{}“ ist {}.", path, lines.empty() ? "leer" : "unvollständig"));
  }
  // Binary bytes make lines at random, so they are named before the number of lines.
  const auto hasControl = [](const std::string& line) {
    return std::ranges::any_of(line, [](unsigned char c) { return (c < ' ' && c != '\t') || c == 0x7F; });
  };
  // No text holds a NUL byte, in either encoding. Trimmed away, NULs before a number would let it read as valid.
  const auto hasNul = [](const std::string& line) { return line.find('\0') != std::string::npos; };
  if (std::ranges::any_of(lines, limits.plainText ? hasControl : hasNul)) {
    throw FileError(fmt::format("Die Datei „{}“ ist keine Textdatei.", path));
  }
  if (lines.size() > limits.lines) {
    throw FileError(fmt::format("Die Datei „{}“ hat mehr als {} Zeilen und wird nicht gelesen.", path, limits.lines));
  }
  const auto tooLong =
      std::ranges::find_if(lines, [&](const std::string& line) { return line.size() > limits.lineLength; });
  if (tooLong != lines.end()) {
    throw FileError(fmt::format("Zeile {} der Datei „{}“ ist länger als {} Zeichen; die Datei wird nicht gelesen.",
                                tooLong - lines.begin() + 1, path, limits.lineLength));
  }
}

void writeReadableText(const std::string& path, const Lines& lines) { writeFile(path, joinLines(lines)); }

void writeDataLines(const std::string& path, const Lines& lines) {
  writeFile(path, encodeDataText(joinLines(lines, "\r\n")));
}

bool fileExists(const std::string& path) {
  std::error_code error;
  return fs::is_regular_file(path, error);
}

bool pathExists(const std::string& path) {
  std::error_code error;
  return fs::exists(path, error);
}

bool folderExists(const std::string& path) {
  std::error_code error;
  return fs::is_directory(path, error);
}

bool isWritable(const std::string& path) { return access(path.c_str(), W_OK) == 0; }

bool isReadable(const std::string& path) {
  const int descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (descriptor >= 0) close(descriptor);
  return descriptor >= 0;
}

void preserveFile(const std::string& original, const std::string& copy) {
  removeFile(copy);
  if (link(original.c_str(), copy.c_str()) != 0) writeFile(copy, readFile(original));
}

void renameFile(const std::string& from, const std::string& to) {
  if (std::rename(from.c_str(), to.c_str()) != 0) {
    throw FileError(fmt::format("Die Datei „{}“ kann nicht umbenannt werden.", from));
  }
  syncFolder(folderOf(to));
}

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

std::string configHomeFolder() { return xdgFolder("XDG_CONFIG_HOME", ".config"); }

std::string documentsFolder() {
  const std::string userFolders = xdgFolder("XDG_CONFIG_HOME", ".config") + "user-dirs.dirs";
  Lines lines;
  try {
    if (fileExists(userFolders)) lines = readLines(userFolders, {.bytes = 1 << 20});
  } catch (const FileError&) {
    // The home folder serves as well.
  }
  for (const std::string& line : lines) {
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
