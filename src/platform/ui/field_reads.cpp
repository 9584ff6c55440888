#include "platform/ui/field_reads.h"

#include <map>
#include <mutex>
#include <tuple>
#include <unordered_map>

namespace ui {
namespace {

/// A worker may read a field too.
std::mutex readsGuard;

std::unordered_map<const Control*, long>& readsByField() {
  static std::unordered_map<const Control*, long> reads;
  return reads;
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

void countTextRead(const Control& field) {
  const std::lock_guard lock(readsGuard);
  ++readsByField()[&field];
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
