// The derived table: the substitution neighbours that an example's table lacks, ready to be credited.
//
// Examples share most of their keys, so neighbour lists are cached. The cache numbers every key that it meets
// and keeps its lists as numbers; asking whether an example has a neighbour is then one array read.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "hypergraphlets/count_table.h"
#include "hypergraphlets/indexed_set.h"
#include "hypergraphlets/substitution_neighbors.h"

namespace quendle {

// Knows keys only. Its owner must clear it before it changes the type or the number of substitutions.
class NeighborhoodCache {
 public:
  using Generate = std::function<void(NeighborList&, const HypergraphletKey&)>;

  // The neighbours of `keys` that are in neither table, each once. Calls `generate` for new keys only.
  std::vector<HypergraphletKey> missing_neighbors(std::span<const HypergraphletKey> keys,
                                                  const HypergraphletCountMap& table,
                                                  const HypergraphletCountMap& derived,
                                                  const Generate& generate);

  void clear();

 private:
  using Number = IndexedSet<HypergraphletKey>::Number;

  // A stretch of neighbors_.
  struct List {
    static constexpr std::size_t kNotGenerated = SIZE_MAX;
    std::size_t begin = kNotGenerated;
    std::size_t end = 0;
  };

  Number number_of(const HypergraphletKey& key);
  List list_of(const HypergraphletKey& key, const Generate& generate);

  IndexedSet<HypergraphletKey> keys_;
  std::vector<List> lists_;             // By key number.
  std::vector<std::uint64_t> held_in_;  // By key number: the last call that found the key held.
  std::uint64_t call_ = 0;
  std::vector<Number> neighbors_;
  NeighborList scratch_;
};

// Both add a zero entry to `derived` for every neighbour of `keys` that neither table holds. Only one or two
// substitutions generate neighbours.
void generate_vertex_label_mismatch_hypergraphlets(NeighborhoodCache& cache,
                                                   const HypergraphletCountMap& table,
                                                   HypergraphletCountMap& derived,
                                                   std::span<const HypergraphletKey> keys, TypeId type,
                                                   const VertexSubstitutions& allowed,
                                                   int max_vertex_mismatches);
void generate_edge_label_mismatch_hypergraphlets(NeighborhoodCache& cache, const HypergraphletCountMap& table,
                                                 HypergraphletCountMap& derived,
                                                 std::span<const HypergraphletKey> keys, TypeId type,
                                                 const EdgeSubstitutions& allowed,
                                                 int max_edge_label_mismatches);

}  // namespace quendle
