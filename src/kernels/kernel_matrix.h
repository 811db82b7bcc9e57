// The result of a run with -k.
#pragma once

#include <cstddef>
#include <vector>

namespace quendle {

// The lower triangle of a symmetric matrix: row i holds the columns 0 to i.
using KernelMatrix = std::vector<std::vector<float>>;

inline KernelMatrix zero_matrix(std::size_t size) {
  KernelMatrix matrix(size);
  for (std::size_t row = 0; row < size; ++row) matrix[row].resize(row + 1);
  return matrix;
}

}  // namespace quendle
