// From the patterns that a counter finds to count tables: classification, label expansion and counting,
// shared by the rooted and the induced counter.
#pragma once

#include <cstdint>
#include <vector>

#include "hypergraphlets/count_table.h"
#include "hypergraphlets/indexed_set.h"
#include "hypergraphlets/label_expansion.h"

namespace quendle {

// A labelled hypergraphlet as found: the root first, the other vertices in any order.
struct Pattern {
  std::size_t vertex_count = 0;
  VertexLabels vertex_labels{};
  Shape shape = 0;
  SlotLists edge_labels{};  // Element i holds the labels on kSubsets[i]; read only if the shape has it.
};

// Adds 1 to the exact count of each of the pattern's keys, unless its shape leaves a vertex unconnected.
void count_pattern(HypergraphletCounts& counts, const Pattern& pattern);

// The same for many patterns, none of which has an empty list on a present subset.
class PatternTally {
 public:
  void add(const Pattern& pattern, std::uint64_t times = 1);

  // Converts to float once for each key.
  HypergraphletCounts to_counts() const;

  void clear();

 private:
  std::vector<Tally<HypergraphletKey>> by_type_ = std::vector<Tally<HypergraphletKey>>(kTypeCount);
  std::vector<TypeId> types_met_;
};

}  // namespace quendle
