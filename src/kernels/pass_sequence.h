// Which passes each hypergraphlet kernel runs, and in what order. The matrix drivers take all examples
// through each step together and the attribute writers take one at a time, so both see the same tables.
#pragma once

#include <span>
#include <string_view>

#include "kernels/ombrels.h"

namespace quendle {

enum class HypergraphletKernel { label_mismatch, edge_mismatch, edit_distance, edit_distance2 };

class PassSequence {
 public:
  PassSequence(Ombrels& run, HypergraphletKernel kernel) : run_(run), kernel_(kernel) {}

  // The kernel's name in progress messages.
  std::string_view title() const;

  // Step 1, for each example: count, and credit the first insertions and deletions.
  HypergraphletCounts count(Index example) const;

  // Whether steps 2 and 3 do anything.
  bool substitutes() const;

  // Step 2, once: everything that must have seen all types before any is finished.
  void prepare(std::span<HypergraphletCounts> examples) const;

  // Step 3, for each type: finish() each example's table, then end_type().
  void finish(HypergraphletCountMap& table, TypeId type) const;
  void end_type() const;

 private:
  void substitute_within_bounds(HypergraphletCountMap& table, TypeId type) const;

  enum class Sources { counted, with_indel_neighbors };
  void substitute_exactly(int distance, Sources sources, HypergraphletCountMap& table, TypeId type) const;

  int vertex_bound(TypeId type) const;

  Ombrels& run_;
  HypergraphletKernel kernel_;
};

}  // namespace quendle
