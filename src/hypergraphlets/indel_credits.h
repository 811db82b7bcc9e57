// Crediting hyperedge insertions and deletions across one example's tables: each entry adds its exact count
// to the edge-mismatch count of each of its neighbours, once, however many ways lead there.
#pragma once

#include <cstdint>
#include <string_view>

#include "hypergraphlets/count_table.h"

namespace quendle {

// Credits one neighbour: in `table` if that holds it, else in `new_entries`, even with a weight of 0.
// This is the definition.
void increment_edge_mismatch_hash(HypergraphletCountMap& table, HypergraphletCountMap& new_entries,
                                  const HypergraphletKey& key, float weight);

// The neighbours that take at least `fewest` and at most `most` edits to reach.
struct EditRange {
  std::uint32_t fewest;
  std::uint32_t most;
};

// The same for every neighbour of every entry, with the new entries merged in only at the end.
void increment_edge_mismatch_hash(HypergraphletCounts& counts, EditRange edits, std::string_view alphabet);

}  // namespace quendle
