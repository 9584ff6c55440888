#include "platform/ui/field_reads.h"

#include <mutex>
#include <unordered_map>

namespace ui {
namespace {

/// A worker may read a field too.
std::mutex readsGuard;

std::unordered_map<const Control*, long>& readsByField() {
  static std::unordered_map<const Control*, long> reads;
  return reads;
}

}  // namespace

long textReads(const Control& field) {
  const std::lock_guard lock(readsGuard);
  const auto found = readsByField().find(&field);
  return found == readsByField().end() ? 0 : found->second;
}

void countTextRead(const Control& field) {
  const std::lock_guard lock(readsGuard);
  ++readsByField()[&field];
}

}  // namespace ui
