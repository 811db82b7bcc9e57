/*
 * Turns patterns into counts: classify finds the type and the relabelling into that type's order,
 * the labels are moved accordingly, and generate_labels makes the keys. count_pattern raises the
 * exact counts at once, while PatternTally gathers whole numbers per type until to_counts converts
 * them.
 */
#include "hypergraphlets/pattern_tally.h"

#include "hypergraphlets/catalogue.h"
#include "hypergraphlets/key_order.h"

namespace quendle {

void count_pattern(HypergraphletCounts& counts, const Pattern& pattern) {
  const Classification* found = classify(pattern.shape, pattern.vertex_count);
  if (!found) return;
  const auto& [type, relabelling] = *found;
  PermutationLists permutations;
  increment_match_hash(counts[type],
                       generate_labels(permutations, relabelling.move_vertices(pattern.vertex_labels), type,
                                       relabelling.move_slots(pattern.edge_labels, {})));
}

void PatternTally::add(const Pattern& pattern, std::uint64_t times) {
  const Classification* found = classify(pattern.shape, pattern.vertex_count);
  if (!found) return;
  const auto& [type, relabelling] = *found;
  // Relies on the lists being non-empty: the call below then leaves a key in the tally, so a type
  // enters types_met_ once and to_counts does not add its counts twice.
  if (by_type_[type].items.empty()) types_met_.push_back(type);
  generate_labels(by_type_[type], relabelling.move_vertices(pattern.vertex_labels), type,
                  relabelling.move_slots(pattern.edge_labels, {}), times);
}

HypergraphletCounts PatternTally::to_counts() const {
  HypergraphletCounts counts(kTypeCount);
  for (const TypeId type : types_met_) {
    const Tally<HypergraphletKey>& tally = by_type_[type];
    counts[type].reserve(tally.items.size());
    for (const std::uint32_t number : ascending_order(tally.items.items())) {
      increment_match_hash(counts[type], tally.items[number], tally.counts[number]);
    }
  }
  return counts;
}

void PatternTally::clear() {
  // Types outside types_met_ are already empty and need no visit.
  for (const TypeId type : types_met_) by_type_[type].clear();
  types_met_.clear();
}

}  // namespace quendle
