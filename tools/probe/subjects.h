#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "probe/stage.h"
#include "shell/automation.h"

namespace probe {

enum class SubjectKind { Window, Page, Calculator };

/// Something that can be opened, pictured and swept.
struct Subject {
  /// A topic's caption, a program's name, "page:KEYWORD" or "calc:N".
  std::string name;
  std::function<void(Stage&)> open;
  SubjectKind kind = SubjectKind::Window;
  /// What a filter can ask for by number: "program:2", "demo:17", "calc:311".
  std::vector<std::string> tags = {};
};

/// A caption of the caption table, opened from the main window as its menu item would.
Subject topicSubject(const shell::CaptionEntry& entry);

/// The programs, every topic that has a window, every lexicon page and every calculator.
std::vector<Subject> allSubjects();
/// One caption of each window, or page of a window.
std::vector<shell::CaptionEntry> windowPages();

/// The subject of that name or tag; a topic is also found by a synonym. Throws if there is none.
Subject findSubject(const std::string& name);

/// The windows among all subjects; where the environment variable `filterVariable` is set, those that its filter names.
std::vector<Subject> windowSubjects(const char* filterVariable);

/// Runs `job` on each window in a process of its own, and returns "caption: failure", sorted, for each that threw or
/// crashed.
std::vector<std::string> failingWindows(const std::vector<Subject>& windows,
                                        const std::function<void(const Subject&)>& job);

/// A filter is a list of alternatives with "|" between them. Each is a piece of a name, or a kind of tag with numbers
/// and ranges: "Kreis|demo:3,10-20|calc:311". An empty filter takes everything.
bool matches(const Subject& subject, std::string_view filter);

}  // namespace probe
