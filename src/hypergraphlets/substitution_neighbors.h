// The hypergraphlets of one type that arise from a key when one or two of its labels are replaced by labels
// of an alphabet, as far as the similarity matrix allows. Keys and alphabets must hold labels that fit a key.
//
// Each generator appends canonical keys. Those for one substitution require a different label. Those for two
// do not, so where the matrix lets a label replace itself they also list the nearer neighbours and the key
// itself.
#pragma once

#include <string_view>

#include "hypergraphlets/indexed_set.h"
#include "hypergraphlets/key.h"
#include "hypergraphlets/similarity.h"

namespace quendle {

// Each key once, in order of arrival.
using NeighborList = IndexedSet<HypergraphletKey>;

inline void insert_hypergraphlet_mismatch_neighborhood(NeighborList& list, const HypergraphletKey& key) {
  list.insert(key);
}

struct VertexSubstitutions {
  std::string_view root_alphabet;
  std::string_view alphabet;
  const SimilarityMatrix& similarity;
};

struct EdgeSubstitutions {
  std::string_view alphabet;
  const SimilarityMatrix& similarity;
};

void generate_hypergraphlet_mismatch_neighborhood_m1(NeighborList& list, const VertexSubstitutions& allowed,
                                                     TypeId type, const HypergraphletKey& key);
void generate_hypergraphlet_mismatch_neighborhood_m2(NeighborList& list, const VertexSubstitutions& allowed,
                                                     TypeId type, const HypergraphletKey& key);

void generate_hypergraphlet_mismatch_neighborhood_for_edges_m1(NeighborList& list,
                                                               const EdgeSubstitutions& allowed, TypeId type,
                                                               const HypergraphletKey& key);
// A type with a single hyperedge has just that one substituted.
void generate_hypergraphlet_mismatch_neighborhood_for_edges_m2(NeighborList& list,
                                                               const EdgeSubstitutions& allowed, TypeId type,
                                                               const HypergraphletKey& key);

}  // namespace quendle
