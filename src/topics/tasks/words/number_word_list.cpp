// The number words of a range of whole numbers in one of 21 languages.

#include <string>

#include "numbers/words/number_words.h"
#include "topics/tasks/catalogue/task_run.h"

namespace topics::tasks {
namespace {

constexpr int kMaxLines = 64000;

using Words = std::string (*)(int);

/// By radio button, from the first.
constexpr Words kLanguages[21] = {
    numbers::zahlwortdeutsch,     numbers::zahlwortdaenisch,        numbers::zahlwortenglisch,
    numbers::zahlwortesperanto,   numbers::zahlwortfranzoesisch,    numbers::zahlwortgriechisch,
    numbers::zahlwortitalienisch, numbers::zahlwortniederlaendisch, numbers::zahlwortpolnisch,
    numbers::zahlwortrussisch,    numbers::zahlwortschwedisch,      numbers::zahlwortsorbisch,
    numbers::zahlwortspanisch,    numbers::zahlworttschechisch,     numbers::zahlworttuerkisch,
    numbers::zahlwortungarisch,   numbers::zahlwortlatein,          numbers::zahlwortplattdeutsch,
    numbers::zahlwortjapanisch,   numbers::zahlwortzwanzigeins,     numbers::zahlwortklingonisch,
};

void zahlwortliste(TaskRun& run) {
  const Words words = kLanguages[run.choice() >= 0 && run.choice() < 21 ? run.choice() : 0];
  const int a = run.feld1begrenzen(1, 999999999);
  const int b = run.feld2begrenzen(a + 100, 999999999);
  int count = 0;
  for (int i = a;; ++i) {
    run.add(std::to_string(i) + "\t" + words(i));
    ++count;
    run.fortschrittzeigen(count / static_cast<double>(kMaxLines));
    if (i + 1 > b || count > kMaxLines || run.stopped()) break;
  }
}

const TaskRegistration registration({.task = 29, .run = zahlwortliste});

}  // namespace
}  // namespace topics::tasks
