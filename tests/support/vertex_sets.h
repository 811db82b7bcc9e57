// Brute force over vertex sets, for the tests of both counters.
#pragma once

#include <algorithm>
#include <span>
#include <vector>

#include "hypergraph/simhypergraph.h"
#include "hypergraphlets/shape.h"

namespace quendle {

// Every set of one to four vertices that holds the root, connected or not. The root stands first.
inline std::vector<std::vector<Index>> vertex_sets(const SimpleHypergraph& graph, Index root) {
  std::vector<std::vector<Index>> sets{{root}};
  for (Index vertex = 0; vertex < graph.vertex_labels.size(); ++vertex) {
    for (std::size_t i = sets.size(); i-- > 0;) {
      if (vertex == root || sets[i].size() == kMaxVertices) continue;
      sets.push_back(sets[i]);
      sets.back().push_back(vertex);
    }
  }
  return sets;
}

// The positions of the set that are among the members.
inline Subset positions_of(std::span<const Index> members, const std::vector<Index>& set) {
  Subset positions = 0;
  for (std::size_t p = 0; p < set.size(); ++p) {
    positions |= Subset{std::ranges::count(members, set[p]) > 0} << p;
  }
  return positions;
}

}  // namespace quendle
