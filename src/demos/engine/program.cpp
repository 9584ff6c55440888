#include "demos/engine/program.h"

#include <map>
#include <stdexcept>

namespace demos {
namespace {

std::map<int, Program>& registry() {
  static std::map<int, Program> programs;
  return programs;
}

}  // namespace

Registration::Registration(Program program) {
  const int number = program.number;
  const bool complete = number >= 0 && number < kProgramCount && program.paint;
  if (!complete || !registry().emplace(number, std::move(program)).second) {
    throw std::logic_error("demonstration " + std::to_string(number) + " is incomplete or registered twice");
  }
}

const Program* findProgram(int number) {
  const auto found = registry().find(number);
  return found == registry().end() ? nullptr : &found->second;
}

std::vector<int> programNumbers() {
  std::vector<int> numbers;
  for (const auto& entry : registry()) numbers.push_back(entry.first);
  return numbers;
}

}  // namespace demos
