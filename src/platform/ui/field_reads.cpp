#include "platform/ui/field_reads.h"

#include <map>
#include <mutex>
#include <tuple>
#include <unordered_map>
#include <utility>

namespace ui {
namespace {

/// A worker may read a field too.
std::mutex readsGuard;

std::unordered_map<const Control*, long>& readsByField() {
  static std::unordered_map<const Control*, long> reads;
  return reads;
}

/// A text that a test waits to see read, and how often it has been.
struct Watch {
  std::string text;
  long reads = 0;
};

std::unordered_map<const Control*, Watch>& watches() {
  static std::unordered_map<const Control*, Watch> watched;
  return watched;
}

using CellKey = std::tuple<const Control*, int, int>;

std::map<CellKey, long>& readsByCell() {
  static std::map<CellKey, long> reads;
  return reads;
}

}  // namespace

long textReads(const Control& field) {
  const std::lock_guard lock(readsGuard);
  const auto found = readsByField().find(&field);
  return found == readsByField().end() ? 0 : found->second;
}

void countTextRead(const Control& field, const std::function<std::string()>& textNow) {
  const std::lock_guard lock(readsGuard);
  ++readsByField()[&field];
  const auto watched = watches().find(&field);
  if (watched != watches().end() && textNow() == watched->second.text) ++watched->second.reads;
}

void watchReads(const Control& field, std::string text) {
  const std::lock_guard lock(readsGuard);
  watches()[&field] = {std::move(text)};
}

long watchedReads(const Control& field) {
  const std::lock_guard lock(readsGuard);
  const auto watched = watches().find(&field);
  return watched == watches().end() ? 0 : watched->second.reads;
}

void unwatchReads(const Control& field) {
  const std::lock_guard lock(readsGuard);
  watches().erase(&field);
}

namespace {

TextChangeObserver& textChangeObserver() {
  static TextChangeObserver observer;
  return observer;
}

std::unordered_map<const Control*, long>& changesByField() {
  static std::unordered_map<const Control*, long> changes;
  return changes;
}

}  // namespace

void observeTextChanges(TextChangeObserver observer) { textChangeObserver() = std::move(observer); }

void noteTextChanged(Control& field, const std::function<std::string()>& textNow) {
  ++changesByField()[&field];
  if (textChangeObserver()) textChangeObserver()(field, textNow);
}

long textChanges(const Control& field) {
  const auto found = changesByField().find(&field);
  return found == changesByField().end() ? 0 : found->second;
}

long cellReads(const Control& grid, int column, int row) {
  const std::lock_guard lock(readsGuard);
  const auto found = readsByCell().find({&grid, column, row});
  return found == readsByCell().end() ? 0 : found->second;
}

void countCellRead(const Control& grid, int column, int row) {
  const std::lock_guard lock(readsGuard);
  ++readsByCell()[{&grid, column, row}];
}

}  // namespace ui
