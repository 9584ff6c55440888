#pragma once

#include <string>
#include <string_view>

namespace terms {

/// `text` in brackets that mean what it means alone, for a part of a longer term: the language reads a sign at the
/// start as one after 0, but behind a bracket a minus binds tighter than "^" (-2^X alone is -(2^X), (-2^X) is
/// (-2)^X) and a plus is none, so a 0 goes before it there.
std::string asPart(std::string_view text);

}  // namespace terms
