/*
 * Expands slots that hold several labels into one key per combination of choices. Both overloads
 * of generate_labels walk the combinations with for_each_combination; one stores the images beside
 * each canonical key, the other only adds the canonical key to a tally.
 */
#include "hypergraphlets/label_expansion.h"

namespace quendle {
namespace {

// Counts through the combinations like an odometer.
template <class Visit>
void for_each_combination(const SlotLists& lists, std::size_t slot_count, Visit visit) {
  EdgeLabels labels;
  labels.fill(kFiller);
  for (std::size_t slot = 0; slot < slot_count; ++slot) {
    // A slot without a label leaves no combination, and front() needs one.
    if (lists[slot].empty()) return;
    labels[slot] = lists[slot].front();
  }
  std::array<std::size_t, kMaxEdges> choices{};
  for (bool more = true; more;) {
    visit(labels);
    more = false;
    // Advances the last slot; a slot that runs out returns to its first label and carries to the
    // one before. Lists ab, c and de give acd, ace, bcd, bce, and the walk ends when slot 0
    // carries.
    for (std::size_t slot = slot_count; !more && slot-- > 0;) {
      more = ++choices[slot] < lists[slot].size();
      if (!more) choices[slot] = 0;
      labels[slot] = lists[slot][choices[slot]];
    }
  }
}

}  // namespace

std::vector<HypergraphletKey> generate_labels(PermutationLists& permutations, const VertexLabels& vertices,
                                              TypeId type, const SlotLists& lists) {
  std::vector<HypergraphletKey> keys;
  if (type >= kTypeCount) return keys;
  for_each_combination(lists, get_hyperedges_number(type), [&](const EdgeLabels& edges) {
    keys.push_back(create_permutations_subset(permutations.emplace_back(), vertices, type, edges));
  });
  return keys;
}

void generate_labels(Tally<HypergraphletKey>& tally, const VertexLabels& vertices, TypeId type,
                     const SlotLists& lists, std::uint64_t times) {
  const HypergraphletType& description = hypergraphlet_type(type);
  for_each_combination(lists, description.edge_count, [&](const EdgeLabels& edges) {
    tally.add(canonical_key(description, vertices, edges), times);
  });
}

}  // namespace quendle
