#pragma once

#include <string>
#include <vector>

namespace topics::simulations {

/// The Latin prefix of the n-th name of a large number (0 to 110): "M", "B", "Tr", ..., "Unvingt", "Trigint".
std::string praefix(int n);
/// The name of the group of three digits k (0 units, 1 thousands, 2 millions, ...) on the German scale, where
/// Milliarde, Billiarde follow Million, Billion, or on the US scale; empty from k = 100 on.
std::string grosszahlwort(int k, bool mehrzahl, bool usskala);
/// The word of a digit, with "und" behind it if `mitund`: "ein", "eins", "dreiund".
std::string einerwort(int d, bool mitund, bool eins);
/// The words of a group value 0 to 999.
std::string hunderterwort(int n, bool ein, bool eins);
/// A line for each group of three digits, the highest first: its value in words (or in digits) and its name. The
/// digits are 0 to 9, the most significant first.
std::vector<std::string> zahlnamenliste(const std::vector<int>& ziffern, bool worte, bool usskala);

}  // namespace topics::simulations
