// Fibonacci or Lucas numbers with the indices a to b, in groups of ten digits.

#include "numbers/mp/mp_int.h"
#include "topics/tasks/catalogue/task_run.h"

namespace topics::tasks {
namespace {

/// The digits of term i in lines of eight groups of ten, the first line led by the index.
void langzahlzeilen(TaskRun& run, const std::string& digits, int index) {
  for (std::size_t at = 0; at < digits.size(); at += 80) {
    std::string line = at == 0 ? std::to_string(index) + "\t" : "\t";
    for (std::size_t group = at; group < at + 80; group += 10)
      line += (group < digits.size() ? digits.substr(group, 10) : "") + " ";
    run.add(line);
  }
}

/// `RB1` Fibonacci numbers F(1) = F(2) = 1, otherwise Lucas numbers L(1) = 1, L(2) = 3.
void fibonaccilucastabelle(TaskRun& run) {
  const int a = run.feld1begrenzen(1, 12000);
  const int b = run.feld2begrenzen(a + 10, 12000);
  run.tabWidth = 40;
  numbers::mp_int previous = run.choice() == 0 ? 0 : 2;  // term 0
  numbers::mp_int current = 1;                           // term 1
  for (int i = 1; i <= b; ++i) {
    if (i >= a) langzahlzeilen(run, current.toString(), i);
    if (!run.fortschrittzeigen(static_cast<double>(i) / b)) return;
    previous += current;
    std::swap(previous, current);
  }
}

const TaskRegistration registration({.task = 16, .run = fibonaccilucastabelle});

}  // namespace
}  // namespace topics::tasks
