#include "topics/algebra/workbench/operation_table.h"

#include <gmock/gmock.h>

#include <map>
#include <set>

namespace topics::algebra {
namespace {

TEST(OperationTable, DigitsInOtherBases) {
  EXPECT_EQ(basiszahltext(0, 2, false), "0");
  EXPECT_EQ(basiszahltext(10, 2, false), "1010");
  EXPECT_EQ(basiszahltext(49, 8, false), "61");
  EXPECT_EQ(basiszahltext(21, 22, false), "L");
  EXPECT_EQ(basiszahltext(484, 22, false), "100");
  EXPECT_EQ(basiszahltext(255, 16, true), "255");
}

TEST(OperationTable, TablesOfNumbersAndResidues) {
  const OperationTable binary = operationTable(Operation::Multiplication, 2, false, false);
  EXPECT_EQ(binary.title, "Multiplikation zur Basis 2");
  // 1..2 in base 2: 1·1 = 1, 10·10 = 100.
  EXPECT_EQ(binary.cells,
            (std::vector<std::vector<std::string>>{{"", "1", "10"}, {"1", "1", "10"}, {"10", "10", "100"}}));
  const OperationTable sums = operationTable(Operation::Addition, 2, false, false);
  EXPECT_EQ(sums.cells[2][2], "10");  // 1 + 1
  EXPECT_EQ(operationTable(Operation::Addition, 6, false, true).title, "Addition im Restklassenring Z6");
  EXPECT_EQ(operationTable(Operation::Multiplication, 7, false, true).title, "Multiplikation im Restklassenkörper Z7");
  EXPECT_EQ(operationTable(Operation::Multiplication, 22, false, false).cells[22][21], "L0");  // 22·21 = 21·22
  // Modulo 6: 2·3 = 0 and 5·5 = 1.
  const OperationTable ring = operationTable(Operation::Multiplication, 6, true, true);
  EXPECT_EQ(ring.cells[3][4], "0");
  EXPECT_EQ(ring.cells[6][6], "1");
}

// The group axioms, and the products of the square's motions: reflections about axes at 0°, 45°, 90° and 135°.
TEST(OperationTable, DihedralGroupsAreGroups) {
  const OperationTable square = dihedralTable(4);
  EXPECT_EQ(square.title, "Dieder-Gruppe D4");
  const auto product = [&](const OperationTable& t, const std::string& a, const std::string& b) {
    const auto& header = t.cells[0];
    const auto column = std::find(header.begin(), header.end(), b) - header.begin();
    const auto row = std::find(header.begin(), header.end(), a) - header.begin();
    return t.cells[row][column];
  };
  EXPECT_EQ(product(square, "D1", "S1"), "S2");
  EXPECT_EQ(product(square, "S1", "D1"), "S4");
  EXPECT_EQ(product(square, "S1", "S2"), "D3");
  EXPECT_EQ(dihedralTable(1).cells,
            (std::vector<std::vector<std::string>>{{"", "E", "S1"}, {"E", "E", "S1"}, {"S1", "S1", "E"}}));
  for (int n = 1; n <= 11; ++n) {
    const OperationTable t = dihedralTable(n);
    const std::vector<std::string> elements(t.cells[0].begin() + 1, t.cells[0].end());
    ASSERT_EQ(elements.size(), 2u * n);
    const std::set<std::string> all(elements.begin(), elements.end());
    for (std::size_t i = 1; i <= elements.size(); ++i) {
      std::set<std::string> row, column;
      for (std::size_t k = 1; k <= elements.size(); ++k) {
        row.insert(t.cells[i][k]);
        column.insert(t.cells[k][i]);
      }
      EXPECT_EQ(row, all) << n;
      EXPECT_EQ(column, all) << n;
    }
    for (const auto& a : elements)
      for (const auto& b : elements)
        for (const auto& c : elements) {
          ASSERT_EQ(product(t, product(t, a, b), c), product(t, a, product(t, b, c))) << n << a << b << c;
        }
    if (n >= 3) {
      EXPECT_NE(product(t, "D1", "S1"), product(t, "S1", "D1")) << n;
    }
  }
}

}  // namespace
}  // namespace topics::algebra
