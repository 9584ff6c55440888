#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/text.h"

namespace topics::analysis {

/// The seven kinds of picture of the fractals window, in the order of its radio group.
enum class PictureKind { Mandelbrot, Julia, Ifs, Simulation, IterativeSystem, CircleFractal, Feigenbaum };
inline constexpr int kPictureKinds = 7;

/// A directive line of a parameter section with its argument lines: "#2" with the labels and values of the five main
/// fields, "#Pa" without any.
struct Directive {
  std::string keyword;
  std::vector<std::string> arguments;
  friend bool operator==(const Directive&, const Directive&) = default;
};

/// What a picture's parameter section says: which panels show (the flags), how the fields are labelled and filled,
/// and the description.
struct ChaosSection {
  std::string flags;
  std::vector<Directive> directives;
  std::vector<std::string> description;

  /// Flag position p (from 1); positions past the end count as off.
  bool flag(int position) const {
    return position >= 1 && position <= static_cast<int>(flags.size()) && flags[position - 1] == '1';
  }
};

/// The affine maps of an IFS picture: for each of the seven columns ("P in %", a to f) the values of the maps, and the
/// view.
struct IfsBlock {
  int maps = 0;
  std::vector<std::vector<std::string>> columns;  ///< 7 columns of `maps` texts each
  std::vector<std::string> view;                  ///< xmin, xmax, ymin, ymax
};

/// The picture catalogue "chaos": for each kind its list of picture names, and for each picture its parameter
/// section. A catalogue that lacks what is asked for throws `platform::Error`.
class ChaosCatalogue {
 public:
  explicit ChaosCatalogue(platform::Lines lines) : lines_(std::move(lines)) {}

  /// The names in catalogue order; a picture's place in it chooses its routine.
  std::vector<std::string> names(PictureKind kind) const;
  /// The place of a name in its kind's list, or -1.
  int position(PictureKind kind, std::string_view name) const;
  /// The section of the picture at that place. The IFS pictures, circle fractals and Feigenbaum diagrams share the
  /// section of place 0.
  ChaosSection section(PictureKind kind, int position) const;
  /// The maps of an IFS picture.
  IfsBlock ifs(std::string_view name) const;

 private:
  std::size_t header(PictureKind kind) const;
  std::size_t find(std::string_view line, std::size_t from, std::string_view what) const;
  const std::string& line(std::size_t index, std::string_view what) const;

  platform::Lines lines_;
};

/// The directive lines of a section, from the line after the flags up to the line "[". After a keyword's arguments
/// the last line read is still compared with the keywords further down the table, as the catalogue expects.
std::vector<Directive> parseDirectives(const platform::Lines& lines, std::size_t first, PictureKind kind,
                                       std::size_t* end = nullptr);

}  // namespace topics::analysis
