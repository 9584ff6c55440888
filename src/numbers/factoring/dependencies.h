#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

namespace numbers {

/// A matrix over GF(2) with one equation for each prime and one unknown for each relation. Its solutions are the sets
/// of relations whose product is a square.
class ParityMatrix {
 public:
  ParityMatrix(std::size_t primeCount, std::size_t relationCount);

  void flip(std::size_t prime, std::size_t relation);

  /// Brings the matrix into echelon form, reporting the share done.
  void GaussEliminate(const std::function<void(double)>& onProgress);

  /// After the elimination: how many independent solutions there are.
  std::size_t dependencyCount() const { return freeRelations_.size(); }
  /// The relations in one of them.
  std::vector<std::size_t> ExtractDependency(std::size_t index) const;

 private:
  using Row = std::vector<std::uint64_t>;
  struct Pivot {
    std::size_t row;
    std::size_t relation;
  };

  std::size_t relationCount_;
  std::vector<Row> rows_;
  std::vector<Pivot> pivots_;
  std::vector<std::size_t> freeRelations_;
};

}  // namespace numbers
