#pragma once

#include <array>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace topics::triangle {

/// The named objects of the triangle workbench, each on one of the four pages of the selection, and which of them
/// are ticked. The paint asks by name; every name is on exactly one page.
class ObjectList {
 public:
  static constexpr int kPages = 4;

  struct Page {
    std::string caption;  ///< "Allgemein", "A-M", "N-Z", "Dreiecke / Lote"
    std::vector<std::string> names;
  };

  /// Reads the page blocks of the text list: a line "[" and the caption, the names, a line "#".
  static ObjectList fromLines(const std::vector<std::string>& lines);
  /// The text list "xdreieck" of the program's resources.
  static const ObjectList& standard();

  const std::array<Page, kPages>& pages() const { return pages_; }
  int count() const { return static_cast<int>(ticked_.size()); }
  /// The index of a name, or -1.
  int indexOf(std::string_view name) const;
  bool contains(std::string_view name) const { return indexOf(name) >= 0; }

  /// Whether the object is ticked; false for a name that is not in the list.
  bool checked(std::string_view name) const;
  bool checked(int index) const { return ticked_[index]; }
  /// Whether any of the names is ticked.
  bool anyChecked(std::initializer_list<std::string_view> names) const;
  /// Does nothing for a name that is not in the list; returns whether it was.
  bool setChecked(std::string_view name, bool checked);
  void setChecked(int index, bool checked) { ticked_[index] = checked; }
  void clear();

 private:
  std::array<Page, kPages> pages_;
  std::unordered_map<std::string, int> index_;
  std::vector<bool> ticked_;
};

}  // namespace topics::triangle
