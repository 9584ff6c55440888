#pragma once

#include <cstdint>

#include "numbers/mp/mp_int.h"
#include "numbers/mp/poll.h"

// Searches for one factor, whose effort depends on the size of the factor rather than of the number.
//
// Each leaves in f a factor (not always a prime), or 0 if it found none, or 1 if `onCheckpoint` stopped it. Windows
// count the checkpoints to show progress.

namespace numbers {

/// Lenstra's elliptic-curve method for n >= 2, after trial division up to 127.
///
/// Tries at most `curves` curves (0 means 32). Stage 1 covers the first k1 primes (100 to 6500) with four checkpoints,
/// stage 2 a hundred times as many. `phase` is the stage last entered. The curves take the parameters after `sigma`,
/// which is left at the last one; an unusable value such as 0 is replaced by a random one.
void mp_ecm_factor(const mp_int& n, mp_int& f, int curves, int& phase, std::int32_t& sigma, int k1,
                   const KeepGoing& onCheckpoint = {});

/// 32 curves with k1 = 500: good for factors of up to about 15 digits.
void mp_ecm_simple(const mp_int& n, mp_int& f, std::int32_t sigma0, const KeepGoing& onCheckpoint = {});

/// Pollard's rho method: at most `cmax` batches of 256 steps, each followed by a checkpoint. |n| < 4 gives |n|.
void mp_pollard_rho(const mp_int& n, mp_int& f, int cmax, const KeepGoing& onCheckpoint = {});

}  // namespace numbers
