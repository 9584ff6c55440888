#include "topics/triangle/workbench/object_list.h"

#include "base/resources.h"
#include "platform/error.h"

namespace topics::triangle {

ObjectList ObjectList::fromLines(const std::vector<std::string>& lines) {
  ObjectList list;
  int page = -1;
  for (const std::string& line : lines) {
    if (line.starts_with('[')) {
      if (++page >= kPages) throw platform::Error("Die Objektliste hat zu viele Seiten.");
      list.pages_[page].caption = line.substr(1);
    } else if (line == "#" || line.empty()) {
      continue;
    } else if (page >= 0) {
      if (!list.index_.emplace(line, list.count()).second) {
        throw platform::Error("Das Objekt \"" + line + "\" steht zweimal in der Objektliste.");
      }
      list.pages_[page].names.push_back(line);
      list.ticked_.push_back(false);
    }
  }
  if (page != kPages - 1) throw platform::Error("Der Objektliste fehlen Seiten.");
  return list;
}

const ObjectList& ObjectList::standard() {
  static const ObjectList list = fromLines(base::textlisteladen("xdreieck"));
  return list;
}

int ObjectList::indexOf(std::string_view name) const {
  const auto found = index_.find(std::string(name));
  return found == index_.end() ? -1 : found->second;
}

bool ObjectList::checked(std::string_view name) const {
  const int index = indexOf(name);
  return index >= 0 && ticked_[index];
}

bool ObjectList::anyChecked(std::initializer_list<std::string_view> names) const {
  for (const std::string_view name : names) {
    if (checked(name)) return true;
  }
  return false;
}

bool ObjectList::setChecked(std::string_view name, bool checked) {
  const int index = indexOf(name);
  if (index < 0) return false;
  ticked_[index] = checked;
  return true;
}

void ObjectList::clear() { ticked_.assign(ticked_.size(), false); }

}  // namespace topics::triangle
