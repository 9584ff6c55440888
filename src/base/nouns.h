#pragma once

#include <string>
#include <string_view>

/// German nouns with what their articles need, for messages built from a name.
namespace base {

enum class Genus { Masculine, Feminine, Neuter };

/// A noun, with any adjective before it already declined for the article that comes with it.
struct Noun {
  std::string_view word;
  Genus genus = Genus::Neuter;
};

/// The noun as the object of a sentence that denies it: "keinen Rhombus", "keine Ellipse", "kein Rechteck", as in
/// "Mit diesen Größen gibt es keinen Rhombus."
std::string noneAsObject(const Noun& noun);

}  // namespace base
