#include "topics/recreation/recreations/dice_events.h"

namespace topics::recreation {
namespace {

bool isPrime(int face) { return face == 2 || face == 3 || face == 5 || face == 7 || face == 11 || face == 13; }

}  // namespace

bool diceEvent(int event, int die1, int die2, int target) {
  const int sum = die1 + die2;
  switch (event) {
    case 0: return sum == target;
    case 1: return sum % 2 == 0;
    case 2: return sum > 7;
    case 3: return die1 == 2 || die2 == 2;
    case 4: return die1 == die2;
    case 5: return isPrime(die1) && isPrime(die2);
    case 6: return !isPrime(die1) || !isPrime(die2);
    default: return true;
  }
}

EventCounts countEvents(int faces1, int faces2, int eventA, int eventB, int target) {
  EventCounts counts;
  counts.total = faces1 * faces2;
  for (int i = 1; i <= faces1; ++i) {
    for (int j = 1; j <= faces2; ++j) {
      const bool a = diceEvent(eventA, i, j, target), b = diceEvent(eventB, i, j, target);
      counts.a += a;
      counts.b += b;
      counts.both += a && b;
      counts.either += a || b;
      counts.aOnly += a && !b;
      counts.bOnly += b && !a;
    }
  }
  return counts;
}

}  // namespace topics::recreation
