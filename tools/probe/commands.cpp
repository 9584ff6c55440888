#include "probe/commands.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "base/folders.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/format.h"
#include "platform/text.h"
#include "platform/ui/image_file.h"
#include "platform/ui/printer.h"

namespace probe {
namespace {

/// The rest of a command line, from which arguments are taken in turn.
class Arguments {
 public:
  explicit Arguments(std::string_view line) : rest_(platform::trim(line)) {}

  bool empty() const { return rest_.empty(); }
  bool startsWithNumber() const { return !empty() && (platform::isDigit(rest_[0]) || rest_[0] == '-'); }

  /// A word, or a text in double quotes with \" \\ \n and \t.
  std::string word() {
    if (empty()) throw ui::DriverError("an argument is missing");
    const bool isQuoted = rest_[0] == '"';
    std::string word;
    std::size_t at = isQuoted ? 1 : 0;
    for (; at < rest_.size() && rest_[at] != (isQuoted ? '"' : ' '); ++at) {
      const bool escaped = isQuoted && rest_[at] == '\\' && at + 1 < rest_.size();
      const char c = rest_[escaped ? ++at : at];
      word += escaped && c == 'n' ? '\n' : escaped && c == 't' ? '\t' : c;
    }
    rest_ = platform::trim(rest_.substr(std::min(at + 1, rest_.size())));
    return word;
  }

  /// All that is left, so that a last argument needs no quotes.
  std::string text() { return rest_.starts_with('"') ? word() : std::exchange(rest_, {}); }
  int number() { return platform::toInt(word()); }
  ui::Point point() { return {number(), number()}; }

