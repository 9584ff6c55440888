#pragma once

#include <optional>
#include <string>
#include <vector>

#include "numbers/mp/mp_int.h"
#include "platform/text.h"

/// Simultaneous congruences x ≡ a (mod p) with pairwise coprime moduli, in whole numbers of any length.
namespace topics::functions {

struct Congruence {
  numbers::mp_int a;
  numbers::mp_int p;  ///< at least 1
};

/// The one class x mod M, M the product of the moduli, that solves them all; 0 ≤ x < M.
struct CongruenceClass {
  numbers::mp_int x;
  numbers::mp_int modulus;
};

/// Solves the congruences, whose moduli must be positive and pairwise coprime.
CongruenceClass solveCongruences(const std::vector<Congruence>& system);

/// The rows of the table as typed: a, then p.
struct CongruenceTexts {
  std::string a, p;
};

/// The lines of "Berechnung": the rows down to the first empty one are read; the whole system is solved, then the
/// systems of its first k - 1, k - 2, …, 2 congruences. A line says why the moduli cannot serve instead. A cell that
/// holds no whole number throws a `platform::ConversionError` that names it.
platform::Lines congruenceReport(const std::vector<CongruenceTexts>& rows);

}  // namespace topics::functions
