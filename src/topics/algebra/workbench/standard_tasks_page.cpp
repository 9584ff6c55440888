#include "topics/algebra/workbench/standard_tasks_page.h"

#include <functional>
#include <string_view>

#include "base/globals.h"
#include "base/output.h"
#include "topics/algebra/workbench/algebra_window.h"
#include "topics/algebra/workbench/function_task_panels.h"
#include "topics/algebra/workbench/task_panels.h"

namespace topics::algebra {
namespace {

/// The tasks in the order of their menu items, with the title that the tool bar shows.
struct Task {
  std::string_view title;
  std::function<std::unique_ptr<TaskPanel>(ui::Container&, base::PageWindow&)> create;
};

template <class Panel>
std::unique_ptr<TaskPanel> make(ui::Container& parent, base::PageWindow&) {
  return std::make_unique<Panel>(parent);
}

/// Only the written arithmetic has output: its picture.
std::unique_ptr<TaskPanel> makeWrittenArithmetic(ui::Container& parent, base::PageWindow& window) {
  auto task = std::make_unique<WrittenArithmeticTask>(parent);
  window.setOutput(base::outputOf(task->picture()));
  return task;
}

const Task kTasks[] = {
    {"Lineare Gleichung", make<LinearFunctionTask>},
    {"Quadratische Gleichung", make<QuadraticFormulaTask>},
    {"Exponentialgleichung", make<ExponentialEquationTask>},
    {"Schriftliche Multiplikation und Division", makeWrittenArithmetic},
    {"Lösung eines Gleichungssystems", make<RowOperationsTask>},
    {"Quadratische Ergänzung", make<CompletingTheSquareTask>},
};

}  // namespace

StandardTasksPage::StandardTasksPage(base::PageWindow& window) : AlgebraPage(window, {}) {
  const int count = static_cast<int>(std::size(kTasks));
  const int index = base::unterwahl >= 0 && base::unterwahl < count ? base::unterwahl : 0;
  window.setTitle(kTasks[index].title);
  task_ = kTasks[index].create(*this, window);
  onRepaint = [this] { task_->repaint(); };
}

const base::PageRegistration<StandardTasksPage> registration(
    {.program = TFalgebra::kProgram, .page = 12, .title = "", .helpContext = 366});

}  // namespace topics::algebra