 private:
  std::string rest_;
};

ui::Target target(const std::string& name) {
  const std::optional<int> number = platform::parseInt(name);
  return number ? ui::Target(*number) : ui::Target(name);
}

}  // namespace

std::optional<ui::Target> typedInto(std::string_view line) {
  Arguments arguments(line);
  if (arguments.empty() || arguments.word() != "set" || arguments.empty()) return std::nullopt;
  const std::string name = arguments.word();
  if (name == "window" || arguments.text().starts_with("item:")) return std::nullopt;
  return target(name);
}

namespace {

void set(ui::Driver& driver, Arguments& arguments) {
  const std::string name = arguments.word();
  if (name == "window") return driver.resize({arguments.number(), arguments.number()});
  const std::string value = arguments.text();
  if (value.starts_with("item:"))
    return driver.select(target(name), platform::toInt(value.substr(value.find(':') + 1)));
  driver.set(target(name), value);
}

void cell(ui::Driver& driver, Arguments& arguments) {
  const ui::Target grid = target(arguments.word());
  const ui::Point place = arguments.point();
  driver.cell(grid, place.x, place.y, arguments.text());
}

void click(ui::Driver& driver, Arguments& arguments) {
  const std::string name = arguments.text();
  // A caption of digits, such as a calculator's key, is written with a blank after it: "7 ".
  driver.click(name.ends_with(' ') ? ui::Target(name) : target(name));
}

void key(ui::Driver& driver, Arguments& arguments) {
  const std::string keys = arguments.text();
  keys == "Alt+F4" ? driver.close() : driver.key(keys);
}

void mouse(ui::Driver& driver, Arguments& arguments) {
  const ui::Target control = target(arguments.word());
  const ui::Point from = arguments.point();
  const std::optional<ui::Point> to = arguments.startsWithNumber() ? std::optional(arguments.point()) : std::nullopt;
  const std::string how = arguments.text();
  if (how == "double") return driver.doubleClick(control, from);
  if (how == "move") return driver.mouseMove(control, from);
  if (how == "up" || how == "down") return driver.wheel(control, from, how == "up" ? 1 : -1);
  if (!how.empty() && how != "right") throw ui::DriverError("unknown mouse action " + how);
  const ui::MouseOptions options{how == "right" ? ui::MouseButton::Right : ui::MouseButton::Left};
  to ? driver.drag(control, from, *to, options) : driver.mouse(control, from, options);
}

void clock(ui::Driver&, Arguments& arguments) {
  platform::DateTime time;
  const int fields = std::sscanf(arguments.text().c_str(), "%d-%d-%dT%d:%d:%d", &time.year, &time.month, &time.day,
                                 &time.hour, &time.minute, &time.second);
  if (fields < 3) throw ui::DriverError("a time is written 2024-06-21T12:00");
  platform::fixClock(time);
}

/// Lets computations and workers run to their end, for the patience or so many seconds.
void wait(ui::Driver& driver, Arguments& arguments) {
  struct Restore {
    ui::Driver& driver;
    ui::Patience patience;
    ~Restore() { driver.setPatience(patience); }
  } restore{driver, driver.patience()};
  if (!arguments.empty()) driver.setPatience({.milliseconds = 1000 * std::max(arguments.number(), 0)});
  if (!driver.finish()) throw ui::DriverError("a computation is still running");
}

/// Puts a copy of a file into the user's folder under a plain name, as if the program had written it there.
void userFile(ui::Driver&, Arguments& arguments) {
  const std::string name = arguments.word();
  if (name.empty() || name != platform::fileName(name) || name == "." || name == "..")
    throw ui::DriverError("a file of the user's folder is named without a folder: userfile meinh.c00 PATH");
  const std::string bytes = platform::readFile(arguments.text());
  const std::string folder = base::datenordner();
  platform::createFolder(folder);
  platform::writeFile(platform::joinPath(folder, name), bytes);
}

/// Copies the document that the window printed last, as a PDF file.
void printed(ui::Driver&, Arguments& arguments) {
  const std::vector<std::string>& files = ui::printer::printedFiles();
  if (files.empty()) throw ui::DriverError("nothing has been printed");
  platform::writeFile(arguments.text(), platform::readFile(files.back()));
}

/// The number, kind and caption of the control that has the keyboard.
void focused(ui::Driver& driver, Arguments&) {
  for (const ui::ControlInfo& control : driver.controls()) {
    if (control.control->focused())
      return fmt::print("focus {} {} \"{}\"\n", control.number, ui::kindName(control.kind), control.caption);
  }
  fmt::print("focus none\n");
}

struct Command {
  std::string_view name;
  void (*run)(ui::Driver&, Arguments&);
};

constexpr Command kCommands[] = {
    {"dump", [](auto& driver, auto&) { fmt::print("{}", driver.dump()); }},
    {"focused", focused},
    {"set", set},
    {"cell", cell},
    {"click", click},
    {"menu", [](auto& driver, auto& arguments) { driver.menu(arguments.text()); }},
    {"key", key},
    {"mouse", mouse},
    {"tick", [](auto& driver, auto& arguments) { driver.tick(arguments.empty() ? 1 : arguments.number()); }},
    {"wait", wait},
    {"clock", clock},
    {"file", [](auto& driver, auto& arguments) { driver.answerFileDialog(arguments.text()); }},
    {"userfile", userFile},
    {"printed", printed},
    {"shot",
     [](auto& driver, auto& arguments) { ui::saveImage(driver.screenshot(), arguments.text(), ui::ImageFormat::Png); }},
};

}  // namespace

bool preparesUserFolder(std::string_view line) {
  const std::string command = platform::trim(line);
  return command.empty() || command.starts_with('#') || command.starts_with("userfile ");
}

void execute(ui::Driver& driver, std::string_view line) {
  Arguments arguments(line);
  if (arguments.empty() || line.starts_with('#')) return;
  const std::string name = arguments.word();
  const auto* command = std::ranges::find(kCommands, name, &Command::name);
  if (command == std::end(kCommands)) throw ui::DriverError("unknown command " + name);
  command->run(driver, arguments);
}

std::string inQuotes(std::string_view word) {
  std::string text(word);
  for (const auto& [plain, escaped] : {std::pair{"\\", "\\\\"}, {"\"", "\\\""}, {"\n", "\\n"}, {"\t", "\\t"}}) {
    text = platform::replaceAll(text, plain, escaped);
  }
  return '"' + text + '"';
}

}  // namespace probe
