#include "kernels/bulk_join.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <utility>

#include "hypergraphlets/inplace_vector.h"

namespace quendle {
namespace {

// About how many neighbouring floats a loop handles in the time of one scattered float.
constexpr std::size_t kDenseSpeedup = 8;

// Adds multiples of dense columns to the sums, in the order given, but several in one sweep.
class DenseSweeps {
 public:
  explicit DenseSweeps(std::span<float> sums) : sums_(sums) {}

  void add(float factor, const float* column) {
    waiting_.push_back({factor, column});
    if (waiting_.size() == kAtOnce) flush();
  }

  void flush() {
    switch (waiting_.size()) {
      case 1:
        sweep<1>();
        break;
      case 2:
        sweep<2>();
        break;
      case 3:
        sweep<3>();
        break;
      case 4:
        sweep<4>();
        break;
    }
    waiting_.clear();
  }

 private:
  static constexpr std::size_t kAtOnce = 4;

  struct Multiple {
    float factor;
    const float* column;
  };

  template <std::size_t Count>
  void sweep() const {
    const auto multiples = waiting_;  // A copy cannot alias the sums, which lets the loop be vectorised.
    for (std::size_t i = 0; i < sums_.size(); ++i) {
      float sum = sums_[i];
      for (std::size_t m = 0; m < Count; ++m) sum += multiples[m].factor * multiples[m].column[i];
      sums_[i] = sum;
    }
  }

  std::span<float> sums_;
  InplaceVector<Multiple, kAtOnce> waiting_;
};

}  // namespace

// For each key, its values in the rows so far: a list of the rows that have it, or, if many do, a dense
// column with 0 for the rest. Adding a product with 0 changes no sum, unless the other factor is infinite; so
// zeros are skipped or made up only when every value is finite.
class BulkJoin::Columns {
 public:
  Columns(const BulkJoin& join, std::size_t example_count)
      : columns_(join.keys_.size()),
        all_finite_(
            std::ranges::all_of(join.terms_, [](const Term& term) { return std::isfinite(term.value); })) {
    for (const Term& term : join.terms_) columns_[term.key].size += matters(term);
    std::size_t dense_size = 0;
    std::size_t sparse_size = 0;
    for (Column& column : columns_) {
      const std::size_t rows = std::exchange(column.size, 0);
      column.is_dense = all_finite_ && rows * kDenseSpeedup >= example_count;
      std::size_t& used = column.is_dense ? dense_size : sparse_size;
      column.start = used;
      used += column.is_dense ? example_count : rows;
    }
    dense_.resize(dense_size);
    sparse_.resize(sparse_size);
  }

  // Takes in the row of the last of `sums`, and adds its products with itself and each earlier row to them.
  // Keys are visited in ascending order: the float sums depend on it. Returns the number of additions.
  std::size_t multiply(std::span<const Term> row, std::span<float> sums) {
    const auto example = static_cast<std::uint32_t>(sums.size() - 1);
    DenseSweeps sweeps(sums);
    std::size_t additions = 0;
    for (const Term term : row) {
      if (!matters(term)) continue;
      Column& column = columns_[term.key];
      if (column.is_dense) {
        dense_[column.start + example] = term.value;
        sweeps.add(term.value, &dense_[column.start]);
        additions += sums.size();
      } else {
        sweeps.flush();
        sparse_[column.start + column.size++] = {example, term.value};
        for (const Posting& posting : postings(column)) sums[posting.example] += term.value * posting.value;
        additions += column.size;
      }
    }
    sweeps.flush();
    return additions;
  }

  // Calls visit(example), perhaps repeatedly, for each row so far that shares a sparse column with this one.
  template <class Visit>
  void for_each_sparse_match(std::span<const Term> row, Visit visit) const {
    for (const Term& term : row) {
      if (!matters(term)) continue;
      for (const Posting& posting : postings(columns_[term.key])) visit(posting.example);
    }
  }

 private:
  struct Posting {
    std::uint32_t example;
    float value;
  };
  struct Column {
    std::size_t start = 0;  // In dense_ or sparse_.
    std::uint32_t size = 0;
    bool is_dense = false;
  };

  bool matters(const Term& term) const { return term.value != 0 || !all_finite_; }

  std::span<const Posting> postings(const Column& column) const {
    return std::span(sparse_).subspan(column.start, column.size);
  }

  std::vector<Column> columns_;
  bool all_finite_;
  std::vector<float> dense_;
  std::vector<Posting> sparse_;
};

void BulkJoin::add_table(std::size_t example, const HypergraphletCountMap& table, EntryValue which) {
  if (table.empty()) return;
  rows_.push_back({static_cast<std::uint32_t>(example), static_cast<std::uint32_t>(table.size())});
  for (const auto& [key, info] : table) terms_.push_back({keys_.insert(key).number, value_of(info, which)});
}

void BulkJoin::add_to(KernelMatrix& matrix, Summing summing) const {
  Columns columns(*this, matrix.size());
  std::vector<float> subtotals(matrix.size());
  std::span<const Term> rest = terms_;
  for (const auto [example, size] : rows_) {
    const std::span<const Term> row = std::exchange(rest, rest.subspan(size)).first(size);
    const std::span<float> cells = matrix[example];
    if (summing == Summing::running) {
      columns.multiply(row, cells);
      continue;
    }
    const std::size_t additions = columns.multiply(row, std::span(subtotals).first(cells.size()));
    // A row with few matches, and hence no dense column, retraces them instead of sweeping all its cells.
    const auto settle = [&](std::size_t i) { cells[i] += std::exchange(subtotals[i], 0.0f); };
    if (additions * kDenseSpeedup < cells.size()) {
      columns.for_each_sparse_match(row, settle);
    } else {
      for (std::size_t i = 0; i < cells.size(); ++i) settle(i);
    }
  }
}

}  // namespace quendle
