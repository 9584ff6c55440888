#pragma once

#include <initializer_list>
#include <optional>

#include "platform/ui/sound.h"

namespace calculators {

/// Starts a chord that lasts `dauer` hundredths of a second. Each frequency (in Hz) sounds with its second and third
/// harmonic; a 0 ends the list. Eight of them reach the full volume.
void klangspielen(int dauer, std::initializer_list<double> frequencies);
void tonspielen(int dauer, double frequency);

/// The two frequencies of a telephone key, in Hz.
struct DualTone {
  int row, column;
};

/// Nothing unless the key is a digit, '*', '#' or one of 'A' to 'D'.
std::optional<DualTone> dualToneOf(char taste);
/// The sound of a key; silence if there is no such key. The full `lautstaerke` is 127.
ui::Sound dtmfton(char taste, int milliseconds, int lautstaerke);

}  // namespace calculators
