#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/topic_program.h"
#include "shell/caption_table.h"

namespace shell {

/// Opens topics: looks a caption up and runs the window or sibling program of its program number.
class Launcher {
 public:
  Launcher(ui::Form& mainWindow, const base::TopicPrograms& programs);
  ~Launcher();

  const CaptionTable& captions() const { return captions_; }
  /// Whether the caption leads to a window or a sibling program, and to a page that exists if the window has pages.
  bool opens(std::string_view caption) const;
  /// The captions for which `opens` holds, in the table's order.
  std::vector<std::string> openingCaptions() const;

  /// Opens the topic of a caption, and waits for it if it is modal. False if the table lacks the caption.
  bool xmenu(std::string_view caption);
  /// Runs a program with the given preselection; a number without a program does nothing.
  void teilprogrammstarten(const CaptionEntry& topic);
  void closeModelessWindows();

 private:
  void run(const base::TopicProgram& program);

  ui::Form& mainWindow_;
  CaptionTable captions_;
  std::map<int, base::TopicProgram> programs_;
  std::map<int, std::unique_ptr<ui::Form>> modelessWindows_;
};

}  // namespace shell
