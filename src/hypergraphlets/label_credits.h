// Crediting label substitutions within one example's table of one type.
//
// Each entry S with a positive weight credits each other entry E. Of E's permutation keys, take the one that
// differs from S in the fewest labels; among equals the one with the largest similarity, and then the
// smallest. The similarity is the product of the weights of the differing label pairs. If the distance passes
// the rule and the similarity is at least 1, that key's credit grows by weight * similarity.
#pragma once

#include <cstdint>
#include <span>

#include "hypergraphlets/count_table.h"
#include "hypergraphlets/similarity.h"

namespace quendle {

// The total distance, vertices and hyperedges together, is compared with either bound.
struct CreditRule {
  int max_vertex_mismatches = 0;
  int max_edge_label_mismatches = 0;
  bool exact_distance = false;    // The distance must equal a bound, not just lie within one.
  bool use_indel_counts = false;  // An entry's weight includes its edge-mismatch count.
};

struct Crediting {
  TypeId type;
  const SimilarityMatrix& vertex_similarity;
  const SimilarityMatrix& edge_similarity;
  CreditRule rule;
};

// Both return the number of differing labels, and set `product` to the product of the weights for replacing
// the crediting word's labels by the credited word's. A filler adds no factor. A pair that the matrix lacks
// ends the run.
float compare_hypergraphlets_vertex_labels(std::uint64_t credited, std::uint64_t crediting, TypeId type,
                                           const SimilarityMatrix& similarity, float& product);
float compare_hypergraphlets_edge_labels(std::uint64_t credited, std::uint64_t crediting, TypeId type,
                                         const SimilarityMatrix& similarity, float& product);

// Credits the permutation key of that rank, unless the similarity is below 1 or not a number.
inline void increment_mismatch_count(MismatchInfo& info, std::size_t permutation, float similarity,
                                     float weight) {
  if (similarity >= kSubstitutionThreshold) {
    info.permutation_mismatch_counts[permutation] += weight * similarity;
  }
}

// One key credits a table, by comparison with every other entry. This is the definition.
void update_mismatch_count(HypergraphletCountMap& table, const HypergraphletKey& key, float weight,
                           const Crediting& crediting);

// Every entry of `table` credits both tables, and `derived` is then copied into `table`. The credits, and the
// first pair reported missing, are those of the function above called for each key in ascending order, on
// `table` and then on `derived`. But only near pairs are compared.
void update_mismatch_count(HypergraphletCountMap& table, const HypergraphletCountMap& derived,
                           const Crediting& crediting);

}  // namespace quendle
