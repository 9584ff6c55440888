#pragma once

#include <functional>
#include <vector>

#include "platform/ui/color.h"

namespace topics::simulations {

/// A rectangle of a Mondrian picture; right and bottom edges are exclusive.
struct TMondrianRechteck {
  int xlinks = 0;
  int yoben = 0;
  int xrechts = 0;
  int yunten = 0;

  int rbreite() const { return xrechts - xlinks; }
  int rhoehe() const { return yunten - yoben; }
  long long flaeche() const { return static_cast<long long>(rbreite()) * rhoehe(); }
};

/// A uniform random integer from 0 to n - 1.
using RandomBelow = std::function<int(int n)>;

/// Cuts the picture `width` by `height` again and again into `count` rectangles of balanced proportions: only
/// rectangles of at least two fifths of the largest area are cut, their sides stay within a factor of about 4, and the
/// left or upper part is the smaller one. Fewer rectangles where the shape allows no more cuts: a picture more than
/// eight times as wide as high is not cut at all.
std::vector<TMondrianRechteck> mondrianRectangles(int width, int height, int count, const RandomBelow& random);

/// The colour of rectangle `index` in pattern 0 to 8, or white with the chance of `whitePercent`.
ui::Color mondrianColour(int pattern, int index, int whitePercent, const RandomBelow& random);

}  // namespace topics::simulations
