#include "base/globals.h"

#include "platform/files.h"

namespace base {

std::string programmordner = platform::programFolder();
std::string ressourcenordner = programmordner + "000/";
std::string bildordner = programmordner + "bmp/";

}  // namespace base
