// The passes that credit an example for hypergraphlets like its own. They hand the run's alphabets, matrices
// and caches to the algorithms in hypergraphlets/.
#include "hypergraphlets/indel_credits.h"
#include "kernels/ombrels.h"

namespace quendle {
namespace {

// Copies the keys out, so the list handed to a generator stays the same whatever happens to the
// tables meanwhile. Without include_zero_counts, an entry that sits in the table with an exact
// count of 0 starts no neighbours of its own: of two entries with exact counts 3 and 0, only the
// first key is returned.
std::vector<HypergraphletKey> keys_to_expand(const HypergraphletCountMap& table, bool include_zero_counts) {
  std::vector<HypergraphletKey> keys;
  keys.reserve(table.size());
  for (const auto& [key, info] : table) {
    if (include_zero_counts || info.exact_count > 0) keys.push_back(key);
  }
  return keys;
}

// Here edge_mismatches is only a switch: the range comes from the caller and is not cut down to
// it. With edge_mismatches = 1, a range of 2 to 2 is still passed on as it stands.
void credit_edits(const Ombrels& run, HypergraphletCounts& counts, EditRange edits) {
  if (run.edge_mismatches > 0) increment_edge_mismatch_hash(counts, edits, run.edge_label_alphabet);
}

}  // namespace

void Ombrels::add_vertex_label_mismatch_counts(const HypergraphletCountMap& table,
                                               HypergraphletCountMap& derived, TypeId type,
                                               int max_vertex_mismatches, bool include_zero_counts) {
  if (max_vertex_mismatches <= 0 || type >= kTypeCount) return;
  generate_vertex_label_mismatch_hypergraphlets(
      vertex_mismatch_neighborhoods, table, derived, keys_to_expand(table, include_zero_counts), type,
      {root_label_alphabet, vertex_label_alphabet, vertex_similarity}, max_vertex_mismatches);
}

void Ombrels::add_edge_label_mismatch_counts(const HypergraphletCountMap& table,
                                             HypergraphletCountMap& derived, TypeId type,
                                             int max_edge_label_mismatches) {
  if (max_edge_label_mismatches <= 0 || type >= kTypeCount) return;
  // Entries with an exact count of 0 are expanded too, whatever the vertex pass was told to do
  // with them.
  generate_edge_label_mismatch_hypergraphlets(
      edge_mismatch_neighborhoods, table, derived, keys_to_expand(table, /*include_zero_counts=*/true), type,
      {edge_label_alphabet, edge_similarity}, max_edge_label_mismatches);
}

void Ombrels::update_label_mismatch_counts(HypergraphletCountMap& table, HypergraphletCountMap& derived,
                                           TypeId type, const CreditRule& rule) const {
  // One positive bound is enough: 0 and 1 add up to 1, and the update runs. On a return here,
  // derived keeps what it held.
  if (rule.max_vertex_mismatches + rule.max_edge_label_mismatches <= 0 || type >= kTypeCount) return;
  update_mismatch_count(table, derived, {type, vertex_similarity, edge_similarity, rule});
  derived.clear();
}

void Ombrels::add_edge_mismatch_counts(HypergraphletCounts& counts) const {
  credit_edits(*this, counts, {.fewest = 1, .most = edge_mismatches});
}

void Ombrels::add_1_edge_mismatch_counts(HypergraphletCounts& counts) const {
  credit_edits(*this, counts, {.fewest = 1, .most = 1});
}

void Ombrels::add_2_edge_mismatch_counts(HypergraphletCounts& counts) const {
  credit_edits(*this, counts, {.fewest = 2, .most = 2});
}

}  // namespace quendle
