// The cycles of the Fibonacci recursion modulo m.

#include <vector>

#include "base/number_text.h"
#include "topics/tasks/catalogue/task_run.h"

namespace topics::tasks {
namespace {

/// `CB1` lists the cycle of every starting pair (up to m = 200), otherwise each cycle once; listed are the chains
/// whose length lies strictly between `E2` and `E3`.
void fibonacciketten(TaskRun& run) {
  const int lo = run.eingabefeldwert(2);
  const int hi = run.eingabefeldwert(3);
  const int m = run.feld1begrenzen(2, 1000);
  if (m > 200) run.setChecked(1, false);
  const bool everyPair = run.checked(1);
  std::vector<std::vector<bool>> seen(m, std::vector<bool>(m, false));
  for (int x = 0; x < m; ++x) {
    for (int y = 0; y < m; ++y) {
      if (seen[x][y] && !everyPair) continue;
      seen[x][y] = true;
      std::string text = std::to_string(x) + "," + std::to_string(y);
      int length = 2;
      int a = x, b = y;
      for (int c = (a + b) % m, d = (c + b) % m; c != x || d != y; c = (a + b) % m, d = (c + b) % m) {
        ++length;
        const int next = (a + b) % m;
        a = b;
        b = next;
        seen[a][b] = true;
        if (length < 37) text += "," + std::to_string(next);
      }
      seen[b][x] = true;
      if (length >= 30) text += ",…";
      text += "\t" + std::to_string(length);
      if (lo < length && length < hi) run.add(text);
    }
    if (!run.fortschrittzeigen(static_cast<double>(x + 1) / m)) break;
  }
  run.insertFirst(std::to_string(run.lines().size()) + " Ketten");
}

const TaskRegistration registration({.task = 7, .run = fibonacciketten});

}  // namespace
}  // namespace topics::tasks
