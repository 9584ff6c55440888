#include "topics/recreation/recreations/matrix_product.h"

#include <gmock/gmock.h>

namespace topics::recreation {
namespace {

TEST(MatrixProduct, MultipliesRowsByColumns) {
  EXPECT_EQ(matrixProduct({{1, 2}, {3, 4}}, {{1, 0}, {0, 1}}), (Matrix{{1, 2}, {3, 4}}));
  EXPECT_EQ(matrixProduct({{1, 2, 3}}, {{4}, {5}, {6}}), (Matrix{{32}}));
  EXPECT_EQ(matrixProduct({{4}, {5}}, {{1, 2}}), (Matrix{{4, 8}, {5, 10}}));
}

TEST(MatrixProduct, DeterminantsOfTheWholeMatrix) {
  EXPECT_DOUBLE_EQ(determinant({{3}}), 3);
  EXPECT_DOUBLE_EQ(determinant({{1, 2}, {3, 4}}), -2);
  EXPECT_NEAR(determinant({{6, 1, 1}, {4, -2, 5}, {2, 8, 7}}), -306, 1e-9);
  EXPECT_DOUBLE_EQ(determinant({{1, 2}, {2, 4}}), 0);
  // det(AB) = det A · det B
  const Matrix a = {{2, 1, 0}, {1, 3, 1}, {0, 1, 4}}, b = {{1, 2, 0}, {0, 1, 5}, {3, 0, 1}};
  EXPECT_NEAR(determinant(matrixProduct(a, b)), determinant(a) * determinant(b), 1e-9);
}

}  // namespace
}  // namespace topics::recreation
