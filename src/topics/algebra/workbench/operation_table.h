#pragma once

#include <string>
#include <vector>

namespace topics::algebra {

/// A table of an operation: its title and its cells, row by row, the headers in row 0 and column 0.
struct OperationTable {
  std::string title;
  std::vector<std::vector<std::string>> cells;
};

/// v ≥ 0 in decimal, or in base 2..36 with the digits 0-9 and A, B, ...: 10 in base 2 is "1010".
std::string basiszahltext(long v, int base, bool decimal);

enum class Operation { Addition, Multiplication };

/// The addition or multiplication table of n numbers written in base n (or in decimal): of 0..n-1 with residues
/// modulo n, else of 0..n-1 (addition) or 1..n (multiplication).
OperationTable operationTable(Operation operation, int n, bool decimal, bool residues);

/// The group table of the dihedral group of order 2n: E, the rotations D1 .. D(n-1) and the reflections S1 .. Sn; a
/// cell is its row's element applied after its column's.
OperationTable dihedralTable(int n);

}  // namespace topics::algebra
