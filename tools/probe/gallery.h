#pragma once

#include <string>
#include <vector>

#include "probe/subjects.h"

namespace probe {

/// Writes a picture of each subject as it opens (a calculator with the result of its example) into `folder`, and
/// contact sheets of twelve. Prints the subjects that fail and the controls that are clipped; returns whether all
/// opened.
bool makeGallery(const std::vector<Subject>& subjects, const std::string& folder, int jobs);

}  // namespace probe
