#pragma once

#include "base/topic_program.h"

namespace plot {

/// Shows the plot command list in the plot window and returns when the user has closed it.
void showPlotWindow();

base::TopicPrograms topicPrograms();

}  // namespace plot
