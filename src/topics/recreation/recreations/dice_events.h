#pragma once

namespace topics::recreation {

/// The events of the dice-addition page, by their index in the lists: the sum is t, the sum is even, the sum is
/// greater than 7, at least one 2, a doublet, two primes, at most one prime, and any result for every other index.
bool diceEvent(int event, int die1, int die2, int target);

/// How many of the m × k results of two dice lie in A, B and the sets made of them.
struct EventCounts {
  int a = 0, b = 0, both = 0, either = 0, aOnly = 0, bOnly = 0, total = 0;

  friend bool operator==(const EventCounts&, const EventCounts&) = default;
};

EventCounts countEvents(int faces1, int faces2, int eventA, int eventB, int target);

}  // namespace topics::recreation
