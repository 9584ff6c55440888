#pragma once

#include <memory>

#include "topics/algebra/workbench/algebra_page.h"
#include "topics/algebra/workbench/task_panel.h"

namespace topics::algebra {

/// School exercises, one for the page's whole life, chosen from the menu by `base::unterwahl`: a linear function
/// and a linear equation, a quadratic equation by the p-q formula, an exponential equation, written multiplication
/// and division, a system of four equations by row operations, and completing the square.
class StandardTasksPage : public AlgebraPage {
 public:
  explicit StandardTasksPage(base::PageWindow& window);

 private:
  std::unique_ptr<TaskPanel> task_;
};

}  // namespace topics::algebra
