// The result of a run with -k: the lower triangle of a symmetric matrix. Row i holds the columns 0 to i.
#pragma once

#include <cstddef>
#include <span>
#include <vector>

namespace quendle {

class KernelMatrix {
 public:
  KernelMatrix() = default;

  // All zeros, in one allocation: the system refuses a hopeless one at once, but would grant it row by row
  // and kill the process later.
  explicit KernelMatrix(std::size_t size) : size_(size), cells_(cells_before(size)) {}

  std::size_t size() const { return size_; }
  std::span<float> operator[](std::size_t row) { return {&cells_[cells_before(row)], row + 1}; }
  std::span<const float> operator[](std::size_t row) const { return {&cells_[cells_before(row)], row + 1}; }

  bool operator==(const KernelMatrix&) const = default;

 private:
  static std::size_t cells_before(std::size_t row) { return row * (row + 1) / 2; }

  std::size_t size_ = 0;
  std::vector<float> cells_;
};

}  // namespace quendle
