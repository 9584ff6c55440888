#include "shell/launcher.h"

#include "base/globals.h"
#include "base/launch.h"
#include "base/page_window.h"
#include "base/surface_request.h"

namespace shell {
namespace {

using Kind = base::TopicProgram::Kind;

constexpr std::pair<int, std::string_view> kSiblings[] = {{38, "qindors"}, {71, "qindoro"}, {84, "qindort"},
                                                          {91, "qindorc"}, {98, "qindorx"}, {99, "rechner"},
                                                          {121, "qindorf"}};

// Each number of this range is one surface in the window of parametric surfaces.
constexpr int kFirstSurface = 201;
constexpr int kLastSurface = 280;
constexpr int kParametricSurfaces = 53;

CaptionEntry resolved(CaptionEntry topic) {
  if (topic.program < kFirstSurface || topic.program > kLastSurface) return topic;
  return {topic.caption, kParametricSurfaces, 0, topic.program - kFirstSurface};
}

/// Tells the window that opens next what to show, for as long as it lives.
class Preselection {
 public:
  explicit Preselection(const CaptionEntry& topic) {
    base::seitenwahl = topic.page;
    base::unterwahl = topic.subIndex;
    base::menuetext = topic.caption;
  }
  ~Preselection() {
    base::seitenwahl = base::unterwahl = base::kNoPreselection;
    base::menuetext.clear();
    base::surfaceRequest = {};
  }
};

}  // namespace

Launcher::Launcher(ui::Form& mainWindow, const base::TopicPrograms& programs) : mainWindow_(mainWindow) {
  for (const base::TopicProgram& program : programs) programs_.emplace(program.number, program);
  for (const auto& [number, name] : kSiblings) {
    // A program that is not installed has no menu entry.
    if (!base::siblingInstalled(name)) continue;
    programs_.emplace(number, base::commandProgram(number, [name = name] { base::startSibling(name); }));
  }
  base::topicOpener = [this](std::string_view caption) { return xmenu(caption); };
}

Launcher::~Launcher() {
  base::topicOpener = nullptr;
  for (const auto& [number, window] : modelessWindows_) *programs_.at(number).instanceExists = false;
}

bool Launcher::opens(std::string_view caption) const {
  const CaptionEntry* topic = captions_.find(caption);
  if (topic == nullptr) return false;
  const CaptionEntry target = resolved(*topic);
  const bool pageExists = !base::hasPages(target.program) || base::findPage(target.program, target.page) != nullptr;
  return programs_.contains(target.program) && pageExists;
}

std::vector<std::string> Launcher::openingCaptions() const {
  std::vector<std::string> captions;
  for (const CaptionEntry& entry : captions_.entries()) {
    if (opens(entry.caption)) captions.push_back(entry.caption);
  }
  return captions;
}

bool Launcher::xmenu(std::string_view caption) {
  const CaptionEntry* topic = captions_.find(caption);
  if (topic != nullptr) teilprogrammstarten(*topic);
  return topic != nullptr;
}

void Launcher::teilprogrammstarten(const CaptionEntry& topic) {
  const CaptionEntry target = resolved(topic);
  const Preselection preselection(target);
  if (const auto program = programs_.find(target.program); program != programs_.end()) run(program->second);
}

void Launcher::closeModelessWindows() {
  for (const auto& [number, window] : modelessWindows_) window->close();
}

void Launcher::run(const base::TopicProgram& program) {
  switch (program.kind) {
    case Kind::Modal: program.create()->showModal(); break;
    case Kind::ModalAlone: {
      const std::unique_ptr<ui::Form> window = program.create();
      mainWindow_.setMinimized(true);
      window->showModal();
      mainWindow_.setMinimized(false);
      break;
    }
    case Kind::Modeless:
      if (!modelessWindows_.contains(program.number)) modelessWindows_.emplace(program.number, program.create());
      *program.instanceExists = true;
      modelessWindows_.at(program.number)->show();
      break;
    case Kind::Command: program.run(); break;
  }
}

}  // namespace shell
