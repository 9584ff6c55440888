#include "topics/algebra/workbench/operation_table.h"

#include <algorithm>

namespace topics::algebra {
namespace {

bool isFieldModulus(int n) {
  static constexpr int kPrimes[] = {2, 3, 5, 7, 11, 13, 17, 19};
  return std::ranges::find(kPrimes, n) != std::end(kPrimes);
}

/// The residue in 0..n-1, also of a negative number.
int residue(int value, int n) { return ((value % n) + n) % n; }

/// Element k of the dihedral group: 0 is E, 1..n-1 the rotations, n..2n-1 the reflections S1..Sn.
std::string dihedralName(int k, int n) {
  if (k == 0) return "E";
  return k < n ? "D" + std::to_string(k) : "S" + std::to_string(k - n + 1);
}

/// The element `row` applied after `column`.
int dihedralProduct(int row, int column, int n) {
  const bool rowTurns = row < n, columnTurns = column < n;
  const int i = rowTurns ? row : row - n + 1, k = columnTurns ? column : column - n + 1;
  if (rowTurns && columnTurns) return residue(i + k, n);
  if (rowTurns) return n - 1 + residue(i + k - 1, n) + 1;
  if (columnTurns) return n - 1 + residue(i - k - 1, n) + 1;
  return residue(i - k, n);
}

}  // namespace

std::string basiszahltext(long v, int base, bool decimal) {
  if (decimal) return std::to_string(v);
  std::string digits;
  do {
    const int digit = static_cast<int>(v % base);
    digits.insert(digits.begin(), static_cast<char>(digit < 10 ? '0' + digit : 'A' + digit - 10));
    v /= base;
  } while (v > 0);
  return digits;
}

OperationTable operationTable(Operation operation, int n, bool decimal, bool residues) {
  const bool adding = operation == Operation::Addition;
  OperationTable table;
  table.title = adding ? "Addition " : "Multiplikation ";
  if (residues) {
    table.title += isFieldModulus(n) ? "im Restklassenkörper Z" : "im Restklassenring Z";
  } else {
    table.title += "zur Basis ";
  }
  table.title += std::to_string(n);
  // The numbers of the headers: 1..n for the multiplication of numbers, else 0..n-1.
  const int first = !adding && !residues ? 1 : 0;
  table.cells.assign(n + 1, std::vector<std::string>(n + 1));
  for (int i = 0; i < n; ++i) {
    table.cells[0][i + 1] = table.cells[i + 1][0] = basiszahltext(first + i, n, decimal);
  }
  for (int row = 0; row < n; ++row) {
    for (int column = 0; column < n; ++column) {
      const long x = first + column, y = first + row;
      long value = adding ? x + y : x * y;
      if (residues) value %= n;
      table.cells[row + 1][column + 1] = basiszahltext(value, n, decimal);
    }
  }
  return table;
}

OperationTable dihedralTable(int n) {
  OperationTable table{"Dieder-Gruppe D" + std::to_string(n), {}};
  const int order = 2 * n;
  table.cells.assign(order + 1, std::vector<std::string>(order + 1));
  for (int k = 0; k < order; ++k) table.cells[0][k + 1] = table.cells[k + 1][0] = dihedralName(k, n);
  for (int row = 0; row < order; ++row) {
    for (int column = 0; column < order; ++column) {
      table.cells[row + 1][column + 1] = dihedralName(dihedralProduct(row, column, n), n);
    }
  }
  return table;
}

}  // namespace topics::algebra
