#include "packer/libraries.h"

#include "packer/source.h"

namespace tools {

void packLibraries(const std::string& data, const Output& output) {
  for (const std::string& name : platform::filesBelow(data)) {
    if (!name.starts_with("000/") && !name.starts_with("bmp/")) continue;
    const std::string path = platform::joinPath(data, name);
    if (name.ends_with(".txt")) {
      output.writeList(platform::withExtension(name, ""), readSource(path).lines);
    } else {
      output.writeFile(name, platform::readFile(path));
    }
  }
}

}  // namespace tools
