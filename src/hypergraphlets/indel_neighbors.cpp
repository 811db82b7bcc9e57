/*
 * Derives, once for each type, which single hyperedge edits lead to which other types, and then
 * follows these transitions from a concrete key. The walk is a depth-first recursion: each edit
 * moves the labels to the target's slots, makes the key canonical and records it in the list for
 * its depth. Different paths may reach the same key; the lists drop the repeats.
 */
#include "hypergraphlets/indel_neighbors.h"

#include <array>

#include "hypergraphlets/canonical.h"
#include "hypergraphlets/catalogue.h"

namespace quendle {
namespace {

constexpr std::array kInsertionOrder{subset(12),  subset(13),  subset(14),  subset(23),
                                     subset(24),  subset(34),  subset(123), subset(124),
                                     subset(134), subset(234), subset(1234)};

std::vector<Transition> derive_transitions(const HypergraphletType& source) {
  std::vector<Transition> row;
  // Classification rejects a deletion that cuts a vertex off, and an insertion that would add one.
  const auto toggle = [&](Transition::Kind kind, Subset hyperedge) {
    // XOR removes a hyperedge that is present and adds one that is absent. With hyperedge 12 alone
    // on two vertices, removing it disconnects them and adding 13 brings in a third, so both are
    // rejected.
    const Classification* found = classify(source.representative ^ shape_of(hyperedge), source.vertex_count);
    if (!found) return;
    const Shape target = hypergraphlet_type(found->type).representative;
    row.push_back({kind, found->type,
                   Relabelling::between(source.representative, target, source.vertex_count,
                                        found->to_representative.vertex_sources)});
  };
  for_each_hyperedge(source.representative, [&](Subset edge) { toggle(Transition::Kind::deletion, edge); });
  for (const Subset edge : kInsertionOrder) {
    if (!(source.representative & shape_of(edge))) toggle(Transition::Kind::insertion, edge);
  }
  return row;
}

}  // namespace

std::span<const Transition> transitions_of(TypeId type) {
  // Built on the first call and never changed afterwards, so the returned spans stay valid.
  static const auto table = [] {
    std::array<std::vector<Transition>, kTypeCount> rows;
    for (TypeId source = 0; source < kTypeCount; ++source) {
      rows[source] = derive_transitions(hypergraphlet_type(source));
    }
    return rows;
  }();
  if (type >= kTypeCount) return {};
  return table[type];
}

void update_edge_mismatch_count(EdgeMismatchNeighborhood& neighbourhood, const HypergraphletKey& key,
                                TypeId type, std::uint32_t remaining, std::uint32_t depth,
                                std::string_view alphabet) {
  if (remaining == 0 || depth >= neighbourhood.size()) return;
  for (const Transition& transition : transitions_of(type)) {
    const HypergraphletType& target = hypergraphlet_type(transition.target);
    const auto add = [&](const HypergraphletKey& source) {
      // The placement fits the labels to the representative, but a symmetric type still allows
      // several orders of them; the canonical key settles on one.
      const HypergraphletKey neighbor = canonical_key(target, transition.placement.apply(source));
      insert_edge_mismatch_hypergraphlet(neighbourhood[depth], {transition.target, neighbor});
      // The walk goes on even if the neighbour was already listed. Inserting a hyperedge and
      // deleting it again leads back to the start, so callers must filter that out.
      if (remaining > 1) {
        update_edge_mismatch_count(neighbourhood, neighbor, transition.target, remaining - 1, depth + 1,
                                   alphabet);
      }
    };
    if (transition.kind == Transition::Kind::deletion) {
      add(key);
    } else {
      for (const char label : alphabet) {
        add(with_code(key, kMaxVertices + Relabelling::kSpareSlot, code_of(label)));
      }
    }
  }
}

}  // namespace quendle
