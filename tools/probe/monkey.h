#pragma once

#include <string>

#include "platform/random.h"
#include "platform/text.h"
#include "platform/ui/driver.h"
#include "probe/subjects.h"
#include "probe/typed_numbers.h"

namespace probe {

/// A careless user. It looks at the top window and proposes what to do next, in the probe's command language.
class Monkey {
 public:
  /// `folder` takes the files that it saves, damages and loads.
  /// With `numbers`, it often types wrong numbers into the fields and grid cells that take numbers and presses a button
  /// at once.
  Monkey(const ui::Driver& driver, SubjectKind kind, std::uint64_t seed, std::string folder,
         const NumberFields* numbers = nullptr);

  platform::Lines nextCommands();

 private:
  platform::Lines useCalculator();
  platform::Lines usePage();
  platform::Lines useWindow();
  std::string useControl(const ui::ControlInfo& control);
  platform::Lines typeWrongNumber(const std::vector<ui::ControlInfo>& controls);
  std::vector<int> numberColumns(const ui::ControlInfo& grid) const;
  std::string wrongCell(const ui::ControlInfo& grid);
  std::string useMenu();
  std::string useMouse(const ui::ControlInfo& control);
  std::string answerFileDialog();
  std::string damaged(std::string bytes);
  std::string anyText();
  std::string anyValue(const ui::ControlInfo& control);
  ui::Point anyPoint(const ui::ControlInfo& control);

  bool oneIn(int count) { return random_.below(count) == 0; }
  template <class Items>
  const auto& anyOf(const Items& items) {
    return items[random_.below64(std::ssize(items))];
  }

  const ui::Driver& driver_;
  SubjectKind kind_;
  platform::Random random_;
  std::string folder_;
  int fileCount_ = 0;
  const NumberFields* numbers_;
};

}  // namespace probe
