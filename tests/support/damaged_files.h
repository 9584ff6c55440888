#pragma once

#include <functional>
#include <string>

#include "platform/ui/driver.h"

/// Feeds a file reader of the program the nine kinds of damage that files suffer, and checks that each is refused
/// with its message while the file and what the program holds stay as they were.
namespace support {

/// Folder, Pipe and Device put what is no file in the file's place: a folder, a pipe without a writer, a link to
/// "/dev/zero".
enum class Damage { Empty, Truncated, Random, Huge, Folder, Unreadable, Nul, Pipe, Device };

/// Takes from this thread the right of root to read, write and search what it likes, while it lives, so that
/// permissions bite in tests that run as root.
class WithoutOverride {
 public:
  WithoutOverride();
  ~WithoutOverride();
  WithoutOverride(const WithoutOverride&) = delete;
  WithoutOverride& operator=(const WithoutOverride&) = delete;

 private:
  struct Saved;
  std::unique_ptr<Saved> saved_;
};

/// One reader of the program.
struct DamagedFile {
  std::string path;   ///< where the reader finds its file
  std::string sound;  ///< the bytes of a sound file, of which the truncated one is made
  std::string huge;   ///< a file of its kind with a huge count or line
  /// What the program holds, as text. It is taken with no file at `path`, and again after `read`; a loader may do
  /// its reading here.
  std::function<std::string()> state;
  /// Reads the file as the user would have the program do it.
  std::function<void(ui::Driver&)> read = [](ui::Driver&) {};
  /// Where the reader keeps a damaged file, if it does; it must then hold the damaged bytes, and the reader must not
  /// find them again, whether it moved the file there or wrote what it read of it in its place: a second reading
  /// gives the same state and no message.
  std::string keptAside = {};
};

struct DamageOutcome {
  Damage damage;
  /// A part of the one message that the damage gives; empty if the file is acceptable and gives none.
  std::string message;
  /// False where a file that is acceptable changes what the program holds, as an empty log empties the window.
  bool stateKept = true;
  /// False where the program may write into a file that it accepts, as the chess program adds its settings.
  bool fileKept = true;
};

/// Damages the file, lets the program read it, and checks the outcome.
void expectDamageHandled(ui::Driver& driver, const DamagedFile& file, const DamageOutcome& expected);

}  // namespace support
