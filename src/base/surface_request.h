#pragma once

#include <string>

namespace base {

/// What the surface window is to show when a lexicon link opens it. The launcher clears it after every launch.
struct SurfaceRequest {
  std::string term;  ///< empty: the window's own example
  bool complex = false;
};

inline SurfaceRequest surfaceRequest;

}  // namespace base
