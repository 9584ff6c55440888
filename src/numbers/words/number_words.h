#pragma once

#include <string>

// Whole numbers in words, in UTF-8 and for any font. A sign is ignored. Several languages end a round number with a
// blank.

namespace numbers {

/// Ten thousands stand between bars: 12345 is |I|MMCCCXLV. Empty for 0; "Zahl zu groß" from 100,000,000 on.
std::string roemischezahl(int n);
/// One syllable for each decimal digit.
std::string ziffernsilben(int n);

std::string zahlwortdeutsch(int n);
/// German with the tens before the units; empty for 0.
std::string zahlwortzwanzigeins(int n);
std::string zahlwortplattdeutsch(int n);
std::string zahlwortniederlaendisch(int n);
std::string zahlwortdaenisch(int n);
std::string zahlwortschwedisch(int n);
/// Empty for 0.
std::string zahlwortenglisch(int n);

std::string zahlwortlatein(int n);
std::string zahlwortfranzoesisch(int n);
std::string zahlwortspanisch(int n);
std::string zahlwortitalienisch(int n);

std::string zahlwortrussisch(int n);
std::string zahlwortpolnisch(int n);
std::string zahlworttschechisch(int n);
std::string zahlwortsorbisch(int n);

std::string zahlwortgriechisch(int n);
std::string zahlworttuerkisch(int n);
std::string zahlwortungarisch(int n);
/// In Latin transcription.
std::string zahlwortjapanisch(int n);
std::string zahlwortesperanto(int n);
std::string zahlwortklingonisch(int n);

}  // namespace numbers
