// The inner products of all pairs of examples for one type: a sparse Gram matrix.
//
// Each row meets only the earlier rows that share a key with it, so the cost follows the number of matching
// pairs. Every cell gets the same float additions in the same order as from Ombrels::distance_hash_join.
#pragma once

#include <cstdint>
#include <vector>

#include "hypergraphlets/count_table.h"
#include "hypergraphlets/indexed_set.h"
#include "kernels/kernel_matrix.h"

namespace quendle {

class BulkJoin {
 public:
  enum class Summing {
    subtotal,  // Sum the products from 0, then add the result to the cell.
    running,   // Add each product to the cell.
  };

  // Examples must come in ascending order. The join keeps what it needs, in a sixth of the space.
  void add_table(std::size_t example, const HypergraphletCountMap& table, EntryValue which);

  bool empty() const { return rows_.empty(); }

  void add_to(KernelMatrix& matrix, Summing summing) const;

 private:
  class Columns;

  struct Term {
    std::uint32_t key;  // Its number in keys_.
    float value;
  };
  struct Row {
    std::uint32_t example;
    std::uint32_t size;
  };

  IndexedSet<HypergraphletKey> keys_;
  std::vector<Row> rows_;
  std::vector<Term> terms_;  // Row after row, each by ascending key.
};

}  // namespace quendle
