#include "platform/ui/drawing/text_log.h"

#include <atomic>

namespace ui {
namespace {

constexpr std::size_t kMaxEntries = 2000;
constexpr double kSmallestCover = 6;  // pixels; a smaller patch hides no text

std::atomic<bool> loggingEnabled = false;

}  // namespace

void TextLog::setEnabled(bool enabled) { loggingEnabled = enabled; }

bool TextLog::enabled() { return loggingEnabled; }

void TextLog::add(Vec2 center, std::string_view text) {
  if (!enabled()) return;
  std::erase_if(entries_, [&](const Entry& entry) { return entry.center == center && entry.text == text; });
  if (entries_.size() == kMaxEntries) entries_.erase(entries_.begin(), entries_.begin() + kMaxEntries / 2);
  entries_.push_back({center, std::string(text)});
}

void TextLog::cover(const Box& area) {
  if (entries_.empty() || area.width() < kSmallestCover || area.height() < kSmallestCover) return;
  std::erase_if(entries_, [&area](const Entry& entry) { return area.contains(entry.center); });
}

void TextLog::copyFrom(const TextLog& source, const Box& part, const Box& target) {
  for (const auto& [center, text] : source.entries_) {
    if (!part.contains(center)) continue;
    const Vec2 offset = center - part.topLeft();
    add(target.topLeft() + Vec2{offset.x * target.width() / part.width(), offset.y * target.height() / part.height()},
        text);
  }
}

std::vector<std::string> TextLog::texts() const {
  std::vector<std::string> result;
  for (const Entry& entry : entries_) result.push_back(entry.text);
  return result;
}

}  // namespace ui
