#include "probe/refusable_files.h"

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <stdexcept>

#include "platform/files.h"
#include "platform/format.h"
#include "probe/commands.h"

namespace probe {
namespace {

constexpr std::string_view kPrefix = "refusable-";
constexpr std::size_t kLongLine = 2 << 20;
constexpr std::string_view kEmpty = "empty";

bool isText(std::string_view bytes) {
  return std::ranges::none_of(bytes, [](unsigned char c) { return c < '\t' || (c > '\r' && c < ' '); });
}

/// A text reader may take any text, so it is judged by nothing here.
bool isJudged(const ui::AnsweredFileDialog& dialog, const std::string& offered) {
  return dialog.opens && dialog.path == offered && platform::toLower(dialog.filter).find("*.txt") == std::string::npos;
}

}  // namespace

RefusableFiles::RefusableFiles(std::uint64_t seed, std::string folder) : random_(seed), folder_(std::move(folder)) {}

void RefusableFiles::offer(platform::Lines& commands, const ui::Driver& driver) {
  offered_.reset();
  const auto answer = std::ranges::find_if(commands, [](const std::string& c) { return c.starts_with("file "); });
  if (answer == commands.end() || answer + 1 == commands.end() || random_.below(2) == 0) return;
  offered_ = make();
  *answer = "file " + inQuotes(*offered_);
  title_ = driver.title();
  windows_ = driver.windowCount();
  data_ = windowData(driver);
}

void RefusableFiles::check(ui::Driver& driver) {
  if (!offered_) return;
  const std::string offered = *std::exchange(offered_, std::nullopt);
  const std::vector<ui::AnsweredFileDialog> dialogs = driver.takeFileDialogLog();
  if (std::ranges::none_of(dialogs, [&](const auto& dialog) { return isJudged(dialog, offered); })) return;
  // A message box refuses it; another window cannot be compared with this one.
  if (!driver.messages().empty() || driver.windowCount() != windows_ || driver.title() != title_) return;
  const std::vector<std::string> now = windowData(driver);
  const auto [was, is] = std::ranges::mismatch(data_, now);
  if (was == data_.end() && is == now.end()) return;
  const auto shown = [](auto at, const auto& list) {
    return at == list.end() ? std::string("(nothing)") : platform::characters(*at, 0, 120);
  };
  throw std::runtime_error(
      fmt::format("a file dialog took a file that no reader may take ({}), and the window's data "
                  "changed without a message: \"{}\" became \"{}\"",
                  kind_, shown(was, data_), shown(is, now)));
}

/// One of the kinds, made from a file that the window has saved where there is one, so that it keeps its extension.
std::string RefusableFiles::make() {
  platform::Lines models = platform::filesBelow(folder_);
  std::erase_if(models, [](const std::string& name) { return platform::fileName(name).starts_with(kPrefix); });
  const std::string model =
      models.empty() ? "" : platform::joinPath(folder_, models[random_.below64(std::ssize(models))]);
  const std::string bytes = model.empty() ? "" : platform::readFile(model);
  const std::string path =
      platform::joinPath(folder_, fmt::format("{}{}{}", kPrefix, ++count_, platform::fileExtension(model)));
  std::string content;
  switch (random_.below(6)) {
    case 0: kind_ = kEmpty; break;
    case 1:
      kind_ = "random bytes";
      for (int i = 0; i < 4096; ++i) content += static_cast<char>(random_.below(256));
      break;
    case 2:
      kind_ = "NUL bytes";
      content = isText(bytes) ? bytes : "";
      content.insert(static_cast<std::size_t>(random_.below64(std::ssize(content) + 1)), std::string(1024, '\0'));
      break;
    case 4:
      // A reader that opened it would wait for a writer.
      kind_ = "a pipe";
      if (mkfifo(path.c_str(), 0644) == 0) return path;
      break;
    case 5:
      kind_ = "a device";
      std::filesystem::create_symlink("/dev/zero", path);
      return path;
    default: {
      kind_ = "a line of 2 MB";
      const std::size_t secondLine = isText(bytes) ? bytes.find('\n') : std::string::npos;
      content = std::string(kLongLine, '9') + (secondLine == std::string::npos ? "" : bytes.substr(secondLine));
    }
  }
  platform::writeFile(path, content);
  return path;
}

std::vector<std::string> windowData(const ui::Driver& driver) {
  std::vector<std::string> data;
  if (!driver.topWindow()) return data;
  for (const ui::ControlInfo& control : driver.controls()) {
    const std::string name = fmt::format("{} {}: ", control.number, ui::kindName(control.kind));
    data.push_back(name + control.caption + " = " + control.content);
    for (const std::string& item : control.items) data.push_back(name + item);
  }
  return data;
}

}  // namespace probe
