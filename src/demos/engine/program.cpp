#include "demos/engine/program.h"

#include <map>
#include <stdexcept>

namespace demos {
namespace {

std::map<int, Program>& registry() {
  static std::map<int, Program> programs;
  return programs;
}

FieldTakes numberField(int field, double min, double max, bool aboveMin, std::string_view name) {
  return {field,
          {.takes = ui::Takes::Number, .min = min, .max = max, .aboveMin = aboveMin, .messageName = std::string(name)}};
}

}  // namespace

FieldTakes takesTerm(int field, std::string_view name) {
  return {field, {.takes = ui::Takes::Term, .messageName = std::string(name)}};
}

FieldTakes takesNumber(int field, double min, double max, std::string_view name) {
  return numberField(field, min, max, false, name);
}

FieldTakes takesNumberAbove(int field, double min, double max, std::string_view name) {
  return numberField(field, min, max, true, name);
}

FieldTakes takesWholeNumber(int field, std::int64_t min, std::int64_t max, std::string_view name) {
  return {field,
          {.takes = ui::Takes::WholeNumber,
           .min = static_cast<double>(min),
           .max = static_cast<double>(max),
           .messageName = std::string(name)}};
}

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
