#pragma once

#include <string>
#include <vector>

#include "platform/ui/geometry.h"
#include "probe/subjects.h"

namespace probe {

/// Writes a picture of each subject as it opens (a calculator with the result of its example) into `folder`, and
/// contact sheets of twelve. Prints the subjects that fail and the controls that are clipped; returns whether all
/// opened. A window that can be resized is first given `size` (the smallest it allows, if that is smaller), unless
/// that is empty.
bool makeGallery(const std::vector<Subject>& subjects, const std::string& folder, int jobs, ui::Size size = {});

}  // namespace probe
