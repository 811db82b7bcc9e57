/*
 * Turns the choice of kernel into calls on the run's passes: tables are counted and credited for
 * insertions and deletions, then for label substitutions. Only the distance 2 kernel needs
 * prepare(), which substitutes in the one-edit tables of every type before two-edit neighbours are
 * credited. The tables belong to the caller, while the neighbourhood caches sit in the run and
 * serve all examples until end_type() empties them.
 */
#include "kernels/pass_sequence.h"

namespace quendle {

using enum HypergraphletKernel;

std::string_view PassSequence::title() const {
  if (kernel_ == edge_mismatch) return "Edge Indels Hypergraphlet Kernel";
  if (kernel_ == edit_distance) return "Edit Distance Hypergraphlet Kernel (d=1)";
  if (kernel_ == edit_distance2) return "Edit Distance Hypergraphlet Kernel (d=2)";
  // Only -K decides, though -M alone also makes substitutions.
  return vertex_bound(kTypeCount - 1) > 0 ? "Label Substitutions Hypergraphlet Kernel"
                                          : "Standard Hypergraphlet Kernel";
}

HypergraphletCounts PassSequence::count(Index example) const {
  HypergraphletCounts counts = run_.get_hypergraphlets_counts(run_.hypergraph, example);
  if (kernel_ == edge_mismatch || kernel_ == edit_distance) run_.add_edge_mismatch_counts(counts);
  if (kernel_ == edit_distance2) run_.add_1_edge_mismatch_counts(counts);
  return counts;
}

// Both edit distance kernels answer true even with -K and -M at 0, because their update still
// credits the entries already in a table.
bool PassSequence::substitutes() const {
  if (kernel_ == label_mismatch) return vertex_bound(kTypeCount - 1) > 0 || run_.edge_label_mismatches > 0;
  return kernel_ != edge_mismatch;
}

void PassSequence::prepare(std::span<HypergraphletCounts> examples) const {
  if (kernel_ != edit_distance2) return;
  for (TypeId type = 0; type < kTypeCount; ++type) {
    // Types form the outer loop so that all examples use one type's caches before these are
    // emptied.
    for (HypergraphletCounts& counts : examples) {
      substitute_exactly(1, Sources::with_indel_neighbors, counts[type], type);
    }
    end_type();
  }
  for (HypergraphletCounts& counts : examples) run_.add_2_edge_mismatch_counts(counts);
}

void PassSequence::finish(HypergraphletCountMap& table, TypeId type) const {
  if (kernel_ == label_mismatch) substitute_within_bounds(table, type);
  if (kernel_ == edit_distance) substitute_exactly(1, Sources::counted, table, type);
  if (kernel_ == edit_distance2) substitute_exactly(2, Sources::counted, table, type);
}

void PassSequence::end_type() const {
  run_.vertex_mismatch_neighborhoods.clear();
  run_.edge_mismatch_neighborhoods.clear();
}

void PassSequence::substitute_within_bounds(HypergraphletCountMap& table, TypeId type) const {
  if (table.empty()) return;
  const CreditRule rule{.max_vertex_mismatches = vertex_bound(type),
                        .max_edge_label_mismatches = run_.edge_label_mismatches};
  HypergraphletCountMap derived;
  run_.add_vertex_label_mismatch_counts(table, derived, type, rule.max_vertex_mismatches,
                                        /*include_zero_counts=*/false);
  // Takes its keys from table, not from derived, so it does not start from the neighbours that the
  // vertex pass has just collected.
  run_.add_edge_label_mismatch_counts(table, derived, type, rule.max_edge_label_mismatches);
  run_.update_label_mismatch_counts(table, derived, type, rule);
}

// -K and -M only decide whether neighbours are generated. Entries already there are credited either way.
void PassSequence::substitute_exactly(int distance, Sources sources, HypergraphletCountMap& table,
                                      TypeId type) const {
  if (table.empty()) return;
  const bool with_indel_neighbors = sources == Sources::with_indel_neighbors;
  HypergraphletCountMap derived;
  // With a bound of 1, a call for distance 1 generates neighbours and a call for distance 2
  // generates none.
  if (vertex_bound(type) >= distance) {
    run_.add_vertex_label_mismatch_counts(table, derived, type, distance, with_indel_neighbors);
  }
  if (run_.edge_label_mismatches >= distance) {
    run_.add_edge_label_mismatch_counts(table, derived, type, distance);
  }
  // Both bounds are the distance, not the run's settings, so their sum is at least 2 and the
  // update is not skipped for want of a bound.
  run_.update_label_mismatch_counts(table, derived, type,
                                    {.max_vertex_mismatches = distance,
                                     .max_edge_label_mismatches = distance,
                                     .exact_distance = true,
                                     .use_indel_counts = with_indel_neighbors});
}

int PassSequence::vertex_bound(TypeId type) const {
  return static_cast<int>(set_k(type, run_.vertex_label_mismatch_fraction));
}

}  // namespace quendle
